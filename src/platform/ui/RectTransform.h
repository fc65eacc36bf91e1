// RectTransform: the transform of a UI element, a rectangle placed relative to its parent's rectangle.
//
// The rectangle's corners follow two anchors, fractions of the parent's rectangle (equal anchors: the
// element keeps its size; different anchors: it stretches with the parent). The pivot, a fraction of the
// element's own rectangle, is the point that `anchoredPosition` places relative to the anchors and that
// rotation and scale turn around. `sizeDelta` is the size beyond the anchors' span; the offsets are the
// corners' distances from their anchors.
//
// The anchored position, size delta, anchors and pivot are what a rect transform keeps; its local position
// follows from them and from the parent's rectangle, so when the parent is resized the element stays where
// its anchors put it. Setting the local or world position moves the anchored position with it.
//
// When the rectangle's size changes, the components of its object hear of it
// (UIBehaviour::OnRectTransformDimensionsChange, or a message "OnRectTransformDimensionsChange" for
// other components), and so do the children whose size follows it.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/ui/Rect.h"

namespace platform {

class UIBehaviour;

class RectTransform : public Transform {
  public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    using Axis = RectAxis;

    RectTransform() = default;

    // ---- anchors and pivot ----
    Vector2 anchorMin() const;
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const;
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const;
    void setPivot(Vector2 v);

    // ---- place and size relative to the anchors ----
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const;
    void setSizeDelta(Vector2 v);
    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from the
    // upper-right anchor.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);
    // All of them at once (one resize notification).
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

    // ---- the rectangle ----
    // In the element's own space: the pivot at the origin.
    Rect rect() const;
    // Corners in the element's own space and in the world: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` away from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect transform, null when the parent has a plain transform or there is none.
    RectTransform* parentRect() const;
    // The rect transform of an object, null when it has a plain one.
    static RectTransform* Of(const SceneObject* object);
    // The UI components of its object in order (looked for again only when the object's components change).
    const std::vector<UIBehaviour*>& uiComponents() const;

    std::string TypeName() const override { return "RectTransform"; }

  protected:
    void OnPoseChanged() override;
    void OnTransformParentChanged() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Layout {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    // Takes the anchored position from the local position the first time (a rect transform that replaced
    // a plain transform starts from its pose).
    void Sync() const;
    void Apply(const Layout& next);
    // Places this element again after its parent's rectangle changed.
    void Refit();
    // Writes the local position from the anchored position, updates the size and tells whom it concerns.
    void Place();
    Vector2 ComputeSize() const;
    Vector2 AnchorReference() const;
    void NotifyResized();

    mutable Layout layout_{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}};
    mutable Vector2 size_{100, 100};
    mutable bool synced_ = false;
    bool placing_ = false;
    // The parent as last looked up, and the UI components as last found.
    mutable const SceneObject* parentObject_ = nullptr;
    mutable const Transform* parentTransform_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
    mutable std::vector<Component*> seenComponents_;
    mutable std::vector<UIBehaviour*> uiComponents_;
};

// The UI components of an object (none for an object with a plain transform).
const std::vector<UIBehaviour*>& UIComponentsOf(const SceneObject* object);

// The rect transform of an object, made when it has a plain transform.
RectTransform* EnsureRectTransform(SceneObject& object);

}  // namespace platform
