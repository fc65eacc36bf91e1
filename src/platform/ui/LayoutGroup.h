// Layout groups: components that place and size the children of their object.
//   HorizontalLayoutGroup / VerticalLayoutGroup: children in a row or a column, `spacing` apart, inside
//     `padding`; with childControlWidth/Height the group sizes them from their layout elements (minimum,
//     preferred, then flexible shares of what is left), else it only places them at their own size; with
//     childForceExpand they share the spare room.
//   GridLayoutGroup: children in cells of `cellSize`, filled along `startAxis` from `startCorner`, with
//     as many columns (or rows) as fit or as the constraint fixes.
// Inactive children and children whose layout element ignores layout are left alone. `childAlignment`
// places the whole block inside the padded rectangle when it does not fill it. Each group is also a
// layout element: it asks for the room its children need.
#pragma once

#include <vector>

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
  public:
    RectOffset padding() const { return padding_; }
    void setPadding(RectOffset value);
    TextAnchor childAlignment() const { return childAlignment_; }
    void setChildAlignment(TextAnchor value);

    // ---- layout element ----
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    // The children it lays out (found by the last horizontal layout input).
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

  protected:
    LayoutGroup() = default;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

    void SetDirty();
    bool isRootLayoutGroup() const;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where the block of `requiredSpaceWithoutPadding` starts on an axis (from the left, or from the top).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors a child to the upper-left corner and places it `pos` from the left (axis 0) or the top (axis
    // 1), with a new size or keeping its own; `scaleFactor` is the size it counts with.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);

    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    std::vector<RectTransform*> rectChildren_;

  private:
    RectOffset padding_{};
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void setSpacing(float value) { Set(spacing_, value); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void setChildForceExpandWidth(bool value) { Set(childForceExpandWidth_, value); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void setChildForceExpandHeight(bool value) { Set(childForceExpandHeight_, value); }
    bool childControlWidth() const { return childControlWidth_; }
    void setChildControlWidth(bool value) { Set(childControlWidth_, value); }
    bool childControlHeight() const { return childControlHeight_; }
    void setChildControlHeight(bool value) { Set(childControlHeight_, value); }
    bool childScaleWidth() const { return childScaleWidth_; }
    void setChildScaleWidth(bool value) { Set(childScaleWidth_, value); }
    bool childScaleHeight() const { return childScaleHeight_; }
    void setChildScaleHeight(bool value) { Set(childScaleHeight_, value); }
    bool reverseArrangement() const { return reverseArrangement_; }
    void setReverseArrangement(bool value) { Set(reverseArrangement_, value); }

  protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Corner startCorner() const { return startCorner_; }
    void setStartCorner(Corner value) { Set(startCorner_, value); }
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis value) { Set(startAxis_, value); }
    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 value) { Set(cellSize_, value); }
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 value) { Set(spacing_, value); }
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint value) { Set(constraint_, value); }
    // At least 1.
    int constraintCount() const { return constraintCount_; }
    void setConstraintCount(int value) { Set(constraintCount_, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }
    std::string TypeName() const override { return "GridLayoutGroup"; }

  private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace platform
