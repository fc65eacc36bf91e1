/*
 * Refits Dizo's layout parts to the canvas ratio and switches the screen between portrait and
 * landscape. Awake finds the canvas and records how the parts stand; ScreenRotate(true) then
 * scales them at once and polls until the canvas is portrait, when the scene's ratio components
 * are refreshed and the parts are laid out again from that record. The nested layouts are shrunk
 * separately, one time from Start, after any rotation under way has reported its new size.
 */
#include "titles/pick_wheel/Dizo/DizoLayout.h"

#include <string>

#include "foundation/core/Debug.h"
#include "foundation/widgets/CanvasRatioManager.h"
#include "foundation/widgets/RectTransformDetector.h"
#include "foundation/widgets/SuperRetinaCanvasRatio.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "slot/flow/BoundedWait.h"

namespace {

// The outermost rectangle among the parents of `o`.
platform::RectTransform* DizoOutermostRect(platform::SceneObject& o) {
    // The walk starts at the object itself and overwrites the find on the way up, so the last hit
    // is the outermost. An object with no rectangle above it yields its own, or null if it has
    // none either.
    platform::RectTransform* found = nullptr;
    for (platform::Transform* t = o.transform(); t; t = t->parent())
        if (auto* r = t->sceneObject()->GetComponent<platform::RectTransform>()) found = r;
    return found;
}

// 0 stands for "no usable ratio", for a missing rectangle or one of no height; callers test for it
// before dividing by the ratio.
float DizoRatioOf(const platform::RectTransform* rect) {
    if (!rect) return 0;
    const auto r = rect->rect();
    return r.height != 0 ? r.width / r.height : 0;
}

}  // namespace

// SetInfo has to run before anything rescales the parts, since SetInfoScreen treats what it
// records as the unscaled layout. Without a canvas the lists stay empty.
void Dizo_SlotZoneManager::Awake() {
    _isVerticalScreen = false;
    if (!FindCanvas()) return;
    for (auto* s : platform::Object::FindObjectsOfType<SuperRetinaCanvasRatio>(true)) _sceneSuperRetina.emplace_back(s);
    for (auto* c : platform::Object::FindObjectsOfType<CanvasRatioManager>(true)) _sceneCanvasRatio.emplace_back(c);
    SetInfo();
}

// A canvas already set is kept, so a caller that wants a fresh search must clear canvasRect first,
// as ScreenRotate does.
bool Dizo_SlotZoneManager::FindCanvas() {
    if (!canvasRect) canvasRect = DizoOutermostRect(*sceneObject());
    return static_cast<bool>(canvasRect);
}

float Dizo_SlotZoneManager::Ratio() const { return DizoRatioOf(canvasRect.get()); }

// Clearing first keeps a second call from listing parts twice, but such a call would also take the
// parts' present, perhaps scaled, values as the new base.
void Dizo_SlotZoneManager::SetInfo() {
    zoneManagers.clear();
    for (const auto& group : _CanvasRatioScaleGroup)
        for (const auto& part : group.childRect)
            if (part)
                zoneManagers.push_back(
                    {group.smallMagnification, group.bigMagnification, part->localPosition(), part->localScale(), part});
}

// Calls compound, because each one multiplies the current values. At a ratio of 0.75, size is
// 0.5625 ÷ 0.75 = 0.75; with a big magnification of 1 a scale of 1 becomes 0.75, and 0.5625 after
// a second call.
void Dizo_SlotZoneManager::SetScreen() {
    const float r = Ratio();
    screenRatio = r;
    if (r <= 0 || r == normalRatio) return;
    size = normalRatio / r;
    for (const auto& group : _CanvasRatioScaleGroup) {
        const float c = size * (r > normalRatio ? group.bigMagnification : group.smallMagnification);
        for (const auto& part : group.childRect) {
            if (!part) continue;
            const auto s = part->localScale();
            part->setLocalScale({s.x * c, s.y * c, s.z * c});
            const auto p = part->localPosition();
            part->setLocalPosition({ScaledX(p.x, c), c * p.y, p.z});
        }
    }
}

// Can be repeated without drift, since each result is worked out from the recorded values. At a
// ratio of 0.45, size is 1.25, and a small magnification of 0.8 gives c = 1, the recorded layout.
void Dizo_SlotZoneManager::SetInfoScreen() {
    const float r = Ratio();
    screenRatio = r;
    if (r <= 0) return;
    size = normalRatio / r;
    auto resetCanvas = [this] {
        if (!_canvasObject) return;
        _canvasObject->transform()->setLocalPosition({0, 0, 0});
        _canvasObject->transform()->setLocalScale({1, 1, 1});
    };
    for (const auto& z : zoneManagers) {
        if (!z.childRect) continue;
        // An exact comparison works for a true 9 : 16 canvas, as 0.5625 has an exact float value;
        // a ratio slightly off takes the scaled path.
        if (r == normalRatio) {
            z.childRect->setLocalScale(z.scale);
            z.childRect->setLocalPosition(z.pos);
            continue;
        }
        const float c = size * (r > normalRatio ? z.thisBig : z.thisSmall);
        z.childRect->setLocalScale({z.scale.x * c, z.scale.y * c, z.scale.z * c});
        z.childRect->setLocalPosition({ScaledX(z.pos.x, c), c * z.pos.y, z.pos.z});
    }
    // On a canvas wider than normal the canvas object keeps its own position and scale.
    if (r <= normalRatio) resetCanvas();
}

void Dizo_SlotZoneManager::ScreenRotate(bool check) {
    if (!check) return;
    canvasRect = nullptr;
    if (!FindCanvas()) return;
    SetScreen();
    StartCoroutine(PortraitCheck());
}

// Waits before the first look, so the relayout comes one poll interval after the rotation at the
// earliest. A ratio of 0 (no canvas) keeps it polling.
platform::Routine Dizo_SlotZoneManager::PortraitCheck() {
    // polls while the component lives, until the canvas is portrait
    for (;;) {
        co_await platform::WaitForSeconds{kDizoPortraitPollSeconds};
        const float r = Ratio();
        if (r > 0 && r < 1) {
            SecondResetScreen();
            co_return;
        }
    }
}

void Dizo_SlotZoneManager::SecondResetRatio() {
    for (auto& c : _sceneCanvasRatio)
        if (c) c->SecondSetScreen();
    for (auto& s : _sceneSuperRetina)
        if (s) s->SecondSetScreen();
}

// The ratio components go first, so that SetInfoScreen reads the canvas ratio after they have run.
void Dizo_SlotZoneManager::SecondResetScreen() {
    SecondResetRatio();
    SetInfoScreen();
}

// Works as a toggle: any other orientation turns to portrait, and portrait turns to landscape
// unless NextSceneIsVertical was called. OnRotate(true) is raised in each case, before the
// orientation is touched.
void Dizo_SlotZoneManager::ScreenPortrait() {
    OnRotate.Invoke(true);
    const auto now = platform::Screen::orientation();
    if (now != platform::ScreenOrientation::Portrait) {
        platform::Screen::setOrientation(platform::ScreenOrientation::Portrait);
    } else if (!_isVerticalScreen) {
        // Landscape left is set first, then automatic rotation between the two landscape sides is
        // allowed.
        platform::Screen::setOrientation(platform::ScreenOrientation::LandscapeLeft);
        ScreenLandscapeLeftRight();
    }
}

void Dizo_SlotZoneManager::ScreenLandscapeLeftRight() {
    platform::Screen::setOrientation(platform::ScreenOrientation::AutoRotation);
    platform::Screen::setAutorotateToPortrait(false);
    platform::Screen::setAutorotateToPortraitUpsideDown(false);
    platform::Screen::setAutorotateToLandscapeLeft(true);
    platform::Screen::setAutorotateToLandscapeRight(true);
}

void Dizo_SlotZoneManager::CloseRotate() { StartCoroutine(LaterRotateOff()); }

platform::Routine Dizo_SlotZoneManager::LaterRotateOff() {
    co_await platform::WaitForSeconds{_DelayTime};
    OnRotate.Invoke(false);
}

void Dizo_SlotZoneManager::NextSceneIsVertical() { _isVerticalScreen = true; }

// The line nearly meets 1 at the limit: 0.781 × 0.5625 + 0.561 ≈ 1.0003, so layouts do not jump
// there. A ratio of 0.45 gives about 0.912.
float Dizo_ResizeLayout::Factor(float r) const {
    if (r > _DefaultVerticalRatio) return 1.0f;
    return static_cast<float>(M_Value * static_cast<double>(r) + B_Value);
}

void Dizo_ResizeLayout::Start() {
    if (!canvasRect) canvasRect = DizoOutermostRect(*sceneObject());
    StartCoroutine(Resize());
}

// The ratio is read after the wait, so a rotation under way is measured at its new size. The
// factor multiplies the current scale, so a second run would shrink the layouts again.
platform::Routine Dizo_ResizeLayout::Resize() {
    if (!canvasRect) co_return;
    if (RectTransformDetector::IsExist() && RectTransformDetector::Instance()->IsRotation()) {
        bool held = false;
        // Also ends when the detector disappears, as no size change could be reported then.
        co_await SlotBoundedWait(
            [] { return !RectTransformDetector::IsExist() || RectTransformDetector::Instance()->IsDimensionsChange(); },
            kDizoRotationWaitLimit, &held);
        if (!held) Debug::LogError("Dizo_ResizeLayout: the rotation reported no new size; laid out on the current one");
    }
    const float r = DizoRatioOf(canvasRect.get());
    if (r > _DefaultVerticalRatio || r <= 0) co_return;
    const float f = Factor(r);
    for (auto& nest : _ResizeNestLayouts) {
        if (!nest) continue;
        const auto s = nest->localScale();
        nest->setLocalScale({s.x * f, s.y * f, s.z * f});
    }
}

Dizo_OrientationListener::Dizo_OrientationListener() {
    RegisterMessage("OnRectTransformDimensionsChange", [this] {
        if (auto* rect = sceneObject()->GetComponent<platform::RectTransform>()) {
            const auto r = rect->rect();
            Debug::Log("Dizo_OrientationListener: " + std::to_string(r.width) + " x " + std::to_string(r.height));
        }
    });
}
