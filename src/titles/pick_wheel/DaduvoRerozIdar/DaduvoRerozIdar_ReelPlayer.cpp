/*
 * Stops the reels in order and decides which of them are drawn out first. Play judges the final
 * window at the current floor and starts _ReelListen, which walks the order indices and awaits
 * _Listen and _Stop for one reel or group at a time. ReelStop runs on its own path: each call
 * starts a coroutine that waits for the reel before it and then raises the hints. The two paths
 * share _Reels, filled from the machine by Start or by the first call that finds it empty. The
 * decisions are static and take plain data, so they run without a scene.
 */
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_ReelPlayer.h"

#include <algorithm>
#include <string>

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/spin/ReelListenPlayer.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_SceneController.h"

namespace SlotModule {

namespace {

constexpr int32_t kDaduvoReelBeans = 6;  // beans on reels 1 and 2 that make reel 3 listen

// Ranks are compared as bit sets, so _SymbolRank may combine several ranks and a symbol matches
// when it shares at least one bit.
bool DaduvoReelShares(SlotModule_SymbolRank a, SlotModule_SymbolRank b) {
    return (static_cast<int64_t>(a) & static_cast<int64_t>(b)) != 0;
}

// Looks at animator layer 0 only; a reel without an animator counts as not looping.
bool DaduvoReelInKeepSpin(const SlotModule_Reel& reel) {
    return reel._Animator && reel._Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin");
}

}  // namespace

std::vector<int32_t> DaduvoRerozIdar_ReelPlayer::VisibleCells(int32_t reel, int32_t floor, int32_t cellsPerReel) {
    return DaduvoRerozIdar_SceneController::VisibleCells(reel, floor, cellsPerReel);
}

// Two reels with three visible cells each give six cells, so the count is reached only when every
// one of them holds a bean. With 6 cells per reel at floor 0 these are cells 9 to 11 and 15 to 17;
// at floor 3 the same beans lie outside the view and count nothing.
bool DaduvoRerozIdar_ReelPlayer::CheckNineBeans(const std::vector<SlotModule_SymbolAndAttachementRank>& window,
                                                int32_t floor, int32_t cellsPerReel) {
    int32_t beans = 0;
    for (int32_t reel = 1; reel <= 2; ++reel)
        for (int32_t cell : VisibleCells(reel, floor, cellsPerReel))
            if (cell >= 0 && static_cast<size_t>(cell) < window.size() &&
                window[static_cast<size_t>(cell)].Rank == SlotModule_SymbolRank::Five)
                ++beans;
    return beans == kDaduvoReelBeans;
}

// Flags are only ever switched on, so the rows of all scatter ids add up. The index into
// scatterCounts is the ScatterID that a row must carry. Nine beans return early, before the counts
// are looked at, and with fewer than four reels they flag nothing.
std::vector<bool> DaduvoRerozIdar_ReelPlayer::CheckReelListen(
    bool isNineBeans, const std::vector<int32_t>* scatterCounts, const std::vector<ListenSymbolRankStruct>& table,
    const std::vector<std::vector<SlotModule_SymbolRank>>& visibleRanks) {
    const size_t reels = visibleRanks.size();
    std::vector<bool> listen(reels, false);
    if (isNineBeans) {
        if (reels > 3) listen[3] = true;
        return listen;
    }
    if (!scatterCounts || scatterCounts->empty()) return listen;
    for (size_t id = 0; id < scatterCounts->size(); ++id) {
        const int32_t count = (*scatterCounts)[id];
        if (count <= 0) continue;
        std::vector<const ListenSymbolRankStruct*> rows;
        for (const auto& row : table)
            if (row.ScatterID == static_cast<int32_t>(id)) rows.push_back(&row);
        if (rows.empty()) continue;
        // Every row of one id listens for the ranks of all its rows, while the expanded ranks come
        // from the first row alone.
        std::vector<SlotModule_SymbolRank> listened;
        for (const auto* row : rows) listened.push_back(row->ListenSymbolRank);
        listened.insert(listened.end(), rows.front()->ExpandListenRank.begin(), rows.front()->ExpandListenRank.end());
        for (const auto* row : rows) {
            int32_t hits = 0;
            for (size_t k = 0; k < reels; ++k) {
                const auto reel = static_cast<int32_t>(k);
                if (reel < row->StartReelIndex || reel > row->EndReelIndex) continue;
                // Tested before this reel's own symbols are counted, so a reel listens because of
                // the reels before it. With AtLeastScatterCount 2, a count of 3 and hits on reels
                // 0 and 1, reels 2, 3 and 4 listen. A count of 1 flags none, as the spin cannot
                // reach the row's minimum.
                if (hits >= row->AtLeastScatterCount && count >= row->AtLeastScatterCount) listen[k] = true;
                const auto& shown = visibleRanks[k];
                // Hits count reels, not symbols: two listened symbols on one reel add 1.
                if (std::any_of(shown.begin(), shown.end(), [&](SlotModule_SymbolRank r) {
                        return std::find(listened.begin(), listened.end(), r) != listened.end();
                    }))
                    ++hits;
            }
        }
    }
    return listen;
}

// Clearing first lets Play and ReelStop call this again without doubling the list.
void DaduvoRerozIdar_ReelPlayer::Start() {
    _Reels.clear();
    if (SlotsMachine::IsExist())
        for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels) _Reels.push_back(reel);
}

int32_t DaduvoRerozIdar_ReelPlayer::Floor() const {
    return _SceneController ? _SceneController->CurrentFloor() : 0;
}

int32_t DaduvoRerozIdar_ReelPlayer::CellsPerReel() const {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount()) : 0;
}

platform::Ref<SlotModule_Reel> DaduvoRerozIdar_ReelPlayer::ReelOfOrder(int32_t order) const {
    for (const auto& reel : _Reels)
        if (reel && reel->_OrderIndex == order) return reel;
    return {};
}

void DaduvoRerozIdar_ReelPlayer::Play(const Response& response) {
    if (!response) return;
    if (_Reels.empty()) Start();
    const bool nine = CheckNineBeans(response->WindowSymbolAndAttachementRanks, Floor(), CellsPerReel());
    StartCoroutine(_ReelListen(response, nine));
}

// Takes the response by value, so the coroutine shares ownership and the entry and counts pointers
// taken from it stay valid across the waits.
platform::Routine DaduvoRerozIdar_ReelPlayer::_ReelListen(Response response, bool isNineBeans) {
    const int32_t n = CellsPerReel();
    const int32_t floor = Floor();
    // each reel's visible final symbols at the current floor
    std::vector<std::vector<SlotModule_SymbolRank>> shown(_Reels.size());
    for (size_t k = 0; k < _Reels.size(); ++k) {
        if (!_Reels[k]) continue;
        const auto finals = _Reels[k]->FinalSymbols();
        // Reel 0 is passed for every reel because FinalSymbols is each reel's own list, so the
        // positions must carry no reel offset.
        for (int32_t cell : VisibleCells(0, floor, n))
            if (cell >= 0 && static_cast<size_t>(cell) < finals.size())
                shown[k].push_back(finals[static_cast<size_t>(cell)].Rank);
    }
    const SCRIPT_DATA_ST* entry = response->GetCurSCRIPT_DATA_ST();
    const std::vector<int32_t>* counts = entry && entry->scatter_count ? &*entry->scatter_count : nullptr;
    static const std::vector<ListenSymbolRankStruct> kNoTable;
    const auto listen = CheckReelListen(isNineBeans, counts,
                                        _ReelListenPlayer ? _ReelListenPlayer->ListenSymbolRankList() : kNoTable,
                                        shown);
    // A group size of 0 or less becomes 1; otherwise members would be empty and the listening reel
    // would get no stop.
    const int32_t group = _ReelListenPlayer ? std::max(1, _ReelListenPlayer->StopReelOnes) : 1;
    const auto reels = static_cast<int32_t>(_Reels.size());
    for (int32_t i = 0; i < reels; ++i) {
        platform::Ref<SlotModule_Reel> reel = ReelOfOrder(i);
        // Also passes over reels that have already stopped, such as later members of an earlier
        // group.
        if (!reel || !reel->IsSpin()) continue;
        // Asked again for each reel, so a skip made midway applies to the reels still left. This
        // path neither waits nor raises _ReelListenStop.
        if (_SpinPlayer && _SpinPlayer->Skip() && _ReelListenPlayer && _ReelListenPlayer->CanSkipStopSpin()) {
            _ReelListenPlayer->_StopReelSpin.Invoke(i);
            reel->StopSpin();
            continue;
        }
        if (static_cast<size_t>(i) < listen.size() && listen[static_cast<size_t>(i)]) {
            std::vector<platform::Ref<SlotModule_Reel>> members;
            for (int32_t a = 0; a < group && i + a < reels; ++a) members.push_back(_Reels[static_cast<size_t>(i + a)]);
            co_await _Listen(i);
            co_await _Stop(members);
            for (size_t a = 0; a < members.size(); ++a)
                if (_ReelListenPlayer) _ReelListenPlayer->_ReelListenStop.Invoke(i + static_cast<int32_t>(a));
        } else {
            co_await _Stop({reel});
            if (_ReelListenPlayer) _ReelListenPlayer->_ReelListenStop.Invoke(i);
        }
    }
}

platform::Routine DaduvoRerozIdar_ReelPlayer::_Listen(int32_t reelIndex) {
    if (_ReelListenPlayer) _ReelListenPlayer->_ReelListenPlay.Invoke(reelIndex);
    const float initial = _SpinPlayer ? _SpinPlayer->InitialReelSpeed : 0.0f;
    const float multi = _ReelListenPlayer ? _ReelListenPlayer->ReelMulti : 1.0f;
    // Only reels still at the initial speed are raised, so a second listen does not multiply
    // again: with 2 and a factor of 1.5, the first gives 3 and the next one finds 3 and leaves it.
    for (const auto& reel : _Reels)
        if (reel && SpinPlayer::ReelBoost(reel.get()) == initial) SpinPlayer::SetReelBoost(reel.get(), initial * multi);
    co_await platform::WaitForSecondsRealtime{_ReelListenPlayer ? _ReelListenPlayer->_ListenDuration : 0.0f};
}

// Stops the members one after another with no pause between them, then waits once, for the pause
// of the last reel it stopped. If it stopped none, it does not wait.
platform::Routine DaduvoRerozIdar_ReelPlayer::_Stop(std::vector<platform::Ref<SlotModule_Reel>> reels) {
    float pause = 0;
    for (const auto& reel : reels) {
        if (!reel) continue;
        if (reel->IsSpin()) {
            bool held = false;
            co_await SlotBoundedWait([reel] { return !reel || reel->IsKeep() || !reel->IsSpin(); }, _MaxWaitSeconds, &held);
            if (!held) Debug::LogError("DaduvoRerozIdar_ReelPlayer: a reel did not reach its loop in time");
        }
        // Checked again after the wait, because the wait also ends when the reel is gone, has
        // stopped or ran out of time. Such a reel gets no stop call and no pause.
        if (!reel || !DaduvoReelInKeepSpin(*reel)) continue;
        if (_ReelListenPlayer) _ReelListenPlayer->_StopReelSpin.Invoke(reel->_OrderIndex);
        reel->StopSpin();
        pause = _SpinPlayer ? _SpinPlayer->GetStopSpinDuration(reel->_OrderIndex) : 0.0f;
    }
    if (pause > 0) co_await platform::WaitForSeconds{pause};
}

void DaduvoRerozIdar_ReelPlayer::ReelStop(int32_t reelOrderIndex) {
    if (_Reels.empty()) Start();
    StartCoroutine(_ReelStop(reelOrderIndex));
}

// If reel 2 stops before reel 1, its hints are held until reel 1 has set ReelStopHint. Order index
// 0 waits for nothing, and after a timeout the hints play anyway.
platform::Routine DaduvoRerozIdar_ReelPlayer::_ReelStop(int32_t reelOrderIndex) {
    if (reelOrderIndex > 0) {
        platform::Ref<SlotModule_Reel> before = ReelOfOrder(reelOrderIndex - 1);
        bool held = false;
        co_await SlotBoundedWait([before] { return !before || before->ReelStopHint(); }, _MaxWaitSeconds, &held);
        if (!held) Debug::LogError("DaduvoRerozIdar_ReelPlayer: the reel before gave no stop hint in time");
    }
    PlayScatterHint(reelOrderIndex);
}

void DaduvoRerozIdar_ReelPlayer::PlayScatterHint(int32_t reelOrderIndex) {
    platform::Ref<SlotModule_Reel> reel = ReelOfOrder(reelOrderIndex);
    if (!reel) return;
    // Set before the exits below, so the next reel's wait ends even when this reel has nothing to
    // hint.
    reel->ReelStopHint(true);
    if (!SlotsMachine::IsExist()) return;
    const auto symbols = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    // the reel's position in the machine's reel array gives its window cells
    const auto at = std::find(_Reels.begin(), _Reels.end(), reel);
    const auto index = static_cast<int32_t>(at - _Reels.begin());
    const auto cells = VisibleCells(index, Floor(), CellsPerReel());
    // One event for each matching cell, so a reel showing two matches raises _OnHint twice.
    for (size_t p = 0; p < cells.size(); ++p) {
        const int32_t cell = cells[p];
        if (cell < 0 || static_cast<size_t>(cell) >= symbols.size() || !symbols[static_cast<size_t>(cell)]) continue;
        const SlotModule_SymbolRank rank = symbols[static_cast<size_t>(cell)]->Rank();
        if (DaduvoReelShares(rank, _SymbolRank)) _OnHint.Invoke(static_cast<int32_t>(p), rank);
    }
}

}  // namespace SlotModule
