/*
 * Turns the symbol codes of a spin result into ranks and puts them on the machine's reels and
 * out-of-frame sets. The record carries the data between steps: WriteWindow stores the window
 * ranks in it, jackpot markers are added there, and WriteFinals deals them out to the reels. Play
 * runs the whole path with the rows above and below, while ResetReelFinalSymbolData repeats just
 * the window and the finals. The two functions that change window symbols skip the final symbols
 * and write the record's ranks to the views directly.
 */
#include "slot/flow/machines/WindowSymbolResult.h"

#include <algorithm>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/PachiSlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace {

using Pair = SlotModule::SlotModule_SymbolAndAttachementRank;
using SlotModule::SlotModule_SymbolRank;

std::vector<Pair> WindowSymbolResultRanks(const SlotModule::SlotIntArray& codes) {
    // A conversion without a result becomes an empty list, which the callers treat as a row that
    // is not there.
    auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(codes);
    return ranks ? *ranks : std::vector<Pair>{};
}

// The ranks a same-game title replaces by a blank; null when it replaces none.
const std::vector<SlotModule_SymbolRank>* WindowSymbolResultHidden(const SlotsMachine& machine) {
    if (!machine.IsSameGame() || !machine.SameGameParameter()) return nullptr;
    return &machine.SameGameParameter()->NotDisplaySymbolRank();
}

// A null list counts as listing nothing, so the result of WindowSymbolResultHidden can be passed
// on unchecked.
bool WindowSymbolResultListed(const std::vector<SlotModule_SymbolRank>* list, SlotModule_SymbolRank rank) {
    return list && std::find(list->begin(), list->end(), rank) != list->end();
}

// A pachi-slot machine in a choose state keeps the final symbols its state put on the reels.
bool WindowSymbolResultPachiChoosing(const SlotsMachine& machine) {
    // The choose state is static and not tied to one machine, so the cast is needed to keep it
    // from affecting machines of another type.
    return dynamic_cast<const PachiSlotsMachine*>(&machine) && PachiSlotsMachine::HasChooseState &&
           PachiSlotsMachine::choiceState != 0;
}

}  // namespace

// On false the record's window ranks are untouched. On true a machine exists, which Play and
// WriteFinals rely on. For a window of 15 cells an entry of 14 codes is refused; a longer one is
// accepted and converted whole, so the stored list can exceed the window.
bool WindowSymbolResult::WriteWindow(SlotModule::SlotModule_SlotsResponse& response) {
    if (!SlotsMachine::IsExist()) return false;
    auto* machine = SlotsMachine::Instance();
    const std::optional<size_t> window = machine->SlotModule_ReelCellCount();
    if (!window) {
        Debug::LogError("WindowSymbolResult: the machine's reels hold more cells than any window");
        return false;
    }
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    if (!entry || !entry->symbol || entry->symbol->size() < *window) {
        Debug::LogError("WindowSymbolResult: the result holds no window of " + std::to_string(*window) + " cells");
        return false;
    }
    response.WindowSymbolAndAttachementRanks = WindowSymbolResultRanks(entry->symbol);
    return true;
}

// Needs an existing machine and a window already stored in the record.
void WindowSymbolResult::WriteFinals(const SlotModule::SlotModule_SlotsResponse& response) {
    auto* machine = SlotsMachine::Instance();
    const auto* hidden = WindowSymbolResultHidden(*machine);
    const bool choosing = WindowSymbolResultPachiChoosing(*machine);
    auto perReel = machine->_SlotModule_WindowToReels(response.WindowSymbolAndAttachementRanks);
    for (size_t i = 0; i < machine->SlotModule_Reels.size() && i < perReel.size(); ++i) {
        SlotModule_Reel* reel = machine->SlotModule_Reels[i].get();
        if (!reel) continue;
        if (!choosing) reel->FinalSymbols(perReel[i]);
        if (hidden) {
            // The blanks are applied to what the reel holds now, so they also reach symbols kept
            // by a choose state. Only the rank is cleared; the attachment of the cell stays.
            auto finals = reel->FinalSymbols();
            for (auto& f : finals)
                if (WindowSymbolResultListed(hidden, f.Rank)) f.Rank = {};
            reel->FinalSymbols(finals);
        }
    }
}

void WindowSymbolResult::Play(Response response) {
    if (!response || !WriteWindow(*response)) return;
    auto* machine = SlotsMachine::Instance();

    // The machine's own top row replaces the result's only when it has entries. The bottom row
    // comes from the machine alone, and an empty one clears what the record held.
    if (!machine->OnFinalTopSymbol().empty()) response->OnFinalTopSymbol = machine->OnFinalTopSymbol();
    response->WindowTopSymbolAndAttachementRanks = WindowSymbolResultRanks(response->OnFinalTopSymbol);
    response->WindowBotSymbolAndAttachementRanks = machine->OnFinalBotSymbol().empty()
                                                       ? std::vector<Pair>{}
                                                       : WindowSymbolResultRanks(machine->OnFinalBotSymbol());

    // a short top row is completed from the window's first cells, so that every reel has a top entry
    auto& top = response->WindowTopSymbolAndAttachementRanks;
    const auto& window = response->WindowSymbolAndAttachementRanks;
    const size_t reelCount = machine->SlotModule_ReelCount();
    const std::optional<size_t> cells = machine->SlotModule_WindowCellCount();
    const std::optional<size_t> withTop = cells ? AnswerValue::Sum(reelCount, *cells) : std::nullopt;
    // With 5 reels and 15 cells a window of 15 is below 20, so its first 5 entries are appended; a
    // top row of 3 grows to 8 and reels 3 and 4 take window entries 0 and 1. A window of 20 or
    // more adds nothing, nor does a sum without a value.
    if (!top.empty() && withTop && window.size() < *withTop)
        top.insert(top.end(), window.begin(),
                   window.begin() + static_cast<std::ptrdiff_t>(std::min(reelCount, window.size())));

    // The markers must be in the window before the finals are dealt out, or the reels would stop
    // without them.
    SetJackpotReelInformation(response);
    WriteFinals(*response);

    const auto& bottom = response->WindowBotSymbolAndAttachementRanks;
    for (size_t i = 0; i < machine->SlotModule_Reels.size() && i < reelCount; ++i) {
        SlotModule_Reel* reel = machine->SlotModule_Reels[i].get();
        if (!reel) continue;
        // without a top row the reels keep their previous top symbols
        if (i < top.size()) reel->TopSymbol({top[i].Rank, {}});
        // Unlike the top symbol, a missing bottom entry is written as an empty pair, so no symbol
        // of an earlier result remains.
        reel->RemainderBottonSymbol(i < bottom.size() ? Pair{bottom[i].Rank, {}} : Pair{});
    }
    for (const auto& info : machine->_SlotsMachineOutFrameInfo) {
        if (!info.SlotsMachineOutFrame) continue;
        info.SlotsMachineOutFrame->SlotModule_InitializeOutFrameTopSymbol(top);
        info.SlotsMachineOutFrame->SlotModule_InitializeOutFrameBotSymbol(bottom);
    }
}

void WindowSymbolResult::ResetReelFinalSymbolData(Response response) {
    // The window is converted afresh from the entry, which overwrites jackpot markers stored by an
    // earlier Play; they are not added again here.
    if (response && WriteWindow(*response)) WriteFinals(*response);
}

// Changes the record in place and returns the same pointer on every path, null included.
WindowSymbolResult::Response WindowSymbolResult::SetJackpotReelInformation(Response response) {
    if (!response || !RandEngineProxy::IsExist()) return response;
    const auto& table = RandEngineProxy::Instance()->_AttachSymbolRankParameter;
    if (!table || response->JackpotPos.empty()) return response;
    auto& window = response->WindowSymbolAndAttachementRanks;
    // markers past the window have no cell to mark
    for (size_t i = 0; i < response->JackpotPos.size() && i < window.size(); ++i) {
        const int32_t marker = response->JackpotPos[i];
        // 0 means no marker, and the cell keeps the attachment it has. Markers {0, 7} leave cell 0
        // alone and give cell 1 the rank the table has for 7.
        if (marker == 0) continue;
        window[i].AttachementRank = table->RankOf(marker);
    }
    return response;
}

void WindowSymbolResult::OnlyChangeWindowsSymbol(Response response) {
    if (!response || !SlotsMachine::IsExist()) return;
    auto* machine = SlotsMachine::Instance();
    const auto* hidden = WindowSymbolResultHidden(*machine);
    const auto& window = response->WindowSymbolAndAttachementRanks;
    auto symbols = machine->SlotModule_GetWindowSymbols();
    for (size_t i = 0; i < symbols.size() && i < window.size(); ++i) {
        if (!symbols[i]) continue;
        // Outside a same-game title only the rank is passed on. In one, a listed rank becomes a
        // blank and any other cell takes its rank and attachment together.
        if (!machine->IsSameGame())
            symbols[i]->Rank(window[i].Rank);
        else if (WindowSymbolResultListed(hidden, window[i].Rank))
            symbols[i]->Rank(SlotModule_SymbolRank{});
        else
            symbols[i]->SymbolAndAttachementRank(window[i]);
    }
}

void WindowSymbolResult::ChangeWindowsSymbol(Response response) {
    if (!response || !SlotsMachine::IsExist()) return;
    // The machine's views must change first, because the out-of-frame sets below are filled from
    // those views and would otherwise show the previous symbols.
    OnlyChangeWindowsSymbol(response);
    auto* machine = SlotsMachine::Instance();
    for (const auto& info : machine->_SlotsMachineOutFrameInfo)
        if (info.SlotsMachineOutFrame)
            info.SlotsMachineOutFrame->SlotModule_InitializeOutFrameFromSymbol(machine->SlotModule_GetWindowSymbols());
}
