/*
 * Keeps a chosen index into a list of options and mirrors that option in the caption's text and
 * image. Changes of the index by value go through Set, which clamps it, refreshes the caption and
 * then raises the event if asked. The open list is only a flag, switched by clicks and cleared
 * when an option is picked or the control is disabled.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

void Dropdown::setOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Pulls the old index into the new list without an event: index 5 with three options becomes
    // 2.
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (const auto& i : images) options_.push_back({{}, i});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    int next = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    if (next == value_ && !options_.empty()) {
        // The index is the same, but the option behind it may have been replaced, so the caption
        // is still redrawn.
        RefreshShownValue();
        return;
    }
    value_ = next;
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::setCaptionText(Text* t) {
    captionText_ = t;
    RefreshShownValue();
}

void Dropdown::setCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown =
        options_.empty() ? nullptr
                         : &options_[static_cast<size_t>(std::clamp(value_, 0, static_cast<int>(options_.size()) - 1))];
    if (Text* t = captionText_.get()) t->setText(shown ? shown->text : std::string());
    if (Image* i = captionImage_.get()) {
        i->setSprite(shown ? shown->image : nullptr);
        // An option without a picture switches the image off, so that no blank box is drawn.
        i->setEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable()) return;
    expanded_ = true;
}

void Dropdown::Hide() {
    expanded_ = false;
}

void Dropdown::SelectOption(int index) {
    if (!expanded_) return;
    // Closes first, so that listeners of the value change already find the list hidden.
    Hide();
    setValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

std::string Dropdown::DebugState() const {
    std::string out = "value=" + std::to_string(value_);
    // Needs no clamp, because every change of the options or the index leaves value_ inside a
    // non-empty list.
    if (!options_.empty()) out += " \"" + options_[static_cast<size_t>(value_)].text + "\"";
    if (expanded_) out += " open";
    return out;
}

}  // namespace platform
