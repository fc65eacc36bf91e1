/*
 * Decides which object a layout change must be rebuilt from, runs the rebuild, and answers what
 * size an object asks for. MarkLayoutForRebuild climbs to the topmost connected group and queues
 * it once in the current UI state. Rebuild measures and then sets widths, and after that does the
 * same for heights, since a height may depend on the final width. Measuring goes from the children
 * up and setting from the parent down.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIState.h"

namespace platform {

namespace {
bool HasGroup(const RectTransform* r) {
    if (!r) return false;
    for (UIBehaviour* u : r->uiComponents())
        if (u->roles().layoutGroup && u->isActiveAndEnabled()) return true;
    return false;
}

bool HasController(const RectTransform* r) {
    for (UIBehaviour* u : r->uiComponents())
        if (u->roles().layoutController && u->isActiveAndEnabled()) return true;
    return false;
}

// Children are calculated before the object's own elements, because a group adds up what its
// children ask for.
void Calculate(RectTransform* r, bool horizontal) {
    SceneObject* o = r->sceneObject();
    if (!o->activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    for (UIBehaviour* u : r->uiComponents())
        if (ILayoutElement* e = u->roles().layoutElement; e && u->isActiveAndEnabled()) elements.push_back(e);
    // An object without layout elements or a group takes no part in layout, nor does what is under it.
    if (elements.empty() && !HasGroup(r)) return;
    for (int i = 0; i < r->childCount(); ++i)
        if (RectTransform* c = RectTransform::Of(r->GetChild(i)->sceneObject())) Calculate(c, horizontal);
    for (ILayoutElement* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

// Parents run before their children, as a nested group divides the size it has just been given. An
// object without an active controller ends the descent, so controllers below it are not reached
// from here.
void Control(RectTransform* r, bool horizontal) {
    SceneObject* o = r->sceneObject();
    if (!o->activeInHierarchy()) return;
    std::vector<std::pair<ILayoutController*, bool>> controllers;
    for (UIBehaviour* u : r->uiComponents())
        if (ILayoutController* c = u->roles().layoutController; c && u->isActiveAndEnabled())
            controllers.emplace_back(c, u->roles().selfController);
    if (controllers.empty()) return;
    auto run = [&](ILayoutController* c) {
        if (horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    // The object's own size first, then its children's.
    for (auto& [c, self] : controllers)
        if (self) run(c);
    for (auto& [c, self] : controllers)
        if (!self) run(c);
    for (int i = 0; i < r->childCount(); ++i)
        if (RectTransform* c = RectTransform::Of(r->GetChild(i)->sceneObject())) Control(c, horizontal);
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->sceneObject()) return;
    // The passes run component code that may destroy the root, so keep is tested again before each
    // later pass, and the rest is skipped once it is empty.
    Ref<RectTransform> keep = root;
    Calculate(root, true);
    if (keep) Control(root, true);
    if (keep) Calculate(root, false);
    if (keep) Control(root, false);
}

// Works at once and from the given object only: it neither climbs to a parent group nor touches
// the queue.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    Rebuild(rect);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* root = rect;
    // Climbs while the direct parent has an active group, since a child's new size can change each
    // group above it. A text in a row inside a column queues the column. A parent without a group
    // ends the climb.
    for (;;) {
        RectTransform* parent = root->parentRect();
        if (!HasGroup(parent)) break;
        root = parent;
    }
    // With no group above and no controller of its own, nothing would be set, so nothing is
    // queued.
    if (root == rect && !HasController(root)) return;
    detail::UIState* s = detail::UIState::Current();
    if (!s) return;
    // A root already waiting is not added twice, so many changes lead to one entry.
    for (auto& r : s->dirtyLayouts)
        if (r.get() == root) return;
    s->dirtyLayouts.emplace_back(root);
}

// ---- sizes asked for ----

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float fallback) {
    if (!rect || !rect->sceneObject()) return 0;
    float value = fallback;
    bool found = false;
    int best = 0;
    for (UIBehaviour* u : rect->uiComponents()) {
        ILayoutElement* e = u->roles().layoutElement;
        if (!e || !u->isActiveAndEnabled()) continue;
        int priority = e->layoutPriority();
        if (found && priority < best) continue;
        float v = property(*e);
        // An element with no opinion is passed over before its priority is recorded, so it cannot
        // block a lower one. A group asking for 120 at priority 0 loses to 80 at priority 1, but
        // wins if that element says -1. On equal priority the larger value counts.
        if (v < 0) continue;
        if (!found || priority > best) {
            value = v;
            best = priority;
            found = true;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

// The preferred size is never below the minimum, even if they come from different elements: a
// minimum of 100 and a preferred size of 60 give 100.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace platform
