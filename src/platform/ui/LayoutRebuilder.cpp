#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIState.h"

namespace platform {

namespace {
template <class I>
void ActiveOf(const SceneObject* o, std::vector<I*>& out) {
    out.clear();
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        if (auto* x = dynamic_cast<I*>(c)) out.push_back(x);
    }
}

template <class I>
bool HasActive(const RectTransform* r) {
    if (!r) return false;
    const SceneObject* o = r->sceneObject();
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c)) return true;
    }
    return false;
}

void Calculate(RectTransform* r, bool horizontal) {
    SceneObject* o = r->sceneObject();
    if (!o->activeInHierarchy()) return;
    std::vector<ILayoutElement*> elements;
    ActiveOf(o, elements);
    // An object without layout elements or a group takes no part in layout, nor does what is under it.
    if (elements.empty() && !HasActive<ILayoutGroup>(r)) return;
    for (int i = 0; i < r->childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(r->GetChild(i))) Calculate(c, horizontal);
    for (ILayoutElement* e : elements) {
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform* r, bool horizontal) {
    SceneObject* o = r->sceneObject();
    if (!o->activeInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    ActiveOf(o, controllers);
    if (controllers.empty()) return;
    auto run = [&](ILayoutController* c) {
        if (horizontal)
            c->SetLayoutHorizontal();
        else
            c->SetLayoutVertical();
    };
    // The object's own size first, then its children's.
    for (ILayoutController* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (ILayoutController* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    for (int i = 0; i < r->childCount(); ++i)
        if (auto* c = dynamic_cast<RectTransform*>(r->GetChild(i))) Control(c, horizontal);
}
}  // namespace

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->sceneObject()) return;
    Ref<RectTransform> keep = root;
    Calculate(root, true);
    if (keep) Control(root, true);
    if (keep) Calculate(root, false);
    if (keep) Control(root, false);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { Rebuild(rect); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* root = rect;
    for (;;) {
        RectTransform* parent = root->parentRect();
        if (!HasActive<ILayoutGroup>(parent)) break;
        root = parent;
    }
    if (root == rect && !HasActive<ILayoutController>(root)) return;
    detail::UIState* s = detail::UIState::Current();
    if (!s) return;
    for (auto& r : s->dirtyLayouts)
        if (r.get() == root) return;
    s->dirtyLayouts.emplace_back(root);
}

// ---- sizes asked for ----

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float fallback) {
    if (!rect || !rect->sceneObject()) return 0;
    const SceneObject* o = rect->sceneObject();
    float value = fallback;
    bool found = false;
    int best = 0;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (!c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e) continue;
        int priority = e->layoutPriority();
        if (found && priority < best) continue;
        float v = property(*e);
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
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace platform
