/*
 * Works out whether a graphic can be hit, what colour it shows and whether masks hide it, mostly
 * by walking up its parents. Its own colour, the cross-fade tint and the fade alpha are stored
 * apart and multiplied only when read, so a fade never overwrites the colour that was set. Changes
 * to what is shown are noted, and layout changes also mark the rectangle for a rebuild.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/SceneObject.h"
#include "platform/core/ShownChanges.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"

namespace platform {

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool ignoreParentGroups = false;
    for (const SceneObject* o = sceneObject(); o; o = o->parent()) {
        bool lastLevel = false;
        for (UIBehaviour* c : UIComponentsOf(o)) {
            if (!c->enabled()) continue;
            const Roles& r = c->roles();
            // A canvas that sorts on its own is where the check stops.
            if (r.canvas && r.canvas->overrideSorting()) lastLevel = true;
            if (CanvasGroup* group = r.canvasGroup) {
                // Once a group has opted out of its parents, the groups met later are skipped,
                // while raycast filters further up still count.
                if (ignoreParentGroups) continue;
                if (!group->blocksRaycasts()) return false;
                if (group->ignoreParentGroups()) ignoreParentGroups = true;
                continue;
            }
            if (r.raycastFilter && !r.raycastFilter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // Breaks only after the whole object is checked, so filters and groups beside such a
        // canvas still have their say.
        if (lastLevel) break;
    }
    return true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    detail::NoteShownChange();
    (void)duration;
    (void)ignoreTimeScale;
    if (useRGB) {
        tint_.r = target.r;
        tint_.g = target.g;
        tint_.b = target.b;
    }
    if (useAlpha) tint_.a = target.a;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    detail::NoteShownChange();
    (void)duration;
    (void)ignoreTimeScale;
    fadeAlpha_ = alpha;
}

Color Graphic::shownColor() const {
    return shownColorWithGroups(CanvasGroup::EffectAt(sceneObject()).alpha);
}

Color Graphic::shownColorWithGroups(float groupsAlpha) const {
    // Alphas multiply: 0.5 in the colour, a fade of 0.5 and groups at 0.8 show 0.2.
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * fadeAlpha_ * groupsAlpha};
}

bool Graphic::isShown() const {
    if (!isActiveAndEnabled()) return false;
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return false;
    return shownColor().a > 0;
}

void Graphic::SetLayoutDirty() {
    // Noted before the active check, so that an inactive graphic still reports the change though
    // it asks for no rebuild.
    detail::NoteShownChange();
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

std::string Graphic::DebugState() const {
    float a = shownColor().a;
    if (a >= 1.0f) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "alpha=%.2f", a);
    return buf;
}

bool MaskableGraphic::IsClippedAway() const {
    if (!maskable_) return false;
    // The upright box around the four corners, since a turned rectangle has no fixed lowest or
    // highest corner.
    auto bounds = [](const RectTransform* r) {
        auto c = r->GetWorldCorners();
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (auto& p : c) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    };
    Rect mine = bounds(rectTransform());
    // Starts at the parent, so a mask on the graphic's own object does not clip it.
    for (const SceneObject* o = sceneObject()->parent(); o; o = o->parent()) {
        bool clips = false;
        for (UIBehaviour* u : UIComponentsOf(o)) {
            if (auto* m = dynamic_cast<Mask*>(u); m && m->MaskEnabled()) clips = true;
            if (auto* m = dynamic_cast<RectMask2D*>(u); m && m->IsActive()) clips = true;
        }
        if (!clips) continue;
        Rect area = bounds(RectTransform::Of(o));
        // One mask whose box misses the graphic is enough to hide it.
        if (!area.Overlaps(mine)) return true;
    }
    return false;
}

}  // namespace platform
