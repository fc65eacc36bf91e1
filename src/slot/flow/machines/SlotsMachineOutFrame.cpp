#include "slot/flow/machines/SlotsMachineOutFrame.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/ui/Mask.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"

bool SlotsMachineOutFrame::ShowsRank(SlotModule::SlotModule_SymbolRank rank) const {
    return std::any_of(SlotsMachineOutFrameInformation.begin(), SlotsMachineOutFrameInformation.end(),
                       [&](const auto& info) { return info._gameOutFrameRank == rank; });
}

void SlotsMachineOutFrame::SlotModule_InitializeOutFrame(
    const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) {
    if (!SlotsMachine::IsExist()) return;
    auto* machine = SlotsMachine::Instance();
    const size_t window =
        static_cast<size_t>(machine->SlotModule_WindowRowCount()) * machine->SlotModule_WindowColumnCount();
    const size_t perReel = machine->SlotModule_ReelSymbolCount();
    for (size_t i = 0; i < Reels.size(); ++i) {
        if (!Reels[i] || (i + 1) * perReel > window || (i + 1) * perReel > ranks.size()) continue;
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> cells;
        for (size_t k = 0; k < perReel; ++k) {
            auto pair = ranks[i * perReel + k];
            // only the out-of-frame ranks show outside the frame
            if (!ShowsRank(pair.Rank)) pair.Rank = SlotModule::SlotModule_SymbolRank{};
            cells.push_back(pair);
        }
        // the window-top row is optional: an empty cell without it
        auto top = window + i < ranks.size() ? ranks[window + i] : SlotModule::SlotModule_SymbolAndAttachementRank{};
        if (!ShowsRank(top.Rank)) top.Rank = SlotModule::SlotModule_SymbolRank{};
        // a one-row reel's spare views keep nothing of the last window
        if (perReel <= 1) CloseReelOutFrame(static_cast<int32_t>(i));
        Reels[i]->Initialize(cells, static_cast<int32_t>(perReel), top);
    }
}

SlotModule_Reel* SlotsMachineOutFrame::ReelOfOrder(int32_t orderIndex) const {
    for (const auto& reel : Reels) {
        if (reel && reel->_OrderIndex == orderIndex) return reel.get();
    }
    return nullptr;
}

void SlotsMachineOutFrame::StartSpin(int32_t orderIndex) {
    auto* reel = ReelOfOrder(orderIndex);
    if (!reel) return;
    if (reel->_Animator) reel->_Animator->SetFloat("Boost", _SpinSpeed);
    InitialReelSpeed = _SpinSpeed;
    reel->StartSpin();
}

void SlotsMachineOutFrame::ReelListenUp(int32_t reelIndex, float speed) {
    auto* reel = ReelOfOrder(reelIndex);
    if (!reel || !reel->_Animator) return;
    const float boost = reel->_Animator->GetFloat("Boost");
    if (boost == InitialReelSpeed) reel->_Animator->SetFloat("Boost", boost * speed);
}

void SlotsMachineOutFrame::StopOutFrameReel(int32_t orderIndex) {
    auto* reel = ReelOfOrder(orderIndex);
    if (!reel) return;
    if (GameProxy::IsExist()) {
        const bool main = !RandEngineProxy::IsExist() ||
                          RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
        const auto& record =
            main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
        const auto* entry = record && record->IsInSloting ? record->GetCurSCRIPT_DATA_ST() : nullptr;
        if (entry && entry->symbol) {
            const int32_t per = reel->ReelSymbolCount();
            std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> finals;
            for (int32_t k = 0; k < per; ++k) {
                // the entry's cells are reel-major; a cell past its end shows nothing
                const size_t cell = static_cast<size_t>(orderIndex) * static_cast<size_t>(per) + static_cast<size_t>(k);
                SlotModule::SlotModule_SymbolAndAttachementRank pair;
                if (orderIndex >= 0 && cell < entry->symbol->size()) {
                    const auto rank = ReelTool::TransFormToSymbolRank((*entry->symbol)[cell]);
                    if (ShowsRank(rank)) pair.Rank = rank;
                }
                finals.push_back(pair);
            }
            reel->FinalSymbols(finals);
        }
    }
    if (reel->StopType() == ReelStopType::NormalStop) reel->StopSpin();
}

void SlotsMachineOutFrame::BlackWindowOutSymbols(bool black) {
    for (auto* s : GetWindowSymbols()) s->Black(black);
}

std::vector<SlotModule_Symbol*> SlotsMachineOutFrame::GetWindowSymbols() const {
    std::vector<SlotModule_Symbol*> out;
    for (const auto& reel : Reels) {
        if (!reel) continue;
        for (auto* s : reel->GetWindowSymbols()) out.push_back(s);
    }
    return out;
}

void SlotsMachineOutFrame::SlotModule_InitializeOutFrameFromSymbol(
    const std::vector<SlotModule_Symbol*>& windowSymbols) {
    if (!SlotsMachine::IsExist()) return;
    auto* machine = SlotsMachine::Instance();
    const size_t cells = static_cast<size_t>(machine->SlotModule_ReelSymbolCount()) * machine->SlotModule_ReelCount();
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> ranks;
    for (size_t i = 0; i < cells && i < windowSymbols.size(); ++i) {
        auto* s = windowSymbols[i];
        SlotModule::SlotModule_SymbolAndAttachementRank pair;
        if (s) {
            pair.Rank = s->Rank();
            if (s->Attachement()) pair.AttachementRank = s->Attachement()->Rank();
        }
        ranks.push_back(pair);
    }
    SlotModule_InitializeOutFrame(ranks);
}

void SlotsMachineOutFrame::SlotModule_InitializeOutFrameTopSymbol(
    const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) {
    if (!_isInitialTopBot || ranks.empty()) return;
    for (size_t i = 0; i < Reels.size() && i < ranks.size(); ++i)
        if (Reels[i]) Reels[i]->TopSymbol({ranks[i].Rank, {}});
}

void SlotsMachineOutFrame::SlotModule_InitializeOutFrameBotSymbol(
    const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) {
    if (!_isInitialTopBot || ranks.empty()) return;
    for (size_t i = 0; i < Reels.size() && i < ranks.size(); ++i)
        if (Reels[i]) Reels[i]->RemainderBottonSymbol({ranks[i].Rank, {}});
}

void SlotsMachineOutFrame::AllReelListenUp(float speed) {
    for (const auto& reel : Reels) {
        if (!reel || !reel->_Animator) continue;
        const float boost = reel->_Animator->GetFloat("Boost");
        if (boost == InitialReelSpeed) reel->_Animator->SetFloat("Boost", boost * speed);
    }
}

void SlotsMachineOutFrame::ResetReelSpeed() {
    for (const auto& reel : Reels) {
        if (!reel) continue;
        if (reel->_Animator) reel->_Animator->SetFloat("Boost", InitialReelSpeed);
        reel->_OnSpinStop.RemoveAllListeners();
    }
}

// ---- closing ----

void SlotsMachineOutFrame::CloseOutFrame(int32_t orderIndex) {
    auto* reel = ReelOfOrder(orderIndex);
    if (!reel) return;
    for (const auto& view : reel->_Symbols) {
        if (!view) continue;
        view->Rank(SlotModule::SlotModule_SymbolRank{});
        if (auto* attach = view->Attachement()) attach->Rank(SlotModule::SlotModule_SymbolRank{});
    }
}

void SlotsMachineOutFrame::CloseAllOutFrame() {
    for (size_t i = 0; i < Reels.size(); ++i) CloseOutFrame(static_cast<int32_t>(i));
}

void SlotsMachineOutFrame::CloseReelOutFrame(int32_t position) {
    if (position < 0 || static_cast<size_t>(position) >= Reels.size() || !Reels[static_cast<size_t>(position)]) return;
    CloseOutFrame(Reels[static_cast<size_t>(position)]->_OrderIndex);
}

void SlotsMachineOutFrame::CloseFrontOutFrame(int32_t orderIndex) {
    auto* reel = ReelOfOrder(orderIndex);
    if (!reel || _isAllRankOutFrame || !SlotsMachine::IsExist()) return;
    const size_t rows = SlotsMachine::Instance()->SlotModule_WindowRowCount();
    reel->FrontSymbols(std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>(rows));
    reel->WindoiwTopSymbol(SlotModule::SlotModule_SymbolAndAttachementRank{});
}

void SlotsMachineOutFrame::CloseFinalOutFrame(int32_t orderIndex) {
    auto* reel = ReelOfOrder(orderIndex);
    if (!reel || _isAllRankOutFrame || !SlotsMachine::IsExist()) return;
    const size_t rows = SlotsMachine::Instance()->SlotModule_WindowRowCount();
    reel->FinalSymbols(std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>(rows));
}

// ---- masks ----

float SlotsMachineOutFrame::SpeedScaledDelay(float duration, int32_t position) const {
    if (duration <= 0) return 0;
    float boost = 0;
    if (position >= 0 && static_cast<size_t>(position) < Reels.size()) {
        const auto& reel = Reels[static_cast<size_t>(position)];
        if (reel && reel->_Animator) boost = reel->_Animator->GetFloat("Boost");
    }
    if (!(boost > 0) || !(_SpinSpeed > 0)) return duration;
    return duration / (boost / _SpinSpeed);
}

void SlotsMachineOutFrame::SwitchMask(int32_t position, bool on) {
    if (position < 0 || static_cast<size_t>(position) >= OutFrameReelMask.size()) return;
    if (const auto& mask = OutFrameReelMask[static_cast<size_t>(position)]) mask->setEnabled(on);
}

platform::Routine SlotsMachineOutFrame::MaskAfter(int32_t position, bool on, float delay) {
    co_await platform::WaitForSeconds{delay};
    SwitchMask(position, on);
}

void SlotsMachineOutFrame::OpenRectMask(int32_t orderIndex) {
    if (OpenRectMaskDuration > 0)
        StartCoroutine(MaskAfter(orderIndex, true, OpenRectMaskDuration));
    else
        SwitchMask(orderIndex, true);
}

void SlotsMachineOutFrame::CloseRectMask(int32_t orderIndex) {
    const float delay = SpeedScaledDelay(CloseRectMaskDuration, orderIndex);
    if (delay > 0)
        StartCoroutine(MaskAfter(orderIndex, false, delay));
    else
        SwitchMask(orderIndex, false);
}

void SlotsMachineOutFrame::ResetOutFrameRank(int32_t orderIndex) {
    const float delay = SpeedScaledDelay(ResetOutFrameRankDuration, orderIndex);
    if (delay > 0)
        StartCoroutine(ResetRankAfter(orderIndex, delay));
    else
        ResetRankNow(orderIndex);
}

void SlotsMachineOutFrame::ResetRankNow(int32_t position) {
    if (position < 0) return;
    const auto at = static_cast<size_t>(position);
    if (SlotsMachine::IsExist()) {
        const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
        if (at < reels.size() && reels[at]) reels[at]->ResetOutFrame();
    }
    if (at < Reels.size() && Reels[at]) Reels[at]->ResetOutFrame();
}

platform::Routine SlotsMachineOutFrame::ResetRankAfter(int32_t position, float delay) {
    co_await platform::WaitForSeconds{delay};
    ResetRankNow(position);
}

void SlotsMachineOutFrame::StartSpinCheckOpenMask() {
    if (!_spinOpenMask) return;
    for (int32_t position : reelPos) SwitchMask(position, true);
    _spinOpenMask = false;
}
