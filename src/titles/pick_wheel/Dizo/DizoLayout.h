// Dizo's screen by orientation. Dizo_SlotZoneManager scales its groups of layout parts by the canvas'
// ratio against a normal portrait ratio of 9 : 16 (normalRatio): c = normalRatio ÷ r × the group's big
// (wider canvas) or small (narrower canvas) magnification; each part's scale and its x and y positions
// take the factor c (x keeps its sign: the same factor as y). SetScreen builds on what the parts hold,
// SetInfoScreen on what they held when the manager was made. Dizo_ResizeLayout shrinks nested layouts
// once on narrow portrait canvases (f = M × r + B); Dizo_OrientationListener only logs its rectangle's
// size when it changes.
#pragma once

#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class RectTransform;
class SceneObject;
}  // namespace platform
class CanvasRatioManager;
class SuperRetinaCanvasRatio;

class Dizo_SlotZoneManager : public platform::Component {
  public:
    // A group of layout parts and its magnifications (its own kind, not the canvas ratio manager's).
    struct CanvasRatioScaleGroup {
        float smallMagnification = 0, bigMagnification = 0;
        std::vector<platform::Ref<platform::RectTransform>> childRect;
    };
    struct DizoZoneManager {
        float thisSmall = 0, thisBig = 0;
        platform::Vector3 pos, scale;
        platform::Ref<platform::RectTransform> childRect;
    };
    static constexpr float kDizoPortraitPollSeconds = 1.0f;

    platform::Ref<platform::RectTransform> canvasRect;
    float normalRatio = 0.5625f, screenRatio = 0, size = 0;
    std::vector<CanvasRatioScaleGroup> _CanvasRatioScaleGroup = {CanvasRatioScaleGroup{}};
    std::vector<DizoZoneManager> zoneManagers;
    std::vector<platform::Ref<SuperRetinaCanvasRatio>> _sceneSuperRetina;
    std::vector<platform::Ref<CanvasRatioManager>> _sceneCanvasRatio;
    platform::Ref<platform::SceneObject> _canvasObject;
    float _DelayTime = 0;
    BoolEvent OnRotate;
    bool _isVerticalScreen = false;

    void SetInfo();
    void ScreenRotate(bool check);
    void SetScreen();
    void SetInfoScreen();
    void ScreenPortrait();
    void ScreenLandscapeLeftRight();
    void CloseRotate();
    void NextSceneIsVertical();
    void SecondResetRatio();
    void SecondResetScreen();
    // The new horizontal position of a part at x under the factor c.
    static float ScaledX(float x, float c) { return c * x; }

  protected:
    void Awake() override;

  private:
    bool FindCanvas();
    float Ratio() const;
    platform::Routine PortraitCheck();
    platform::Routine LaterRotateOff();
};

class Dizo_ResizeLayout : public platform::Component {
  public:
    static constexpr float kDizoRotationWaitLimit = 5.0f;  // seconds

    platform::Ref<platform::RectTransform> canvasRect;
    float _DefaultVerticalRatio = 0.5625f;
    std::vector<platform::Ref<platform::RectTransform>> _ResizeNestLayouts;
    double M_Value = 0.781, B_Value = 0.561;

    // The nested layouts' factor at ratio r; 1 (none) above _DefaultVerticalRatio.
    float Factor(float r) const;

  protected:
    void Start() override;

  private:
    platform::Routine Resize();
};

class Dizo_OrientationListener : public platform::Component {
  public:
    Dizo_OrientationListener();
};
