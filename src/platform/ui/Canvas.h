// Canvas: the root of a UI, the area its elements are laid out in and drawn on.
//
// A root canvas in screen space covers the screen: its rectangle is the screen's size in canvas units
// (pixels divided by the scale factor, which a CanvasScaler on the same object computes). An overlay
// canvas sits at the screen's pixels directly, so its world positions are screen positions; a canvas
// drawn by a camera sits `planeDistance` in front of that camera and fills its view. A world-space canvas
// is placed like any object. The root canvases follow the screen at the start of every frame.
//
// Canvases draw in order of their sorting order (greater on top); a nested canvas with overrideSorting
// draws by its own sorting order, others with their root. Within a canvas later elements in the
// hierarchy draw over earlier ones. Pointer events go to the topmost element under the pointer (see
// GraphicRaycaster).
#pragma once

#include "platform/core/Object.h"
#include "platform/core/ShownChanges.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
  public:
    Canvas() = default;

    // ---- how it is drawn ----
    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    // The camera that draws it (ScreenSpaceCamera), or that maps pointer positions for it (WorldSpace).
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float distance);
    // The camera pointer positions are mapped through: null for an overlay canvas (and for a camera
    // canvas without a camera), which takes screen pixels as they are.
    Camera* eventCamera() const;

    // ---- order ----
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) {
        sortingOrder_ = order;
        detail::NoteShownChange();
    }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool value) {
        overrideSorting_ = value;
        detail::NoteShownChange();
    }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void setSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // The sorting order that its elements draw with: its own when it is a root or overrides sorting,
    // else its parent canvas's.
    int effectiveSortingOrder() const;

    // ---- scale ----
    // Canvas units per screen pixel: the CanvasScaler's when the root has one, else the value set here.
    float scaleFactor() const;
    void setScaleFactor(float value);
    float referencePixelsPerUnit() const;
    void setReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    // ---- place in the hierarchy ----
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The enabled canvas above this one, null for a root.
    Canvas* parentCanvas() const;

    // Brings the root canvases' rectangles up to date with the screen and rebuilds the layouts that
    // are marked (as the engine does before it draws).
    static void ForceUpdateCanvases();

    std::string TypeName() const override { return "Canvas"; }

    // The order canvases were enabled in (later ones draw over earlier ones of the same sorting order).
    uint64_t enableOrder() const { return enableOrder_; }
    // Places a root screen-space canvas over the screen (or its camera's view).
    void FitToScreen();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    uint64_t enableOrder_ = 0;
    bool registered_ = false;
};

}  // namespace platform
