/*
 * Implements the object hierarchy and the local and world poses on top of it. Links live in
 * SceneObject, whose parent's children_ or scene's roots_ owns it by unique_ptr, so moving an
 * object means moving that pointer between lists. Only local poses are stored: world values are
 * worked out on each call by walking the parents, and world setters convert back to local. Changes
 * are counted with NoteShownChange so that the drawing knows its kept list may be out of date.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ShownChanges.h"

namespace platform {

// ---- hierarchy ----

Transform* Transform::parent() const {
    SceneObject* p = sceneObject()->parent();
    return p ? p->transform() : nullptr;
}

int Transform::childCount() const {
    return sceneObject()->childCount();
}

Transform* Transform::GetChild(int index) const {
    SceneObject* c = sceneObject()->child(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::root() const {
    SceneObject* o = sceneObject();
    while (o->parent()) o = o->parent();
    return o->transform();
}

// A transform counts as a child of itself, which SetParent relies on to refuse both itself and its
// descendants as the new parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (SceneObject* o = sceneObject(); o; o = o->parent())
        if (o->transform() == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    detail::NoteShownChange();
    SceneObject* self = sceneObject();
    SceneObject* target = newParent ? newParent->sceneObject() : nullptr;
    if (target == self->parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("cannot move '" + self->name() + "' under itself or its own descendant");
        return;
    }
    // The scene and the world pose are read before any link changes: both depend on the old place
    // in the hierarchy, and a child's own scene_ is null.
    Scene* scene = self->scene();
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    // Take the object out of its current owner.
    std::unique_ptr<SceneObject> owned;
    // Kept for the end, when the old parent's components are told of the loss.
    SceneObject* oldParent = self->parent_;
    if (oldParent) {
        auto& from = oldParent->children_;
        auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == self; });
        if (it == from.end()) return;
        owned = std::move(*it);
        from.erase(it);
    } else {
        owned = scene->TakeRoot(self);
        if (!owned) return;
    }

    if (target) {
        self->parent_ = target;
        // Only a root holds its scene directly; a child's scene_ stays null.
        self->scene_ = nullptr;
        target->children_.push_back(std::move(owned));
    } else {
        self->parent_ = nullptr;
        self->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }

    // The new links are in place by now, so the setters convert against the new parent. When this
    // is skipped, the local pose stays as it was and the object moves with its new parent.
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Under a parent scale of
        // 0 no local value can give the old size, so the world value is kept as the local one.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)};
        OnPoseChanged();
    }

    // Hooks run once the links and pose are settled, so a component that looks at its parent sees
    // the new one.
    for (int i = 0; i < self->componentCount(); ++i) self->componentAt(i)->OnTransformParentChanged();
    if (oldParent)
        for (int i = 0; i < oldParent->componentCount(); ++i) oldParent->componentAt(i)->OnTransformChildrenChanged();
    if (target)
        for (int i = 0; i < target->componentCount(); ++i) target->componentAt(i)->OnTransformChildrenChanged();
    self->RecomputeActivity();
}

int Transform::GetSiblingIndex() const {
    // Compacted first, so that the index is a place in the compacted list.
    SceneObject* self = sceneObject();
    if (!self->parent_) self->scene()->CompactRoots();
    const auto& list = self->parent_ ? self->parent_->children_ : self->scene()->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* self = sceneObject();
    if (!self->parent_) self->scene()->CompactRoots();
    auto& list = self->parent_ ? self->parent_->children_ : self->scene()->roots_;
    int from = GetSiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0. An index of -5
    // means first, 99 means last.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    std::unique_ptr<SceneObject> owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // `to` is the final place, counted after the removal. Moving A to 2 in A B C D first leaves B
    // C D, then gives B C A D.
    list.insert(list.begin() + to, std::move(owned));
    detail::NoteShownChange();
    if (SceneObject* p = self->parent_)
        for (int i = 0; i < p->componentCount(); ++i) p->componentAt(i)->OnTransformChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SceneObject* self = sceneObject();
    int count = self->parent_ ? self->parent_->childCount() : self->scene()->rootCount();
    SetSiblingIndex(count - 1);
}

// Walks down one name at a time, looking only at direct children; among children of the same name
// the first in sibling order wins. Empty parts are skipped, so "a//b" finds the same as "a/b".
Transform* Transform::Find(std::string_view path) const {
    SceneObject* at = sceneObject();
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        if (!part.empty()) {
            SceneObject* next = nullptr;
            for (int i = 0; i < at->childCount(); ++i) {
                if (at->child(i)->name() == part) {
                    next = at->child(i);
                    break;
                }
            }
            if (!next) return nullptr;
            at = next;
        }
        start = slash + 1;
    }
    // An empty path gives null, but a path of slashes alone, such as "/", gives this transform.
    return at == sceneObject() && path.empty() ? nullptr : at->transform();
}

// ---- local pose ----

void Transform::setLocalPosition(const Vector3& v) {
    detail::NoteShownChange();
    localPosition_ = v;
    OnPoseChanged();
}

void Transform::setLocalRotation(const Quaternion& q) {
    detail::NoteShownChange();
    // Brought back to unit length, so that rounding doesn't build up over repeated Rotate calls.
    localRotation_ = q.normalized();
    OnPoseChanged();
}

void Transform::setLocalScale(const Vector3& v) {
    detail::NoteShownChange();
    localScale_ = v;
    OnPoseChanged();
}

// ---- world pose ----

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Each level scales, then rotates, then shifts, from this transform up to the root. With no
    // rotation, a point at x = 3 under scale 2 and position 10 comes out at 16.
    Vector3 p = local;
    for (const Transform* t = this; t; t = t->parent())
        p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The ancestors are undone first, from the root down, then this level in reverse order: 16
    // becomes 6, then 3.
    Vector3 p = parent() ? parent()->InverseTransformPoint(world) : world;
    p = localRotation_.inverse() * (p - localPosition_);
    // An axis scaled to 0 has lost its coordinate, so it gives 0 and not an infinity.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

Vector3 Transform::position() const {
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& v) {
    detail::NoteShownChange();
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(v) : v;
    OnPoseChanged();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Ancestors multiply on the left, so the innermost rotation applies first.
    for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
    return q;
}

void Transform::setRotation(const Quaternion& q) {
    detail::NoteShownChange();
    Transform* p = parent();
    // Solves parent * local = q for local, hence the inverse on the left.
    localRotation_ = (p ? p->rotation().inverse() * q : q).normalized();
    OnPoseChanged();
}

Vector3 Transform::lossyScale() const {
    // Multiplied axis by axis with rotations ignored, so it isn't exact when a rotated object sits
    // under an unevenly scaled parent.
    Vector3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(p->localScale_, s);
    return s;
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    if (inWorldSpace)
        setPosition(position() + delta);
    else
        setPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    // Multiplying on the right turns the object about its own axes, not its parent's.
    setLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
}

}  // namespace platform
