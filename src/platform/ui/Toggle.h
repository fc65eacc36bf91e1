// Toggle: an on/off control; a click flips it while it can be used, and onValueChanged reports the new
// state. Its graphic (a check mark) is shown while it is on. In a ToggleGroup at most one toggle is on;
// unless the group allows switching off, one always is, and clicking the one that is on keeps it on.
#pragma once

#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    Toggle() = default;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UIEvent<bool>& onValueChanged() { return onValueChanged_; }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void setToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    void OnPointerClick(PointerEventData& eventData) override;
    std::string TypeName() const override { return "Toggle"; }
    std::string DebugState() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowGraphic();
    void JoinGroup(ToggleGroup* group, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    UIEvent<bool> onValueChanged_;
};

class ToggleGroup : public UIBehaviour {
  public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches the first toggle on when none is and switching off is not allowed (done at start).
    void EnsureValidState();

    std::string TypeName() const override { return "ToggleGroup"; }

  protected:
    void Start() override { EnsureValidState(); }

  private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
