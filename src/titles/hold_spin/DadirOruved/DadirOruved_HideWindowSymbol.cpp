/*
 * Hides window symbols by setting their scale to zero and shows them by setting it to one, on the
 * machine's reels and on the out-of-frame copies alike. Play and GiveWildPlay start timed
 * coroutines that note each reel in ReelIndexList, and ResetSymbol later reads that list to know
 * which reels to show again. For the gradual return, ScaleZeroSymbolNum first counts the hidden
 * symbols per reel, then TurnSymbolSetSymbolToScaleOne uses up one count per call. The shared
 * feature state decides between the single-reel and the block sequence, and names the cells of the
 * rank change.
 */
#include "titles/hold_spin/DadirOruved/DadirOruved_HideWindowSymbol.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/hold_spin/DadirOruved/DadirOruved_FeatureState.h"

namespace {

constexpr float kDadirOruvedHideAfterBlock = 2.0f;  // the pause after a block of wild reels is hidden

void DadirOruvedScale(SlotModule_Symbol* symbol, bool shown) {
    if (!symbol) return;
    const float s = shown ? 1.0f : 0.0f;
    symbol->transform()->setLocalScale({s, s, s});
}

std::vector<SlotModule_Symbol*> DadirOruvedAllSymbols(const SlotModule_Reel* reel) {
    std::vector<SlotModule_Symbol*> out;
    if (!reel) return out;
    for (const auto& s : reel->_Symbols)
        if (s) out.push_back(s.get());
    return out;
}

// Null when the singleton does not exist, so callers test the result before reading the feature
// state.
DadirOruved_SpecialPlayerData* DadirOruvedHideData() {
    return DadirOruved_SpecialPlayerData::IsExist() ? DadirOruved_SpecialPlayerData::Instance() : nullptr;
}

}  // namespace

bool DadirOruved_HideWindowSymbol::IsHidden(const SlotModule_Symbol* symbol) {
    if (!symbol) return false;
    const platform::Vector3 s = symbol->transform()->localScale();
    // Compares the squared length, so a scale vector shorter than about 0.00001 counts as hidden
    // and rounding does no harm.
    return s.x * s.x + s.y * s.y + s.z * s.z < 1e-10f;
}

void DadirOruved_HideWindowSymbol::Awake() {
    if (!SlotsMachine::IsExist()) return;
    // Adds to the frames already set in the scene. ReelsAt and Windows read this list, so a frame
    // missing from it is not hidden or shown with the rest.
    for (const auto& info : SlotsMachine::Instance()->_SlotsMachineOutFrameInfo)
        if (info.SlotsMachineOutFrame) OutFrameSlotMachineInfo.emplace_back(info.SlotsMachineOutFrame.get());
}

// The machine's own reel comes first when it exists, and HideSequence takes its row count from
// that first entry. An index outside a layer's reels skips that layer only.
std::vector<SlotModule_Reel*> DadirOruved_HideWindowSymbol::ReelsAt(int32_t index) const {
    std::vector<SlotModule_Reel*> out;
    if (index < 0 || !SlotsMachine::IsExist()) return out;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    if (static_cast<size_t>(index) < reels.size() && reels[static_cast<size_t>(index)])
        out.push_back(reels[static_cast<size_t>(index)].get());
    for (const auto& frame : OutFrameSlotMachineInfo)
        if (frame && static_cast<size_t>(index) < frame->Reels.size() && frame->Reels[static_cast<size_t>(index)])
            out.push_back(frame->Reels[static_cast<size_t>(index)].get());
    return out;
}

std::vector<std::vector<SlotModule_Symbol*>> DadirOruved_HideWindowSymbol::Windows() const {
    std::vector<std::vector<SlotModule_Symbol*>> out;
    if (SlotsMachine::IsExist()) out.push_back(SlotsMachine::Instance()->SlotModule_GetWindowSymbols());
    for (const auto& frame : OutFrameSlotMachineInfo)
        if (frame) out.push_back(frame->GetWindowSymbols());
    return out;
}

void DadirOruved_HideWindowSymbol::Play(int32_t ReelIndex) {
    auto* data = DadirOruvedHideData();
    // For a continuous block ReelIndex is not used: one call hides the reels of the whole block in
    // turn.
    if (data && data->PlayWildReelIsContinuous())
        StartCoroutine(AdjacentSequence());
    else
        StartCoroutine(HideSequence(ReelIndex, StartHideWindowTopSymbol, StartHideForntSymbol, HideSymbolSec));
}

void DadirOruved_HideWindowSymbol::GiveWildPlay(int32_t ReelIndex) {
    StartCoroutine(HideSequence(ReelIndex, GiveWildStartHideWindowTopSymbol, GiveWildStartHideForntSymbol,
                                GiveWildHideSymbolSec));
}

platform::Routine DadirOruved_HideWindowSymbol::HideSequence(int32_t reel, float t1, float t2, float t3) {
    // Noted before the first wait, so a ResetSymbol that comes while the sequence is still running
    // already covers this reel.
    ReelIndexList.push_back(reel);
    // Held as Ref and tested again after the waits, since a reel may go away while the coroutine
    // is suspended.
    std::vector<platform::Ref<SlotModule_Reel>> reels;
    for (SlotModule_Reel* r : ReelsAt(reel)) reels.emplace_back(r);
    co_await platform::WaitForSeconds{t1};
    for (const auto& r : reels)
        if (r) DadirOruvedScale(r->WindowTopSlotModuleSymbol(), false);
    co_await platform::WaitForSeconds{t2};
    const int32_t rows = reels.empty() || !reels.front() ? 0 : reels.front()->ReelSymbolCount();
    // Hides one row per step in all layers together. With the Play defaults 0.2, 0.3 and 0.1 and
    // three rows, the top symbol goes at 0.2 s, the rows at 0.5, 0.6 and 0.7 s, and the rest of
    // the reel at 0.8 s.
    for (int32_t k = 0; k < rows; ++k) {
        for (const auto& r : reels) {
            if (!r) continue;
            const auto window = r->GetWindowSymbols();
            if (static_cast<size_t>(k) < window.size()) DadirOruvedScale(window[static_cast<size_t>(k)], false);
        }
        co_await platform::WaitForSeconds{t3};
    }
    // Catches the symbols outside the window too. It is also the only hiding of cells when the row
    // count came out as zero.
    for (const auto& r : reels)
        for (SlotModule_Symbol* s : DadirOruvedAllSymbols(r.get())) DadirOruvedScale(s, false);
}

platform::Routine DadirOruved_HideWindowSymbol::AdjacentSequence() {
    auto* data = DadirOruvedHideData();
    std::vector<int32_t> reels;
    // Without a response or a scheme the list stays empty, and only the closing pause runs.
    if (data && data->CurrentResponse())
        reels = DadirOruved_SpecialPlayerData::FlaggedReels(DadirOruved_SpecialPlayerData::EntryScheme(*data->CurrentResponse()),
                                                           data->SchemeType_WildReel, data->Columns(), data->Rows());
    Debug::Log("ThreeReelEffectPlay Start");
    // Each reel is awaited to its end before the next begins, so the block disappears in ascending
    // reel order.
    for (int32_t r : reels)
        co_await HideSequence(r, ContinuousStartHideWindowTopSymbol, ContinuousStartHideForntSymbol,
                              ContinuousHideSymbolSec);
    co_await platform::WaitForSeconds{kDadirOruvedHideAfterBlock};
}

// The argument is ignored; the reels come from ReelIndexList.
void DadirOruved_HideWindowSymbol::ResetSymbol(int32_t) {
    auto* data = DadirOruvedHideData();
    if (data && data->PlayWildReelIsContinuous()) {
        // the window cells stay hidden under the big picture
        for (int32_t index : ReelIndexList)
            for (SlotModule_Reel* reel : ReelsAt(index)) {
                const auto window = reel->GetWindowSymbols();
                for (SlotModule_Symbol* s : DadirOruvedAllSymbols(reel))
                    if (std::find(window.begin(), window.end(), s) == window.end()) DadirOruvedScale(s, true);
            }
        // Leaves ReelIndexList filled, so a later call, made once the continuous flag is down, can
        // still bring back the window cells.
        return;
    }
    for (int32_t index : ReelIndexList)
        for (SlotModule_Reel* reel : ReelsAt(index))
            for (SlotModule_Symbol* s : DadirOruvedAllSymbols(reel)) DadirOruvedScale(s, true);
    ClearData();
}

void DadirOruved_HideWindowSymbol::ClearData() {
    ScaleZeroSymbolNums.clear();
    ReelIndexList.clear();
}

void DadirOruved_HideWindowSymbol::ScaleZeroSymbolNum() {
    if (!SlotsMachine::IsExist()) return;
    const auto count = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelCount());
    for (int32_t r = 0; r < count; ++r) {
        const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
        const SlotModule_Reel* reel = static_cast<size_t>(r) < reels.size() ? reels[static_cast<size_t>(r)].get() : nullptr;
        const auto all = DadirOruvedAllSymbols(reel);
        // Appends one count per reel, so entry r belongs to reel r only if the list was empty
        // before; ClearData empties it. A missing reel adds 0, which keeps the later indexes
        // aligned. Only the machine's own reel is counted, not the copies.
        ScaleZeroSymbolNums.push_back(static_cast<int32_t>(std::count_if(all.begin(), all.end(), IsHidden)));
    }
}

void DadirOruved_HideWindowSymbol::TurnSymbolSetSymbolToScaleOne(int32_t ReelIndex) {
    if (ScaleZeroSymbolNums.empty() || ReelIndex < 0 || static_cast<size_t>(ReelIndex) >= ScaleZeroSymbolNums.size() ||
        ScaleZeroSymbolNums[static_cast<size_t>(ReelIndex)] <= 0)
        return;
    for (SlotModule_Reel* reel : ReelsAt(ReelIndex)) {
        const auto all = DadirOruvedAllSymbols(reel);
        // Shows the first hidden symbol in each layer. With a count of 2, two calls show two
        // symbols per layer and a third returns at the check above.
        auto hidden = std::find_if(all.begin(), all.end(), IsHidden);
        if (hidden != all.end()) DadirOruvedScale(*hidden, true);
    }
    --ScaleZeroSymbolNums[static_cast<size_t>(ReelIndex)];
}

void DadirOruved_HideWindowSymbol::OnSpinStopSetSymbolScaleOne(int32_t ReelIndex) {
    // Acts only on a skipped spin, where the reel's remaining hidden symbols are shown at once
    // instead of one per turn.
    if (!_SpinPlayer || !_SpinPlayer->Skip() || ScaleZeroSymbolNums.empty() || ReelIndex < 0 ||
        static_cast<size_t>(ReelIndex) >= ScaleZeroSymbolNums.size() ||
        ScaleZeroSymbolNums[static_cast<size_t>(ReelIndex)] < 1)
        return;
    for (SlotModule_Reel* reel : ReelsAt(ReelIndex))
        for (SlotModule_Symbol* s : DadirOruvedAllSymbols(reel)) DadirOruvedScale(s, true);
}

void DadirOruved_HideWindowSymbol::ScaleWindowCell(int32_t cell, bool shown, bool image) {
    if (cell < 0) return;
    for (const auto& window : Windows()) {
        // Layers may have windows of different sizes; one too short for this cell is passed over.
        if (static_cast<size_t>(cell) >= window.size()) continue;
        SlotModule_Symbol* s = window[static_cast<size_t>(cell)];
        DadirOruvedScale(s, shown);
        // The rank image is only ever switched on here; hiding works through the scale alone.
        if (image && shown && s && s->RankImage()) s->RankImage()->setEnabled(true);
    }
}

void DadirOruved_HideWindowSymbol::SetSymbolScaleOne(int32_t SymbolIndex) {
    ScaleWindowCell(SymbolIndex, true);
}

void DadirOruved_HideWindowSymbol::SetSymbolScaleZero(int32_t SymbolIndex) {
    ScaleWindowCell(SymbolIndex, false);
}

void DadirOruved_HideWindowSymbol::SetSymboScale(int32_t SetScaleSize) {
    auto* data = DadirOruvedHideData();
    if ((SetScaleSize != 0 && SetScaleSize != 1) || !data || !data->CurrentResponse()) return;
    const auto scheme = DadirOruved_SpecialPlayerData::EntryScheme(*data->CurrentResponse());
    const int32_t mask = static_cast<int32_t>(data->SchemeType_RankChange);
    // The position in the scheme is used directly as the window cell. If only entries 1 and 3
    // carry the rank-change flag, cells 1 and 3 are scaled and the others keep their state.
    for (size_t i = 0; i < scheme.size(); ++i)
        if ((scheme[i] & mask) > 0) ScaleWindowCell(static_cast<int32_t>(i), SetScaleSize == 1);
}

void DadirOruved_HideWindowSymbol::SetWindowSymbolScale(int32_t SetScaleSize) {
    if (SetScaleSize != 0 && SetScaleSize != 1) return;
    for (const auto& window : Windows())
        for (SlotModule_Symbol* s : window) DadirOruvedScale(s, SetScaleSize == 1);
}

void DadirOruved_HideWindowSymbol::WinPlayerSetWindowSymbolScale(int32_t SetScaleSize) {
    if (SetScaleSize != 0 && SetScaleSize != 1) return;
    for (const auto& window : Windows())
        for (SlotModule_Symbol* s : window) {
            DadirOruvedScale(s, SetScaleSize == 1);
            // Unlike SetWindowSymbolScale, showing also enables each rank image, so a symbol whose
            // image was disabled becomes visible again.
            if (SetScaleSize == 1 && s && s->RankImage()) s->RankImage()->setEnabled(true);
        }
}
