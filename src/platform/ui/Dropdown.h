// Dropdown: a control that shows one of its options in its caption (text and image) and lets the player
// pick another from a list. A click shows the list while it can be used; picking an item (SelectOption,
// what a tap on an item of the shown list does) sets `value`, hides the list and raises onValueChanged.
// The headless engine keeps the list as state (IsExpanded) and builds no item objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Text;
class Image;

class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Dropdown() = default;

    // ---- options ----
    const std::vector<OptionData>& options() const { return options_; }
    void setOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& images);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    // ---- choice ----
    // The index of the shown option, kept within the options (0 when there are none).
    int value() const { return value_; }
    void setValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    UIEvent<int>& onValueChanged() { return onValueChanged_; }

    // ---- parts ----
    Text* captionText() const { return captionText_.get(); }
    void setCaptionText(Text* t);
    Image* captionImage() const { return captionImage_.get(); }
    void setCaptionImage(Image* i);
    RectTransform* listTemplate() const { return template_.get(); }
    void setTemplate(RectTransform* r) { template_ = r; }
    // Shows the current option in the caption.
    void RefreshShownValue();

    // ---- the list ----
    void Show();
    void Hide();
    bool IsExpanded() const { return expanded_; }
    // Picks an option from the shown list.
    void SelectOption(int index);

    void OnPointerClick(PointerEventData& eventData) override;
    std::string TypeName() const override { return "Dropdown"; }
    std::string DebugState() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Set(int v, bool sendCallback);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    bool expanded_ = false;
    UIEvent<int> onValueChanged_;
};

}  // namespace platform
