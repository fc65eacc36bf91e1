/*
 * Turns a wheel panel to the prize cell and plays the core wheel's result. A ring roll picks the
 * cell's angle with a random offset, eases the panel there over several frames and then signals
 * the stop; RollBack later takes the offset out again, using the angles that roll left behind. The
 * core wheel works through its animator and events instead: SetPrizeData turns the prize into
 * integers for them, and keeps the premium days that FinishCoreWheelPlay reads.
 */
#include "events/rewards/minigames/WheelRollController.h"

#include <cmath>

#include "events/rewards/minigames/LuckyWheelManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"

// ---- a ring ----

void WheelRollController::SetTargetAngle() {
    // With 8 cells and `_index` 2, a start angle of 0 gives 0 - 45 * 2 = -90, and `half` is 45 / 2
    // = 22, which keeps the random offset inside the cell. A count of 0 is taken as 1 to avoid a
    // division by zero.
    const int32_t count = _prizeCount > 0 ? _prizeCount : 1;
    _tartgetAngle = _startModificationAngle - (360.0f / static_cast<float>(count)) * static_cast<float>(_index);
    const int32_t half = (360 / count) / 2;
    _deviationAngle = half > 0 ? static_cast<float>(platform::Random::Range(-half, half)) : 0.0f;
}

// From 350 to 10 with 3 turns: -340 + 360 = 20, plus 1080 gives 1100. Equal angles count as one
// full turn.
float WheelRollController::TurnOf(float current, float final, int32_t turnTimes) {
    float turn = final - current;
    if (current >= final) turn += 360.0f;
    return turn + 360.0f * static_cast<float>(turnTimes);
}

void WheelRollController::Roll() {
    StartCoroutine(RollRoutine());
}

platform::Routine WheelRollController::RollRoutine() {
    _rolling = true;
    _OnPlay.Invoke();
    SetTargetAngle();
    // the cell's angle with its random deviation; the cell's own angle when the sum is not finite
    const float final = AnswerValue::Sum(_tartgetAngle, _deviationAngle).value_or(_tartgetAngle);
    const platform::Vector3 start = _wheelPanel ? _wheelPanel->localEulerAngles() : platform::Vector3{};
    const float current = start.z;
    _throughAngle = TurnOf(current, final, _turnTimes);
    Curve curve;
    if (_animationCurves.size() == 1) curve = _animationCurves[0];
    if (_animationCurves.size() > 1)
        curve = _animationCurves[platform::Random::Range(0, static_cast<int32_t>(_animationCurves.size()))];
    if (!curve) curve = [](float t) { return 1.0f - (1.0f - t) * (1.0f - t); };
    for (float t = 0; t < _time; t += platform::Time::deltaTime()) {
        if (_wheelPanel) _wheelPanel->setLocalEulerAngles({0, start.y, current + _throughAngle * curve(t / _time)});
        co_await platform::NextFrame{};
    }
    // The loop stops before drawing t = `_time`, so the exact final angle is set here. A `_time`
    // of 0 skips the loop and comes straight to this line.
    if (_wheelPanel) _wheelPanel->setLocalEulerAngles({0, start.y, final});
    co_await platform::WaitForSeconds{0.5f};
    _rolling = false;
    _OnStop.Invoke();
}

void WheelRollController::RollBack() {
    StartCoroutine(RollBackRoutine());
}

platform::Routine WheelRollController::RollBackRoutine() {
    const platform::Vector3 start = _wheelPanel ? _wheelPanel->localEulerAngles() : platform::Vector3{};
    for (float t = 0; t < _backSec; t += platform::Time::deltaTime()) {
        if (_wheelPanel) _wheelPanel->setLocalEulerAngles({start.x, start.y, start.z - _deviationAngle * t / _backSec});
        co_await platform::NextFrame{};
    }
    if (_wheelPanel) _wheelPanel->setLocalEulerAngles({start.x, start.y, _tartgetAngle});
}

// ---- the core wheel ----

void CoreWheelRollController::SetCoreInt(const std::string& name, int32_t value) {
    // The value is remembered even when no animator can take it.
    _coreParameters[name] = value;
    if (_animator && _animator->hasController()) _animator->SetInteger(name, value);
}

void CoreWheelRollController::SetPrizeData(const std::string& prizeTitle, const CollectRewardDataRef& reward) {
    const int32_t tier = LuckyWheelManager::IsExist() ? LuckyWheelManager::Instance()->CurWheelIndex() : 0;
    // Premium days win over the other rewards: with days and tickets together, only this branch
    // runs.
    if (reward && reward->PremiumDays >= 1) {
        _PremiumDays = reward->PremiumDays;
        SetCoreInt("WheelTicketCost", tier);
        SetCoreInt("CoreWinInt", 5);
        _OnPremium.Invoke(_PremiumDays);
        _OnReward.Invoke(reward);
        return;
    }
    // Cleared so that FinishCoreWheelPlay does not repeat an earlier spin's premium ending.
    _PremiumDays = 0;
    if (reward && (reward->Ticket > 0 || reward->Gem > 0 || reward->ePoint > 0 || reward->PropAmount > 0 ||
                   reward->TextureAmount > 0)) {
        SetCoreInt("WheelTicketCost", tier);
        SetCoreInt("CoreWinInt", 5);
        _OnReward.Invoke(reward);
        return;
    }
    SetCoreInt("WheelTicketCost", tier);
    const SpriteRow* row = nullptr;
    for (const auto& r : spriteParameter)
        if (r.key == prizeTitle) {
            row = &r;
            break;
        }
    if (!row || !row->sprite) {
        Debug::LogError(platform::Format("[LOG] LuckyWheel Core award is null in parameter, title = {0}", prizeTitle));
        return;
    }
    int32_t memo = 0;
    // A memo that is no number counts as 0.
    try {
        memo = std::stoi(row->memo);
    } catch (...) {
        memo = 0;
    }
    SetCoreInt("CoreWinInt", memo);
    _OnNoPrimium.Invoke(row->sprite);
}

void CoreWheelRollController::Roll() {
    if (_animator && _animator->hasController()) _animator->SetTrigger("Spin");
    _OnSpin.Invoke();
}

void CoreWheelRollController::FinishCoreWheelPlay() {
    (_PremiumDays >= 1 ? _OnPlayPremium : _OnPlayNoPrimium).Invoke();
}

// ---- the pointer's ticks ----

void AudioPlayInTurn::PlayAudioInTurn() {
    if (_audioClips.empty()) return;
    // Three clips play in the order 0, 1, 2, 0; an index left outside the list starts over at 0.
    if (_turn < 0 || _turn >= static_cast<int32_t>(_audioClips.size())) _turn = 0;
    _audioPlaying.Invoke(_audioClips[_turn]);
    _turn = (_turn + 1) % static_cast<int32_t>(_audioClips.size());
}
