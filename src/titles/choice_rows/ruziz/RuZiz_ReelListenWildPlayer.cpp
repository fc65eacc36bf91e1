/*
 * Runs a listen as two coroutines. Play starts Listen unless one is running; Listen counts the
 * wild columns, speeds the reels up and hands the stopping to ColumnStop, then waits for the flag
 * that the scene sets through IsListenReelIsStopState. ColumnStop itself does not end that wait.
 */
#include "titles/choice_rows/ruziz/RuZiz_ReelListenWildPlayer.h"

#include <set>
#include <vector>

#include "platform/core/Time.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/WildReelRootChange.h"
#include "titles/choice_rows/ruziz/RuZizWindow.h"

namespace {

// Reels are looked up by _OrderIndex, not by their place in the list.
SlotModule_Reel* RuZizListenReel(SlotsMachine& machine, int32_t order) {
    for (const auto& r : machine.SlotModule_Reels)
        if (r && r->_OrderIndex == order) return r.get();
    return nullptr;
}

}  // namespace

void RuZiz_ReelListenWildPlayer::Awake() {
    if (!_SpinPlayer) _SpinPlayer = GetComponent<SpinPlayer>();
}

void RuZiz_ReelListenWildPlayer::Play(Response response) {
    if (listen_.isRunning()) return;
    listen_ = StartCoroutine(Listen(std::move(response)));
}

platform::Routine RuZiz_ReelListenWildPlayer::Listen(Response response) {
    SlotsMachine* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    const auto columns = machine ? static_cast<int32_t>(machine->SlotModule_WindowColumnCount()) : 0;
    const auto rows = machine ? static_cast<int32_t>(machine->SlotModule_WindowRowCount()) : 0;
    const size_t wild =
        response && machine ? WildReelRootChange::WildColumns(*response, SchemeType, columns, rows).size() : 0;
    if (machine && static_cast<int32_t>(wild) >= _wildReelCount) {
        // Cleared before _OnStart, so a stop reported by one of its listeners is kept.
        IsListenReelIsStop = false;
        _OnStart.Invoke(response);
        const float initial = _SpinPlayer ? _SpinPlayer->InitialReelSpeed : 0.0f;
        // Only reels still at the initial boost are raised, so one already changed is not
        // multiplied again: with 1.5 and a multiplier of 2 a reel goes to 3.
        for (const auto& reel : machine->SlotModule_Reels)
            if (reel && SpinPlayer::ReelBoost(reel.get()) == initial)
                SpinPlayer::SetReelBoost(reel.get(), initial * _reelMulti);
        for (auto* outFrame : SpinPlayer::OutFrames(machine)) outFrame->AllReelListenUp(_reelMulti);
        columns_ = StartCoroutine(ColumnStop());
        const double limit = platform::Time::realtimeSinceStartup() + kRuZizListenWaitLimit;
        co_await platform::WaitUntil{
            [this, limit] { return IsListenReelIsStop || platform::Time::realtimeSinceStartup() >= limit; }};
        // A timeout or an early report can leave ColumnStop in a pause; it is ended here so that
        // it stops no more reels after _OnStop.
        if (columns_.isRunning()) StopCoroutine(columns_);
    }
    // Both handles are reset before _OnStop, so a listener may call Play again at once.
    columns_ = {};
    listen_ = {};
    _OnStop.Invoke(response);
}

platform::Routine RuZiz_ReelListenWildPlayer::ColumnStop() {
    IsSingleStop = false;
    SlotsMachine* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    if (!machine) co_return;
    const RuZizWindow window = RuZizWindowOf(*machine);
    const int32_t columns = window.columns;
    const int32_t rows = window.rows;
    const bool cellReels = window.cellReels;
    // the reels of one column: its cells (row by row numbering), or the column's own reel
    auto cells = [&](int32_t c) {
        // In a window of 5 columns and 3 rows, column 1 has the cell reels 1, 6 and 11.
        std::vector<int32_t> out;
        if (cellReels)
            for (int32_t r = 0; r < rows; ++r) out.push_back(c + r * columns);
        else
            out.push_back(c);
        return out;
    };
    for (int32_t c = 0; c < columns; ++c) {
        SlotModule_Reel* top = RuZizListenReel(*machine, c);
        // A column is judged by its top reel alone; one that is missing or already at rest is
        // passed without a pause.
        if (!top || !top->IsSpin()) continue;
        if (!IsSingleStop) {
            _OnOneLintenReelStart.Invoke();
            co_await platform::WaitForSecondsRealtime{_ListenDuration};
            std::set<int32_t> ranks;
            for (int32_t order : cells(c)) {
                _StopReelSpin.Invoke(order);
                if (SlotModule_Reel* reel = RuZizListenReel(*machine, order)) {
                    reel->StopSpin();
                    // a column reel shows its whole column, a cell reel its one cell
                    const auto finals = reel->FinalSymbols();
                    for (size_t k = 0; k < finals.size() && (cellReels ? k < 1 : true); ++k)
                        ranks.insert(static_cast<int32_t>(finals[k].Rank));
                }
            }
            _OnOneLintenReelStop.Invoke();
            // The set keeps each rank once, so a column of one rank leaves IsSingleStop false;
            // once true it holds for all later columns.
            if (ranks.size() >= 2) IsSingleStop = true;
        } else {
            for (int32_t order : cells(c)) {
                co_await platform::WaitForSecondsRealtime{_StopSpinDuration};
                _StopReelSpin.Invoke(order);
                if (SlotModule_Reel* reel = RuZizListenReel(*machine, order)) reel->StopSpin();
            }
        }
    }
    _OnLintenReelAllStop.Invoke();
}
