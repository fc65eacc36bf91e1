/*
 * Fits root screen-space canvases to their screen or camera, and computes the scales and group
 * effects that the UI under them uses. Canvas setters that affect placement end in FitToScreen,
 * which takes its scale from an enabled CanvasScaler on the same object or from the stored value.
 * CanvasScaler's setters reach the same method through Refresh. Nested canvases defer to their
 * root for scale and event camera, and the root is found by walking the parents on each call, so
 * it follows changes in the hierarchy.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ShownChanges.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIState.h"

namespace platform {

namespace {
// Starts at the parent, so a canvas never finds itself. Disabled canvases are passed over, which
// makes a canvas under only disabled ones a root.
Canvas* EnabledCanvasAbove(const SceneObject* o) {
    for (const SceneObject* p = o->parent(); p; p = p->parent())
        for (UIBehaviour* u : UIComponentsOf(p))
            if (Canvas* c = u->roles().canvas; c && c->enabled()) return c;
    return nullptr;
}

CanvasScaler* ScalerOn(const Canvas* c) {
    for (UIBehaviour* u : c->rectTransform()->uiComponents())
        if (auto* s = dynamic_cast<CanvasScaler*>(u); s && s->enabled()) return s;
    return nullptr;
}
}  // namespace

// ---- settings ----

void Canvas::setRenderMode(RenderMode mode) {
    detail::NoteShownChange();
    renderMode_ = mode;
    FitToScreen();
}

void Canvas::setWorldCamera(Camera* camera) {
    detail::NoteShownChange();
    worldCamera_ = camera;
    FitToScreen();
}

void Canvas::setPlaneDistance(float distance) {
    detail::NoteShownChange();
    planeDistance_ = distance;
    FitToScreen();
}

void Canvas::setScaleFactor(float value) {
    detail::NoteShownChange();
    // Zero or negative values are ignored and the previous factor stays.
    if (value <= 0) return;
    scaleFactor_ = value;
    FitToScreen();
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera_.get();
        case RenderMode::WorldSpace:
            // Without a camera of its own, a world-space canvas uses the main camera, which can
            // also be null.
            return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
    }
    return nullptr;
}

// The climb ends at the nearest canvas that overrides sorting, which need not be the root: under a
// root of order 3 and a nested override of 10, a plain canvas inside the latter gets 10.
int Canvas::effectiveSortingOrder() const {
    if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
    Canvas* parent = parentCanvas();
    return parent ? parent->effectiveSortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return rootCanvas()->scaleFactor();
    // A world-space canvas uses its stored factor even when it has a scaler.
    if (renderMode_ == RenderMode::WorldSpace) return scaleFactor_;
    if (CanvasScaler* s = ScalerOn(this)) {
        Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
        Vector2 px = cam ? cam->pixelRect().size()
                         : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        return s->ComputeScaleFactor(px, Screen::dpi());
    }
    return scaleFactor_;
}

float Canvas::referencePixelsPerUnit() const {
    if (!isRootCanvas()) return rootCanvas()->referencePixelsPerUnit();
    if (CanvasScaler* s = ScalerOn(this)) {
        if (s->uiScaleMode() == CanvasScaler::ScaleMode::ConstantPhysicalSize) {
            // Indexed by the value of physicalUnit, so the entries must keep that enum's order and
            // match the table in ComputeScaleFactor. With 100 pixels per unit, an entry of 72 and
            // a sprite DPI of 96, the result is 75.
            static constexpr float perInch[] = {2.54f, 25.4f, 1.0f, 72.0f, 6.0f};
            float unit = perInch[static_cast<int>(s->physicalUnit())];
            return s->referencePixelsPerUnit() * unit / s->defaultSpriteDPI();
        }
        return s->referencePixelsPerUnit();
    }
    return referencePixelsPerUnit_;
}

// ---- hierarchy ----

Canvas* Canvas::parentCanvas() const {
    return EnabledCanvasAbove(sceneObject());
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// ---- life ----

void Canvas::OnEnable() {
    if (detail::UIState* s = detail::UIState::Current()) {
        s->canvases.push_back(this);
        // The sequence only grows, so a canvas that is disabled and enabled again moves behind the
        // others in this order and draws over its equals.
        enableOrder_ = ++s->canvasSeq;
        registered_ = true;
    }
    FitToScreen();
}

void Canvas::OnDisable() {
    // A canvas that was never added to the list has nothing to remove.
    if (!registered_) return;
    registered_ = false;
    if (detail::UIState* s = detail::UIState::Existing()) std::erase(s->canvases, this);
}

void Canvas::ForceUpdateCanvases() {
    // Runs the frame-start work at once instead of waiting for the next frame.
    if (detail::UIState* s = detail::UIState::Current()) s->FrameStart();
}

void Canvas::FitToScreen() {
    // World-space and nested canvases keep the layout they were given. A canvas not yet on an
    // object has no rectangle to fit.
    if (!sceneObject() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    float scale = scaleFactor();
    if (scale <= 0) scale = 1.0f;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
    Vector2 px = cam ? cam->pixelRect().size()
                     : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // 1920x1080 pixels at scale 1.5 make a canvas of 1280x720 units.
    Vector2 size = px / scale;

    Vector3 position;
    Quaternion rotation;
    float worldScale;
    if (cam) {
        const Transform* ct = cam->transform();
        rotation = ct->rotation();
        position = ct->position() + rotation * Vector3::forward() * planeDistance_;
        float visibleHeight = cam->orthographic()
                                  ? 2.0f * cam->orthographicSize()
                                  : 2.0f * planeDistance_ * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // World units per canvas unit, chosen so that the canvas height fills the view: an
        // orthographic size of 5 shows 10 units, so a height of 720 gives 10 / 720, about 0.0139.
        worldScale = size.y > 0 ? visibleHeight / size.y : 1.0f;
    } else {
        // The pivot is the centre, so placing it mid-screen puts the lower-left corner at (0, 0),
        // and scaling by the factor turns canvas units back into pixels.
        position = {px.x * 0.5f, px.y * 0.5f, 0};
        rotation = Quaternion::identity();
        worldScale = scale;
    }

    RectTransform* rt = rectTransform();
    // This and the checks below write only what differs, as the fit is repeated often and usually
    // finds nothing to change.
    if (!(rt->anchorMin() == Vector2{0, 0}) || !(rt->anchorMax() == Vector2{0, 0}) ||
        !(rt->pivot() == Vector2{0.5f, 0.5f}) || !(rt->sizeDelta() == size))
        rt->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, rt->anchoredPosition(), size);
    Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Divides out the parent's scale: a world scale of 1.5 under a parent scaled by 2 needs 0.75.
    // An axis the parent flattens to zero takes the world scale undivided.
    Vector3 localScale{parentScale.x != 0 ? worldScale / parentScale.x : worldScale,
                       parentScale.y != 0 ? worldScale / parentScale.y : worldScale,
                       parentScale.z != 0 ? worldScale / parentScale.z : worldScale};
    if (!(rt->localScale() == localScale)) rt->setLocalScale(localScale);
    if (!(rt->rotation() == rotation)) rt->setRotation(rotation);
    // The tolerance keeps rounding in the world position from causing a write on each fit.
    if (Vector3::Distance(rt->position(), position) > 1e-4f) rt->setPosition(position);
}

// ---- CanvasScaler ----

void CanvasScaler::Refresh() {
    // A scaler on an object without a canvas only stores its settings.
    if (auto* c = GetComponent<Canvas>()) c->FitToScreen();
}

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
    uiScaleMode_ = mode;
    Refresh();
}
void CanvasScaler::setScaleFactor(float value) {
    // The floor keeps the factor positive, since the canvas size is divided by it.
    scaleFactor_ = value > 0.01f ? value : 0.01f;
    Refresh();
}
void CanvasScaler::setReferenceResolution(Vector2 value) {
    referenceResolution_ = value;
    Refresh();
}
void CanvasScaler::setScreenMatchMode(ScreenMatchMode mode) {
    screenMatchMode_ = mode;
    Refresh();
}
void CanvasScaler::setMatchWidthOrHeight(float value) {
    matchWidthOrHeight_ = Mathf::Clamp01(value);
    Refresh();
}
void CanvasScaler::setPhysicalUnit(Unit unit) {
    physicalUnit_ = unit;
    Refresh();
}
void CanvasScaler::setDefaultSpriteDPI(float dpi) {
    // Kept at 1 or more because referencePixelsPerUnit divides by it.
    defaultSpriteDPI_ = dpi > 1 ? dpi : 1;
    Refresh();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ScaleWithScreenSize: {
            // An empty screen or reference has no usable ratio, and its logarithm below would not
            // be finite.
            if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0)
                return 1.0f;
            float rx = screen.x / referenceResolution_.x, ry = screen.y / referenceResolution_.y;
            switch (screenMatchMode_) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blending the logarithms treats doubling and halving as equal opposites:
                    // ratios 2 and 0.5 matched at 0.5 give 1, where a plain average would give
                    // 1.25.
                    float logW = std::log2(rx), logH = std::log2(ry);
                    return std::pow(2.0f, Mathf::Lerp(logW, logH, matchWidthOrHeight_));
                }
                case ScreenMatchMode::Expand:
                    // The smaller ratio keeps the canvas at least as large as the reference on
                    // both axes: 1920x1080 against 800x600 gives 1.8 and about 1067x600 units.
                    return std::min(rx, ry);
                case ScreenMatchMode::Shrink:
                    // The larger ratio keeps it no larger than the reference: the same screen
                    // gives 2.4 and 800x450 units.
                    return std::max(rx, ry);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            static constexpr float perInch[] = {2.54f, 25.4f, 1.0f, 72.0f, 6.0f};
            // Falls back to a set density when the screen reports none. At 144 DPI, an entry of 72
            // gives 2 pixels per unit.
            float current = dpi > 0 ? dpi : fallbackScreenDPI_;
            return current / perInch[static_cast<int>(physicalUnit_)];
        }
    }
    return 1.0f;
}

// ---- CanvasGroup ----

CanvasGroup::Effect CanvasGroup::EffectAt(const SceneObject* object) {
    Effect e;
    for (const SceneObject* o = object; o; o = o->parent()) {
        bool stop = false;
        for (UIBehaviour* u : UIComponentsOf(o)) {
            CanvasGroup* g = u->roles().canvasGroup;
            // A disabled group is skipped entirely, so its ignoreParentGroups doesn't end the walk
            // either.
            if (!g || !g->enabled()) continue;
            e.alpha *= g->alpha_;
            e.interactable = e.interactable && g->interactable_;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
            if (g->ignoreParentGroups_) stop = true;
        }
        // Checked after the inner loop, so other groups on the same object still count before the
        // parents are cut off.
        if (stop) break;
    }
    return e;
}

// Lists only what departs from the defaults, such as "alpha=0.50 not interactable"; the text is
// empty for an opaque, interactable group.
std::string CanvasGroup::DebugState() const {
    std::string out;
    if (alpha_ < 1.0f) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "alpha=%.2f", alpha_);
        out = buf;
    }
    if (!interactable_) out += out.empty() ? "not interactable" : " not interactable";
    return out;
}

}  // namespace platform
