/*
 * Decides which reels get a listen step, a timed hold at raised speed, and then stops the reels
 * one group after another. CheckReelListen turns the result into one flag per reel; StopPass walks
 * the order indexes with these flags and awaits ListenStep and GroupStop, which ends in the
 * virtual StopReel. _accelAll lasts for one pass, while frame effects stay in _DixListerFrame
 * until RemoveFrame. The wild player at the end is separate: it speeds up the reels together,
 * waits and raises _OnStop, but stops no reel.
 */
#include "slot/flow/spin/ReelListenPlayer.h"

#include <algorithm>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace {

using SlotModule::SlotModule_SymbolRank;

// The existence test comes first, so callers get null instead of asking for an instance that is
// not there.
SlotsMachine* ReelListenMachine() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
}

// Searches by _OrderIndex, which need not equal the position in the list. The result is empty
// without a machine or a match, and callers test for that.
platform::Ref<SlotModule_Reel> ReelListenByOrder(SlotsMachine* machine, int32_t order) {
    if (!machine) return {};
    for (const auto& reel : machine->SlotModule_Reels)
        if (reel && reel->_OrderIndex == order) return reel;
    return {};
}

// A reel without an animator counts as being in no state, so the stop code passes over it.
bool ReelListenInState(const SlotModule_Reel& reel, const char* state) {
    return reel._Animator && reel._Animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

bool ReelListenHasRank(const std::vector<SlotModule_SymbolRank>& ranks, SlotModule_SymbolRank rank) {
    return std::find(ranks.begin(), ranks.end(), rank) != ranks.end();
}

}  // namespace

void ReelListenPlayer::Awake() {
    // A reference that is already set is kept; only an empty one is looked up on the same object.
    if (!_SpinPlayer) _SpinPlayer = GetComponent<SpinPlayer>();
    if (!_ReelStopEventManager) _ReelStopEventManager = GetComponent<ReelStopEventManager>();
}

// ---- the listen decision ----

std::vector<bool> ReelListenPlayer::CheckReelListen(const Response& response) {
    // Three sources are tried in turn: the forced flag, the input list, then the scatter counts of
    // the current script entry. The first two are used up by the call that reads them. The result
    // has one flag per reel, and they stay false when there is no script entry or no scatter
    // count.
    auto* machine = ReelListenMachine();
    const size_t reels = machine ? machine->SlotModule_ReelCount() : 0;
    std::vector<bool> listen(reels, false);
    if (_forceListen) {
        listen.assign(reels, true);
        _forceListen = false;
        return listen;
    }
    if (InputForceListen && !InputForceListen->empty()) {
        // A list shorter than the reels leaves the rest unlistened, and surplus entries are
        // ignored.
        for (size_t j = 0; j < reels && j < InputForceListen->size(); ++j) listen[j] = (*InputForceListen)[j];
        InputForceListen.reset();
        return listen;
    }
    const SlotModule::SCRIPT_DATA_ST* script = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!script || !script->scatter_count || script->scatter_count->empty() || !machine) return listen;
    const int32_t perReel = static_cast<int32_t>(machine->SlotModule_ReelSymbolCount());
    const int32_t invalid = _SpinPlayer ? std::max(0, _SpinPlayer->_invalidCount) : 0;
    // the final symbols of each reel below its invalid leading cells: the result's window, which the
    // reels stop on (their views still roll while the decision is taken)
    std::vector<std::vector<SlotModule_SymbolRank>> finals(reels);
    // With three cells per reel and an invalid count of 1, for example, only rows 1 and 2 of each
    // reel are looked at.
    for (size_t j = 0; j < reels; ++j) {
        const auto cells = ReelCells(response, static_cast<int32_t>(j));
        for (int32_t k = invalid; k < perReel && static_cast<size_t>(k) < cells.size(); ++k)
            finals[j].push_back(cells[static_cast<size_t>(k)].Rank);
    }
    const auto& counts = *script->scatter_count;
    // The position in the counts is the scatter id that rows refer to by ScatterID. An id with no
    // scatter in this result is passed over.
    for (size_t i = 0; i < counts.size(); ++i) {
        const int32_t count = counts[i];
        if (count <= 0) continue;
        std::vector<const ListenSymbolRankStruct*> rows;
        for (const auto& row : _ListenSymbolRankList)
            if (row.ScatterID == static_cast<int32_t>(i)) rows.push_back(&row);
        // The ranks that count as seen are pooled: the own rank of every row with this id, plus
        // the expanded ranks of the first such row.
        std::vector<SlotModule_SymbolRank> checkRank;
        for (const auto* row : rows) checkRank.push_back(row->ListenSymbolRank);
        if (!rows.empty())
            checkRank.insert(checkRank.end(), rows.front()->ExpandListenRank.begin(),
                             rows.front()->ExpandListenRank.end());
        for (const auto* row : rows) {
            int32_t last = row->EndReelIndex;
            // A continuous listen reaches only as many reels past its start as there are scatters.
            // Start 1, end 4 and count 2 give min(4, 3) = 3.
            if (row->ListenContinuou) last = std::min(row->EndReelIndex, row->StartReelIndex + count);
            int32_t seen = 0;
            // A reel is tested before its own symbols are added to seen, so it listens only for
            // what earlier reels show. Take start 2, end 4, at least 2, count 3 and scatters on
            // reels 0, 1 and 3: seen is 2 on arriving at reel 2, so reels 2, 3 and 4 listen. A
            // reel adds one however many matching cells it has.
            for (size_t j = 0; j < reels; ++j) {
                const int32_t reel = static_cast<int32_t>(j);
                if (row->StartReelIndex <= reel && reel <= last && seen >= row->AtLeastScatterCount &&
                    count >= row->AtLeastScatterCount)
                    listen[j] = true;
                if (std::any_of(finals[j].begin(), finals[j].end(),
                                [&](SlotModule_SymbolRank r) { return ReelListenHasRank(checkRank, r); }))
                    ++seen;
            }
        }
        // a group is listened only through its first reel
        if (StopReelOnes >= 1) {
            const size_t group = static_cast<size_t>(StopReelOnes);
            // With groups of two, the flags 0 1 1 0 0 become 0 0 1 0 0: reel 1 loses its flag
            // because reel 0 has none, while reel 2 leads its own group. The test for at least 1
            // above keeps this step from being zero, which would never end the loop.
            for (size_t j = 0; j < reels; j += group) {
                if (listen[j]) continue;
                for (size_t k = j; k < j + group && k < reels; ++k) listen[k] = false;
            }
        }
    }
    return listen;
}

// ---- the stop pass ----

void ReelListenPlayer::Play(Response response) {
    if (!response) return;
    routine_ = StartCoroutine(StopPass(std::move(response)));
}

// Stops a single reel by order index, outside the pass. A reel that is not in its loop, or that
// has another stop type, is left alone and raises no event.
void ReelListenPlayer::StopOnReel(int32_t index) {
    platform::Ref<SlotModule_Reel> reel = ReelListenByOrder(ReelListenMachine(), index);
    if (!reel || !ReelListenInState(*reel, "ReelKeepSpin") || reel->StopType() != ReelStopType::NormalStop) return;
    _StopReelSpin.Invoke(reel->_OrderIndex);
    StopReel(*reel);
}

void ReelListenPlayer::StopReel(SlotModule_Reel& reel) {
    reel.StopSpin();
}

platform::Ref<SlotModule_Reel> ReelListenPlayer::ReelByOrder(int32_t order) {
    return ReelListenByOrder(ReelListenMachine(), order);
}

bool ReelListenPlayer::InKeepSpin(const SlotModule_Reel& reel) {
    return ReelListenInState(reel, "ReelKeepSpin");
}

platform::Routine ReelListenPlayer::StopPass(Response response) {
    // The decision is taken once, before the first wait, and holds for the whole pass.
    const std::vector<bool> listen = CheckReelListen(response);
    auto* machine = ReelListenMachine();
    const int32_t reels = machine ? static_cast<int32_t>(machine->SlotModule_Reels.size()) : 0;
    int32_t i = 0;
    while (i < reels) {
        // Fetched again in each round, because the machine may have gone away during the waits of
        // the round before.
        machine = ReelListenMachine();
        if (!machine) break;
        platform::Ref<SlotModule_Reel> reel = ReelListenByOrder(machine, i);
        // an order index no reel has, or a reel that does not spin, has nothing to stop
        if (!reel || !reel->IsSpin()) {
            ++i;
            continue;
        }
        // Skip is read for each reel, so skipping in mid-pass stops the remaining reels without
        // listen steps or pauses. Reels with another stop type are left to stop by themselves.
        // _ReelListenStop is not raised on this path.
        if (_SpinPlayer && _SpinPlayer->Skip() && _CanSkipStopSpin) {
            if (reel->StopType() == ReelStopType::NormalStop) {
                _StopReelSpin.Invoke(i);
                StopReel(*reel);
            }
            ++i;
            continue;
        }
        if (static_cast<size_t>(i) < listen.size() && listen[static_cast<size_t>(i)]) {
            std::vector<platform::Ref<SlotModule_Reel>> group;
            // The group is cut at the last reel: with groups of three, i = 3 and five reels, it
            // holds positions 3 and 4.
            for (int32_t k = 0; k < StopReelOnes && i + k < reels; ++k)
                group.push_back(machine->SlotModule_Reels[static_cast<size_t>(i + k)]);
            // A StopReelOnes of 0 gives an empty group. Putting the reel in still stops it and
            // lets i advance, without which the loop would not end.
            if (group.empty()) group.push_back(reel);
            // The listen step has to finish before GroupStop starts, as its wait is the time in
            // which the raised speed is seen.
            co_await ListenStep(response, i, listen);
            co_await GroupStop(group);
            for (size_t k = 0; k < group.size(); ++k) {
                _ReelListenStop.Invoke(i + static_cast<int32_t>(k));
                if (_HasListenerFrame && _RemoveFrameAfterStop) RemoveFrame(i + static_cast<int32_t>(k));
            }
            i += static_cast<int32_t>(group.size());
        } else {
            co_await GroupStop({reel});
            _ReelListenStop.Invoke(i);
            if (_HasListenerFrame && _RemoveFrameAfterStop) RemoveFrame(i);
            ++i;
        }
    }
    for (auto& row : _ListenSymbolRankList) row.ScatterCount = 0;
    _accelAll = false;
    routine_ = {};
}

std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> ReelListenPlayer::ReelCells(const Response& response,
                                                                                         int32_t idx) const {
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> cells;
    auto* machine = ReelListenMachine();
    if (!response || !machine || idx < 0) return cells;
    const size_t perReel = machine->SlotModule_ReelSymbolCount();
    const auto& window = response->WindowSymbolAndAttachementRanks;
    // The window is stored reel by reel: with three cells per reel, reel 2 takes cells 6, 7 and 8.
    // A window that is too short gives fewer cells, with no fillers.
    for (size_t k = 0; k < perReel; ++k) {
        const size_t cell = static_cast<size_t>(idx) * perReel + k;
        if (cell < window.size()) cells.push_back(window[cell]);
    }
    return cells;
}

platform::Routine ReelListenPlayer::ListenStep(Response response, int32_t idx, std::vector<bool> listen) {
    // An excluded reel gets no event, frame, speed-up or wait; the caller goes straight on to its
    // stop.
    if (_CheckReelStopBool(idx)) co_return;
    _ReelListenPlay.Invoke(idx);
    if (_HasListenerFrame) AddFrame(idx);
    const auto cells = ReelCells(response, idx);
    // Counts pairs of cell and row, so a cell that matches two rows adds 2. The loop after it
    // sends this one total with the rank of each row.
    int32_t n = 0;
    for (const auto& cell : cells)
        for (const auto& row : _ListenSymbolRankList)
            if (cell.Rank == row.ListenSymbolRank || ReelListenHasRank(row.ExpandListenRank, cell.Rank)) ++n;
    for (const auto& row : _ListenSymbolRankList) _ListenSymbolRankCount.Invoke(n, row.ListenSymbolRank);
    auto* machine = ReelListenMachine();
    if (ListenReelOneSelf) {
        if (machine && static_cast<size_t>(idx) < machine->SlotModule_Reels.size()) {
            SlotModule_Reel* reel = machine->SlotModule_Reels[static_cast<size_t>(idx)].get();
            // Here the current boost is multiplied, and only for the reel whose turn it is.
            SpinPlayer::SetReelBoost(reel, SpinPlayer::ReelBoost(reel) * ReelMulti);
            if (reel && _HasListeneReelAudio && PlayReelStop(cells)) reel->IsListen(true);
        }
        for (auto* outFrame : SpinPlayer::OutFrames(machine)) outFrame->ReelListenUp(idx, ReelMulti);
    } else if (!_accelAll) {
        // The first listen step of a pass speeds up all the listened reels together; later steps
        // find the flag set and only wait. StopPass clears it at the end.
        _accelAll = true;
        SpeedUpListened(response, listen);
    }
    co_await platform::WaitForSecondsRealtime{_ListenDuration};
}

void ReelListenPlayer::SpeedUpListened(const Response& response, const std::vector<bool>& listen) {
    auto* machine = ReelListenMachine();
    if (!machine) return;
    const float initial = _SpinPlayer ? _SpinPlayer->InitialReelSpeed : 0.0f;
    for (size_t p = 0; p < machine->SlotModule_Reels.size(); ++p) {
        const int32_t position = static_cast<int32_t>(p);
        if (_CheckReelStopBool(position) || p >= listen.size() || !listen[p]) continue;
        SlotModule_Reel* reel = machine->SlotModule_Reels[p].get();
        if (!reel) continue;
        // Only a reel still at the initial speed is raised, so one that is already faster is not
        // multiplied again.
        if (SpinPlayer::ReelBoost(reel) == initial) SpinPlayer::SetReelBoost(reel, initial * ReelMulti);
        if (_HasListeneReelAudio && PlayReelStop(ReelCells(response, position))) reel->IsListen(true);
        for (auto* outFrame : SpinPlayer::OutFrames(machine)) outFrame->ReelListenUp(position, ReelMulti);
    }
}

// Stops the reels of a group in turn and pauses once at the end. The list is taken by value
// because the coroutine uses it after its waits, when a caller's list could be gone.
platform::Routine ReelListenPlayer::GroupStop(std::vector<platform::Ref<SlotModule_Reel>> reels) {
    float pause = 0;
    for (const auto& reel : reels) {
        if (!reel) continue;
        if (reel->IsSpin() && !reel->IsKeep()) {
            bool held = false;
            // The wait also ends when the reel disappears or stops by another way, and the lambda
            // holds its own copy of the reference. A timeout is only logged, and the state test
            // below then decides whether the reel can be stopped.
            co_await SlotBoundedWait([reel] { return !reel || reel->IsKeep() || !reel->IsSpin(); }, _MaxWaitSeconds, &held);
            if (!held) Debug::LogError("ReelListenPlayer: a reel did not reach its loop in time");
        }
        // Tested again because the reel may have been destroyed or stopped during the wait.
        if (!reel || !ReelListenInState(*reel, "ReelKeepSpin")) continue;
        if (reel->StopType() == ReelStopType::NormalStop) {
            // The listen speed is taken back before the stop is given, so the reel does not come
            // to rest at the raised speed.
            if (_SpinPlayer && _SpinPlayer->IsListenResetSpeed()) {
                const float initial = _SpinPlayer->InitialReelSpeed;
                if (SpinPlayer::ReelBoost(reel.get()) != initial) SpinPlayer::SetReelBoost(reel.get(), initial);
                // only this reel's out-of-frame reels: the others may still listen, and their stop
                // listeners stay
                for (auto* outFrame : SpinPlayer::OutFrames(ReelListenMachine()))
                    outFrame->ResetReelSpeed(reel->_OrderIndex, initial);
            }
            _StopReelSpin.Invoke(reel->_OrderIndex);
            StopReel(*reel);
        } else {
            // Other stop types end without a call from here, so the pass only waits for them,
            // again with a limit so that a stuck reel cannot hold up the spin.
            bool held = false;
            co_await SlotBoundedWait([reel] { return !reel || !reel->IsSpin(); }, _MaxWaitSeconds, &held);
            if (!held) Debug::LogError("ReelListenPlayer: a reel that stops by itself did not stop in time");
        }
        // Each reel overwrites the value, so the last one handled sets the pause. Durations of 0.2
        // and 0.3 in a group give one pause of 0.3, not 0.5.
        if (reel && _SpinPlayer) pause = _SpinPlayer->GetStopSpinDuration(reel->_OrderIndex);
    }
    if (pause > 0) co_await platform::WaitForSeconds{pause};
}

// ---- tests of the pass ----

bool ReelListenPlayer::PlayReelStop(const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& cells) const {
    // Without the option the listen sound plays for any reel. With it, the reel must show the own
    // rank of a row; expanded ranks do not count here.
    if (!_SkipReelStopHasListemItem) return true;
    for (const auto& cell : cells)
        for (const auto& row : _ListenSymbolRankList)
            if (cell.Rank == row.ListenSymbolRank) return true;
    return false;
}

bool ReelListenPlayer::_CheckReelStopBool(int32_t index) const {
    if (!GameProxy::IsExist()) return false;
    // Without an engine proxy the game counts as the main game. The choice matters because main
    // and free games keep separate records, and the scatter counts are read from the stored
    // record, not from the response of the pass.
    const bool main =
        !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    const auto& record =
        main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
    const SlotModule::SCRIPT_DATA_ST* script = record ? record->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!script || !script->scatter_count || script->scatter_count->empty()) return false;
    bool excluded = false;
    const auto& counts = *script->scatter_count;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] <= 0) continue;
        for (const auto& row : _ListenSymbolRankList) {
            if (row.ScatterID != static_cast<int32_t>(i)) continue;
            const auto& stops = row.ReelStopSetting.StopReel;
            excluded = row.IsStopReel && !stops.empty() && std::find(stops.begin(), stops.end(), index) != stops.end();
        }
    }
    return excluded;
}

// ---- frame effects ----

void ReelListenPlayer::AddFrame(int32_t reel) {
    // A reel keeps at most one live frame. An entry whose effect is gone does not count and is
    // replaced below.
    if (_DixListerFrame.count(reel) && _DixListerFrame[reel]) return;
    const ListenerFrame* frame = nullptr;
    for (const auto& f : _ListerFrameData._FrameData)
        if (f.ReelIndex == reel) {
            frame = &f;
            break;
        }
    if (!frame || !EffectPool::IsExist()) return;
    Effect* effect = frame->_RectPos
                         ? EffectPool::Instance()->GetEffect(frame->_EffectName, frame->_RectPos.get(), transform())
                         : EffectPool::Instance()->GetEffect(frame->_EffectName, transform(), transform());
    if (!effect) return;
    effect->Play();
    _DixListerFrame[reel] = effect;
}

void ReelListenPlayer::RemoveFrame(int32_t reel) {
    auto it = _DixListerFrame.find(reel);
    if (it == _DixListerFrame.end()) return;
    // The effect may already be gone, but the entry is erased in either case, so that AddFrame can
    // place a new one.
    if (it->second) it->second->Despawn();
    _DixListerFrame.erase(it);
}

// ---- ReelListenWildPlayer ----

void ReelListenWildPlayer::Awake() {
    if (!_SpinPlayer) _SpinPlayer = GetComponent<SpinPlayer>();
}

bool ReelListenWildPlayer::WildTest(const Response& response) const {
    auto* machine = ReelListenMachine();
    const SlotModule::SCRIPT_DATA_ST* script = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    // Without data to test, only a requirement of zero wild reels or fewer is met.
    if (!machine || !script || !script->scheme) return _wildReelCount <= 0;
    const size_t rows = machine->SlotModule_WindowRowCount();
    const size_t columns = machine->SlotModule_WindowColumnCount();
    const auto& scheme = *script->scheme;
    int32_t wild = 0;
    for (size_t c = 0; c < columns; ++c) {
        // A column counts only when every cell carries a bit of SchemeType. Starting from false
        // when there are no rows keeps an empty column from counting as wild.
        bool all = rows > 0;
        for (size_t r = 0; r < rows; ++r) {
            // Cells run down each column: with three rows, column 1 covers cells 3 to 5. A cell
            // past the end of the list fails its column.
            const size_t cell = c * rows + r;
            if (cell >= scheme.size() || (scheme[cell] & static_cast<int32_t>(SchemeType)) == 0) all = false;
        }
        if (all) ++wild;
    }
    return wild >= _wildReelCount;
}

void ReelListenWildPlayer::Play(Response response) {
    // A call during a running listen is dropped and raises no event.
    if (_coroutine.isRunning()) return;
    auto* machine = ReelListenMachine();
    const bool spinning = machine && std::any_of(machine->SlotModule_Reels.begin(), machine->SlotModule_Reels.end(),
                                                 [](const auto& r) { return r && r->IsSpin(); });
    // With no reel in motion there is nothing to speed up, so the chain goes on at once.
    if (!spinning) {
        _OnStop.Invoke(response);
        return;
    }
    _coroutine = StartCoroutine(Listen(std::move(response)));
}

platform::Routine ReelListenWildPlayer::Listen(Response response) {
    // When the test fails, the start event, the speed-up and the wait are left out, but _OnStop is
    // still raised.
    if (WildTest(response)) {
        _OnStart.Invoke(response);
        auto* machine = ReelListenMachine();
        const float initial = _SpinPlayer ? _SpinPlayer->InitialReelSpeed : 0.0f;
        if (machine) {
            for (const auto& reel : machine->SlotModule_Reels)
                if (reel && SpinPlayer::ReelBoost(reel.get()) == initial)
                    SpinPlayer::SetReelBoost(reel.get(), initial * _reelMulti);
        }
        for (auto* outFrame : SpinPlayer::OutFrames(machine)) outFrame->AllReelListenUp(_reelMulti);
        co_await platform::WaitForSecondsRealtime{_ListenDuration};
    }
    // Cleared before the event, because Play refuses while this handle is running and a listener
    // may start the next listen from _OnStop.
    _coroutine = {};
    _OnStop.Invoke(response);
}
