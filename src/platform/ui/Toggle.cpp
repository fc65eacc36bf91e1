/*
 * Keeps a toggle's state, its graphic and its group in step. Changes of state go through
 * Toggle::Set, which asks the group whether the last toggle may go off and has it switch the
 * others off through their own Set. A toggle is registered while it is enabled and keeps its group
 * reference when disabled, so enabling it again makes it rejoin.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/Graphic.h"

namespace platform {

// ---- Toggle ----

void Toggle::setGroup(ToggleGroup* group) {
    JoinGroup(group, true);
}

// Leaves the old group before joining the new one. An inactive toggle only stores the group;
// OnEnable registers it later. With notify, a toggle that joins while on switches the others off.
void Toggle::JoinGroup(ToggleGroup* group, bool notify) {
    if (ToggleGroup* old = group_.get(); old && old != group) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        if (isOn_ && notify) group->NotifyToggleOn(this);
    }
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Must be stored before the group is told. When B goes on, the group calls A's Set(false), and
    // A may stay off only because AnyTogglesOn already sees B as on.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // Switching off the last one in a group that forbids it puts the state back to on;
        // listeners are then called with true.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    ShowGraphic();
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

std::string Toggle::DebugState() const {
    return std::string(isOn_ ? "on " : "off ") + Selectable::DebugState();
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    for (auto& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy because listeners called below may enable, disable or regroup toggles and so
    // change toggles_ during the loop. Each reference is tested when its turn comes.
    std::vector<Ref<Toggle>> all = toggles_;
    for (auto& t : all) {
        if (!t || t.get() == toggle) continue;
        if (sendCallback)
            t->setIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto& t : toggles_)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // Allowed for the moment, or Set would turn the last toggle on again. The group's own setting
    // is restored at the end.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> all = toggles_;
    for (auto& t : all) {
        if (!t) continue;
        if (sendCallback)
            t->setIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->setIsOn(true);
        NotifyToggleOn(toggles_.front().get());
    }
    // More than one on (set up so): keep the first.
    std::vector<Toggle*> on = ActiveToggles();
    // Keeps the toggle registered first, and the others report their change to listeners.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace platform
