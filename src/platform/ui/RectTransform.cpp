/*
 * Keeps two descriptions of one placement in step: the anchors, pivot, anchored position and size
 * delta in layout_, and the Transform's local position. Sync runs on first use and derives the
 * anchored position from the local one. From then on setters hand a changed copy of layout_ to
 * Apply, whose Place writes the local position and size, refits the children if the size changed
 * and then sends the resize notice. A move made through the Transform comes back through
 * OnPoseChanged instead, and placing_ tells the two directions apart.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/SceneObject.h"
#include "platform/core/ShownChanges.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

namespace {
constexpr std::string_view kResizedMessage = "OnRectTransformDimensionsChange";

// Each axis has its own t, and nothing clamps it: a pivot outside 0 to 1 extrapolates beyond the
// anchors.
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vector2 Mul2(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

// Comparing exact types settles the two common cases without a dynamic_cast, which is left for
// classes derived from either. Null for no object or a plain Transform.
RectTransform* RectTransform::Of(const SceneObject* object) {
    Transform* t = object ? object->transform() : nullptr;
    if (!t) return nullptr;
    const std::type_info& type = typeid(*t);
    if (type == typeid(RectTransform)) return static_cast<RectTransform*>(t);
    if (type == typeid(Transform)) return nullptr;
    return dynamic_cast<RectTransform*>(t);
}

RectTransform* EnsureRectTransform(SceneObject& object) {
    if (RectTransform* rt = RectTransform::Of(&object)) return rt;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    const SceneObject* p = sceneObject() ? sceneObject()->parent() : nullptr;
    const Transform* pt = p ? p->transform() : nullptr;
    // The transform is compared as well as the object, because the same parent can receive a
    // RectTransform later and the cached answer would then be stale.
    if (p != parentObject_ || pt != parentTransform_) {
        parentObject_ = p;
        parentTransform_ = pt;
        parentRect_ = Of(p);
    }
    return parentRect_;
}

// Keeps the result of the casts until the component list differs in length, order or identity. The
// reference is to that cache, so a later call may change its contents; copy it before running code
// that could add or remove components.
const std::vector<UIBehaviour*>& RectTransform::uiComponents() const {
    const SceneObject* o = sceneObject();
    int n = o ? o->componentCount() : 0;
    bool same = static_cast<int>(seenComponents_.size()) == n;
    for (int i = 0; same && i < n; ++i) same = seenComponents_[static_cast<size_t>(i)] == o->componentAt(i);
    if (!same) {
        seenComponents_.clear();
        uiComponents_.clear();
        for (int i = 0; i < n; ++i) {
            Component* c = o->componentAt(i);
            seenComponents_.push_back(c);
            if (auto* u = dynamic_cast<UIBehaviour*>(c)) uiComponents_.push_back(u);
        }
    }
    return uiComponents_;
}

const std::vector<UIBehaviour*>& UIComponentsOf(const SceneObject* object) {
    static const std::vector<UIBehaviour*> none;
    RectTransform* rt = RectTransform::Of(object);
    return rt ? rt->uiComponents() : none;
}

// ---- keeping the anchored position and the local position in step ----

Vector2 RectTransform::AnchorReference() const {
    // The point in the parent's local space from which the anchored position is measured. For a
    // 200 by 100 parent with its pivot in the middle, rect().min() is (-100, -50), so both anchors
    // at (1, 1) give (100, 50). Without a parent rectangle it is zero, and anchored and local
    // position agree.
    RectTransform* parent = parentRect();
    if (!parent) return {};
    Rect pr = parent->rect();
    Vector2 fraction = Lerp2(layout_.anchorMin, layout_.anchorMax, layout_.pivot);
    return pr.min() + Mul2(pr.size(), fraction);
}

void RectTransform::Sync() const {
    if (synced_) return;
    // Set before the work: a child refitted below asks for this object's rect() again and would
    // otherwise recurse without end.
    synced_ = true;
    detail::NoteShownChange();
    Vector3 local = localPosition();
    Vector2 ref = AnchorReference();
    layout_.anchoredPosition = {local.x - ref.x, local.y - ref.y};
    // Has to come before the loop, since refitted children read it through rect().
    size_ = ComputeSize();
    // Children placed before this object had a rectangle follow it now.
    auto* self = const_cast<RectTransform*>(this);
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* c = Of(self->GetChild(i)->sceneObject()); c && c->synced_) c->Refit();
}

// Anchors that coincide make the size equal to sizeDelta; anchors apart add their share of the
// parent. Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give 180.
Vector2 RectTransform::ComputeSize() const {
    Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2{};
    return layout_.sizeDelta + Mul2(layout_.anchorMax - layout_.anchorMin, parentSize);
}

// The pivot is the origin: a 100 by 40 element with pivot (0.5, 0) has the rectangle (-50, 0, 100,
// 40).
Rect RectTransform::rect() const {
    Sync();
    return {-layout_.pivot.x * size_.x, -layout_.pivot.y * size_.y, size_.x, size_.y};
}

void RectTransform::Apply(const Layout& next) {
    detail::NoteShownChange();
    Sync();
    // Children not yet synced must take their anchored positions from the old rectangle. Synced
    // after the change, they would derive them from the new one and stay put instead of following.
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = Of(GetChild(i)->sceneObject())) c->Sync();
    bool pivotChanged = !(next.pivot == layout_.pivot);
    layout_ = next;
    Place();
    // A new pivot shifts the rectangle in local space even when the size stays the same, a case in
    // which Place does not reach the children.
    if (pivotChanged) {
        for (int i = 0; i < childCount(); ++i)
            if (auto* c = Of(GetChild(i)->sceneObject())) c->Refit();
    }
}

// Run when the parent's rectangle has changed: layout_ stays as it is, and only the position and
// size that follow from it are worked out again.
void RectTransform::Refit() {
    Sync();
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = Of(GetChild(i)->sceneObject())) c->Sync();
    Place();
}

void RectTransform::Place() {
    Vector2 ref = AnchorReference();
    Vector3 local = localPosition();
    Vector3 wanted{ref.x + layout_.anchoredPosition.x, ref.y + layout_.anchoredPosition.y, local.z};
    if (!(wanted == local)) {
        // Makes OnPoseChanged leave layout_ alone while the position derived from it is being
        // written.
        placing_ = true;
        setLocalPosition(wanted);
        placing_ = false;
    }
    Vector2 size = ComputeSize();
    // A mere move ends here. Children are placed relative to this object, so they need no refit,
    // and no resize notice goes out.
    if (size == size_) return;
    size_ = size;
    detail::NoteShownChange();
    // Children come before the notice, so handlers find them already fitted to the new size.
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = Of(GetChild(i)->sceneObject())) c->Refit();
    NotifyResized();
}

void RectTransform::NotifyResized() {
    SceneObject* o = sceneObject();
    if (!o || !o->activeInHierarchy()) return;
    // Both lists are gathered before any handler runs, because a handler that adds or removes
    // components would change the cached list under the loop. UI behaviours get a direct call,
    // other components the message by name.
    std::vector<UIBehaviour*> ui = uiComponents();
    std::vector<Component*> others;
    for (int i = 1; i < o->componentCount(); ++i) {
        Component* c = o->componentAt(i);
        if (std::find(ui.begin(), ui.end(), c) == ui.end() && c->HandlesMessage(kResizedMessage)) others.push_back(c);
    }
    for (UIBehaviour* u : ui)
        if (u->isActiveAndEnabled()) u->OnRectTransformDimensionsChange();
    for (Component* c : others)
        if (c->isActiveAndEnabled()) c->ReceiveMessage(kResizedMessage);
}

void RectTransform::OnPoseChanged() {
    detail::NoteShownChange();
    if (placing_) return;
    if (!synced_) {
        Sync();
        return;
    }
    // The inverse of Place: the anchors stay and the move goes into the anchored position. With
    // the reference at (100, 50), a local position of (90, 50) becomes (-10, 0).
    Vector3 local = localPosition();
    Vector2 ref = AnchorReference();
    layout_.anchoredPosition = {local.x - ref.x, local.y - ref.y};
}

void RectTransform::OnTransformParentChanged() {
    detail::NoteShownChange();
    // A move that kept the world pose has set the local position, and the anchored position with it; one
    // that kept the local pose keeps the anchored position. Either way the element is placed again
    // under its new parent, whose rectangle its size follows.
    Sync();
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = Of(GetChild(i)->sceneObject())) c->Sync();
    Place();
}

void RectTransform::OnEnable() {
    // A child that appears or disappears changes its parent's layout.
    if (RectTransform* parent = parentRect()) LayoutRebuilder::MarkLayoutForRebuild(parent);
}

void RectTransform::OnDisable() {
    if (RectTransform* parent = parentRect()) LayoutRebuilder::MarkLayoutForRebuild(parent);
}

// ---- accessors ----

Vector2 RectTransform::anchorMin() const {
    Sync();
    return layout_.anchorMin;
}
Vector2 RectTransform::anchorMax() const {
    Sync();
    return layout_.anchorMax;
}
Vector2 RectTransform::pivot() const {
    Sync();
    return layout_.pivot;
}
Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return layout_.anchoredPosition;
}
// Depth is not part of layout_; it lives only in the local position.
Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return {layout_.anchoredPosition.x, layout_.anchoredPosition.y, localPosition().z};
}
Vector2 RectTransform::sizeDelta() const {
    Sync();
    return layout_.sizeDelta;
}
// The lower left corner measured from the lower left anchor. Anchored x 10, sizeDelta 100 and
// pivot 0.5 give -40 here and 60 for offsetMax.
Vector2 RectTransform::offsetMin() const {
    Sync();
    return layout_.anchoredPosition - Mul2(layout_.sizeDelta, layout_.pivot);
}
Vector2 RectTransform::offsetMax() const {
    Sync();
    return layout_.anchoredPosition + Mul2(layout_.sizeDelta, Vector2{1, 1} - layout_.pivot);
}

// The setters edit a copy because Apply still needs the old layout_, to sync the children and to
// see whether the pivot changed.
void RectTransform::setAnchorMin(Vector2 v) {
    Sync();
    Layout next = layout_;
    next.anchorMin = v;
    Apply(next);
}
void RectTransform::setAnchorMax(Vector2 v) {
    Sync();
    Layout next = layout_;
    next.anchorMax = v;
    Apply(next);
}
// The anchored position is kept, so the rectangle moves around the pivot: with coinciding anchors
// and width 100, going from 0.5 to 0 shifts it right by 50.
void RectTransform::setPivot(Vector2 v) {
    Sync();
    Layout next = layout_;
    next.pivot = v;
    Apply(next);
}
void RectTransform::setAnchoredPosition(Vector2 v) {
    Sync();
    Layout next = layout_;
    next.anchoredPosition = v;
    Apply(next);
}
void RectTransform::setAnchoredPosition3D(Vector3 v) {
    Sync();
    Vector3 local = localPosition();
    // Depth is written first and directly, since Place carries over whatever z the local position
    // has.
    if (local.z != v.z) {
        placing_ = true;
        setLocalPosition({local.x, local.y, v.z});
        placing_ = false;
    }
    setAnchoredPosition({v.x, v.y});
}
void RectTransform::setSizeDelta(Vector2 v) {
    Sync();
    Layout next = layout_;
    next.sizeDelta = v;
    Apply(next);
}
// Moves the lower left corner and leaves offsetMax alone. From anchored x 10, sizeDelta 100 and
// pivot 0.5, a change from -40 to -30 gives sizeDelta 90 and anchored x 15, and 15 + 45 is still
// 60.
void RectTransform::setOffsetMin(Vector2 v) {
    Sync();
    Vector2 offset = v - offsetMin();
    Layout next = layout_;
    next.sizeDelta -= offset;
    next.anchoredPosition += Mul2(offset, Vector2{1, 1} - layout_.pivot);
    Apply(next);
}
void RectTransform::setOffsetMax(Vector2 v) {
    Sync();
    Vector2 offset = v - offsetMax();
    Layout next = layout_;
    next.sizeDelta += offset;
    // The opposite corner stays, so the position takes the pivot's share: none at pivot 0, all of
    // the offset at pivot 1.
    next.anchoredPosition += Mul2(offset, layout_.pivot);
    Apply(next);
}
// Applies the five values in one step, so the element is not placed and resized at intermediate
// states as it would be by separate setters.
void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                              Vector2 sizeDelta) {
    Sync();
    Apply({anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    // Clockwise from the lower left: lower left, upper left, upper right, lower right.
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    std::array<Vector3, 4> c = GetWorldCorners();
    for (int i = 0; i < 4; ++i) corners[i] = c[static_cast<size_t>(i)];
}

// Solves ComputeSize for sizeDelta on one axis: to be 150 wide with anchors 0 and 1 in a parent of
// 200, it becomes -50. The anchors stay, so the size still follows the parent later.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    int a = static_cast<int>(axis);
    Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2{};
    Layout next = layout_;
    float span = a == 0 ? (layout_.anchorMax.x - layout_.anchorMin.x) * parentSize.x
                        : (layout_.anchorMax.y - layout_.anchorMin.y) * parentSize.y;
    (a == 0 ? next.sizeDelta.x : next.sizeDelta.y) = size - span;
    Apply(next);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool farEdge = edge == Edge::Top || edge == Edge::Right;
    float anchor = farEdge ? 1.0f : 0.0f;
    Layout next = layout_;
    float& aMin = vertical ? next.anchorMin.y : next.anchorMin.x;
    float& aMax = vertical ? next.anchorMax.y : next.anchorMax.x;
    float& sd = vertical ? next.sizeDelta.y : next.sizeDelta.x;
    float& ap = vertical ? next.anchoredPosition.y : next.anchoredPosition.x;
    float pivot = vertical ? layout_.pivot.y : layout_.pivot.x;
    // Both anchors go to the chosen edge, so on this axis sizeDelta is the size itself and no
    // longer depends on the parent. The other axis keeps its values.
    aMin = aMax = anchor;
    sd = size;
    // The position is that of the pivot, and insets from the top or right run in the negative
    // direction. Inset 10, size 40 and pivot 0.5 give 30 from the left edge and -30 from the
    // right, where the element spans -50 to -10.
    ap = farEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Apply(next);
}

}  // namespace platform
