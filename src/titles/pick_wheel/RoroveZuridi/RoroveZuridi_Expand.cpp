/*
 * Plays the expand effects of a spin's result, writes the expanded symbols into the window and
 * decides whether the presentation pauses for scatters. Both components read the script entry
 * picked by DllIndex, while the replacement symbols come from the entry at index 1. Cells are
 * numbered reel by reel: row j of reel i is cell i * rows + j in the flags and in the window. Each
 * path of the expand player ends in _OnStop, so the step chained to it goes on even when nothing
 * was played.
 */
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_Expand.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidKeeper.h"

namespace RoroveZuridi {

// A cell's flags are a bit set, so this is tested with & and a cell that carries further bits
// still counts as expanding.
constexpr int32_t kExpandBit = static_cast<int32_t>(SlotModule::Scheme::Wild_Expand);

// Returns a copy, so the caller's flags are independent of the response. An index out of range and
// an entry without a scheme both give the empty list, which reads as no expanding cell.
std::vector<int32_t> ExpandEntryFlags(const SlotModule::SlotModule_SlotsResponse& response) {
    const auto at = response.DllIndex;
    if (at < 0 || static_cast<size_t>(at) >= response.SCRIPT_DATA_ST.size()) return {};
    const auto& scheme = response.SCRIPT_DATA_ST[static_cast<size_t>(at)].scheme;
    return scheme ? *scheme : std::vector<int32_t>{};
}

// One flagged cell is enough to start the routine; whether a whole reel is flagged is settled in
// Expand. A null response goes straight to _OnStop, which is why Expand may dereference its own.
void RoroveZuridi_ExpandPlayer::Play(Response response) {
    bool any = false;
    if (response)
        for (int32_t f : ExpandEntryFlags(*response)) any = any || (f & kExpandBit) != 0;
    if (!any) {
        _OnStop.Invoke(response);
        return;
    }
    StartCoroutine(Expand(response));
}

// The first entry listed for a cell's rank decides for that cell; if it has no effect name, the
// search moves to the next row, not to a later entry. With Two listed without an effect and Ten
// with one, the cells Two, One, Ten give 3. The entry points into _ExpandData and is valid only
// while that list is unchanged.
int32_t RoroveZuridi_ExpandPlayer::ExpandDirection(const std::vector<SlotModule::SlotModule_SymbolRank>& reel,
                                                   const ExpandData** entry) const {
    for (size_t j = 0; j < reel.size(); ++j) {
        const ExpandData* found = nullptr;
        for (const auto& d : _ExpandData)
            if (d.SymbolRank == reel[j]) {
                found = &d;
                break;
            }
        if (found && !found->EffectName.empty()) {
            if (entry) *entry = found;
            return static_cast<int32_t>(j) + 1;
        }
    }
    if (entry) *entry = nullptr;
    return 0;
}

platform::Routine RoroveZuridi_ExpandPlayer::Expand(Response response) {
    _OnStart.Invoke(response);
    // _OnStart has been raised by now, so _OnStop must still follow it here.
    if (!SlotsMachine::IsExist()) {
        _OnStop.Invoke(response);
        co_return;
    }
    SlotsMachine* machine = SlotsMachine::Instance();
    const auto reels = static_cast<int32_t>(machine->SlotModule_ReelCount());
    const auto rows = static_cast<int32_t>(machine->SlotModule_ReelSymbolCount());
    const std::vector<SlotModule_Symbol*> window = machine->SlotModule_GetWindowSymbols();
    // Cells out of range or without a symbol read as the default rank, which spares the loops
    // below their own checks.
    auto rankAt = [&window](int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < window.size() && window[static_cast<size_t>(i)]
                   ? window[static_cast<size_t>(i)]->Rank()
                   : SlotModule::SlotModule_SymbolRank{};
    };
    if (_IsPlayEffectAudio) {
        bool raised = false;
        // At most one sound is played for the whole window. The order of _ExpandData picks it, not
        // the place on screen, and cells without the expand flag count too.
        for (const auto& d : _ExpandData) {
            for (int32_t i = 0; i < static_cast<int32_t>(window.size()) && !raised; ++i)
                if (rankAt(i) == d.SymbolRank) raised = true;
            if (raised) {
                d.EffectAudio->Invoke();
                break;
            }
        }
    }
    const std::vector<int32_t> flags = ExpandEntryFlags(*response);
    // Shared with the stop listeners, because an effect may stop after the wait has run out and
    // this routine's locals are gone.
    auto running = std::make_shared<int32_t>(0);
    for (int32_t i = 0; i < reels; ++i) {
        // A reel of zero rows would otherwise pass as fully flagged, with no cell to disprove it.
        bool all = rows > 0;
        for (int32_t j = 0; j < rows && all; ++j) {
            // With 3 rows, reel 2 covers cells 6 to 8. A cell past the end of the flags counts as
            // not flagged.
            const auto c = static_cast<size_t>(i * rows + j);
            all = c < flags.size() && (flags[c] & kExpandBit) != 0;
        }
        if (!all) continue;
        std::vector<SlotModule::SlotModule_SymbolRank> cells;
        for (int32_t j = 0; j < rows; ++j) cells.push_back(rankAt(i * rows + j));
        const ExpandData* entry = nullptr;
        const int32_t direction = ExpandDirection(cells, &entry);
        if (!entry) {
            Debug::LogError("RoroveZuridi_ExpandPlayer: reel " + std::to_string(i) +
                            " shows no listed symbol; skipped");
            continue;
        }
        SlotModule_Reel* reel = i < static_cast<int32_t>(machine->SlotModule_Reels.size())
                                    ? machine->SlotModule_Reels[static_cast<size_t>(i)].get()
                                    : nullptr;
        // Without the pool no reel can play; the loop ends, the wait has nothing to count and
        // _OnStop follows.
        if (!EffectPool::IsExist()) break;
        Effect* effect =
            reel ? EffectPool::Instance()->GetEffect(entry->EffectName, reel->transform(), _EffectRoot.get())
                 : EffectPool::Instance()->GetEffect(entry->EffectName, _EffectRoot.get(), _EffectRoot.get());
        if (!effect) continue;
        *running += 1;
        // The count is raised and the listener added before Play, so an effect that stops at once
        // is still counted correctly.
        effect->OnStop().AddListener(this, [running] { *running -= 1; });
        if (auto* animator = effect->sceneObject()->GetComponent<platform::Animator>())
            animator->SetInteger("Direction", direction);
        // Rewrites the whole window, not just this reel; with several effects the later calls
        // write the same symbols again.
        effect->OnAnimationEnd().AddListener(this, [this, response] { ChangeWindowsSymbol(response); });
        effect->Play();
    }
    co_await platform::WaitUntil{
        DidurArovid::KeeperBounded([running] { return *running <= 0; }, _MaxWaitSeconds, "the expand effects")};
    _OnStop.Invoke(response);
}

void RoroveZuridi_ExpandPlayer::ChangeWindowsSymbol(const Response& response) {
    if (!response || response->SCRIPT_DATA_ST.size() < 2 || !response->SCRIPT_DATA_ST[1].symbol) {
        Debug::LogError("RoroveZuridi_ExpandPlayer: no expanded window in the result; the window stays");
        return;
    }
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    const auto& numbers = *response->SCRIPT_DATA_ST[1].symbol;
    const std::vector<SlotModule_Symbol*> window = machine->SlotModule_GetWindowSymbols();
    // The shorter list sets the end, so cells without a number keep their symbol.
    for (size_t i = 0; i < window.size() && i < numbers.size(); ++i)
        if (window[i]) window[i]->Rank(ReelTool::TransFormToSymbolRank(numbers[i]));
    // Has to come after the ranks are written, since the out frames are set up from these same
    // symbol objects.
    for (const auto& info : machine->_SlotsMachineOutFrameInfo)
        if (info.SlotsMachineOutFrame) info.SlotsMachineOutFrame->SlotModule_InitializeOutFrameFromSymbol(window);
}

// ---- the scatter wait ----

bool RoroveZuridi_WaitSec::ShouldWait(const SlotModule::SlotModule_SlotsResponse& response) const {
    // One count that reaches the threshold is enough; counts are not added together. With a
    // threshold of 3, the counts 1 and 3 pass, while 2 and 2 do not.
    bool counted = false;
    const auto at = response.DllIndex;
    if (at >= 0 && static_cast<size_t>(at) < response.SCRIPT_DATA_ST.size())
        if (const auto& counts = response.SCRIPT_DATA_ST[static_cast<size_t>(at)].scatter_count)
            for (int32_t c : *counts) counted = counted || static_cast<float>(c) >= _SymbolRamkNum;
    if (!counted || !SlotsMachine::IsExist()) return false;
    const SlotsMachine* machine = SlotsMachine::Instance();
    const auto rows = machine->SlotModule_ReelSymbolCount();
    const auto reels = machine->SlotModule_ReelCount();
    // Keeps reels - 1 below from going under zero.
    if (reels == 0) return false;
    // the last reel's first cell; a machine whose cells do not fit has none to wait for
    const std::optional<uint32_t> lastStart = AnswerValue::Product(reels - 1, rows);
    if (!lastStart) return false;
    const std::vector<SlotModule_Symbol*> window = machine->SlotModule_GetWindowSymbols();
    // With 5 reels of 3 rows the last reel starts at cell 12 and cells 12 to 14 are read. One
    // shared bit with the mask is a match, so the default mask of 0 matches no symbol.
    for (uint32_t j = 0; j < rows; ++j) {
        const size_t c = static_cast<size_t>(*lastStart) + j;
        if (c < window.size() && window[c] && (static_cast<int32_t>(window[c]->Rank()) & _SymbolRank) != 0) return true;
    }
    return false;
}

// Raises _OnPass at once or _OnStop after the delay, not both; a null response passes.
void RoroveZuridi_WaitSec::Play(Response response) {
    if (response && ShouldWait(*response))
        StartCoroutine(Wait());
    else
        _OnPass.Invoke();
}

platform::Routine RoroveZuridi_WaitSec::Wait() {
    co_await platform::WaitForSeconds{_WaitForSec};
    _OnStop.Invoke();
}

}  // namespace RoroveZuridi
