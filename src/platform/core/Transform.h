// Transform: the place of a scene object in the hierarchy (parent, children, sibling order) and its pose
// (position, rotation, scale), local to its parent and in the world. Every scene object has exactly one,
// added first; a subclass (the UI's rect transform) replaces it through AddComponent.
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Transform : public Component {
  public:
    Transform() = default;

    // ---- hierarchy ----
    Transform* parent() const;
    // Moves under `parent` (a root of the same scene when null). With `worldPositionStays` the world pose
    // is kept, else the local one. Refused (logged) when `parent` is this transform or one of its
    // descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root() const;
    // The descendant at a path of child names separated by '/' ("Panel/Button"), inactive ones included;
    // null when there is none.
    Transform* Find(std::string_view path) const;
    // True when `ancestor` is this transform or one of its ancestors.
    bool IsChildOf(const Transform* ancestor) const;

    // ---- local pose ----
    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& v);
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& v);

    // ---- world pose ----
    Vector3 position() const;
    void setPosition(const Vector3& v);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    // The world scale, exact without rotations.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return rotation().inverse() * world; }
    // Moves by `delta` in the transform's own axes, or in the world's.
    void Translate(const Vector3& delta, bool inWorldSpace = false);
    // Turns by Euler angles about the transform's own axes.
    void Rotate(const Vector3& eulerDegrees);

  protected:
    // Called after the local pose changed (a rect transform marks its layout dirty here).
    virtual void OnPoseChanged() {}

  private:
    friend class SceneObject;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace platform
