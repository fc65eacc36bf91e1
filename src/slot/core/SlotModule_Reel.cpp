/*
 * Rolls one reel's symbol views along a rank strip and puts the result in place when the reel
 * stops. ReelState drives it from the animator: each finished loop of ReelKeepSpin calls
 * TurnSymbol, which takes the next strip step from RandEngineProxy and shifts the ranks by one.
 * Leaving that state runs _InternalOnLoopStop, and leaving a stop state runs _InteranlOnSpinStop,
 * which copies the final ranks into the window. SetStripValues must have set a valid index, mode
 * and position before a spin, since both the walk and the stop test read them.
 */
#include "slot/core/SlotModule_Reel.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/PachiSlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace {
// Rank value 0, written to a view that is to show no symbol.
constexpr SlotModule::SlotModule_SymbolRank kReelBlank{};

// A pachi-slot machine with a choice state.
bool ReelOnChoiceMachine() {
    return SlotsMachine::IsExist() && dynamic_cast<PachiSlotsMachine*>(SlotsMachine::Instance()) &&
           PachiSlotsMachine::HasChooseState;
}
}  // namespace

// ---- life cycle ----

void SlotModule_Reel::Awake() {
    // References that are already set are kept; the lookups only fill what is missing.
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
    if (!_SlotsMachineOutFrame) _SlotsMachineOutFrame = GetComponentInParent<SlotsMachineOutFrame>(true);
    if (_Symbols.empty()) {
        // the views are the reel's direct children that carry a symbol, in hierarchy order
        for (auto* s : GetComponentsInChildren<SlotModule_Symbol>(true)) {
            // Symbols nested deeper belong to something inside a view and would shift the view
            // indexes if they were taken in.
            if (s->transform()->parent() == transform()) _Symbols.emplace_back(s);
        }
    }
}

// ---- views ----

SlotModule_Symbol* SlotModule_Reel::View(int32_t i) const {
    // The other accessors rely on this null for a place outside the reel.
    if (i < 0 || i >= ViewCount()) return nullptr;
    return _Symbols[static_cast<size_t>(i)].get();
}

void SlotModule_Reel::_ResetOutFrame() {
    if (SlotModule_Symbol* below = ButtonSlotModuleSymbol()) below->SetOutFrame(below->Rank());
}

void SlotModule_Reel::SetDesognationOutFrame(bool OutFrame) {
    if (_Symbols.empty() || !SlotsMachine::IsExist() || !SlotsMachine::Instance()->HasOutFrames()) return;
    for (SlotModule_Symbol* view : {TopSlotModuleSymbol(), WindowTopSlotModuleSymbol(), ButtonSlotModuleSymbol()}) {
        if (view) view->IsSymbolCanOutFrame = OutFrame;
    }
    // Clearing the flag alone leaves the view as it was drawn, so the top view gets its own rank
    // again, after the flag has changed.
    if (SlotModule_Symbol* top = TopSlotModuleSymbol(); top && !OutFrame) top->SetOutFrame(top->Rank());
}

// Places outside the reel are left out, so the list holds no null but can be shorter than count:
// Views(3, 3) on five views gives views 3 and 4.
std::vector<SlotModule_Symbol*> SlotModule_Reel::Views(int32_t first, int32_t count) const {
    std::vector<SlotModule_Symbol*> out;
    for (int32_t k = 0; k < count; ++k) {
        if (auto* v = View(first + k)) out.push_back(v);
    }
    return out;
}

bool SlotModule_Reel::SameGameHides(SlotModule::SlotModule_SymbolRank rank) const {
    if (!SlotsMachine::IsExist()) return false;
    auto* machine = SlotsMachine::Instance();
    return machine->IsSameGame() && machine->SameGameParameter() && machine->SameGameParameter()->Hides(rank);
}

// Needs both the special-reel flag and a table; otherwise the rank passes unchanged.
SlotModule::SlotModule_SymbolRank SlotModule_Reel::Translate(SlotModule::SlotModule_SymbolRank rank) const {
    const auto& table = _SpecialReelInfo._SlotModule_SingleReelParameter;
    if (!_IsSpecialReel || !table) return rank;
    return table->GetTranslateRank(_SpecialReelInfo._InputSymbolRank, rank);
}

// Only the rank is translated, never the attachment. A rank copied from view to view passes
// through here again, so the table is also applied to its own results.
void SlotModule_Reel::WriteTranslated(SlotModule_Symbol* view, const Pair& pair) const {
    if (view) view->SymbolAndAttachementRank({Translate(pair.Rank), pair.AttachementRank});
}

SlotModule_Reel::Pair SlotModule_Reel::TopSymbol() const {
    auto* v = View(0);
    return v ? v->SymbolAndAttachementRank() : Pair{};
}
void SlotModule_Reel::TopSymbol(const Pair& pair) {
    WriteTranslated(View(0), pair);
}

SlotModule_Reel::Pair SlotModule_Reel::WindoiwTopSymbol() const {
    auto* v = WindowTopSlotModuleSymbol();
    return v ? v->SymbolAndAttachementRank() : Pair{};
}
void SlotModule_Reel::WindoiwTopSymbol(const Pair& pair) {
    auto* v = WindowTopSlotModuleSymbol();
    if (!v) return;
    // In the same game this view takes only the attachment and its rank is blank, whether or not
    // the parameter hides that rank; FrontSymbols, by contrast, blanks only hidden ranks.
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()->IsSameGame()) {
        v->SymbolAndAttachementRank({kReelBlank, pair.AttachementRank});
    } else {
        WriteTranslated(v, pair);
    }
}

SlotModule_Reel::Pair SlotModule_Reel::BottonSymbol() const {
    auto* v = ButtonSlotModuleSymbol();
    return v ? v->SymbolAndAttachementRank() : Pair{};
}
void SlotModule_Reel::BottonSymbol(const Pair& pair) {
    WriteTranslated(ButtonSlotModuleSymbol(), pair);
}

namespace {
std::vector<SlotModule_Reel::Pair> ReelPairsOf(const std::vector<SlotModule_Symbol*>& views) {
    std::vector<SlotModule_Reel::Pair> out;
    out.reserve(views.size());
    // Expects a list without nulls, as Views builds it.
    for (auto* v : views) out.push_back(v->SymbolAndAttachementRank());
    return out;
}
}  // namespace

std::vector<SlotModule_Reel::Pair> SlotModule_Reel::FrontSymbols() const {
    return ReelPairsOf(FrontSymbol());
}
void SlotModule_Reel::FrontSymbols(const std::vector<Pair>& pairs) {
    auto views = FrontSymbol();
    const bool sameGame = SlotsMachine::IsExist() && SlotsMachine::Instance()->IsSameGame() &&
                          SlotsMachine::Instance()->SameGameParameter();
    // Stops at the shorter list, so views without a pair keep what they show. In the same game the
    // ranks are written untranslated, and a hidden one turns blank but keeps its attachment.
    for (size_t i = 0; i < views.size() && i < pairs.size(); ++i) {
        if (!sameGame) {
            WriteTranslated(views[i], pairs[i]);
        } else if (SameGameHides(pairs[i].Rank)) {
            views[i]->SymbolAndAttachementRank({kReelBlank, pairs[i].AttachementRank});
        } else {
            views[i]->SymbolAndAttachementRank(pairs[i]);
        }
    }
}

std::vector<SlotModule_Reel::Pair> SlotModule_Reel::BackSymbols() const {
    return ReelPairsOf(BackSymbol());
}
void SlotModule_Reel::BackSymbols(const std::vector<Pair>& pairs) {
    auto views = BackSymbol();
    for (size_t i = 0; i < views.size() && i < pairs.size(); ++i) WriteTranslated(views[i], pairs[i]);
}

// The view at which the final ranks begin. Normally it is 1; on a choice machine, state 1 takes it
// from PachinFinalSymbolsType and state 2 starts at view 3, so three symbols then lie in views 3
// to 5.
int32_t SlotModule_Reel::FinalStart() const {
    if (!ReelOnChoiceMachine()) return 1;
    switch (PachiSlotsMachine::choiceState) {
        case 1:
            return PachinFinalSymbolsType;
        case 2:
            return 3;
        default:
            return 1;
    }
}

std::vector<SlotModule_Reel::Pair> SlotModule_Reel::FinalSymbols() const {
    return ReelPairsOf(Views(FinalStart(), _ReelSymbolCount));
}
void SlotModule_Reel::FinalSymbols(const std::vector<Pair>& pairs) {
    auto views = Views(FinalStart(), _ReelSymbolCount);
    for (size_t i = 0; i < views.size() && i < pairs.size(); ++i) WriteTranslated(views[i], pairs[i]);
}

std::vector<SlotModule_Symbol*> SlotModule_Reel::GetWindowSymbols() const {
    // A cell reel with a single view has no spare rows, so that view is its window.
    if (ViewCount() == 1) return {View(0)};
    return FrontSymbol();
}

// ---- strip values ----

const SlotModule::SlotModule_ReelRankInfos* SlotModule_Reel::StripTable() const {
    // A single-reel table goes before the engine's strips whatever _IsSpecialReel says; only
    // Translate asks for the flag as well.
    if (const auto& single = _SpecialReelInfo._SlotModule_SingleReelParameter)
        return &single->SlotModuleReelRankInfos();
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->CurrentStrips() : nullptr;
}

// Takes all five values or none, so a refused call leaves the last valid strip in use. On a strip
// of 40, range 0 means all 40: start 39 passes and 40 fails. With range 20, stop 20 fails while
// start 25 passes, because the start is measured against the strip and not the range.
bool SlotModule_Reel::SetStripValues(int32_t index, int32_t mode, int32_t startPos, int32_t stopPos, int32_t maxRange) {
    const auto* table = StripTable();
    const auto* strip = table ? SlotModule::FindStrip(*table, index, mode) : nullptr;
    const int32_t length = strip ? static_cast<int32_t>(strip->size()) : 0;
    // the walk wraps at the range, so a stop position beyond it would never come round
    const int32_t range = maxRange >= 1 ? maxRange : length;
    const bool fits =
        strip && length > 0 && range <= length && startPos >= 0 && startPos < length && stopPos >= 0 && stopPos < range;
    if (!fits) {
        Debug::LogError("SlotModule_Reel " + std::to_string(_OrderIndex) + ": strip values (index " +
                        std::to_string(index) + ", mode " + std::to_string(mode) + ", start " +
                        std::to_string(startPos) + ", stop " + std::to_string(stopPos) + ", range " +
                        std::to_string(maxRange) + ") lie outside the strip table; refused");
        return false;
    }
    _ReelIndex = index;
    _ReelMode = mode;
    _ReelStartPos = startPos;
    _ReelStopPos = stopPos;
    // Stored as given, so 0 stays 0 and is not replaced by the length worked out above.
    _ReelMaxRange = maxRange;
    return true;
}

// ---- operations ----

void SlotModule_Reel::Initialize(const std::vector<Pair>& ranks, int32_t GetReelSymbolCount, const Pair& topRanks) {
    if (_Symbols.empty()) return;
    _ReelSymbolCount = GetReelSymbolCount;
    FrontSymbols(ranks);
    if (!ranks.empty()) BottonSymbol(ranks[0]);
    WindoiwTopSymbol(topRanks);
    // Has to follow the writes above, because it blanks what they put into views outside the
    // window.
    ClearOutFrameSpares();
    SymbolAttachSetFinalIndex();
}

// A reel of an out-of-frame set stands unclipped once stopped or put in place (its mask opens): its views
// outside the window, the spare rows above and below it, lie beyond the machine's frame, so the ranks
// written or rolled into them would stand over the screen's other parts (the controls, past the screen's
// edge). Only the window's cells stand out of the frame; the spares show nothing until the next spin rolls
// into them, unless the set takes the rows above and below the window from the result.
void SlotModule_Reel::ClearOutFrameSpares() {
    if (!_SlotsMachineOutFrame || _SlotsMachineOutFrame->isInitialTopBot()) return;
    const std::vector<SlotModule_Symbol*> window = FrontSymbol();
    // The blank goes straight to the view instead of through WriteTranslated, so no table can turn
    // it into a visible rank.
    for (const auto& view : _Symbols)
        if (view && std::find(window.begin(), window.end(), view.get()) == window.end())
            view->SymbolAndAttachementRank(Pair{});
}

void SlotModule_Reel::SymbolAttachSetFinalIndex() {
    auto views = FinalSymbol();
    const int32_t rows =
        SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount()) : 0;
    // the reel's first cell in the window; a place beyond 32 bits is none (-1, as an unset view)
    const std::optional<int32_t> first = AnswerValue::Product(rows, _OrderIndex);
    // With 3 rows, the reel of order index 2 numbers its views 6, 7 and 8 before
    // ReelTool::AntiTransportation converts them.
    for (size_t i = 0; i < views.size(); ++i) {
        const std::optional<int32_t> cell = first ? AnswerValue::Sum(static_cast<int32_t>(i), *first) : std::nullopt;
        if (auto* attach = views[i]->SymbolAttach())
            attach->FinalSymbolIndex(cell ? ReelTool::AntiTransportation(*cell) : -1);
    }
}

namespace {
// Null when there is no machine or attachments are not in use, so callers need just one test
// before they read the table's switches.
const SlotModule::SlotModule_SymbolAttachParameter* ReelAttachTableInUse() {
    if (!SlotsMachine::IsExist() || !SlotsMachine::Instance()->IsSymbolAttachUse()) return nullptr;
    return SlotsMachine::Instance()->SymbolAttachParameter();
}
int32_t ReelCellsPerReel() {
    return SlotsMachine::IsExist() ? static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount()) : 0;
}
}  // namespace

// Tells the attachments in the window which cell they stopped on, numbered the same way as in
// SymbolAttachSetFinalIndex.
void SlotModule_Reel::SymbolAttachReelStop() {
    auto views = FrontSymbol();
    for (size_t i = 0; i < views.size(); ++i) {
        if (auto* attach = views[i]->SymbolAttach())
            attach->OnReelStop(
                ReelTool::AntiTransportation(static_cast<int32_t>(i) + ReelCellsPerReel() * _OrderIndex));
    }
}

void SlotModule_Reel::StartSpin() {
    _IsSpin = true;
    // TurnSymbol compares this count with _AtleastRollCount, so it has to start from 0 in each
    // spin.
    reelRollCount = 0;
    _OnFirstSpinStart.Invoke(_OrderIndex);
    if (const auto* table = ReelAttachTableInUse(); table && table->IsStartSpinInit()) {
        // Covers all views, the spare ones outside the window too, since any of them can roll into
        // it.
        for (const auto& s : _Symbols) {
            if (s && s->SymbolAttach()) s->SymbolAttach()->_OnInit.Invoke();
        }
    }
    if (_Animator) {
        // A stop trigger left over from the last spin could otherwise end the new one early.
        _Animator->ResetTrigger("StopSpin");
        // Takes back the stop type that PachinStopSpin left in the animator.
        if (ReelOnChoiceMachine()) _Animator->SetInteger("Stop", -1);
        _Animator->SetTrigger("StartSpin");
    }
}

// Only asks for the stop: the final ranks are placed later, when ReelState leaves the stop state.
void SlotModule_Reel::StopSpin() {
    _StopSpinEvent.Invoke(_OrderIndex);
    if (_Animator) _Animator->SetTrigger("StopSpin");
}

void SlotModule_Reel::PachinStopSpin(int32_t type) {
    _StopSpinEvent.Invoke(_OrderIndex);
    if (_Animator) _Animator->SetInteger("Stop", type);
}

void SlotModule_Reel::StopSpinWithoutAnimation() {
    _OnLoopStop.Invoke(_OrderIndex);
    // Enters the stop state at 99% of its length, so hardly any animation is left before its exit
    // runs the usual stop work.
    if (_Animator) _Animator->Play("ReelStopSpin", 0, 0.99f);
}

// One turn of the reel: the ranks move on by one view and the rank at the current strip position
// enters at the first back view. The argument is not used; the reel's own position decides what
// comes.
void SlotModule_Reel::TurnSymbol(int32_t) {
    if (_Symbols.empty()) return;
    if (_SlotsMachineOutFrame && !_SlotsMachineOutFrame->isOufFrameTurnSymbol) return;
    // Noted before the position moves on. With stop position 12, the turn that starts at 12 still
    // rolls its rank in and then stops.
    const bool stopMark = _StopType == ReelStopType::CheckStopPos && _ReelStartPos == _ReelStopPos;
    // Raised before the step, so listeners receive the position that is about to roll in.
    _OnTurnSymbol.Invoke(_ReelIndex, _ReelMode, _ReelStartPos, _ReelMaxRange);
    if (const auto* table = ReelAttachTableInUse(); table && table->IsTurnSymbol()) {
        if (auto* top = WindowTopSlotModuleSymbol(); top && top->SymbolAttach())
            top->SymbolAttach()->SetReelMode(_ReelIndex, _ReelMode, _ReelStartPos, _ReelMaxRange);
    }

    const auto& single = _SpecialReelInfo._SlotModule_SingleReelParameter;
    std::optional<SlotModule::SlotModule_ReelData> step;
    if (RandEngineProxy::IsExist()) {
        step = RandEngineProxy::Instance()->CallGetNextRoll(_ReelIndex, _ReelMode, _ReelStartPos, _ReelMaxRange,
                                                            single ? &single->SlotModuleReelRankInfos() : nullptr);
    }
    if (!step && RandEngineProxy::IsExist()) {
        // The strip table in use changed under the spinning reel (the game's type went from the main to
        // the free strips, or back) and the position lies past the new strip's end: the walk goes on
        // from the same position on the new strip.
        const auto* table = StripTable();
        const auto* strip = table ? SlotModule::FindStrip(*table, _ReelIndex, _ReelMode) : nullptr;
        if (strip && !strip->empty() && _ReelStartPos >= static_cast<int32_t>(strip->size())) {
            // Position 30 on a strip of 20 goes on at 10. A position inside the new strip is not
            // retried, so a failure there leads to the stop below.
            _ReelStartPos %= static_cast<int32_t>(strip->size());
            step = RandEngineProxy::Instance()->CallGetNextRoll(_ReelIndex, _ReelMode, _ReelStartPos, _ReelMaxRange,
                                                                single ? &single->SlotModuleReelRankInfos() : nullptr);
        }
    }
    if (!step) {
        // a strip position the table does not hold: stop instead of spinning for good
        Debug::LogError("SlotModule_Reel " + std::to_string(_OrderIndex) + ": strip position " +
                        std::to_string(_ReelStartPos) + " lies outside the strip table; the reel stops");
        StopSpin();
        // Leaves before any view is written, so the symbols stay as the last good turn left them.
        return;
    }

    // The front views take the back ranks before work reads the back views again; if the two
    // groups share views, work must hold the ranks already shifted. Only its first entry then gets
    // a new rank.
    FrontSymbols(BackSymbols());
    std::vector<Pair> work = BackSymbols();
    if (!work.empty()) {
        SlotModule::SlotModule_SymbolRank entering = step->ReelRank;
        // outside the frame only the set's own ranks show
        if (_SlotsMachineOutFrame && !_SlotsMachineOutFrame->ShowsRank(entering)) entering = kReelBlank;
        // Hiding is judged by the strip's own rank, before BackSymbols translates it.
        work[0].Rank = SameGameHides(entering) ? kReelBlank : entering;
        // A step exists only if the proxy does, so the instance is not tested again.
        auto* engine = RandEngineProxy::Instance();
        // Without an extra table in use, the first entry keeps the attachment it already had.
        if (engine->IsUseReelExtra() && engine->_SlotModule_ReelExtraParameter) {
            auto extra = engine->_SlotModule_ReelExtraParameter->GetAttachementRank(_ReelIndex, _ReelMode,
                                                                                    _ReelStartPos, _ReelMaxRange);
            // the value 1 marks no attachment
            SlotModule::SlotModule_SymbolRank attach = extra.value_or(kReelBlank);
            work[0].AttachementRank = static_cast<int32_t>(attach) == 1 ? kReelBlank : attach;
        }
    }
    BackSymbols(work);
    // Moved on only here, because the attachment lookup above needs the position that was just
    // rolled in.
    _ReelStartPos = step->ReelStartPos;
    ++reelRollCount;
    // If the stop position comes round before enough turns are made, the reel goes on until it
    // meets that position again.
    if (stopMark && reelRollCount >= _AtleastRollCount) StopSpin();
}

// On a choice machine in state 1 or 2, works out the final ranks by rolling further steps at once,
// without turning the views. In any other case it only raises the event.
void SlotModule_Reel::_InternalOnLoopStop() {
    _OnLoopStop.Invoke(_OrderIndex);
    if (!ReelOnChoiceMachine() || (PachiSlotsMachine::choiceState != 1 && PachiSlotsMachine::choiceState != 2)) return;
    // Type 1 gives 3 further steps, type 2 gives 2 and type 3 gives 1; any other type gives none,
    // and the back ranks become the final ones unchanged.
    const int32_t rolls = PachinFinalSymbolsType >= 1 && PachinFinalSymbolsType <= 3 ? 4 - PachinFinalSymbolsType : 0;
    std::vector<Pair> work = BackSymbols();
    const std::vector<Pair> before = work;
    auto ranksText = [](const std::vector<Pair>& pairs) {
        platform::Json list = platform::Json::array();
        for (const auto& p : pairs) list.push_back(platform::ToJson(p));
        return list.dump();
    };
    const auto& single = _SpecialReelInfo._SlotModule_SingleReelParameter;
    for (int32_t k = 0; k < rolls && !work.empty(); ++k) {
        std::optional<SlotModule::SlotModule_ReelData> step;
        if (RandEngineProxy::IsExist())
            step = RandEngineProxy::Instance()->CallGetNextRoll(_ReelIndex, _ReelMode, _ReelStartPos, _ReelMaxRange,
                                                                single ? &single->SlotModuleReelRankInfos() : nullptr);
        if (!step) {
            Debug::LogError("SlotModule_Reel " + std::to_string(_OrderIndex) +
                            ": the re-roll's strip position lies outside the strip table");
            // The final views are not written in this case and keep their earlier ranks.
            return;
        }
        // the re-roll's trace: an informational line, not an error (nothing failed)
        Debug::Log("[SlotModuleREEL] backRank : " + ranksText(before) +
                   ", NextRoll : " + std::to_string(static_cast<int32_t>(step->ReelRank)));
        // The new rank goes in front and the last one drops out, so the length stays the same: A,
        // B, C with steps X and then Y becomes Y, X, A.
        work.insert(work.begin(), Pair{step->ReelRank, kReelBlank});
        work.pop_back();
        _ReelStartPos = step->ReelStartPos;
    }
    FinalSymbols(work);
    Debug::Log("[SlotModuleREEL] finalRank : " + ranksText(FinalSymbols()));
}

// Settles the views after the stop animation. The order matters, because each line reads views
// that a later one overwrites.
void SlotModule_Reel::_InteranlOnSpinStop() {
    FrontSymbols(FinalSymbols());
    // Reads the window-top view before the next line replaces it; a remainder rank that is not
    // blank takes precedence.
    BottonSymbol(_RemainderBottonSymbol.Rank != kReelBlank ? _RemainderBottonSymbol : WindoiwTopSymbol());
    WindoiwTopSymbol(TopSymbol());
    // Comes before the events, so that listeners find the spare views already cleared.
    ClearOutFrameSpares();
    _OnSpinStop.Invoke();
    _OnFeatureEvent.Invoke(_OrderIndex);
}

void SlotModule_Reel::SymbolRolling(bool isRolling) {
    for (const auto& s : _Symbols) {
        if (!s) continue;
        s->Roll(isRolling);
        // The attachment object rolls along with its symbol; a symbol without one is rolled alone.
        if (auto* a = s->Attachement()) a->Roll(isRolling);
    }
}

void SlotModule_Reel::SetReelTransparent(bool enable) {
    for (const auto& s : _Symbols) {
        if (s) s->Transparent(enable);
    }
}

std::vector<SlotModule::SlotModule_SymbolRank> SlotModule_Reel::GetSymbolRibbon(int32_t scope) const {
    if (!RandEngineProxy::IsExist()) return {};
    auto ribbon =
        RandEngineProxy::Instance()->GetNowAndNextRollScope(_ReelIndex, _ReelMode, _ReelStartPos, _ReelMaxRange, scope);
    // An empty list stands both for no engine and for a scope that the engine could not read.
    return ribbon ? *ribbon : std::vector<SlotModule::SlotModule_SymbolRank>{};
}

// ---- ReelState ----

void ReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    // Looked up on first use and then kept, so each ReelState serves the one reel on its
    // animator's object.
    if (!_SlotModule_Reel && animator) _SlotModule_Reel = animator->GetComponent<SlotModule_Reel>();
    if (!_SlotModule_Reel) return;
    if (stateInfo.IsName("ReelBasic_StartSpin")) {
        _SlotModule_Reel->_InternalOnSpinStart();
    } else if (stateInfo.IsName("ReelKeepSpin")) {
        // The loop count starts again with each entry into the state, and a count left from the
        // last spin would hold back the first turns.
        _Turn = 0;
        _SlotModule_Reel->IsKeep(true);
        _SlotModule_Reel->_InternalOnLoopStart();
    }
}

void ReelState::OnStateUpdate(platform::Animator*, const platform::AnimatorStateInfo& stateInfo, int) {
    if (!_SlotModule_Reel || !stateInfo.IsName("ReelKeepSpin")) return;
    const float loops = std::floor(stateInfo.normalizedTime);
    // Turns once per newly finished loop: going from 0.9 to 1.2 turns the reel, from 1.2 to 1.8
    // does not. A long frame from 1.2 to 3.1 makes one turn, not two. The negated test also
    // rejects a time that is not a number, and the upper limit keeps the cast within 32 bits.
    if (!(loops > static_cast<float>(_Turn)) || loops > 2.0e9f) return;
    _Turn = static_cast<int32_t>(loops);
    _SlotModule_Reel->TurnSymbol(_Turn + 1);
}

void ReelState::OnStateExit(platform::Animator*, const platform::AnimatorStateInfo& stateInfo, int) {
    if (!_SlotModule_Reel) return;
    if (stateInfo.IsName("ReelKeepSpin")) {
        // The loop-stop work comes first, so it still runs with the keep flag set.
        _SlotModule_Reel->_InternalOnLoopStop();
        _SlotModule_Reel->IsKeep(false);
    } else if (stateInfo.IsName("ReelStopSpin") || stateInfo.IsName("ReelStopSpin2") ||
               stateInfo.IsName("ReelStopSpin3")) {
        // The spin flag is cleared before the stop events are raised on the next line.
        _SlotModule_Reel->IsSpin(false);
        _SlotModule_Reel->_InteranlOnSpinStop();
    }
}

void RegisterReelStateBehaviour() {
    // The behaviour is registered under this text, so renaming the class does not change the name
    // it is known by.
    platform::StateMachineBehaviourRegistry::Register<ReelState>("ReelState");
}
