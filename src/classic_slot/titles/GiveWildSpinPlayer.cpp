/*
 * Plays a spin in which columns are given as wilds: the reels start in turn, the wilds are
 * announced with effects, their columns are stopped first and the other reels follow one by one.
 * Play starts two coroutines side by side, _PlayReel for the reels and a wild routine that waits
 * for _reelsStarted before it stops them. Before each later stop _StopReel lets _Listen hold it
 * and speed the reels up. Listeners count the stops in _ReelStopCount, and the spin ends when that
 * reaches the number of reels. _skipAnimation shortens the waits on the way.
 */
#include "classic_slot/titles/GiveWildSpinPlayer.h"

#include <algorithm>
#include <optional>

#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/Reel.h"
#include "classic_slot/core/SpinPlayer.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotsMachine.h"

namespace {

constexpr float kGiveWildThreeWildHold = 0.5f;       // the three-wild presentation's hold before its end
constexpr float kGiveWildThreeWildDespawn = 0.032f;  // the despawn delay of its effects at the end

SlotsMachine* GiveWildMachine() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
}

// Null without a machine, past the last reel and for an empty entry alike.
Reel* GiveWildReel(size_t i) {
    SlotsMachine* m = GiveWildMachine();
    return m && i < m->Reels.size() ? m->Reels[i].get() : nullptr;
}

// Counts existing reels only: an empty entry never reports a stop, so counting it would keep the
// end waits from finishing.
int32_t GiveWildReelTotal() {
    SlotsMachine* m = GiveWildMachine();
    int32_t n = 0;
    if (m)
        for (const auto& reel : m->Reels) n += reel ? 1 : 0;
    return n;
}

platform::Animator* GiveWildAnimator(Reel* reel) {
    return reel ? reel->GetComponent<platform::Animator>() : nullptr;
}

// One effect of the pool under the root, at a placement's pose (the root's own when none is given).
Effect* GiveWildEffectAt(const std::string& name, platform::Transform* at, platform::Transform* root) {
    if (name.empty() || !EffectPool::IsExist() || !root) return nullptr;
    return EffectPool::Instance()->GetEffect(name, at ? at : root, root);
}

}  // namespace

// ---- the shared part ----

void GiveWildSpinBase::StopAllEffect() {
    // FinishSpin leaves the flag up, so after a spin this does nothing until the next wild routine
    // lowers it. Within a spin only the first call reaches the effects.
    if (_skipAnimation) return;
    _skipAnimation = true;
    ClassicZeroDelayUnder(_EffectRoot.get(), true);
}

// Each Play calls this before its first check, so a passed spin clears the counts too.
// _skipAnimation is left alone; the wild routines lower it after their start wait.
void GiveWildSpinBase::ResetSpin() {
    _ReelStopCount = 0;
    ScatterListenCount = 0;
    LetAllReelAcceel = false;
}

platform::Transform* GiveWildSpinBase::FrameOf(int32_t column) const {
    // Null makes GiveWildEffectAt use the root's pose, so a column without a frame still shows its
    // effect.
    if (column < 0 || static_cast<size_t>(column) >= WildReelFrameRoot.size()) return nullptr;
    const auto& frame = WildReelFrameRoot[static_cast<size_t>(column)];
    return frame ? frame->transform() : nullptr;
}

std::vector<Reel*> GiveWildSpinBase::ColumnReels(int32_t column) const {
    std::vector<Reel*> reels;
    SlotsMachine* m = GiveWildMachine();
    if (!m || column < 0) return reels;
    // A reel with as many symbols as the window has rows fills a whole column, so the column
    // number is the reel index.
    if (m->ReelSymbolCount() == m->WindowRowCount()) {
        if (Reel* reel = GiveWildReel(static_cast<size_t>(column))) reels.push_back(reel);
        return reels;
    }
    const int64_t rows = m->WindowRowCount();
    // Otherwise each cell has its own reel, numbered column by column: with 3 rows, column 2 owns
    // reels 6, 7 and 8. A product without a value keeps the loop from running, and the column has
    // no reels.
    const std::optional<int64_t> first = AnswerValue::Product<int64_t>(column, rows);
    for (int64_t r = 0; first && r < rows; ++r)
        if (Reel* reel = GiveWildReel(static_cast<size_t>(*first + r))) reels.push_back(reel);
    return reels;
}

void GiveWildSpinBase::StopColumn(int32_t column) {
    for (Reel* reel : ColumnReels(column)) {
        // a column given twice is stopped once
        if (!reel->IsSpin()) continue;
        // Attached before StopSpin, so a stop reported during that call is counted as well.
        listeners_.emplace_back(reel, reel->OnSpinStop().AddListener(this, [this] { ++_ReelStopCount; }));
        reel->StopSpin();
    }
}

// Has to run before the next spin: a listener left on a reel would count its next stop a second
// time and repeat its hints.
void GiveWildSpinBase::RemoveRunTimeListeners() {
    for (auto& [reel, id] : listeners_)
        if (reel) reel->OnSpinStop().RemoveListener(id);
    listeners_.clear();
}

// Looks at the skip flag every frame, unlike WaitForSeconds, so a skip ends it early. With the
// flag already up, or zero seconds, it returns without waiting a frame.
platform::Routine GiveWildSpinBase::CutWait(float seconds) {
    for (float t = 0; t < seconds && !_skipAnimation; t += platform::Time::deltaTime()) co_await platform::NextFrame{};
}

platform::Routine GiveWildSpinBase::_PlayReel(Response response) {
    _reelsStarted = false;
    const auto ranks = response->ReelRanks.value_or(std::vector<ReelRank>{});
    // Empty entries, one for each ranked reel; _PlayThreeWild fills them when it swaps the symbol
    // flow.
    _reelRanks = std::vector<ReelRank>(ranks.size());
    for (size_t i = 0; i < ranks.size(); ++i) {
        Reel* reel = GiveWildReel(i);
        if (!reel) continue;
        reel->PrepareSpinRanks(ranks[i].SymbolAndAttachementRanks);
        platform::Ref<Reel> ref = reel;
        // On its stop a reel sends one hint event for each window symbol that names a hint effect,
        // and a separate one for each attachment that does.
        listeners_.emplace_back(reel, reel->OnSpinStop().AddListener(this, [this, ref] {
            if (!ref) return;
            for (Symbol* symbol : ref->GetWindowSymbols()) {
                if (!symbol->HintEffectName().empty()) _OnHint.Invoke();
                if (symbol->Attachement() && !symbol->Attachement()->HintEffectName().empty()) _jackpotGetting.Invoke();
            }
        }));
        reel->StartSpin();
        // The last reel with an animator sets the value. The speed-up starts from it and
        // FinishSpin puts it back on all reels.
        if (auto* animator = GiveWildAnimator(reel)) InitialReelSpeed = animator->GetFloat("Boost");
        if (_StartSpinDuration > 0) co_await platform::WaitForSeconds{_StartSpinDuration};
    }
    // Raised only after the last start and its pause, so no column is stopped while reels are
    // still being started.
    _reelsStarted = true;
}

void GiveWildSpinBase::CountReel(int32_t i, const std::vector<SymbolAndAttachementRank>& window) {
    SlotsMachine* m = GiveWildMachine();
    if (!m) return;
    const int64_t rows = m->WindowRowCount();
    std::vector<int64_t> cells;
    // A column reel covers a run of window cells (reel 1 with 3 rows: cells 3, 4 and 5), a
    // one-cell reel just the cell of its own index.
    if (m->ReelSymbolCount() == m->WindowRowCount()) {
        for (int64_t k = i * rows; k < (i + 1) * rows; ++k) cells.push_back(k);
    } else {
        cells.push_back(i);
    }
    for (int64_t k : cells) {
        if (k < 0 || static_cast<size_t>(k) >= window.size()) continue;
        // A bit test, so _ListenSymbolRank may combine several ranks; a cell that matches any of
        // them counts once.
        if ((static_cast<int32_t>(window[k].Rank) & static_cast<int32_t>(_ListenSymbolRank)) != 0) ++ScatterListenCount;
    }
}

// Holds the spin before reel i stops; the caller does the stopping. The reel's own cells are
// counted after the decision, so they bear on later reels only: with AtLeastScatterCount 2 and one
// hit each on reels 0 and 1, the listen can begin at reel 2. The window is a reference into the
// frame of _StopReel, so this has to be awaited there, not started as a coroutine of its own.
platform::Routine GiveWildSpinBase::_Listen(int32_t i, const std::vector<SymbolAndAttachementRank>& window) {
    SlotsMachine* m = GiveWildMachine();
    // the listen divides by the count: without a positive one there are no listen stops
    if (!m || ListenReelStopCount <= 0) {
        CountReel(i, window);
        co_return;
    }
    const int64_t reelCount = m->ReelCount();
    const int64_t rows = m->WindowRowCount();
    const bool atCount = i % ListenReelStopCount == 0;
    if (ScatterListenCount >= AtLeastScatterCount && !LetAllReelAcceel) {
        // When AmongLastReels holds for this reel, no listen starts and its cells go uncounted.
        if (Classic::SpinPlayer::AmongLastReels(reelCount, rows, i)) co_return;
        _PlayReelListenMusic.Invoke();
        // Waits for i reported stops, three of them for reel 3; the stops of wild columns count
        // towards this too.
        co_await platform::WaitUntil{[this, i] { return _ReelStopCount >= i; }};
        for (size_t k = static_cast<size_t>(i); k < m->Reels.size(); ++k)
            if (auto* animator = GiveWildAnimator(GiveWildReel(k))) StartCoroutine(_SpeedUpListen(animator));
        if (_ListenDuration > 0 && atCount && !_skipAnimation) co_await platform::WaitForSeconds{_ListenDuration};
        // Closes this branch for the rest of the spin; later reels can only take the one below or
        // just be counted.
        LetAllReelAcceel = true;
        CountReel(i, window);
        co_return;
    }
    // With the listen running, only reels at a multiple of ListenReelStopCount play the music and
    // hold. With 3, reels 6 and 9 do, while 7 and 8 are merely counted.
    if (LetAllReelAcceel && atCount) {
        if (const float delay = ListenAudioDelay(); delay > 0) co_await platform::WaitForSeconds{delay};
        _PlayReelListenMusic.Invoke();
        if (_ListenDuration > 0 && !_skipAnimation) co_await platform::WaitForSeconds{_ListenDuration};
        CountReel(i, window);
        co_return;
    }
    CountReel(i, window);
}

// Raises "Boost" in a straight line: from 1 with a multiplier of 3, half of _speedUpTime gives 2.
// A time of zero skips the loop, and with it the division, and sets the end speed directly.
platform::Routine GiveWildSpinBase::_SpeedUpListen(platform::Ref<platform::Animator> animator) {
    const float to = InitialReelSpeed * ListenReelMulti;
    for (float t = 0; t < _speedUpTime; t += platform::Time::deltaTime()) {
        if (!animator) co_return;
        if (_skipAnimation) {
            // finalSpeedOnSkip_ decides whether a skipped reel jumps to the end speed or keeps the
            // speed it has reached.
            if (finalSpeedOnSkip_) animator->SetFloat("Boost", to);
            co_return;
        }
        animator->SetFloat("Boost", InitialReelSpeed + t / _speedUpTime * (to - InitialReelSpeed));
        co_await platform::NextFrame{};
    }
    if (animator) animator->SetFloat("Boost", to);
}

platform::Routine GiveWildSpinBase::_StopReel(Response response, float gap, bool restore) {
    const auto window = response->WindowSymbolAndAttachementRanks.value_or(std::vector<SymbolAndAttachementRank>{});
    SlotsMachine* m = GiveWildMachine();
    for (size_t i = 0; m && i < m->Reels.size(); ++i) {
        Reel* reel = GiveWildReel(i);
        if (!reel) continue;
        // Puts back the ranks that _PlayThreeWild saved before swapping the flow, while the reel
        // still spins and before it is told to stop.
        if (restore && reel->IsSpin() && i < _reelRanks.size())
            reel->_SymbolAndAttachementRanks = _reelRanks[i].SymbolAndAttachementRanks;
        // A reel that no longer spins, such as one StopColumn has stopped, is passed over: it gets
        // no second counting listener, and its cells do not enter the listen count.
        if (!reel->IsSpin()) continue;
        listeners_.emplace_back(reel, reel->OnSpinStop().AddListener(this, [this] { ++_ReelStopCount; }));
        // The reel may go away during the awaited hold, so it is tested again afterwards.
        platform::Ref<Reel> ref = reel;
        co_await _Listen(static_cast<int32_t>(i), window);
        if (ref) ref->StopSpin();
        if (!_skipAnimation && gap > 0) co_await platform::WaitForSeconds{gap};
    }
}

// Runs before _OnStop, so the next step gets a response without the Spin state and reels back at
// their starting speed. The raised flag also ends waits and speed-ups that are still running.
void GiveWildSpinBase::FinishSpin(const Response& response) {
    _skipAnimation = true;
    SlotsMachine* m = GiveWildMachine();
    for (size_t i = 0; m && i < m->Reels.size(); ++i)
        if (auto* animator = GiveWildAnimator(GiveWildReel(i))) animator->SetFloat("Boost", InitialReelSpeed);
    response->RemoveState(ProcessState::Spin);
}

// ---- GiveWildSpinPlayer ----

float GiveWildSpinPlayer::ListenAudioDelay() const {
    return _ReelStopAudioPlayer ? _ReelStopAudioPlayer->delaySec() : 0;
}

void GiveWildSpinPlayer::Play(Response response) {
    ResetSpin();
    const std::vector<int32_t> wilds =
        response ? response->GiveWildIndices.value_or(std::vector<int32_t>{}) : std::vector<int32_t>{};
    // A null response and missing or empty indices all end up here and pass the spin on.
    if (wilds.empty()) {
        _OnPass.Invoke(response);
        return;
    }
    _OnStart.Invoke(response);
    // Started before the wild routine because it lowers _reelsStarted, which is still up from the
    // last spin and which that routine waits on.
    StartCoroutine(_PlayReel(response));
    // The number of indices picks the presentation. From three up, the columns to stop come from
    // GiveThreeUpWild, not from the response.
    if (wilds.size() == 1)
        StartCoroutine(_PlayOneWild(response, wilds));
    else if (wilds.size() == 2)
        StartCoroutine(_PlayTwoWild(response, wilds));
    else
        StartCoroutine(_PlayThreeWild(response, GiveThreeUpWild));
}

void GiveWildSpinPlayer::EffectSelfSpawn(const std::string& name) {
    if (Effect* effect = EffectPool::IsExist() && _EffectRoot
                             ? EffectPool::Instance()->GetEffect(name, _EffectRoot.get(), _EffectRoot.get())
                             : nullptr)
        effect->Play();
}

platform::Routine GiveWildSpinPlayer::_PlayOneWild(Response response, std::vector<int32_t> columns) {
    co_await PlayWildColumns(std::move(response), std::move(columns), _PlayOneWildEvent, OneWildGoEffect,
                             OneWildReelStopTime);
}

platform::Routine GiveWildSpinPlayer::_PlayTwoWild(Response response, std::vector<int32_t> columns) {
    co_await PlayWildColumns(std::move(response), std::move(columns), _PlayTwoWildEvent, TwoWildGoEffect,
                             TwoWildReelStopTime);
}

// The common course of the one-wild and two-wild routines. The event and the effect list are
// references to this player's members, so they stay valid across the waits.
platform::Routine GiveWildSpinPlayer::PlayWildColumns(Response response, std::vector<int32_t> columns, Event<>& started,
                                                      const std::vector<WildSetting>& effects, float stopTime) {
    if (_StartSpinWildDuration > 0) co_await platform::WaitForSeconds{_StartSpinWildDuration};
    // a column is stopped only once its reels have started (a start pause can outlast the wild wait)
    co_await platform::WaitUntil{[this] { return _reelsStarted; }};
    started.Invoke();
    // Lowered only now, so a skip asked for during the start wait does not carry over into the
    // presentation.
    _skipAnimation = false;
    // Each setting plays on all the columns together and then waits: settings of 0.5 and 0.3
    // seconds on two columns give four effects in 0.8 seconds. After a skip the remaining effects
    // are still spawned, without the pauses.
    for (const WildSetting& s : effects) {
        for (int32_t column : columns)
            if (Effect* effect = GiveWildEffectAt(s.EffectName, FrameOf(column), _EffectRoot.get())) effect->Play();
        co_await CutWait(s.WaitTime);
    }
    for (int32_t column : columns) StopColumn(column);
    co_await CutWait(stopTime);
    co_await _StopReel(response, _StopSpinDuration, false);
    // Asking the last reel to stop is not the end; the spin finishes once every existing reel has
    // reported its stop.
    co_await platform::WaitWhile{[this] { return _ReelStopCount < GiveWildReelTotal(); }};
    _StopReelListenMusic.Invoke();
    RemoveRunTimeListeners();
    FinishSpin(response);
    // the effects go before the next step starts, whose own effects may stand under the same root
    ClassicZeroDelayUnder(_EffectRoot.get(), true);
    _OnStop.Invoke(response);
}

platform::Routine GiveWildSpinPlayer::_PlayThreeWild(Response response, std::vector<int32_t> columns) {
    if (_StartSpinWildDuration > 0) co_await platform::WaitForSeconds{_StartSpinWildDuration};
    // a column is stopped only once its reels have started (a start pause can outlast the wild wait)
    co_await platform::WaitUntil{[this] { return _reelsStarted; }};
    _PlayThreeWildEvent.Invoke();
    _skipAnimation = false;
    // Unlike in PlayWildColumns, each effect plays once at the root's pose, not once for each
    // column.
    for (const WildSetting& s : ThreeWildGoEffect) {
        if (Effect* effect = GiveWildEffectAt(s.EffectName, nullptr, _EffectRoot.get())) effect->Play();
        co_await CutWait(s.WaitTime);
    }
    for (int32_t column : columns) StopColumn(column);
    _PlayReelListenMusic.Invoke();
    SlotsMachine* m = GiveWildMachine();
    for (size_t k = 0; m && k < m->Reels.size(); ++k) {
        Reel* reel = GiveWildReel(k);
        if (!reel) continue;
        if (_listenNeedChangeSymbolFlow && reel->IsSpin() && k < _reelRanks.size()) {
            // The reel's ranks are saved before its flow is replaced. _StopReel gets the same
            // setting as its restore argument and puts them back; after a skip the flow is not
            // swapped, and restoring changes nothing.
            _reelRanks[k].SymbolAndAttachementRanks = reel->SymbolAndAttachementRanks();
            if (!_skipAnimation && _listenSymbolFlowParameter)
                reel->ChangeSymbolFlow(_listenSymbolFlowParameter->ListenReelRanks());
        }
        if (auto* animator = GiveWildAnimator(reel)) StartCoroutine(_SpeedUpListen(animator));
    }
    co_await CutWait(ThreeWildReelStopTime);
    co_await _StopReel(response, _threeWildListenReelStopDuration, _listenNeedChangeSymbolFlow);
    co_await platform::WaitWhile{[this] { return _ReelStopCount < GiveWildReelTotal(); }};
    _StopReelListenMusic.Invoke();
    RemoveRunTimeListeners();
    // A plain wait, which a skip does not shorten.
    co_await platform::WaitForSeconds{kGiveWildThreeWildHold};
    FinishSpin(response);
    if (_EffectRoot) {
        for (auto* effect : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>()) {
            effect->setDelaySecend(kGiveWildThreeWildDespawn);
            effect->Despawn();
        }
    }
    _OnStop.Invoke(response);
}

// ---- GiveWildSpinPlayer2 ----

void GiveWildSpinPlayer2::Play(Response response) {
    ResetSpin();
    const std::vector<int32_t> list =
        response ? response->GiveWildIndices2.value_or(std::vector<int32_t>{}) : std::vector<int32_t>{};
    if (!IsWild(list)) {
        _OnPass.Invoke(response);
        return;
    }
    _OnStart.Invoke(response);
    StartCoroutine(_PlayReel(response));
    StartCoroutine(_PlayWild(response, list));
}

// False for an empty list, so a response without these indices passes the spin on.
bool GiveWildSpinPlayer2::IsWild(const std::vector<int32_t>& list) {
    return std::find(list.begin(), list.end(), 1) != list.end();
}

void GiveWildSpinPlayer2::EffectSelfSpawn(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= Wildx2Pos.size() || !Wildx2Pos[static_cast<size_t>(index)]) return;
    if (!EffectPool::IsExist()) return;
    if (Effect* effect =
            EffectPool::Instance()->GetEffect(Wildx2AnimationName, Wildx2Pos[static_cast<size_t>(index)].get(),
                                              Wildx2Pos[static_cast<size_t>(index)].get()))
        effect->Play();
}

// The list holds the column first and then one entry for each place: {2, 0, 1, 0} invokes
// _PlayWildEvent[1] with 1, plays the effect at Wildx2Pos[1] and stops column 2.
platform::Routine GiveWildSpinPlayer2::_PlayWild(Response response, std::vector<int32_t> list) {
    if (_StartSpinWildDuration > 0) co_await platform::WaitForSeconds{_StartSpinWildDuration};
    // a column is stopped only once its reels have started (a start pause can outlast the wild wait)
    co_await platform::WaitUntil{[this] { return _reelsStarted; }};
    // Only the first three places have events, and a non-zero entry is enough to invoke one, while
    // the effect below needs exactly 1.
    for (size_t p = 0; p < 3 && p + 1 < list.size(); ++p)
        if (list[p + 1] != 0 && p < _PlayWildEvent.size()) _PlayWildEvent[p].Invoke(static_cast<int32_t>(p));
    _skipAnimation = false;
    for (size_t p = 0; p + 1 < list.size(); ++p) {
        if (list[p + 1] != 1 || OneWildGoEffect.empty() || p >= Wildx2Pos.size() || !Wildx2Pos[p]) continue;
        if (Effect* effect = GiveWildEffectAt(OneWildGoEffect[0].EffectName, Wildx2Pos[p].get(), _EffectRoot.get())) {
            effect->Play();
            ClassicSetEffectTrigger(effect, "Show");
        }
    }
    // Play starts this routine only for a list that contains a 1, so a first entry exists.
    StopColumn(list[0]);
    co_await CutWait(OneWildReelStopTime);
    co_await _StopReel(response, _StopSpinDuration, false);
    co_await platform::WaitWhile{[this] { return _ReelStopCount < GiveWildReelTotal(); }};
    _StopReelListenMusic.Invoke();
    RemoveRunTimeListeners();
    FinishSpin(response);
    _OnStop.Invoke(response);
}
