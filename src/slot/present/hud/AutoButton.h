// AutoButton: the drop-down auto-spin front end: three fixed runs of 1000 spins ("AUTO1" to "AUTO3"),
// started through the spin button when it is in its "Spin" state and the reels stand still.
// AutoSpinCountDownPlayer: a measuring aid beside it that times an auto run and shows the total time,
// the number of spins and the time per spin.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ButtonSwitcher;
namespace platform {
class Text;
}

class AutoButton : public platform::Component {
  public:
    static constexpr int32_t kAutoButtonRun = 1000;

    // ---- fields ----
    platform::Ref<ButtonSwitcher> _spinButtonSwitcher;
    platform::Ref<platform::Text> _autoText;
    Event<> _onAutoStop, _onAuto1, _onAuto2, _onAuto3, _onStart, _onResetSpin;
    DoubleEvent _onCurrent, _onTotal;
    int32_t _DropIndex = 0;  // 0 off, 1 to 3 a run
    int32_t TotalCount = 0;

    int32_t DropIndex() const { return _DropIndex; }
    void DropIndex(int32_t v) { _DropIndex = v; }

    // ---- operations ----
    void SetAuto();
    void PlayAuto();
    void AutoFinish() { _onAutoStop.Invoke(); }

  protected:
    void Start() override;

  private:
    void Label(const char* text);
};

class AutoSpinCountDownPlayer : public platform::Component {
  public:
    platform::Ref<platform::Text> _AutoText;
    bool IsAutoTextSet = false;
    platform::Ref<AutoButton> autoButton;
    float Time = 0;
    float _timeStart = 0;
    float _timeEnd = 0;
    int32_t autoCurrent = 0;
    int32_t autoTotal = 0;
    bool _IsAuto = false;

    void TimeStart();
    void TimeStop();
    void AutoStop() { _IsAuto = false; }
    void ReSetAutoText();
    void SetAutoText(float time, int32_t count, float average);

  protected:
    void Awake() override;
};
