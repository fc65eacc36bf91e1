/*
 * Turns a spin's response into timed reel stops, effects and events, with each stage handing the
 * response on through an event. The first match records the given columns and derives the locking
 * reel from them; the second match and the free-game carry-over both read that record, so they act
 * only after a first match. ClearData has to run between spins, because the record is appended to
 * and never replaced. The stop player works apart from the matches, on the reels that are still
 * looping. The last two components adjust the response's window and free-game count and choose the
 * feature call.
 */
#include "titles/lamp_ring/duduv/DuduvGiveReel.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/lamp_ring/WildReelColumns.h"

namespace SlotModule {

namespace {

constexpr int32_t kDuduvFreeFeature = 1;

uint32_t DuduvRows() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowRowCount() : 0;
}
uint32_t DuduvColumns() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowColumnCount() : 0;
}

// Searches by the reel's own _OrderIndex instead of its place in the list. Null means no such
// reel, and the callers then leave out the steps on the locking reel.
SlotModule_Reel* DuduvReelOfOrder(int32_t order) {
    if (!SlotsMachine::IsExist()) return nullptr;
    for (const auto& r : SlotsMachine::Instance()->SlotModule_Reels)
        if (r && r->_OrderIndex == order) return r.get();
    return nullptr;
}

// The parent of the reel at `position` of the machine's list, where the fire frames stand.
platform::Transform* DuduvReelHolder(int32_t position) {
    // A LockingReelIndex of -1, its value without columns, ends here as null instead of becoming a
    // huge unsigned index.
    if (!SlotsMachine::IsExist() || position < 0) return nullptr;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    if (static_cast<size_t>(position) >= reels.size() || !reels[static_cast<size_t>(position)]) return nullptr;
    platform::Transform* t = reels[static_cast<size_t>(position)]->transform();
    return t->parent() ? t->parent() : t;
}

bool DuduvAnyReelSpins() {
    if (!SlotsMachine::IsExist()) return false;
    for (const auto& r : SlotsMachine::Instance()->SlotModule_Reels)
        if (r && r->IsSpin()) return true;
    return false;
}

}  // namespace

// ---- Duduv_SchemeTypeCheck ----

void Duduv_SchemeTypeCheck::Play(Response response) {
    // The scheme is tested before the skip, so a spin with given reels enters their chain even
    // when the player asked to skip. Exactly one of the three events fires per call.
    if (WildReelAnyCell(response.get(), SchemeType))
        _OnSchemeTrue.Invoke(response);
    else if (_SpinPlayer && _SpinPlayer->Skip())
        _OnSpinSkip.Invoke(response);
    else
        _OnPass.Invoke(response);
}

// ---- Duduv_GiveReelSecMatch: the first match ----

int32_t Duduv_GiveReelSecMatch::LockingReel(const std::vector<int32_t>& columns) {
    // The empty case must leave before the division by the column count. Columns 1, 2 and 3 give 6
    // / 3 = 2; columns 1, 2 and 4 give 7 / 3, cut to 2.
    if (columns.empty()) return -1;
    int64_t sum = 0;
    for (int32_t c : columns) sum += c;
    return static_cast<int32_t>(sum / static_cast<int64_t>(columns.size()));
}

void Duduv_GiveReelSecMatch::Play(Response response) {
    if (!WildReelAnyCell(response.get(), SchemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(FirstMatch(std::move(response)));
}

// Shows the fire frame, lets its end start StopReels, then polls until the reels rest or the time
// limit passes, and reports through _OnStop. The caller gets control back while this runs, so
// whatever must follow the first match belongs on _OnStop.
platform::Routine Duduv_GiveReelSecMatch::FirstMatch(Response response) {
    _OnStart.Invoke(response);
    // Columns join those already recorded. Left over from an earlier spin, they would shift the
    // mean and so pick another locking reel.
    for (int32_t c : WildReelColumns(response.get(), DuduvRows(), DuduvColumns(), SchemeType))
        reelCountList.push_back(c);
    LockingReelIndex = LockingReel(reelCountList);
    Effect* frame = nullptr;
    if (EffectPool::IsExist() && !_FireFrameName.empty())
        frame = EffectPool::Instance()->GetEffect(_FireFrameName, DuduvReelHolder(LockingReelIndex),
                                                  _EffectRoot ? _EffectRoot.get() : nullptr);
    _OnFireFrameStart.Invoke();
    // Counted even when there is no frame, because StopReels takes one off in both cases.
    ++effectCount;
    if (frame) {
        // The frame may stop after this component is gone, so the listener holds a Ref and tests
        // it before use.
        platform::Ref<Duduv_GiveReelSecMatch> self = this;
        frame->OnStop().AddListener([self] {
            if (self) self->StartCoroutine(self->StopReels());
        });
        frame->Play();
    } else {
        // no frame to wait for: the reels stop at once
        StartCoroutine(StopReels());
    }
    // a frame that never stops still lets the reels stop
    const double until = platform::Time::time() + _EffectWaitLimit;
    while (!firstStopsRunning_ && platform::Time::time() < until) co_await platform::NextFrame{};
    if (!firstStopsRunning_) StartCoroutine(StopReels());
    // The suspense time is added to the limit because StopReels spends it on the locking reel;
    // with the defaults this is 15 + 3 = 18 seconds.
    const double stopUntil = platform::Time::time() + _EffectWaitLimit + ListenReelDuration;
    while ((firstStopsRunning_ || DuduvAnyReelSpins()) && platform::Time::time() < stopUntil)
        co_await platform::NextFrame{};
    co_await platform::WaitForSeconds{ListenReelStopDuration};
    _OnStop.Invoke(response);
}

// Stops the other reels in list order, then speeds up the locking reel, holds it for
// ListenReelDuration and stops it last. Both the frame's end and the time limit can start this
// routine, and the flag makes a second start during a run end at once.
platform::Routine Duduv_GiveReelSecMatch::StopReels() {
    if (firstStopsRunning_) co_return;
    firstStopsRunning_ = true;
    effectCount = std::max(0, effectCount - 1);
    const float pause = _SpinPlayer ? _SpinPlayer->_StopSpinDuration : 0;
    std::vector<platform::Ref<SlotModule_Reel>> reels;
    if (SlotsMachine::IsExist()) reels = SlotsMachine::Instance()->SlotModule_Reels;
    for (const auto& reel : reels) {
        if (!reel || reel->_OrderIndex == LockingReelIndex) continue;
        // A reel is stopped here only while its animator is in the looping state. The pause below
        // is taken either way, which keeps the rhythm even.
        if (reel->_Animator && reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin")) reel->StopSpin();
        if (pause > 0) co_await platform::WaitForSeconds{pause};
    }
    if (SlotModule_Reel* locking = DuduvReelOfOrder(LockingReelIndex)) {
        // Multiplies the current speed instead of setting it: a Boost of 1 becomes 2.2 with the
        // default factor.
        if (locking->_Animator)
            locking->_Animator->SetFloat("Boost", locking->_Animator->GetFloat("Boost") * ListenReelBoost);
        _OnReelListenStart.Invoke();
        co_await platform::WaitForSeconds{ListenReelDuration};
        if (locking) locking->StopSpin();
        _OnReelListenStop.Invoke();
    }
    firstStopsRunning_ = false;
}

// ---- the second match ----

void Duduv_GiveReelSecMatch::SecPlay(Response response) {
    // An empty record means that no first match ran since ClearData, so there is no locking reel
    // to show.
    if (reelCountList.empty()) {
        _OnSecPass.Invoke(response);
        return;
    }
    StartCoroutine(SecondMatch(std::move(response)));
}

// Starts an effect for each symbol of the locking reel whose rank has one, plus the big frame, and
// counts those running in effectCount. Three such symbols and the frame make 4; _OnSecStop follows
// when the count reaches 0 or the time limit passes.
platform::Routine Duduv_GiveReelSecMatch::SecondMatch(Response response) {
    _OnSecStart.Invoke(response);
    platform::Ref<Duduv_GiveReelSecMatch> self = this;
    auto lower = [self] {
        if (self) self->effectCount = std::max(0, self->effectCount - 1);
    };
    EffectPool* pool = EffectPool::IsExist() ? EffectPool::Instance() : nullptr;
    platform::Transform* root = _EffectRoot ? _EffectRoot.get() : nullptr;
    if (SlotModule_Reel* locking = DuduvReelOfOrder(LockingReelIndex); locking && pool) {
        for (SlotModule_Symbol* symbol : locking->GetWindowSymbols()) {
            if (!symbol) continue;
            auto data = std::find_if(_EffectData.begin(), _EffectData.end(),
                                     [&](const EffectData& d) { return d._Rank == symbol->Rank(); });
            if (data == _EffectData.end()) continue;  // a rank without an effect shows nothing
            if (Effect* e = pool->GetEffect(data->_EffectName, symbol->transform(), root)) {
                // Count and listener come before Play, so an effect that stops inside Play is
                // still counted off. Counting afterwards would leave one that nothing lowers, and
                // the wait would run to its limit.
                ++effectCount;
                e->OnStop().AddListener(lower);
                e->Play();
            }
        }
    }
    if (pool && !_BigFireFrameName.empty())
        if (Effect* e = pool->GetEffect(_BigFireFrameName, DuduvReelHolder(LockingReelIndex), root)) {
            ++effectCount;
            e->OnStop().AddListener(lower);
            e->Play();
        }
    _OnBigFireFrameStart.Invoke();
    const double until = platform::Time::time() + _EffectWaitLimit;
    while (effectCount > 0 && platform::Time::time() < until) co_await platform::NextFrame{};
    // After a timeout some effects may still be running; their later stops are held at 0 by the
    // lower bound in `lower`.
    effectCount = 0;
    _OnSecStop.Invoke(response);
}

// ---- the free games of the two matches ----

void Duduv_GiveReelSecMatch::FeatureGameResultDataChange(Response response) {
    // Moves the first match's free games onto a later entry. If entry 0 wins 8 games and the next
    // 5, entry 0 reports 0 and the next 13. Without recorded columns the response passes
    // unchanged, and the event fires on every path.
    if (reelCountList.empty() || !response) {
        _FeatureGameResultDataChange.Invoke(response);
        return;
    }
    auto& results = response->FeatureGameResult;
    if (response->DllIndex == 0) {
        if (results.empty()) {
            SaveFeatureGameResult.reset();
        } else {
            auto first = std::find_if(results.begin(), results.end(), [](const SlotModule_FeatureGameResult& f) {
                return f.FeatureID == kDuduvFreeFeature;
            });
            // Copied before the times are set to zero below, otherwise the held count would be
            // lost too. A win without free games holds an empty result, which adds nothing.
            SaveFeatureGameResult = std::vector<SlotModule_FeatureGameResult>{
                first != results.end() ? *first : SlotModule_FeatureGameResult{}};
            for (auto& f : results)
                if (f.FeatureID == kDuduvFreeFeature) f.PlayTimes = 0;
        }
    } else if (response->DllIndex > 0 && SaveFeatureGameResult && !SaveFeatureGameResult->empty()) {
        const SlotModule_FeatureGameResult& held = SaveFeatureGameResult->front();
        if (!results.empty()) {
            AnswerValue::Add(results[0].PlayTimes, held.PlayTimes, "the free games held");
            // The longer position list wins, together with its line ranks, so the two stay
            // matched. With 4 held positions against 3 the held ones are taken; on a tie the later
            // entry keeps its own.
            if (results[0].Position.size() < held.Position.size()) {
                results[0].Position = held.Position;
                results[0].LineSymbolRanks = held.LineSymbolRanks;
            }
        } else {
            // A later entry that won nothing itself still reports the held games.
            results = *SaveFeatureGameResult;
        }
    }
    _FeatureGameResultDataChange.Invoke(response);
}

void Duduv_GiveReelSecMatch::ChangeWindowSymbol() {
    ChangeWindowSymbol(WildReelResponseInPlay());
}

// Sets ScatterA on the symbols standing on the reels at the positions of the first feature result.
// Those positions may have come from the first match through FeatureGameResultDataChange, so that
// method has to run before this one for them to show.
void Duduv_GiveReelSecMatch::ChangeWindowSymbol(Response response) {
    if (!response || response->FeatureGameResult.empty() || !SlotsMachine::IsExist()) return;
    const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    for (int32_t p : response->FeatureGameResult[0].Position)
        if (p >= 0 && static_cast<size_t>(p) < window.size() && window[static_cast<size_t>(p)])
            window[static_cast<size_t>(p)]->Rank(SlotModule_SymbolRank::ScatterA);
}

// Clears effects by sending the messages down from _EffectRoot, so an effect standing elsewhere is
// not reached.
void Duduv_GiveReelSecMatch::AnimationEffectStop() {
    if (!_EffectRoot || _EffectRoot->childCount() == 0) return;
    _EffectRoot->sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    _EffectRoot->sceneObject()->BroadcastMessage("Despawn", {}, false);
}

// With the columns gone, SecPlay takes its pass event and FeatureGameResultDataChange leaves
// results alone until the next first match.
void Duduv_GiveReelSecMatch::ClearData() {
    reelCountList.clear();
    LockingReelIndex = -1;
    SaveFeatureGameResult.reset();
}

// ---- Duduv_GiveWild3ReelReelStopPlayer ----

void Duduv_GiveWild3ReelReelStopPlayer::Play(Response response) {
    StartCoroutine(StopRoutine(std::move(response)));
}

// First gathers the reels that reached their loop, then stops them in order with suspense on the
// last. Of three looping reels two stop plainly and the third is boosted and held; a single one
// goes straight to the suspense, and none leads directly to _OnStop.
platform::Routine Duduv_GiveWild3ReelReelStopPlayer::StopRoutine(Response response) {
    std::vector<platform::Ref<SlotModule_Reel>> reels;
    if (SlotsMachine::IsExist()) reels = SlotsMachine::Instance()->SlotModule_Reels;
    std::vector<platform::Ref<SlotModule_Reel>> looping;
    for (const auto& reel : reels) {
        if (!reel || !reel->IsSpin()) continue;
        // The limit starts anew for each reel. The wait also ends when a reel stops by itself, and
        // such a reel is not gathered.
        const double until = platform::Time::time() + _EffectWaitLimit;
        while (reel && reel->IsSpin() && !reel->IsKeep() && platform::Time::time() < until)
            co_await platform::NextFrame{};
        if (reel && reel->_Animator && reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin"))
            looping.push_back(reel);
    }
    const float pause = _SpinPlayer ? _SpinPlayer->_StopSpinDuration : 0;
    for (size_t i = 0; i < looping.size(); ++i) {
        const auto& reel = looping[i];
        if (i + 1 == looping.size()) {
            if (reel && reel->_Animator)
                reel->_Animator->SetFloat("Boost", reel->_Animator->GetFloat("Boost") * ListenReelBoost);
            _OnReelListen.Invoke();
            co_await platform::WaitForSeconds{ListenReelDuration};
        }
        if (reel) reel->StopSpin();
        _OnReelStop.Invoke();
        if (pause > 0) co_await platform::WaitForSeconds{pause};
    }
    _OnStop.Invoke(response);
}

// ---- Duduv_FeatureGameDataChange ----

void Duduv_FeatureGameDataChange::ChangeWindowSymbol() {
    ChangeWindowSymbol(WildReelResponseInPlay());
}

// Writes into the response's window data, not onto the reel symbols. Only cells where the current
// script entry has a scatter are overwritten, up to the shorter of the two lists. Without entry
// symbols it returns before the event.
void Duduv_FeatureGameDataChange::ChangeWindowSymbol(Response response) {
    const SCRIPT_DATA_ST* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!entry || !entry->symbol || entry->symbol->empty()) return;
    const auto& symbols = *entry->symbol;
    auto& window = response->WindowSymbolAndAttachementRanks;
    for (size_t i = 0; i < symbols.size() && i < window.size(); ++i) {
        const SlotModule_SymbolRank rank = ReelTool::TransFormToSymbolRank(symbols[i]);
        if (rank == SlotModule_SymbolRank::ScatterA || rank == SlotModule_SymbolRank::ScatterB) window[i].Rank = rank;
    }
    ChangeSymbolEffect.Invoke(response);
}

void Duduv_FeatureGameDataChange::ChangeFeatureResponseTimes(Response response) {
    // Needs a second entry in play, as the count is read from entry 0. It replaces PlayTimes and
    // does not add to it: 8 games in entry 0 give 8, and no feature game there gives 0.
    if (response && response->SCRIPT_DATA_ST.size() >= 2 && response->DllIndex > 0) {
        const auto& games = response->SCRIPT_DATA_ST[0].prize.featureGame;
        const int32_t times = games && !games->empty() ? games->front().times : 0;
        if (response->FeatureGameResult.empty()) response->FeatureGameResult.emplace_back();
        response->FeatureGameResult[0].PlayTimes = times;
        response->FeatureGameResult[0].FeatureID = kDuduvFreeFeature;
    }
    _ChangeFeatureResponseTimes.Invoke(response);
}

// ---- Duduv_FeatureGameAudioChoose ----

void Duduv_FeatureGameAudioChoose::AudioChoose() {
    AudioChoose(WildReelResponseInPlay());
}

void Duduv_FeatureGameAudioChoose::AudioChoose(Response response) {
    // With a check of 3, three positions choose the free-game call and two the title's own. A
    // missing response or result also chooses the title's own, unless the check is -1.
    const bool enough = _ScatterCountCheck == -1 ||
                        (response && !response->FeatureGameResult.empty() &&
                         static_cast<int32_t>(response->FeatureGameResult[0].Position.size()) >= _ScatterCountCheck);
    (enough ? _PlayFeatureGameAudio : _PlayCustomizedAudio).Invoke();
}

}  // namespace SlotModule
