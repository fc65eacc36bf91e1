// LayoutElement: sizes set by hand for its object's layout (a value below 0 leaves that size to the other
// elements), with a higher priority than the sizes that images, texts and groups compute; or it takes
// its object out of its parent's layout altogether (ignoreLayout).
#pragma once

#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
  public:
    LayoutElement() = default;

    bool ignoreLayout() const override { return ignoreLayout_; }
    void setIgnoreLayout(bool value) { Set(ignoreLayout_, value); }
    float minWidth() const override { return minWidth_; }
    void setMinWidth(float value) { Set(minWidth_, value); }
    float minHeight() const override { return minHeight_; }
    void setMinHeight(float value) { Set(minHeight_, value); }
    float preferredWidth() const override { return preferredWidth_; }
    void setPreferredWidth(float value) { Set(preferredWidth_, value); }
    float preferredHeight() const override { return preferredHeight_; }
    void setPreferredHeight(float value) { Set(preferredHeight_, value); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void setFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void setFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    int layoutPriority() const override { return layoutPriority_; }
    void setLayoutPriority(int value) { Set(layoutPriority_, value); }

    std::string TypeName() const override { return "LayoutElement"; }

  protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { SetDirty(); }

  private:
    void SetDirty();
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace platform
