// Pointer events: what the event system tells the components under a finger. A component takes part by
// implementing the handler interfaces of the events it wants (as well as deriving from Component):
//
//   class Pad : public platform::Component, public platform::IPointerClickHandler {
//       void OnPointerClick(platform::PointerEventData& e) override { ... e.position ... }
//   };
//
// An event goes to the first object, from the one hit upwards through its parents, that has an enabled
// component with that handler, and to every such component on that object. Positions are screen pixels
// from the lower-left corner.
#pragma once

#include <climits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Camera;
class SceneObject;

// One thing under a screen point, as a raycaster found it. The event system orders the results so that
// the topmost comes first (see EventSystem::RaycastAll).
struct RaycastResult {
    Ref<SceneObject> gameObject;
    const Camera* eventCamera = nullptr;  // the camera the point was mapped through (null: screen pixels)
    Vector3 worldPosition{};
    Vector2 screenPosition{};
    float distance = 0;  // from the camera, nearer first among equals
    // ---- order (greater draws on top) ----
    int root = 0;                       // results with different roots compare by the next three
    float cameraDepth = 0;              // used when both results have a camera
    int sortOrderPriority = INT_MIN;    // an overlay canvas's sorting order
    int renderOrderPriority = INT_MIN;  // an overlay canvas's draw order
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order within its root
    int index = 0;  // the order the raycaster found it in

    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// The state of one pointer (a finger) through a press, a drag and a release.
class PointerEventData {
  public:
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position{};       // now
    Vector2 delta{};          // since the last frame
    Vector2 pressPosition{};  // where it went down
    Vector2 scrollDelta{};
    double clickTime = 0;  // real time of the last press
    int clickCount = 0;    // presses in quick succession on the same object
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<SceneObject> pointerEnter;     // the object it is over (that got enter)
    Ref<SceneObject> pointerPress;     // the object that handled the press
    Ref<SceneObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;   // the object that takes the drag
    Ref<SceneObject> pointerClick;  // the object that would take the click
    std::vector<Ref<SceneObject>> hovered;

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    const Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
    const Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
};

// ---- handlers ----
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
// Selection (by a press on a selectable, or by code through the event system).
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData* eventData) = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData* eventData) = 0;
};

}  // namespace platform
