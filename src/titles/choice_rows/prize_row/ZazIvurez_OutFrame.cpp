/*
 * Shows chosen symbols of the window on a layer of its own, in step with the reels. The layer can
 * be made of plain columns (_OutFrameReel) or of spinning reels (_Reel), and there are matching
 * methods for both kinds. Symbols come from the current result entry, pass the _SymbolRank filter,
 * and are drawn or left blank; other methods darken, change or clear them. A reel's landing plays
 * its column's entry animation, and the state behaviours pass animator progress on to the reels.
 */
#include "titles/choice_rows/prize_row/ZazIvurez_OutFrame.h"

#include <optional>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"

namespace SlotModule {

namespace {

constexpr const char* kOutFrameIn = "BigReelInAnimation";
constexpr const char* kOutFrameOut = "BigReelOutAnimation";

// A default-constructed symbol, used wherever a cell has nothing to show.
const SlotModule_SymbolAndAttachementRank kOutFrameBlank{};

// The window cell of a column's row, numbered column by column; nothing when it does not fit (that row
// shows blank).
std::optional<size_t> ZazOutFrameCell(int32_t column, int32_t rows, int32_t row) {
    const std::optional<int32_t> start = AnswerValue::Product(column, rows);
    const std::optional<int32_t> cell = start ? AnswerValue::Sum(*start, row) : std::nullopt;
    return cell ? AnswerValue::Fit<size_t>(*cell) : std::nullopt;
}

}  // namespace

// ---- a column ----

void ZazIvurez_OutFrame_Reel::Awake() {
    _Symbols.clear();
    // Symbols nested deeper are left out, so that the position in _Symbols can serve as the row
    // number.
    for (SlotModule_Symbol* s : sceneObject()->GetComponentsInChildren<SlotModule_Symbol>(false))
        if (s->transform()->parent() == transform()) _Symbols.emplace_back(s);
}

// A row outside the column gives nullptr, so callers may loop over Rows() even when the column
// holds fewer symbols.
SlotModule_Symbol* ZazIvurez_OutFrame_Reel::SymbolAt(int32_t j) const {
    if (j < 0 || static_cast<size_t>(j) >= _Symbols.size()) return nullptr;
    return _Symbols[static_cast<size_t>(j)].get();
}

// ---- the layer ----

void ZazIvurez_OutFrame::Awake() {
    for (auto* c : sceneObject()->GetComponentsInChildren<ZazIvurez_OutFrame_Reel>(false))
        _OutFrameReel.emplace_back(c);
    for (auto* r : sceneObject()->GetComponentsInChildren<SlotModule_Reel>(false)) _Reel.emplace_back(r);
    for (auto* a : sceneObject()->GetComponentsInChildren<platform::Animator>(false)) _ani.emplace_back(a);
    for (auto* s : sceneObject()->GetComponentsInChildren<SlotModule_Symbol>(false)) _symbol.emplace_back(s);
}

int32_t ZazIvurez_OutFrame::Rows() const {
    // a count beyond an int32_t has no rows to show
    return SlotsMachine::IsExist()
               ? AnswerValue::Fit<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount()).value_or(0)
               : 3;
}

ZazIvurez_OutFrame_Reel* ZazIvurez_OutFrame::Column(int32_t k) const {
    if (k < 0 || static_cast<size_t>(k) >= _OutFrameReel.size()) return nullptr;
    return _OutFrameReel[static_cast<size_t>(k)].get();
}

SlotModule_Reel* ZazIvurez_OutFrame::OutReel(int32_t k) const {
    if (k < 0 || static_cast<size_t>(k) >= _Reel.size()) return nullptr;
    return _Reel[static_cast<size_t>(k)].get();
}

// The filter for the whole layer: a rank is drawn when _SymbolRank lists it, so an empty list
// shows nothing.
bool ZazIvurez_OutFrame::Shown(SlotModule_SymbolRank rank) const {
    for (auto r : _SymbolRank)
        if (r == rank) return true;
    return false;
}

// The number is turned into its decimal text, because ranks are looked up by key: 12 becomes "12".
SlotModule_SymbolRank ZazIvurez_OutFrame::RankOfId(int32_t id) {
    return SchemeSteps::RankOfKey(std::to_string(id));
}

ZazIvurez_OutFrame::Response ZazIvurez_OutFrame::Current() {
    if (!GameProxy::IsExist()) return nullptr;
    // Without an engine proxy the main game's response is used.
    const bool main = !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    return main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
}

// The pointer leads into the response, so the caller has to hold the response for as long as it
// reads the numbers.
const std::vector<int32_t>* ZazIvurez_OutFrame::EntrySymbols(const SlotModule_SlotsResponse* response) {
    const auto* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    return entry && entry->symbol ? &*entry->symbol : nullptr;
}

// Puts a whole window on the layer at once, without a spin. Cells whose rank is not listed keep
// what they showed before; they are not blanked. An empty window returns before the animators are
// touched.
void ZazIvurez_OutFrame::InitialOutFrame(const Ranks& window) {
    if (window.empty()) return;
    if (!_OutFrameReel.empty()) {
        // The cells are shared out evenly: 15 cells on 5 columns give 3 each. A remainder is not
        // used, so 16 cells also give 3.
        const size_t per = window.size() / _OutFrameReel.size();
        for (size_t k = 0; k < _OutFrameReel.size(); ++k)
            for (size_t j = 0; j < per; ++j) {
                const auto& cell = window[k * per + j];
                SlotModule_Symbol* s = _OutFrameReel[k] ? _OutFrameReel[k]->SymbolAt(static_cast<int32_t>(j)) : nullptr;
                if (s && Shown(cell.Rank)) s->Rank(cell.Rank);
            }
    }
    if (!_Reel.empty()) {
        const auto symbols = GetWindowSymbols();
        // Pairs symbols and cells by position, up to the shorter of the two lists.
        for (size_t m = 0; m < symbols.size() && m < window.size(); ++m)
            if (symbols[m] && Shown(window[m].Rank)) symbols[m]->Rank(window[m].Rank);
    }
    InitialStopSpin();
}

void ZazIvurez_OutFrame::InitialOutFrame(Response response) {
    if (response) InitialOutFrame(response->WindowSymbolAndAttachementRanks);
}

void ZazIvurez_OutFrame::InitialStopSpin() {
    // Normalized time 1 is the end of the clip, so the layer stands in its landed pose without a
    // visible movement.
    for (auto& a : _ani)
        if (a) a->Play(kOutFrameIn, 0, 1.0f);
    for (auto& r : _Reel)
        if (r) r->_ReelSymbolCount = Rows();
}

void ZazIvurez_OutFrame::StartSpin() {
    for (auto& a : _ani) {
        if (!a) continue;
        // Starts from the beginning of the clip, so a spin that follows quickly does not continue
        // a half-played one.
        a->Play(kOutFrameOut, 0, 0.0f);
        a->SetFloat("Boost", _ReelSpeed);
    }
}

// Fills one column for its landing. The rank is taken from the entry's symbol numbers and the
// attachment from the response's window, both at the same cell. A cell outside the numbers gets
// the default rank and then goes through the filter like the others.
void ZazIvurez_OutFrame::SlotModule_GetWindowOutSymbols(int32_t OrderIndex) {
    ZazIvurez_OutFrame_Reel* column = Column(OrderIndex);
    if (!column) return;
    Response current = Current();
    const auto* ids = EntrySymbols(current.get());
    // Read once, so the cell numbers and the loop use the same row count.
    const int32_t rows = Rows();
    for (int32_t j = 0; j < rows; ++j) {
        SlotModule_Symbol* s = column->SymbolAt(j);
        if (!s) continue;
        const std::optional<size_t> cell = ZazOutFrameCell(OrderIndex, rows, j);
        const SlotModule_SymbolRank rank =
            ids && cell && *cell < ids->size() ? RankOfId((*ids)[*cell]) : SlotModule_SymbolRank{};
        if (Shown(rank)) {
            const auto& window = current->WindowSymbolAndAttachementRanks;
            s->SymbolAndAttachementRank(
                {rank, cell && *cell < window.size() ? window[*cell].AttachementRank : SlotModule_SymbolRank{}});
        } else {
            s->SymbolAndAttachementRank(kOutFrameBlank);
        }
    }
}

// Writes WildAll to the column symbols where the window holds it and leaves the other cells as
// they are.
void ZazIvurez_OutFrame::ResetRank(Response response) {
    if (!response) return;
    const int32_t rows = Rows();
    const auto& window = response->WindowSymbolAndAttachementRanks;
    for (int32_t r = 0; r < static_cast<int32_t>(_OutFrameReel.size()); ++r)
        for (int32_t j = 0; j < rows; ++j) {
            const size_t cell = static_cast<size_t>(r * rows + j);
            SlotModule_Symbol* s = Column(r) ? Column(r)->SymbolAt(j) : nullptr;
            if (s && cell < window.size() && window[cell].Rank == SlotModule_SymbolRank::WildAll)
                s->Rank(SlotModule_SymbolRank::WildAll);
        }
}

// Swaps the symbols at the cells that the scheme marks with _Scheme. Both the response's window
// and the machine's visible symbols are changed, so code that reads this response later finds the
// new ranks. The _SymbolRank filter plays no part here, and cells beyond the shorter of scheme and
// ranks stay unchanged.
void ZazIvurez_OutFrame::ChangeSymbolRank(const std::vector<int32_t>& ranks, Response response) {
    if (!response) return;
    const auto* entry = response->GetCurSCRIPT_DATA_ST();
    if (!entry || !entry->scheme) return;
    const auto window = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                : std::vector<SlotModule_Symbol*>{};
    for (size_t c = 0; c < entry->scheme->size() && c < ranks.size(); ++c) {
        if (!SchemeSteps::CellHas(&*entry->scheme, c, _Scheme)) continue;
        const SlotModule_SymbolRank rank = RankOfId(ranks[c]);
        if (c < response->WindowSymbolAndAttachementRanks.size())
            response->WindowSymbolAndAttachementRanks[c].Rank = rank;
        if (c < window.size() && window[c]) window[c]->Rank(rank);
    }
}

// Applies new ranks to the window first, then to the layer's columns, and finally darkens the
// layer except for the changed cells. When no listed rank turns up, the brightness stays as it
// was.
void ZazIvurez_OutFrame::ChangeRank(const std::vector<int32_t>& ranks) {
    Response current = Current();
    ChangeSymbolRank(ranks, current);
    const int32_t rows = Rows();
    const auto* entry = current ? current->GetCurSCRIPT_DATA_ST() : nullptr;
    const std::vector<int32_t>* scheme = entry && entry->scheme ? &*entry->scheme : nullptr;
    std::vector<std::pair<int32_t, int32_t>> lit;
    bool any = false;
    for (int32_t r = 0; r < static_cast<int32_t>(_OutFrameReel.size()); ++r)
        for (int32_t i = 0; i < rows; ++i) {
            const size_t c = static_cast<size_t>(r * rows + i);
            if (c >= ranks.size()) continue;
            SlotModule_Symbol* s = Column(r) ? Column(r)->SymbolAt(i) : nullptr;
            const SlotModule_SymbolRank rank = RankOfId(ranks[c]);
            const bool shown = Shown(rank);
            // A rank outside the filter resets the symbol, so nothing from the former ranks stays
            // visible.
            if (s) s->Rank(shown ? rank : SlotModule_SymbolRank{});
            if (!shown) continue;
            any = true;
            // With 3 rows, cell 5 is column 1, row 2, stored as (1, 2) when the scheme marks it.
            if (SchemeSteps::CellHas(scheme, c, _Scheme)) lit.emplace_back(r, i);
        }
    if (!any) return;
    // The whole layer goes dark first and the noted cells are lit afterwards; in the other order
    // the darkening would cover them again.
    BlackOutFrame(true);
    for (auto [r, i] : lit) BlackRankOutFrame(r, i, false);
}

void ZazIvurez_OutFrame::BlackOutFrame(bool black) {
    const int32_t rows = Rows();
    for (int32_t k = 0; k < static_cast<int32_t>(_OutFrameReel.size()); ++k)
        for (int32_t j = 0; j < rows; ++j) BlackRankOutFrame(k, j, black);
}

// A column or row that does not exist is ignored, so callers need no range check.
void ZazIvurez_OutFrame::BlackRankOutFrame(int32_t ReelIndex, int32_t SymbolIndex, bool black) {
    if (ZazIvurez_OutFrame_Reel* column = Column(ReelIndex))
        if (SlotModule_Symbol* s = column->SymbolAt(SymbolIndex)) s->Black(black);
}

void ZazIvurez_OutFrame::SetOutFrameReelIsActive(int32_t OrderIndex) {
    ZazIvurez_OutFrame_Reel* column = Column(OrderIndex);
    if (!column) return;
    for (int32_t j = 0; j < Rows(); ++j)
        if (SlotModule_Symbol* s = column->SymbolAt(j)) s->sceneObject()->SetActive(true);
}

// The spinning-reel counterpart of StartSpin(): it starts one reel, and reels without an animator
// merely miss the speed setting.
void ZazIvurez_OutFrame::StartSpin(int32_t OrderIndex) {
    SlotModule_Reel* reel = OutReel(OrderIndex);
    if (!reel) return;
    reel->StartSpin();
    if (reel->_Animator) reel->_Animator->SetFloat("Boost", _ReelSpeed);
}

// Stops one layer reel on the current entry. Unlike the column version it gives the final symbols
// no attachment.
void ZazIvurez_OutFrame::GetWindowOutSymbols(int32_t OrderIndex) {
    SlotModule_Reel* reel = OutReel(OrderIndex);
    if (!reel) return;
    Response current = Current();
    const auto* ids = EntrySymbols(current.get());
    const int32_t rows = Rows();
    std::vector<SlotModule_SymbolAndAttachementRank> finals;
    for (int32_t j = 0; j < rows; ++j) {
        const std::optional<size_t> cell = ZazOutFrameCell(OrderIndex, rows, j);
        const SlotModule_SymbolRank rank =
            ids && cell && *cell < ids->size() ? RankOfId((*ids)[*cell]) : SlotModule_SymbolRank{};
        // A blank is added for a cell that is not shown, so the list always has one item per row
        // and the later symbols keep their places.
        finals.push_back({Shown(rank) ? rank : SlotModule_SymbolRank{}, {}});
    }
    reel->StopSpin();
    reel->FinalSymbols(finals);
}

void ZazIvurez_OutFrame::ChangeSymbolRank(int32_t OrderIndex) {
    // Copies the reel's final symbols to its front, which replaces what the front showed before.
    if (SlotModule_Reel* reel = OutReel(OrderIndex)) reel->FrontSymbols(reel->FinalSymbols());
}

void ZazIvurez_OutFrame::CloseOutFrame(int32_t OrderIndex) {
    if (SlotModule_Reel* reel = OutReel(OrderIndex))
        reel->FrontSymbols(
            std::vector<SlotModule_SymbolAndAttachementRank>(static_cast<size_t>(Rows()), kOutFrameBlank));
}

void ZazIvurez_OutFrame::CloseAllOutFrame() {
    for (int32_t k = 0; k < static_cast<int32_t>(_Reel.size()); ++k) CloseOutFrame(k);
}

// Acts on the spinning reels' symbols; BlackOutFrame does the same for the columns.
void ZazIvurez_OutFrame::BlackWindowOutSymbols(bool black) {
    for (SlotModule_Symbol* s : GetWindowSymbols())
        if (s) s->Black(black);
}

// Joins the reels' symbols in reel order. Null symbols stay in the list, so callers have to test
// each entry.
std::vector<SlotModule_Symbol*> ZazIvurez_OutFrame::GetWindowSymbols() const {
    std::vector<SlotModule_Symbol*> out;
    for (const auto& reel : _Reel)
        if (reel)
            for (SlotModule_Symbol* s : reel->GetWindowSymbols()) out.push_back(s);
    return out;
}

// ---- a reel's landing on its column ----

void ZazIvurez_OutFrameReel::Start() {
    // Takes the number from the reel on the same object, because Landing uses it to pick the
    // column.
    if (auto* reel = sceneObject()->GetComponent<SlotModule_Reel>()) _OrderIndex = reel->_OrderIndex;
}

void ZazIvurez_OutFrameReel::PlayOutFrameAnimation() {
    StartCoroutine(Landing());
}

platform::Routine ZazIvurez_OutFrameReel::Landing() {
    co_await platform::WaitForSeconds{0.016f};
    // Fires before the checks below, so listeners hear of the stop even when there is no layer or
    // no matching column.
    OnStopSpin.Invoke(_OrderIndex);
    if (!OutFrame) co_return;
    if (_OrderIndex < 0 || static_cast<size_t>(_OrderIndex) >= OutFrame->_OutFrameReel.size()) co_return;
    auto& column = OutFrame->_OutFrameReel[static_cast<size_t>(_OrderIndex)];
    auto* animator = column ? column->sceneObject()->GetComponent<platform::Animator>() : nullptr;
    if (!animator) co_return;
    // The start time is read after the wait, so a value set in the meantime is the one used. The
    // column joins the clip at that point rather than at its beginning.
    animator->Play(kOutFrameIn, 0, _StopAnimationNormalizedTime);
    animator->SetFloat("Boost", OutFrame->_ReelSpeed);
}

void ZazIvurez_ReelState::OnStateEnter(platform::Animator*, const platform::AnimatorStateInfo&, int) {
    times = 0;
}

void ZazIvurez_ReelState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    // times lets the first update of a state visit through and holds back the rest, so the reel
    // receives the progress once per visit. Entering and leaving the state both set it back to 0.
    if (times != 0 || !animator) return;
    times = 1;
    if (auto* reel = animator->sceneObject()->GetComponent<ZazIvurez_OutFrameReel>())
        reel->StopAnimationNormalizedTime(info.normalizedTime);
}

void ZazIvurez_ReelState::OnStateExit(platform::Animator*, const platform::AnimatorStateInfo&, int) {
    times = 0;
}

// Turns animator states into the reel's own callbacks. The state names must match those in the
// animator controller; a state with another name causes no call.
void ZazIvurez_OutReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    auto* reel = animator ? animator->sceneObject()->GetComponent<SlotModule_Reel>() : nullptr;
    if (!reel) return;
    if (info.IsName("ReelBasic_StartSpin")) reel->_InternalOnSpinStart();
    if (info.IsName("ReelKeepSpin")) reel->_InternalOnLoopStart();
}

void ZazIvurez_OutReelState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int) {
    auto* reel = animator ? animator->sceneObject()->GetComponent<SlotModule_Reel>() : nullptr;
    if (!reel) return;
    if (info.IsName("ReelKeepSpin")) reel->_InternalOnLoopStop();
    if (info.IsName("ReelStopSpin")) {
        // The spinning flag is cleared before the stop callback, so code run by that callback
        // already finds the reel at rest.
        reel->IsSpin(false);
        reel->_InteranlOnSpinStop();
    }
}

}  // namespace SlotModule
