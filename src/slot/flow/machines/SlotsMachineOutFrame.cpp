/*
 * Drives a second set of reels that shows chosen symbols standing out of the slot window, in step
 * with the machine's own reels. Awake collects the reels, their animators and the spin speed;
 * Start can build the table of ranks that show outside. Window contents are filtered through that
 * table both when the frame is initialized and when a reel stops. Reel speed is held in the
 * animators' "Boost" value, with InitialReelSpeed as the baseline that StartSpin sets and the
 * speed-up calls compare with. Some methods look a reel up by its order index and others by its
 * place in Reels, so callers must keep the two apart.
 */
#include "slot/flow/machines/SlotsMachineOutFrame.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Sprite.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/spin/SpinPlayer.h"

// ---- life cycle ----

void SlotsMachineOutFrame::Awake() {
    // Reels assigned beforehand are kept; otherwise the children are taken, inactive ones
    // included.
    if (Reels.empty()) {
        for (auto* reel : GetComponentsInChildren<SlotModule_Reel>(true)) Reels.emplace_back(reel);
    }
    // slot i: the controller of the reel whose order index is i (a reel may not have woken yet)
    _ReelAnimators.assign(Reels.size(), {});
    for (const auto& reel : Reels) {
        // An order index outside the table has no slot and would write past its end; ReelAnimator
        // falls back to the reel itself for it.
        if (!reel || reel->_OrderIndex < 0 || static_cast<size_t>(reel->_OrderIndex) >= Reels.size()) continue;
        // The reel's own animator field may still be empty at this point, so the component is
        // looked up directly.
        platform::Animator* animator =
            reel->_Animator ? reel->_Animator.get() : reel->GetComponent<platform::Animator>();
        _ReelAnimators[static_cast<size_t>(reel->_OrderIndex)] = animator;
    }
    if (!_spinPlayer) _spinPlayer = platform::Object::FindObjectOfType<SpinPlayer>(true);
    if (_spinPlayer) _SpinSpeed = _spinPlayer->SpinSpeed();
    for (const auto& reel : Reels) {
        if (!reel) continue;
        if (isOufFrameTurnSymbol) {
            reel->_OnFirstSpinStart.AddListener(this, &SlotsMachineOutFrame::OutReelFirstSpinStart);
            reel->_OnLoopStart.AddListener(this, &SlotsMachineOutFrame::OutReelLoopStart);
            reel->_OnLoopStop.AddListener(this, &SlotsMachineOutFrame::OutReelLoopStop);
        } else {
            // Clears these three events completely, including listeners that other objects have
            // added.
            reel->_OnFirstSpinStart.RemoveAllListeners();
            reel->_OnLoopStart.RemoveAllListeners();
            reel->_OnLoopStop.RemoveAllListeners();
        }
    }
}

// The table is built first, so listeners of _BeforeStart already find it filled.
void SlotsMachineOutFrame::Start() {
    if (_isAllRankOutFrame) BuildAllRankTable();
    _BeforeStart.Invoke();
}

void SlotsMachineOutFrame::BuildAllRankTable() {
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    const SlotModule::SlotModule_SymbolRankParameter* attachRanks =
        RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->_AttachSymbolRankParameter.get() : nullptr;
    // Both sides must be positive for the fixed size to apply; otherwise each symbol takes the
    // size of its sprite, and one without a sprite keeps the row's default size but is still
    // listed.
    const bool fixedSize = _OutFrameSymbolSize.x > 0 && _OutFrameSymbolSize.y > 0;
    std::vector<::SlotsMachineOutFrameInformation> rows;
    for (const auto& identity : machine->SlotModule_SymbolIdentities()) {
        // attachment symbols never stand out of the frame
        if (attachRanks && attachRanks->HasRank(identity.Rank())) continue;
        ::SlotsMachineOutFrameInformation row;
        row._gameOutFrameRank = identity.Rank();
        if (fixedSize) {
            row._OutSymbolSize = _OutFrameSymbolSize;
        } else if (const auto& sprite = identity.Sprite()) {
            row._OutSymbolSize = sprite->size();
        }
        row._OutAttachePos = _OutFrameAttachPosBasic;
        rows.push_back(row);
    }
    // The frame takes a copy and the machine then gets the moved rows; in the opposite order the
    // frame would copy an emptied vector.
    SlotsMachineOutFrameInformation = rows;
    machine->_gameOutFrameRankInfo = std::move(rows);
    // both reel sets draw their window again, sized by the new table
    const auto& own = machine->SlotModule_Reels;
    // The two sets are paired by position, and surplus reels on either side are left alone.
    for (size_t i = 0; i < Reels.size() && i < own.size(); ++i) {
        if (!Reels[i] || !own[i]) continue;
        // Taken once from the machine's reel and given to both, so the frame's reel ends up with
        // the machine's front symbols.
        const auto front = own[i]->FrontSymbols();
        Reels[i]->FrontSymbols(front);
        own[i]->FrontSymbols(front);
    }
}

// The table from Awake comes first; an empty or missing slot falls back to the reel's current
// animator. The result can be null, which the callers here test for.
platform::Animator* SlotsMachineOutFrame::ReelAnimator(int32_t orderIndex) const {
    if (orderIndex >= 0 && static_cast<size_t>(orderIndex) < _ReelAnimators.size() &&
        _ReelAnimators[static_cast<size_t>(orderIndex)])
        return _ReelAnimators[static_cast<size_t>(orderIndex)].get();
    auto* reel = ReelOfOrder(orderIndex);
    return reel ? reel->_Animator.get() : nullptr;
}

bool SlotsMachineOutFrame::ShowsRank(SlotModule::SlotModule_SymbolRank rank) const {
    return std::any_of(SlotsMachineOutFrameInformation.begin(), SlotsMachineOutFrameInformation.end(),
                       [&](const auto& info) { return info._gameOutFrameRank == rank; });
}

void SlotsMachineOutFrame::SlotModule_InitializeOutFrame(
    const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) {
    if (!SlotsMachine::IsExist()) return;
    auto* machine = SlotsMachine::Instance();
    // The cells are laid out reel by reel, followed by one optional top cell per reel. With 3
    // reels of 3 symbols and a window of 9, reel 1 reads cells 3 to 5 and its top symbol from cell
    // 10.
    const std::optional<size_t> cells = machine->SlotModule_WindowCellCount();
    const size_t perReel = machine->SlotModule_ReelSymbolCount();
    const std::optional<int32_t> cellsPerReel = AnswerValue::Fit<int32_t>(perReel);
    // a machine whose window is beyond its counts leaves the frame as it is
    if (!cells || !cellsPerReel) return;
    const size_t window = *cells;
    for (size_t i = 0; i < Reels.size(); ++i) {
        // A reel whose cells are not completely covered is skipped as a whole and keeps what it
        // shows; it is not filled in part.
        if (!Reels[i] || (i + 1) * perReel > window || (i + 1) * perReel > ranks.size()) continue;
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> reelCells;
        for (size_t k = 0; k < perReel; ++k) {
            // Only the rank is blanked for a symbol that stays inside; its attachment is passed on
            // unchanged.
            auto pair = ranks[i * perReel + k];
            // only the out-of-frame ranks show outside the frame
            if (!ShowsRank(pair.Rank)) pair.Rank = SlotModule::SlotModule_SymbolRank{};
            reelCells.push_back(pair);
        }
        // the window-top row is optional: an empty cell without it
        auto top = window + i < ranks.size() ? ranks[window + i] : SlotModule::SlotModule_SymbolAndAttachementRank{};
        if (!ShowsRank(top.Rank)) top.Rank = SlotModule::SlotModule_SymbolRank{};
        // a one-row reel's spare views keep nothing of the last window
        if (perReel <= 1) CloseReelOutFrame(static_cast<int32_t>(i));
        // Must follow the clearing above, which blanks the reel's views and would wipe the new
        // cells if it ran afterwards.
        Reels[i]->Initialize(reelCells, *cellsPerReel, top);
    }
}

// Order indexes need not match positions in Reels, hence the search. With duplicates the first
// reel is found.
SlotModule_Reel* SlotsMachineOutFrame::ReelOfOrder(int32_t orderIndex) const {
    for (const auto& reel : Reels) {
        if (reel && reel->_OrderIndex == orderIndex) return reel.get();
    }
    return nullptr;
}

void SlotsMachineOutFrame::StartSpin(int32_t orderIndex) {
    // Recorded at each start, because the speed-up methods recognise a reel not yet sped up by its
    // "Boost" being equal to this value.
    InitialReelSpeed = _SpinSpeed;
    if (auto* animator = ReelAnimator(orderIndex)) animator->SetFloat("Boost", _SpinSpeed);
    if (auto* reel = ReelOfOrder(orderIndex)) reel->StartSpin();
}

// Multiplies at most once per spin for a speed other than 1: from a baseline of 1, a speed of 2
// sets 2, and a second call finds 2 instead of 1 and does nothing. The exact comparison relies on
// "Boost" holding the very value StartSpin wrote.
void SlotsMachineOutFrame::ReelListenUp(int32_t reelIndex, float speed) {
    auto* animator = ReelAnimator(reelIndex);
    if (!animator) return;
    const float boost = animator->GetFloat("Boost");
    if (boost == InitialReelSpeed) animator->SetFloat("Boost", boost * speed);
}

void SlotsMachineOutFrame::ResetReelSpeed(int32_t index, float speed) {
    auto* animator = ReelAnimator(index);
    if (animator && animator->GetFloat("Boost") != speed) animator->SetFloat("Boost", speed);
}

void SlotsMachineOutFrame::StopOutFrameReel(int32_t orderIndex) {
    StopStep(orderIndex, true);
}

void SlotsMachineOutFrame::StopOutFrameReelWithoutAnimation(int32_t orderIndex) {
    StopStep(orderIndex, false);
}

// Loads the final symbols from the current response and then stops the reel, so the reel has its
// result before the stop begins.
void SlotsMachineOutFrame::StopStep(int32_t orderIndex, bool animated) {
    SlotModule_Reel* reel = nullptr;
    size_t position = 0;
    // The place in Reels is kept beside the reel, since the response's cells are addressed by
    // place and not by order index.
    for (size_t i = 0; i < Reels.size() && !reel; ++i) {
        if (Reels[i] && Reels[i]->_OrderIndex == orderIndex) {
            reel = Reels[i].get();
            position = i;
        }
    }
    if (!reel) return;
    if (GameProxy::IsExist()) {
        // Without a RandEngineProxy the game counts as the main game; any other slot type reads
        // the free game's response.
        const bool main = !RandEngineProxy::IsExist() ||
                          RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
        const auto& record =
            main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
        // Outside a running spin there is no entry, and the reel keeps the final symbols it was
        // given before.
        const auto* entry = record && record->IsInSloting ? record->GetCurSCRIPT_DATA_ST() : nullptr;
        if (entry && entry->symbol) {
            // A negative count is raised to 0 first, as the cast would turn it into a huge loop
            // bound.
            const size_t per = static_cast<size_t>(std::max(0, reel->ReelSymbolCount()));
            const auto& window = record->WindowSymbolAndAttachementRanks;
            std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> finals;
            for (size_t k = 0; k < per; ++k) {
                // the cells are reel-major, by the reel's place in the frame; one past the ends shows nothing
                const size_t cell = position * per + k;
                const auto rank = cell < entry->symbol->size() ? ReelTool::TransFormToSymbolRank((*entry->symbol)[cell])
                                                               : SlotModule::SlotModule_SymbolRank{};
                const auto attach =
                    cell < window.size() ? window[cell].AttachementRank : SlotModule::SlotModule_SymbolRank{};
                SlotModule::SlotModule_SymbolAndAttachementRank pair;
                // With this flag the cell carries its attachment and an empty rank, even for a
                // rank that is listed. Without it a listed rank brings its attachment along, and
                // any other cell stays empty.
                if (_isShowAllAttach) {
                    pair.AttachementRank = attach;
                } else if (ShowsRank(rank)) {
                    pair = {rank, attach};
                }
                finals.push_back(pair);
            }
            reel->FinalSymbols(finals);
        }
    }
    // Checked after the symbols are set: a reel with another stop type still receives its final
    // symbols, but is not stopped here.
    if (reel->StopType() != ReelStopType::NormalStop) return;
    if (animated)
        reel->StopSpin();
    else
        reel->StopSpinWithoutAnimation();
}

// ---- its reels' events ----

void SlotsMachineOutFrame::OutReelFirstSpinStart(int32_t index) {
    // OutReelLoopStop switches this off again under the same flag, so changing the flag in
    // mid-spin would leave the pair uneven.
    if (!_runSetDesognationOutFrame) return;
    if (auto* reel = ReelOfOrder(index)) reel->SetDesognationOutFrame(true);
}

void SlotsMachineOutFrame::OutReelLoopStart(int32_t index) {
    if (auto* reel = ReelOfOrder(index)) reel->SymbolRolling(true);
}

void SlotsMachineOutFrame::OutReelLoopStop(int32_t index) {
    auto* reel = ReelOfOrder(index);
    if (!reel) return;
    reel->SymbolRolling(false);
    if (_runSetDesognationOutFrame) reel->SetDesognationOutFrame(false);
}

void SlotsMachineOutFrame::BlackWindowOutSymbols(bool black) {
    for (auto* s : GetWindowSymbols()) s->Black(black);
}

// Symbols come reel after reel in the order of Reels, which is not necessarily the order of the
// order indexes.
std::vector<SlotModule_Symbol*> SlotsMachineOutFrame::GetWindowSymbols() const {
    std::vector<SlotModule_Symbol*> out;
    for (const auto& reel : Reels) {
        if (!reel) continue;
        for (auto* s : reel->GetWindowSymbols()) out.push_back(s);
    }
    return out;
}

// Turns symbol views into rank pairs and hands them on, so the same rank filter applies as for a
// plain list of ranks.
void SlotsMachineOutFrame::SlotModule_InitializeOutFrameFromSymbol(
    const std::vector<SlotModule_Symbol*>& windowSymbols) {
    if (!SlotsMachine::IsExist()) return;
    auto* machine = SlotsMachine::Instance();
    const std::optional<size_t> cells = machine->SlotModule_ReelCellCount();
    if (!cells) return;
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> ranks;
    for (size_t i = 0; i < *cells && i < windowSymbols.size(); ++i) {
        auto* s = windowSymbols[i];
        SlotModule::SlotModule_SymbolAndAttachementRank pair;
        // A null symbol still yields an empty pair; leaving it out would shift the later cells to
        // the wrong rows and reels.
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
    // The list holds one entry per reel by position. Ranks are passed without the out-of-frame
    // filter and their attachments are dropped.
    if (!_isInitialTopBot || ranks.empty()) return;
    for (size_t i = 0; i < Reels.size() && i < ranks.size(); ++i)
        if (Reels[i]) Reels[i]->TopSymbol({ranks[i].Rank, {}});
}

void SlotsMachineOutFrame::SlotModule_InitializeOutFrameBotSymbol(
    const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) {
    // Works like the top row and under the same flag, but fills the symbol below the window.
    if (!_isInitialTopBot || ranks.empty()) return;
    for (size_t i = 0; i < Reels.size() && i < ranks.size(); ++i)
        if (Reels[i]) Reels[i]->RemainderBottonSymbol({ranks[i].Rank, {}});
}

// Follows the same once-per-spin rule as ReelListenUp, but reads the reel's own animator field, so
// a reel that has none there is passed over.
void SlotsMachineOutFrame::AllReelListenUp(float speed) {
    for (const auto& reel : Reels) {
        if (!reel || !reel->_Animator) continue;
        const float boost = reel->_Animator->GetFloat("Boost");
        if (boost == InitialReelSpeed) reel->_Animator->SetFloat("Boost", boost * speed);
    }
}

// Besides restoring the baseline speed this drops the _OnSpinStop listeners of the reels, whoever
// added them; code that needs them must register again.
void SlotsMachineOutFrame::ResetReelSpeed() {
    for (const auto& reel : Reels) {
        if (!reel) continue;
        if (reel->_Animator) reel->_Animator->SetFloat("Boost", InitialReelSpeed);
        reel->_OnSpinStop.RemoveAllListeners();
    }
}

// ---- closing ----

void SlotsMachineOutFrame::CloseOutFrame(int32_t orderIndex) {
    // The views stay in place and are emptied: symbol and attachment get the default rank.
    auto* reel = ReelOfOrder(orderIndex);
    if (!reel) return;
    for (const auto& view : reel->_Symbols) {
        if (!view) continue;
        view->Rank(SlotModule::SlotModule_SymbolRank{});
        if (auto* attach = view->Attachement()) attach->Rank(SlotModule::SlotModule_SymbolRank{});
    }
}

// Passes positions as order indexes, so a reel is reached only if its order index lies between 0
// and the number of reels less one.
void SlotsMachineOutFrame::CloseAllOutFrame() {
    for (size_t i = 0; i < Reels.size(); ++i) CloseOutFrame(static_cast<int32_t>(i));
}

// Translates a place in Reels into the order index that CloseOutFrame expects.
void SlotsMachineOutFrame::CloseReelOutFrame(int32_t position) {
    if (position < 0 || static_cast<size_t>(position) >= Reels.size() || !Reels[static_cast<size_t>(position)]) return;
    CloseOutFrame(Reels[static_cast<size_t>(position)]->_OrderIndex);
}

void SlotsMachineOutFrame::CloseFrontOutFrame(int32_t orderIndex) {
    auto* reel = ReelOfOrder(orderIndex);
    // When all ranks stand out of the frame, nothing is cleared here.
    if (!reel || _isAllRankOutFrame || !SlotsMachine::IsExist()) return;
    const size_t rows = SlotsMachine::Instance()->SlotModule_WindowRowCount();
    // A list of default cells, one per window row, empties the front symbols; the symbol above the
    // window is held apart and needs its own call.
    reel->FrontSymbols(std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>(rows));
    reel->WindoiwTopSymbol(SlotModule::SlotModule_SymbolAndAttachementRank{});
}

// Empties the symbols meant for the stop and leaves those now in front untouched.
void SlotsMachineOutFrame::CloseFinalOutFrame(int32_t orderIndex) {
    auto* reel = ReelOfOrder(orderIndex);
    if (!reel || _isAllRankOutFrame || !SlotsMachine::IsExist()) return;
    const size_t rows = SlotsMachine::Instance()->SlotModule_WindowRowCount();
    reel->FinalSymbols(std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>(rows));
}

// ---- masks ----

float SlotsMachineOutFrame::SpeedScaledDelay(float duration, int32_t position) const {
    // The result is 0 for no delay, which the callers take as "act at once".
    if (duration <= 0) return 0;
    float boost = 0;
    if (position >= 0 && static_cast<size_t>(position) < Reels.size()) {
        const auto& reel = Reels[static_cast<size_t>(position)];
        if (reel && reel->_Animator) boost = reel->_Animator->GetFloat("Boost");
    }
    // An unknown or non-positive speed cannot scale anything and would risk a division by zero, so
    // the plain duration is used.
    if (!(boost > 0) || !(_SpinSpeed > 0)) return duration;
    // A reel at twice the spin speed needs half the time: 0.6 seconds become 0.3.
    return duration / (boost / _SpinSpeed);
}

// The index addresses OutFrameReelMask; one outside the list, or an empty entry, is ignored, so a
// frame may have fewer masks than reels.
void SlotsMachineOutFrame::SwitchMask(int32_t position, bool on) {
    if (position < 0 || static_cast<size_t>(position) >= OutFrameReelMask.size()) return;
    if (const auto& mask = OutFrameReelMask[static_cast<size_t>(position)]) mask->setEnabled(on);
}

platform::Routine SlotsMachineOutFrame::MaskAfter(int32_t position, bool on, float delay) {
    co_await platform::WaitForSeconds{delay};
    SwitchMask(position, on);
}

// This delay is used as set, while closing scales its delay by the reel's speed. The order index
// serves directly as the place in the mask list.
void SlotsMachineOutFrame::OpenRectMask(int32_t orderIndex) {
    if (OpenRectMaskDuration > 0)
        StartCoroutine(MaskAfter(orderIndex, true, OpenRectMaskDuration));
    else
        SwitchMask(orderIndex, true);
}

// The speed is read once at the call; a later change of "Boost" does not alter a wait already
// begun. With no delay the mask is switched within the call, without a coroutine.
void SlotsMachineOutFrame::CloseRectMask(int32_t orderIndex) {
    const float delay = SpeedScaledDelay(CloseRectMaskDuration, orderIndex);
    if (delay > 0)
        StartCoroutine(MaskAfter(orderIndex, false, delay));
    else
        SwitchMask(orderIndex, false);
}

// Takes the index as a position, both for the speed and for the reels that are reset.
void SlotsMachineOutFrame::ResetOutFrameRank(int32_t orderIndex) {
    const float delay = SpeedScaledDelay(ResetOutFrameRankDuration, orderIndex);
    if (delay > 0)
        StartCoroutine(ResetRankAfter(orderIndex, delay));
    else
        ResetRankNow(orderIndex);
}

// Resets the machine's reel and the frame's reel at the same position. The two are tested
// separately, so one is still reset when the other is missing.
void SlotsMachineOutFrame::ResetRankNow(int32_t position) {
    if (position < 0) return;
    const auto at = static_cast<size_t>(position);
    if (SlotsMachine::IsExist()) {
        const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
        if (at < reels.size() && reels[at]) reels[at]->_ResetOutFrame();
    }
    if (at < Reels.size() && Reels[at]) Reels[at]->_ResetOutFrame();
}

platform::Routine SlotsMachineOutFrame::ResetRankAfter(int32_t position, float delay) {
    co_await platform::WaitForSeconds{delay};
    // Machine and reels are looked up after the wait, so the reset applies to those present then.
    ResetRankNow(position);
}

// Works once per request: the flag is cleared after the masks listed in reelPos are opened, and
// further spins do nothing until it is set again.
void SlotsMachineOutFrame::StartSpinCheckOpenMask() {
    if (!_spinOpenMask) return;
    for (int32_t position : reelPos) SwitchMask(position, true);
    _spinOpenMask = false;
}
