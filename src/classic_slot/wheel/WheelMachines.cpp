/*
 * Plays a wheel round by handing one WheelResponse from step to step. WheelMachine stores the
 * record and asks its backend for the ring's result, and WheelSlotsMachine copies each small-slot
 * answer into that stored record. WheelSpinPlayer turns the record's strips into reel motion, and
 * WheelRunPlayer turns its target index into a light run round the ring. State flags tell which
 * steps are still to be played, so the reel spin and the ring run clear theirs before they raise
 * their stop events. Copies go to the game state when a small-slot answer arrives and when the
 * light lands.
 */
#include "classic_slot/wheel/WheelMachines.h"

#include <cstdint>
#include <optional>

#include "classic_slot/core/Reel.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/Format.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"

namespace {

// Without a PlayerProxy the request keeps the bet levels that SlotsRequest starts with.
SlotsRequest WheelMachinesPlayerRequest() {
    SlotsRequest request;
    if (PlayerProxy::IsExist()) {
        request.BetLevel = PlayerProxy::Instance()->BetLevel();
        request.ChildBetLevel = PlayerProxy::Instance()->ChildBetLevel();
    }
    return request;
}

// The accessors below return references, so a machine without a parameter needs an empty list that
// outlives the call; there is one for each element type.
template <class T>
const std::vector<T>& WheelMachinesNone() {
    static const std::vector<T> kNone;
    return kNone;
}

// The state machine of a light: the animation effect's own, else the one on its object.
platform::Animator* WheelMachinesAnimator(Effect* effect) {
    if (!effect) return nullptr;
    if (auto* animated = dynamic_cast<AnimationEffect*>(effect))
        if (platform::Animator* animator = animated->Animator()) return animator;
    return effect->GetComponent<platform::Animator>();
}

// A null effect or one without an animator is passed over, so callers can fade lights without
// checking them first.
void WheelMachinesPlay(Effect* effect, const std::string& state) {
    if (platform::Animator* animator = WheelMachinesAnimator(effect)) animator->Play(state);
}

}  // namespace

void WheelKeepRecord(const WheelResponse& response) {
    if (GameProxy::IsExist()) GameProxy::Instance()->WheelResponse(response);
}

// ---- WheelMachine ----

void WheelMachine::Awake() {
    MonoSingleton::Awake();
    _Backend = sceneObject()->GetComponent<WheelBackend>();
}

const std::vector<WheelSymbolIdentity>& WheelMachine::SymbolIdentity() const {
    return MaryParameter ? MaryParameter->SymbolIdentities() : WheelMachinesNone<WheelSymbolIdentity>();
}
const std::vector<LinkPrizePosition>& WheelMachine::LinkPrizePositions() const {
    return MaryParameter ? MaryParameter->LinkPrizeIconPosition() : WheelMachinesNone<LinkPrizePosition>();
}
const std::vector<BetIconPosition>& WheelMachine::RankPrizePosition() const {
    return MaryParameter ? MaryParameter->RankPrizeIconPosition() : WheelMachinesNone<BetIconPosition>();
}
const std::vector<WheelIndexAndPosition>& WheelMachine::IndexAndPositions() const {
    return MaryParameter ? MaryParameter->IndexAndPosition() : WheelMachinesNone<WheelIndexAndPosition>();
}

void WheelMachine::Spin(std::shared_ptr<WheelResponse> response) {
    if (!_Backend || !response) return;
    // Stored before the request goes out, so Record() already gives this round's record while the
    // answer is pending.
    _record = response;
    // The answer may come after the machine is gone, so the callback tests this reference before
    // using it.
    platform::Ref<WheelMachine> self = this;
    _Backend->Request(
        WheelMachinesPlayerRequest(), std::move(response),
        [self](std::shared_ptr<WheelResponse> r) {
            if (self) self->Response(std::move(r));
        },
        _BackendType);
}

void WheelMachine::Response(std::shared_ptr<WheelResponse> response) {
    // Set before the event, because listeners choose what to play by these states:
    // WheelRunPlayer::Go runs only when GoRound is among them.
    if (MaryParameter) response->WheelStates(MaryParameter->WheelState());
    _OnSpin.Invoke(response);
}

// ---- WheelSlotsMachine ----

void WheelSlotsMachine::Awake() {
    SlotsMachine::Awake();
    _BonusSlotsBackend = sceneObject()->GetComponent<WheelSlotsMachineBackend>();
}

void WheelSlotsMachine::Spin() {
    // Also does nothing on an object without a WheelSlotsMachineBackend.
    if (!FreeSpin() || !_BonusSlotsBackend) return;
    platform::Ref<WheelSlotsMachine> self = this;
    _BonusSlotsBackend->Request(
        WheelMachinesPlayerRequest(),
        [self](std::shared_ptr<SlotsResponse> r) {
            if (self) self->Response(std::move(r));
        },
        GetBackendType());
}

void WheelSlotsMachine::Response(std::shared_ptr<SlotsResponse> slotsResponse) {
    if (!slotsResponse) return;
    std::shared_ptr<WheelResponse> record = WheelMachine::IsExist() ? WheelMachine::Instance()->Record() : nullptr;
    if (!record) {
        // With no live record, a copy of the stored one is taken and given to the WheelMachine, so
        // that later steps read the same object that is filled here.
        record = std::make_shared<WheelResponse>(GameProxy::IsExist() ? GameProxy::Instance()->WheelResponse()
                                                                      : WheelResponse{});
        if (WheelMachine::IsExist()) WheelMachine::Instance()->Record(record);
    }
    record->Bet = slotsResponse->Bet;
    record->BetLevel = slotsResponse->BetLevel;
    record->ChildBetLevel = slotsResponse->ChildBetLevel;
    record->WindowSymbolAndAttachementRanks = slotsResponse->WindowSymbolAndAttachementRanks;
    // These are the strips that WheelSpinPlayer::SpinRoutine later feeds to the reels, one entry
    // for each reel in list order.
    record->ReelRanks = slotsResponse->ReelRanks;
    // the small slot's steps are the machine parameter's (no answer carries them)
    if (_SlotsMachineParameter) record->SlotStates(_SlotsMachineParameter->GetProcessState());
    // Kept once the answer and the states are in the record and before listeners run, so the
    // stored copy still has the flags of the steps they are about to play.
    WheelKeepRecord(*record);
    _OnWheelSlotsSpin.Invoke(record);
}

// ---- WheelSpinPlayer ----

void WheelSpinPlayer::Play() {
    if (WheelMachine::IsExist() && WheelMachine::Instance()->Record()) Play(WheelMachine::Instance()->Record());
}

void WheelSpinPlayer::Play(std::shared_ptr<WheelResponse> response) {
    if (!response) return;
    if (!response->HasState(ProcessState::Spin) || !SlotsMachine::IsExist()) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(SpinRoutine(std::move(response)));
}

void WheelSpinPlayer::PlayHint(Symbol& symbol) {
    // The pool only supplies the visible effect; _OnHint is raised even when no effect could be
    // shown.
    if (EffectPool::IsExist()) {
        EffectPool* pool = EffectPool::Instance();
        Effect* effect = _EffectRoot ? pool->GetEffect(symbol.HintEffectName(), symbol.transform(), _EffectRoot.get())
                                     : pool->GetEffect(symbol.HintEffectName(), symbol.transform(), symbol.transform());
        if (effect) effect->Play();
    }
    _OnHint.Invoke();
}

platform::Routine WheelSpinPlayer::SpinRoutine(std::shared_ptr<WheelResponse> response) {
    _OnStart.Invoke();
    SlotsMachine* machine = SlotsMachine::Instance();
    const auto& reels = machine->Reels;
    const size_t strips = response->ReelRanks ? response->ReelRanks->size() : 0;
    // Bounded by both lists. With 3 reels and 2 strips the third reel is never started here, and
    // StopRoutine counts it as stopped if it is not spinning.
    for (size_t i = 0; i < strips && i < reels.size(); ++i) {
        Reel* reel = reels[i].get();
        if (!reel) continue;
        reel->PrepareSpinRanks((*response->ReelRanks)[i].SymbolAndAttachementRanks);
        platform::Ref<WheelSpinPlayer> self = this;
        platform::Ref<Reel> reelRef = reel;
        // Attached before StartSpin so that no stop is missed. The reel stops much later, so both
        // references are tested in case either object is gone by then.
        reel->OnSpinStop().AddListener([self, reelRef] {
            if (!self || !reelRef) return;
            for (Symbol* symbol : reelRef->GetWindowSymbols())
                if (symbol && !symbol->HintEffectName().empty()) self->PlayHint(*symbol);
        });
        reel->StartSpin();
        if (_StartSpinDuration > 0) co_await platform::WaitForSeconds{_StartSpinDuration};
    }
    // a reel that never starts (none to spin) must not hold the wheel: the wait is bounded by the loop time
    float waited = 0;
    while (!machine->IsSpin() && waited < _LoopDuration + 1.0f) {
        co_await platform::NextFrame{};
        waited += platform::Time::deltaTime();
    }
    float looped = 0;
    // The loop time starts only after the wait above. With _LoopDuration 2 that wait gives up
    // after about 3 seconds, then the reels loop for about 2 more unless the machine's skip cuts
    // it short.
    while (looped < _LoopDuration && !machine->Skip()) {
        co_await platform::NextFrame{};
        looped += platform::Time::deltaTime();
    }
    co_await StopRoutine(std::move(response));
}

platform::Routine WheelSpinPlayer::StopRoutine(std::shared_ptr<WheelResponse> response) {
    SlotsMachine* machine = SlotsMachine::Instance();
    const auto& reels = machine->Reels;
    _ReelStopCount = 0;
    // All order indices at 0 means no order is set, and the reels stop in list order. One other
    // value switches to ordered stops: indices 2, 0, 1 stop the second reel, then the third, then
    // the first.
    bool ordered = false;
    for (const auto& r : reels)
        if (r && r->_OrderIndex != 0) ordered = true;
    uint32_t spinning = 0;
    for (size_t i = 0; i < reels.size(); ++i) {
        Reel* reel = nullptr;
        if (!ordered) {
            reel = reels[i].get();
        } else {
            for (const auto& r : reels)
                if (r && r->_OrderIndex == static_cast<int32_t>(i)) reel = r.get();
        }
        if (!reel) continue;
        platform::Ref<WheelSpinPlayer> self = this;
        // Attached before StopSpin, so a stop raised within that call is counted too.
        reel->OnSpinStop().AddListener([self] {
            if (self) ++self->_ReelStopCount;
        });
        // This reel's stop event has already passed or will not come, so it is counted here;
        // otherwise the wait below would not end.
        if (!reel->IsSpin()) {
            ++_ReelStopCount;
            continue;
        }
        ++spinning;
        // A skip drops the pause between stops, and the remaining reels are told to stop without
        // delay.
        const bool skip = machine->Skip();
        reel->StopSpin();
        if (!skip && _StopSpinDuration > 0) co_await platform::WaitForSeconds{_StopSpinDuration};
    }
    (void)spinning;
    while (_ReelStopCount < machine->ReelCount()) co_await platform::NextFrame{};
    // Both routines add listeners anew for each spin; left in place, they would count stops and
    // play hints several times in the next one. This clears every listener of the event, including
    // those added elsewhere.
    for (const auto& r : reels)
        if (r) r->OnSpinStop().RemoveAllListeners();
    // Cleared before _OnStop, so listeners see the reel step as done.
    response->RemoveState(ProcessState::Spin);
    _OnStop.Invoke(response);
    if (_FinalDuration > 0) co_await platform::WaitForSeconds{_FinalDuration};
}

// ---- WheelRunPlayer ----

int32_t WheelRunPlayer::RunDistance(int32_t grids, int32_t start, int32_t target, int32_t roundTimes, int32_t skip) {
    // Works out the way ahead, adds the whole turns, then fits the sum to the step size. Every sum
    // and product is checked, and an overflow gives 0.
    if (grids <= 0) return 0;
    // a run longer than a count holds is none: the light stays where it stands
    std::optional<int32_t> ahead = start < target ? std::optional<int32_t>(target) : AnswerValue::Sum(target, grids);
    // A target at or behind the start is reached by going on round the ring. With 24 grids, start
    // 20 and target 4, this is 28 - 20 = 8; a target equal to the start gives a full turn of 24.
    if (ahead) ahead = AnswerValue::Difference(*ahead, start);
    const std::optional<int32_t> rounds = AnswerValue::Product(grids, roundTimes);
    const std::optional<int32_t> base = ahead && rounds ? AnswerValue::Sum(*ahead, *rounds) : std::nullopt;
    if (!base) return 0;
    // The light moves skip + 1 grids a step, so only a multiple of that step can end on the
    // target. With 5 grids, a base of 7 and skip 1, 7 is odd, but one more turn makes 12, which is
    // six steps of 2. A skip that is negative or INT32_MAX counts as single-grid steps.
    const int32_t step = skip >= 0 && skip < INT32_MAX ? skip + 1 : 1;
    // whole turns added come round to the same remainder after `step` turns: the search ends there
    for (int32_t turns = 0; turns < step; ++turns) {
        const std::optional<int32_t> more = AnswerValue::Product(turns, grids);
        const std::optional<int32_t> distance = more ? AnswerValue::Sum(*base, *more) : std::nullopt;
        if (!distance) return 0;
        if (*distance % step == 0) return *distance;
    }
    // no number of turns reaches the target in such steps: the run ends on the first whole step past it
    const std::optional<int32_t> past = AnswerValue::Sum(*base, step);
    // With 24 grids, a base of 31 and step 2, every added turn leaves the distance odd, so the
    // result is 31 + 2 - 1 = 32, one grid past the target.
    return past ? AnswerValue::Difference(*past, *base % step).value_or(0) : 0;
}

void WheelRunPlayer::Intialize() {
    // A running light keeps its place: resetting _startIndex in mid-run would shift the grid it
    // lands on.
    if (Running()) return;
    int32_t start = 0;
    // A round still under way puts the light back on its stored grid instead of drawing a new one.
    if (GameProxy::IsExist() && GameProxy::Instance()->WheelResponse().AnyState()) {
        start = GameProxy::Instance()->WheelResponse().WindowStartIndex;
    } else {
        if (!_startGrids.empty())
            start =
                _startGrids[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(_startGrids.size())))];
        // The drawn grid also goes into the game state, because FreeWheelRunPlayer::Go reads its
        // start from there.
        if (GameProxy::IsExist()) GameProxy::Instance()->WheelResponse().WindowStartIndex = start;
    }
    _startIndex = start;
    ShowLight(_startIndex);
}

std::string WheelRunPlayer::LightName(int32_t grid) const {
    if (!_maryParameter) return {};
    const auto& grids = _maryParameter->IndexAndPosition();
    if (grid < 0 || static_cast<size_t>(grid) >= grids.size()) return {};
    // On a rotary ring the entry is found by its GridIndex, wherever it stands in the list.
    // Otherwise the grid is the list position, and its rank leads to the first symbol identity
    // with the same rank.
    if (_isRotary) {
        for (const auto& entry : grids)
            if (entry.GridIndex == grid) return entry.GridPrefabName;
        return {};
    }
    const SymbolRank rank = grids[static_cast<size_t>(grid)].Rank;
    for (const auto& identity : _maryParameter->SymbolIdentities())
        if (identity.Rank() == rank) return identity.SymbolEffectName();
    return {};
}

void WheelRunPlayer::ShowLight(int32_t grid) {
    const std::string name = LightName(grid);
    // a grid without a light shows none; the run goes on and lands all the same
    if (name.empty() || !EffectPool::IsExist()) return;
    // A name that is not empty proves that the parameter is set and the grid is within the list,
    // so neither is tested again.
    const platform::Vector2 at = _maryParameter->IndexAndPosition()[static_cast<size_t>(grid)].Position;
    Effect* light = EffectPool::Instance()->GetEffect(name, platform::Vector3{at.x, at.y, 0},
                                                      platform::Quaternion::identity(), _root.get());
    if (!light) return;
    // the grid's place is on the ring, which the effects' root shares
    if (auto* rect = platform::RectTransform::Of(light->sceneObject()))
        rect->setAnchoredPosition(at);
    else
        light->transform()->setLocalPosition(platform::Vector3{at.x, at.y, 0});
    light->Play();
    // Set only once a new light is shown. A grid without one leaves the former light here, and
    // later fades and animations go to that one.
    _effect = light;
}

void WheelRunPlayer::PlayWheelItemAnimation(const std::string& aniamtionName) {
    if (platform::Animator* animator = WheelMachinesAnimator(_effect.get())) animator->Play(aniamtionName);
}

void WheelRunPlayer::Go(std::shared_ptr<WheelResponse> response) {
    if (!response || !response->HasState(WheelResponse::WheelState::GoRound)) return;
    // a divisor of 0 would make the first wait endless: it counts as 1
    StartRun(std::move(response), _runingNextTime / static_cast<float>(_startCount > 0 ? _startCount : 1), true);
}

void FreeWheelRunPlayer::Go(std::shared_ptr<WheelResponse> response) {
    // A call during a run is dropped, so the run in progress keeps its counters and its record.
    if (!response || Running()) return;
    // The start comes from the game state because the last landing may have been made by another
    // player, whose _startIndex is not shared with this one.
    _startIndex =
        GameProxy::IsExist() ? GameProxy::Instance()->WheelResponse().WindowStartIndex : response->WindowStartIndex;
    // Multiplies where the ring run divides: with _runingNextTime 0.05 and _startCount 4 the first
    // wait is 0.2 seconds here and 0.0125 there.
    StartRun(std::move(response), _runingNextTime * static_cast<float>(_startCount > 0 ? _startCount : 1), false);
}

void WheelRunPlayer::StartRun(std::shared_ptr<WheelResponse> response, float firstInterval, bool clearGoRound) {
    if (!_maryParameter) return;
    const int32_t n = static_cast<int32_t>(_maryParameter->IndexAndPosition().size());
    if (n == 0) return;
    // RunDistance and the wrap in RunRoutine both rely on a start within the ring, so any other
    // value falls back to grid 0.
    if (_startIndex < 0 || _startIndex >= n) _startIndex = 0;
    int32_t t = response->WindowTargetIndex;
    // Takes off one turn at most: on 24 grids, 24 becomes 0 and 25 becomes 1, while 48 becomes 24
    // and is refused below.
    if (t >= n) t -= n;
    _targetGrid = t;
    _startNextTime = firstInterval;
    // a target the ring does not have is refused: the light lands where it stands and the round goes on
    if (t >= 0 && t < n) _gridCount = RunDistance(n, _startIndex, t, _roundTimes, _skipGridCount);
    if (t < 0 || t >= n) {
        Debug::LogError(platform::Format("[WheelRunPlayer] the target grid {0} is not on the ring of {1} grids",
                                         response->WindowTargetIndex, n));
        _targetGrid = _startIndex;
        // A distance of 0 makes RunRoutine show the light once, take no step and still raise
        // _WheelStop, so the round does not hang on a bad target.
        _gridCount = 0;
    }
    _steps = 0;
    // a ring run starts from a dark ring: the lights a former run left fade out (a free spin's do not)
    if (clearGoRound) {
        if (_root)
            for (Effect* effect : _root->sceneObject()->GetComponentsInChildren<Effect>())
                WheelMachinesPlay(effect, "FadeOut");
        WheelMachinesPlay(_effect.get(), "FadeOut");
    }
    _Coroutine = StartCoroutine(RunRoutine(std::move(response), clearGoRound));
}

platform::Routine WheelRunPlayer::RunRoutine(std::shared_ptr<WheelResponse> response, bool clearGoRound) {
    const int32_t n = static_cast<int32_t>(_maryParameter->IndexAndPosition().size());
    // For a _skipGridCount of 0 or more this is the step RunDistance fitted the distance to, so
    // _gridCount falls to exactly 0: with 12 and steps of 2 it goes 12, 10 and so on down to 0 in
    // six steps.
    const int32_t k = _skipGridCount + 1 > 0 ? _skipGridCount + 1 : 1;
    while (true) {
        // The light is shown before the end test, so the landing grid is lit too and, with no step
        // after it, is not faded.
        if (_gridCount >= 0) ShowLight(_startIndex);
        if (_gridCount <= _skipGridCount) break;
        co_await platform::WaitForSeconds{_startNextTime};
        // Far from the end, an interval above _runingNextTime shrinks by that amount a step.
        // Within _lestCount grids it grows by 0.05 instead, after the wait it follows. With
        // single-grid steps, _lestCount 5 and an interval of 0.05, the last five waits are 0.05,
        // 0.10, 0.15, 0.20 and 0.25 seconds.
        if (_lestCount < static_cast<float>(_gridCount) && _startNextTime > _runingNextTime)
            _startNextTime -= _runingNextTime;
        else if (_lestCount >= static_cast<float>(_gridCount))
            _startNextTime += 0.05f;
        _OnRunning.Invoke(_runningAudio);
        // Fades the light being left; the next pass then shows a new one and replaces _effect.
        if (platform::Animator* animator = WheelMachinesAnimator(_effect.get())) animator->SetTrigger("FadeOut");
        _startIndex += k;
        // Wraps past the last grid: on 24 grids, a step of 2 from 23 gives 25 and so grid 1.
        if (_startIndex >= n) _startIndex -= n;
        _gridCount -= k;
        ++_steps;
    }
    // The landing grid is written and the flag cleared before the copy is kept, so a restart
    // during the wait below finds the light landed and does not repeat a ring run. The stored grid
    // is also where the next free run starts.
    response->WindowStartIndex = _startIndex;
    if (clearGoRound) response->RemoveState(WheelResponse::WheelState::GoRound);
    WheelKeepRecord(*response);
    co_await platform::WaitForSeconds{_stopWaitTime};
    _WheelStop.Invoke(response);
}
