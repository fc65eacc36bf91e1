// ContentSizeFitter: sizes its own rectangle, per axis, to the minimum or preferred size that its
// object's layout elements ask for (a text's, a layout group's), or leaves that axis alone.
#pragma once

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return horizontalFit_; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void setVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    std::string TypeName() const override { return "ContentSizeFitter"; }

  protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

  private:
    void Fit(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace platform
