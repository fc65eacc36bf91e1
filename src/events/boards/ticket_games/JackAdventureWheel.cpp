/*
 * Moves a lamp, or a train of lamps, around a ring of grids until it stands on the grid that the
 * server's round names. Go picks the kind of run, SetResult or SetTrainResult turns the round into
 * a distance through SetGrid, and a coroutine then uses that distance up. The runs share
 * _startIndex (the current grid), _gridCount (the grids still to go) and _stepWidth, which
 * CheckGridAndIndex moves together. A run that cannot start still raises _OnWheelStop, so whoever
 * waits for the wheel goes on.
 */
#include "events/boards/ticket_games/JackAdventureWheel.h"

#include <algorithm>
#include <numeric>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

// An AnimationEffect hands out its own animator; other effects are searched for the component. A
// null lamp gives null, so callers can pass on whatever PlayEffect returned.
platform::Animator* JackAdventureWheelAnimator(Effect* lamp) {
    if (!lamp) return nullptr;
    if (auto* a = dynamic_cast<AnimationEffect*>(lamp)) return a->Animator();
    return lamp->GetComponent<platform::Animator>();
}

const JackAdventureTicketData* JackAdventureWheelRound(int32_t round) {
    return JackAdventureServerData::IsExist() ? JackAdventureServerData::Instance()->Round(round) : nullptr;
}

}  // namespace

// Without a parameter the ring has 0 grids, which SetResult and SetTrainResult reject before they
// calculate with it.
int32_t JackAdventureWheelRunPlayer::L() const {
    return _WheelGameParameter ? static_cast<int32_t>(_WheelGameParameter->IndexAndPosition().size()) : 0;
}

void JackAdventureWheelRunPlayer::Fade(Effect* lamp) {
    if (auto* a = JackAdventureWheelAnimator(lamp)) a->SetTrigger("FadeOut");
}

// Shifts the slow-down by half the spread. With lastCount 8 and a spread of 5, m is 2: draws 0 and
// 1 give 6, draw 2 gives 8, draws 3 and 4 give 10. A spread of 0 makes m 0, and draw 0 keeps
// lastCount.
int32_t JackAdventureWheelRunPlayer::SlowDownLength(int32_t lastCount, int32_t stopToCountRandom, int32_t r) {
    const int32_t m = (stopToCountRandom - 1) / 2;
    if (r == m) return lastCount;
    return r > m ? lastCount + m : lastCount - m;
}

// Picks the start grid: a drawn one for the train, otherwise the grid of the last stop. A
// _lastGrid of 0 counts as no earlier stop, so the start is then drawn from _startGrids. During a
// run the start stays untouched, because the coroutine is moving it.
void JackAdventureWheelRunPlayer::Initialize(bool type) {
    EffectStop();
    if (_running) return;
    if (type) {
        if (!_startTrainGrids.empty())
            _startIndex = _startTrainGrids[platform::Random::Range(0, static_cast<int32_t>(_startTrainGrids.size()))];
    } else if (_lastGrid >= 1) {
        _startIndex = _lastGrid;
    } else if (!_startGrids.empty()) {
        _startIndex = _startGrids[platform::Random::Range(0, static_cast<int32_t>(_startGrids.size()))];
    }
    _effect.assign(1, {});
}

// A lamp run skips Initialize and goes on from the current _startIndex, while the train first
// draws a new start grid.
void JackAdventureWheelRunPlayer::Go(int32_t round, bool type) {
    EffectStop();
    if (type) {
        Initialize(true);
        SetTrainResult(round);
    } else {
        SetResult(round);
    }
}

// Position and remaining distance have to change together, or the run would end off its target.
// One subtraction closes the ring for steps no wider than it: from grid 23 of 24, a step of 2
// gives 25, then 1.
void JackAdventureWheelRunPlayer::CheckGridAndIndex() {
    const int32_t n = L();
    _startIndex += _stepWidth;
    _gridCount -= _stepWidth;
    if (n > 0 && _startIndex >= n) _startIndex -= n;
}

bool JackAdventureWheelRunPlayer::SetGrid(int32_t pos, int32_t laps) {
    const int32_t n = L();
    int32_t target = pos;
    if (target >= n) AnswerValue::Subtract(target, n, "a lamp stop");
    // the grids to the target, a lap more when it is not ahead, and the laps around the ring
    std::optional<int32_t> count = AnswerValue::Product(laps, n);
    // Equality counts as not ahead, so a run onto the grid it already stands on goes a whole lap
    // instead of nowhere.
    if (count && _startIndex >= target) count = AnswerValue::Sum(*count, n);
    if (count) count = AnswerValue::Sum(*count, target);
    if (count) count = AnswerValue::Difference(*count, _startIndex);
    if (!count) {
        Debug::LogError("[JackAdventure] " + std::to_string(laps) + " laps to grid " + std::to_string(target) +
                        " make no distance that fits");
        return false;
    }
    // Both fields are written after the last check, so a failed call leaves the earlier target and
    // distance in place.
    _targetGrid = target;
    _gridCount = *count;
    return true;
}

void JackAdventureWheelRunPlayer::SetResult(int32_t round) {
    const JackAdventureTicketData* r = JackAdventureWheelRound(round);
    const int32_t n = L();
    // a round outside the answer or a grid outside the ring runs nothing: the wheel reports its stop
    if (!r || n <= 0 || r->outerIndex < 0 || r->outerIndex >= n) {
        Debug::LogError("[JackAdventure] lamp run of round " + std::to_string(round) + " has no grid on the ring");
        _OnWheelStop.Invoke();
        return;
    }
    // A round type without an entry in _roundTimesType runs 0 extra laps.
    auto type = [this](size_t k) { return k < _roundTimesType.size() ? _roundTimesType[k] : 0; };
    // isCommon is asked first because three equal symbols set isListen as well.
    const int32_t laps = r->isCommon ? type(2) : r->isListen ? type(1) : type(0);
    if (!SetGrid(r->outerIndex, laps)) {
        _OnWheelStop.Invoke();
        return;
    }
    // With the defaults this is 0.03 * 5 = 0.15. LampRun takes 0.03 off at each of its 4 start
    // steps, which leaves 0.03 as the pace of the loop.
    _startNextTime = _runingNextTime * static_cast<float>(_startCount + 1);
    _stepWidth = std::max(1, _skipGridCount + 1);
    // whole laps until the distance is a whole number of steps; when no number of laps can do it the
    // steps narrow to single grids
    if (_gridCount % _stepWidth != 0) {
        // Added laps change the remainder only by multiples of gcd(n, step). On 24 grids, distance
        // 27 in steps of 2 stays odd, so the width drops to 1. In steps of 5 the gcd is 1, and two
        // more laps give 75, which divides.
        if (_gridCount % std::gcd(n, _stepWidth) != 0) {
            _stepWidth = 1;
        } else {
            for (int32_t k = 0; k < _stepWidth && _gridCount % _stepWidth != 0; ++k)
                if (!AnswerValue::Add(_gridCount, n, "a lamp run's laps")) break;
            if (_gridCount % _stepWidth != 0) _stepWidth = 1;
        }
    }
    _running = true;
    _run = StartCoroutine(LampRun());
}

void JackAdventureWheelRunPlayer::SetTrainResult(int32_t round) {
    const JackAdventureTicketData* r = JackAdventureWheelRound(round);
    const int32_t n = L();
    if (!r || n <= 0 || r->spIndex < 0 || r->spIndex >= n) {
        Debug::LogError("[JackAdventure] train run of round " + std::to_string(round) + " has no grid on the ring");
        _OnWheelStop.Invoke();
        return;
    }
    _train_startNextTime = _train_runingNextTime * static_cast<float>(_startTrainCount + 1);
    _stepWidth = std::max(1, _skipGridCount + 1);
    Debug::LogFormat("[JackAdventure] TraisResult round : {0} , targetPos : {1}", round, r->spIndex);
    if (!SetTrainGrid(r->spIndex)) {
        _OnWheelStop.Invoke();
        return;
    }
    // No laps are added for the train, so a distance that does not divide narrows the step at
    // once.
    if (_gridCount % _stepWidth != 0) _stepWidth = 1;
    _running = true;
    _run = StartCoroutine(TrainRun());
}

// Looks up the ring entry, then the symbol of its grid, and plays that symbol's effect there. Null
// means no lamp; the runs carry on without one.
Effect* JackAdventureWheelRunPlayer::PlayEffect(int32_t index) {
    if (!_WheelGameParameter || index < 0 || index >= L() || !EffectPool::IsExist()) return nullptr;
    const JackAdventureIndexAndPosition& entry = _WheelGameParameter->IndexAndPosition()[static_cast<size_t>(index)];
    const JackAdventureSymbolIdentities* id = _WheelGameParameter->IdentityOfGrid(entry._GridIndex);
    if (!id || id->_MaryWinEffectName.empty()) return nullptr;
    const platform::Vector3 at{entry._Pos.x, entry._Pos.y, 0};
    platform::Transform* root = _EffectRoot ? _EffectRoot.get() : transform();
    Effect* lamp = EffectPool::Instance()->GetEffect(id->_MaryWinEffectName, at, platform::Quaternion{}, root);
    if (!lamp) return nullptr;
    lamp->transform()->setLocalPosition(at);
    // The z-order doubles as the lamp's grid number, by which PlayCurrentWheelItemAnimation and
    // PlayCurrenSpWheelItemAnimation find it again.
    lamp->setZorder(entry._GridIndex);
    lamp->Play();
    return lamp;
}

void JackAdventureWheelRunPlayer::PlayWheelItemAnimation(const std::string& animationName) {
    for (auto& lamp : _effect)
        if (auto* a = JackAdventureWheelAnimator(lamp.get())) a->Play(animationName);
}

void JackAdventureWheelRunPlayer::PlayCurrentWheelItemAnimation(int32_t winPos) {
    for (auto& lamp : _effect)
        if (lamp && lamp->Zorder() == winPos)
            if (auto* a = JackAdventureWheelAnimator(lamp.get())) a->Play("Loop");
}

void JackAdventureWheelRunPlayer::PlayCurrenSpWheelItemAnimation(int32_t winPos) {
    for (auto& lamp : _effect)
        if (lamp && lamp->Zorder() == winPos)
            if (auto* a = JackAdventureWheelAnimator(lamp.get())) a->Play("SpLoop");
}

// Here winPos holds positions in _effect, such as cars of the train, and not grid numbers.
// Positions outside the list are skipped.
void JackAdventureWheelRunPlayer::PlayLoopWheelItemAnimation(const std::vector<int32_t>& winPos) {
    for (int32_t k : winPos)
        if (k >= 0 && k < static_cast<int32_t>(_effect.size()))
            if (auto* a = JackAdventureWheelAnimator(_effect[static_cast<size_t>(k)].get())) a->Play("Loop");
}

// The lamp is not put in _effect, so the Play...Animation methods do not reach it; EffectStop
// finds it under the root.
void JackAdventureWheelRunPlayer::ShowGrid(int32_t grid) {
    if (Effect* lamp = PlayEffect(grid))
        if (auto* a = JackAdventureWheelAnimator(lamp)) a->Play("SpLoop");
}

void JackAdventureWheelRunPlayer::EffectStop() {
    platform::Transform* root = _EffectRoot ? _EffectRoot.get() : transform();
    // an effect that was never begun by its animation has no end to raise: it goes back to its pool itself
    for (auto* effect : root->sceneObject()->GetComponentsInChildren<AnimationEffect>()) {
        effect->End();
        // End may already have returned the effect and switched it off; the check avoids returning
        // it twice.
        if (effect->sceneObject()->activeSelf()) effect->Despawn();
    }
}

platform::Routine JackAdventureWheelRunPlayer::LampRun() {
    const int32_t r = _stopToCountRandom > 0 ? platform::Random::Range(0, _stopToCountRandom) : 0;
    const int32_t F = SlowDownLength(_lastCount, _stopToCountRandom, r);
    co_await platform::WaitForSeconds{_startWaitTime};
    _OnStartRolling.Invoke();
    Effect* lamp = nullptr;
    for (int32_t k = 0; k < _startCount; ++k) {
        _startNextTime -= _runingNextTime;
        _OnRunning.Invoke(_startCountSounds.empty()
                              ? _runningAudio
                              : _startCountSounds[static_cast<size_t>(k) % _startCountSounds.size()]);
        Fade(lamp);
        CheckGridAndIndex();
        // The last start step lights nothing, because the next phase lights the grid it reached.
        if (k + 1 < _startCount) {
            lamp = PlayEffect();
            if (_mode1)
                co_await platform::WaitForSeconds{_startNextTime};
            else if (_mode2)
                co_await platform::WaitForSeconds{_startWait};
        }
    }
    lamp = nullptr;
    _OnLoopRolling.Invoke();
    while (_gridCount > F) {
        lamp = PlayEffect();
        if (_mode1)
            co_await platform::WaitForSeconds{_startNextTime};
        else if (_mode2)
            co_await platform::WaitForSeconds{_loopWait};
        if (_runningAudio) _OnRunning.Invoke(_runningAudio);
        Fade(lamp);
        CheckGridAndIndex();
    }
    _OnLastRolling.Invoke();
    // the slow-down runs to the target; the bound keeps a distance that missed it from running on
    for (int32_t k = 0; k <= L() + F + 1; ++k) {
        lamp = PlayEffect();
        // The distance is a whole number of steps, so less than one step left means the lamp
        // stands on the target.
        if (_gridCount < _stepWidth) {
            if (auto* a = JackAdventureWheelAnimator(lamp)) a->SetTrigger("Win");
            break;
        }
        if (_mode1)
            co_await platform::WaitForSeconds{_startNextTime};
        else if (_mode2)
            co_await platform::WaitForSeconds{_lastFirstWait + _lastWait * static_cast<float>(k)};
        _OnRunning.Invoke(_lastCountSounds.empty()
                              ? _runningAudio
                              : _lastCountSounds[static_cast<size_t>(k) % _lastCountSounds.size()]);
        _startNextTime += _lastStop;
        Fade(lamp);
        CheckGridAndIndex();
    }
    _OnEndRolling.Invoke();
    _lastGrid = _targetGrid;
    // Keeps the winning lamp where the later animation calls look for it.
    _effect.assign(1, platform::Ref<Effect>(lamp));
    // Lowered before _OnWheelStop, so a listener that prepares the next run finds the wheel free.
    _running = false;
    _run = {};
    co_await platform::WaitForSeconds{_stopWaitTime};
    _OnWheelStop.Invoke();
}

platform::Routine JackAdventureWheelRunPlayer::TrainRun() {
    const int32_t F = _lastTrainCount;
    if (!_effect.empty() && _effect[0]) Fade(_effect[0].get());
    _OnStartTrainRolling.Invoke();
    CheckGridAndIndex();
    const int32_t T = std::max(1, _startTrainCount);
    std::vector<platform::Ref<Effect>> cars;
    _effect.assign(static_cast<size_t>(T), {});
    // The train grows by one car per step and none fades, until T cars are lit.
    for (int32_t k = 0; k < T; ++k) {
        Effect* head = PlayEffect();
        if (_train_mode1)
            co_await platform::WaitForSeconds{_train_startNextTime};
        else if (_train_mode2)
            co_await platform::WaitForSeconds{_train_startWait};
        _train_startNextTime -= _train_runingNextTime;
        CheckGridAndIndex();
        cars.emplace_back(head);
        _effect = cars;
    }
    // Drops the tail, which is the front of the vector, and lights a new head at the back, so the
    // length stays the same. A car without an effect still takes its place as null.
    auto advance = [&] {
        if (!cars.empty()) {
            Fade(cars.front().get());
            cars.erase(cars.begin());
        }
        cars.emplace_back(PlayEffect());
        _effect = cars;
    };
    while (_gridCount > F) {
        advance();
        if (_train_mode1)
            co_await platform::WaitForSeconds{_train_startNextTime};
        else if (_train_mode2)
            co_await platform::WaitForSeconds{_train_loopWait};
        CheckGridAndIndex();
    }
    for (int32_t k = 0; k <= L() + F + 1; ++k) {
        advance();
        // Checked after advance, so the head is already lit on the target when the loop ends.
        if (_gridCount < _stepWidth) break;
        if (_train_mode1)
            co_await platform::WaitForSeconds{_train_startNextTime};
        else if (_train_mode2)
            co_await platform::WaitForSeconds{_train_lastWait};
        _train_startNextTime += _lastStop;
        CheckGridAndIndex();
    }
    _OnStopTrainRolling.Invoke();
    _running = false;
    _run = {};
    _lastGrid = _targetGrid;
    co_await platform::WaitForSeconds{_stopWaitTime};
    _OnWheelStop.Invoke();
}
