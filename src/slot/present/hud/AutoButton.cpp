/*
 * Turns a drop-down choice into a counted run whose counters live in GameProxy. SetAuto stores the
 * counts and calls PlayAuto, which takes one spin off per call, raises the start event if the
 * button and reels allow it, and winds the run down once the count is 0. The timing component
 * copies the same counters in TimeStart and works out the spins played and their average in
 * TimeStop.
 */
#include "slot/present/hud/AutoButton.h"

#include "foundation/core/AnswerValue.h"
#include "platform/core/Time.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/hud/ButtonSwitcher.h"

namespace {

GameProxy* AutoButtonGame() {
    return GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
}

}  // namespace

void AutoButton::Start() {
    if (GameProxy* game = AutoButtonGame()) game->AutoCurrentCount(0);
}

void AutoButton::Label(const char* text) {
    if (_autoText) _autoText->setText(text);
}

void AutoButton::SetAuto() {
    GameProxy* game = AutoButtonGame();
    switch (_DropIndex) {
        case 0:
            _onAutoStop.Invoke();
            if (game) game->AutoCurrentCount(0);
            Label("AUTO");
            break;
        case 1:
        case 2:
        case 3: {
            if (game) {
                game->AutoCurrentCount(kAutoButtonRun);
                game->AutoTotalCount(kAutoButtonRun);
            }
            static constexpr const char* kLabels[] = {"", "AUTO1", "AUTO2", "AUTO3"};
            Label(kLabels[_DropIndex]);
            break;
        }
        default:
            break;
    }
    // Read before PlayAuto takes the first spin off, so a new run reports a total of 1000 while
    // the current count becomes 999.
    TotalCount = game ? game->AutoCurrentCount() : 0;
    PlayAuto();
}

void AutoButton::PlayAuto() {
    GameProxy* game = AutoButtonGame();
    const int32_t count = game ? game->AutoCurrentCount() : 0;
    // The count is 0 without a GameProxy, so this branch can use game unchecked.
    if (count != 0) {
        game->AutoCurrentCount(count - 1);
        if (_DropIndex == 3) _onAuto3.Invoke();
        if (_DropIndex == 2) _onAuto2.Invoke();
        if (_DropIndex == 1) _onAuto1.Invoke();
        bool spinning = false;
        if (SlotsMachine::IsExist()) {
            for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels) {
                if (reel && reel->IsSpin()) spinning = true;
            }
        }
        if (!spinning && _spinButtonSwitcher && _spinButtonSwitcher->State() == ButtonSwitcher::kSpin)
            _onStart.Invoke();
        if (TotalCount > 0) _onTotal.Invoke(TotalCount);
        _onCurrent.Invoke(game->AutoCurrentCount());
        return;
    }
    // With index 0, SetAuto has already raised the stop event, so it is not raised twice.
    if (_DropIndex != 0) _onAutoStop.Invoke();
    _onResetSpin.Invoke();
    if (game) game->AutoTotalCount(0);
    Label("AUTO");
}

// ---- the timing display ----

void AutoSpinCountDownPlayer::Awake() {
    if (!autoButton) autoButton = GetComponent<AutoButton>();
}

void AutoSpinCountDownPlayer::TimeStart() {
    if (GameProxy* game = AutoButtonGame()) {
        autoCurrent = game->AutoCurrentCount();
        autoTotal = game->AutoTotalCount();
    }
    // A call during a run refreshes the two counts above but leaves the clock and the text as they
    // are.
    if (_IsAuto) return;
    Time = 0;
    _timeStart = static_cast<float>(platform::Time::time());
    ReSetAutoText();
    _IsAuto = true;
}

void AutoSpinCountDownPlayer::TimeStop() {
    // The difference below is taken after this step: with a total of 10 and 4 left, 4 becomes 3
    // and the text shows 10 − 3 = 7 spins.
    --autoCurrent;
    if (autoCurrent == 0 && _IsAuto) {
        if (autoButton) autoButton->PlayAuto();
        TimeStop();
        return;
    }
    if (_IsAuto) return;
    _timeEnd = static_cast<float>(platform::Time::time());
    Time = _timeEnd - _timeStart;
    // the spins played; counts whose difference passes 32 bits show none
    const std::optional<int32_t> count =
        autoTotal >= 1 ? AnswerValue::Difference(autoTotal, autoCurrent) : std::nullopt;
    if (count) SetAutoText(Time, *count, *count != 0 ? Time / static_cast<float>(*count) : 0.0f);
    // With the total at 0, another TimeStop writes no text until TimeStart loads the counts again.
    autoTotal = 0;
}

void AutoSpinCountDownPlayer::ReSetAutoText() {
    if (_AutoText) _AutoText->setText("");
}

void AutoSpinCountDownPlayer::SetAutoText(float time, int32_t count, float average) {
    if (!IsAutoTextSet || !_AutoText) return;
    _AutoText->setText("總耗時:" + platform::ToString(time, "f3") + " 秒 , 滾動次數: " + platform::ToString(count) +
                       " , 平均一輪時間: " + platform::ToString(average, "f3") + " 秒 ");
}
