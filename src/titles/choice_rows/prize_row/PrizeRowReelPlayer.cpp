/*
 * Turns the nested number lists of a prize row into records for the row's cells. Each draw follows
 * one path: a source (the current result, a stored record or a last-roll record) sets `_list`, a
 * bet is turned into an index, SelectRow picks the row for game and index, CellData turns its
 * entries into records, and the cells receive them. Result draws use the bet of the result; the
 * other draws use the player's present bet. `sp` and `_list` outlive a draw, so that a bet change
 * can draw again without a new result. Awake must run before any draw, as it collects the cells
 * and fixes the game index.
 */
#include "titles/choice_rows/prize_row/PrizeRowReelPlayer.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {

namespace {
constexpr const char* kPrizeRowKey = "special_prize_row";

// The member `key` of an object; null when absent or when `object` is no object.
const platform::Json* PrizeRowMember(const platform::Json& object, const char* key) {
    // The result points into `object`, so it is valid only while that object lives unchanged. A
    // member that holds JSON null still gives a non-null pointer, which is why callers test
    // is_null() as well.
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
}  // namespace

void PrizeRowReelPlayer::Awake() {
    _Animator = sceneObject()->GetComponent<platform::Animator>();
    // each cell sits in a holder directly below the row; the last in scene order is cell 0
    _Symbols.clear();
    // Cells nested deeper or shallower than one holder are left out, so they neither take a row
    // entry nor shift the numbering.
    for (PrizeRowSpecialSymbol* cell : sceneObject()->GetComponentsInChildren<PrizeRowSpecialSymbol>()) {
        platform::SceneObject* holder = cell->sceneObject()->parent();
        if (holder && holder->parent() == sceneObject()) _Symbols.emplace_back(cell);
    }
    // With six cells, the sixth in scene order becomes _Symbols[0] and the first becomes
    // _Symbols[5], the one SetFinalRowData fills.
    std::reverse(_Symbols.begin(), _Symbols.end());
    // Without a RandEngineProxy the type is None, which also gives 1, so the engine has to exist
    // before this runs in a main game.
    gameIndex = SceneSlotType() != SlotType::MainGame ? 1 : 0;
}

SlotType PrizeRowReelPlayer::SceneSlotType() const {
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::None;
}

// ---- bets ----

void PrizeRowReelPlayer::InitialData() {
    // The list is built once; after it holds bets, a different bet table is not read.
    if (!_PayTableParameter || !_AllBet.empty()) return;
    _AllBet = prize_row::AllBets(_PayTableParameter->Bets());
}

std::optional<int32_t> PrizeRowReelPlayer::BetIndex(double bet) {
    // Filling the list here lets a draw work even when nobody called InitialData() before.
    InitialData();
    return prize_row::ExactBetIndex(_AllBet, bet);
}

std::optional<double> PrizeRowReelPlayer::PlayerBet() const {
    if (!PayTable::IsExist() || !PlayerProxy::IsExist()) return std::nullopt;
    const auto& bets = PayTable::Instance()->SlotModule_Bets();
    const int32_t room = PlayerProxy::Instance()->BetLevel();
    const int32_t sub = PlayerProxy::Instance()->ChildBetLevel();
    // Both levels are checked before they index anything. With sub-bets 10, 20, 30 in room 0, room
    // 0 and sub 1 give 20, while sub 3 gives no bet.
    if (room < 0 || static_cast<size_t>(room) >= bets.size()) return std::nullopt;
    const auto& subBets = bets[static_cast<size_t>(room)].SubBet;
    if (sub < 0 || static_cast<size_t>(sub) >= subBets.size()) return std::nullopt;
    return subBets[static_cast<size_t>(sub)];
}

// ---- the current result ----

std::shared_ptr<SlotModule_SlotsResponse> PrizeRowReelPlayer::CurrentResponse() const {
    if (!GameProxy::IsExist()) return nullptr;
    // Every type but MainGame reads the free-game result, the same split that sets gameIndex, so
    // result and row belong to the same game.
    return SceneSlotType() != SlotType::MainGame ? GameProxy::Instance()->SlotModule_FreeGameResponse()
                                                 : GameProxy::Instance()->SlotModule_Response();
}

// ---- drawing ----

void PrizeRowReelPlayer::Initialized() {
    // A stored record that is no object, such as null after a result without a row, ends here
    // without a log entry.
    platform::Json stored = StoredSp();
    if (stored.is_object()) Initialized(stored);
}

void PrizeRowReelPlayer::DrawForPlayersBet() {
    const std::optional<double> bet = PlayerBet();
    if (!bet) {
        Debug::LogError(std::string(TitleName()) + ": no current bet for the prize row");
        return;
    }
    // The index comes from the virtual BetIndex, so a title's own rule applies to these draws too.
    const std::optional<int32_t> index = BetIndex(*bet);
    if (!index) {
        Debug::LogError(std::string(TitleName()) + ": the bet " + std::to_string(*bet) + " has no prize row");
        return;
    }
    SetSpecialRowDate(_list, *index);
}

void PrizeRowReelPlayer::Initialized(const platform::Json& BackDic) {
    // A record without a row leaves `_list` alone, so a row taken earlier is drawn again; only
    // when there has been none does the next line stop the draw.
    if (const platform::Json* row = PrizeRowMember(BackDic, kPrizeRowKey); row && !row->is_null()) _list = *row;
    if (_list.is_null()) return;
    DrawForPlayersBet();
}

void PrizeRowReelPlayer::ServerInitializd(const platform::Json& Rpcresult) {
    const platform::Json* reel = PrizeRowMember(Rpcresult, "reel");
    // A record may lack any of these levels, and each gap ends the call silently. The array must
    // be known to be non-empty before its element 0 is read.
    if (!reel || reel->is_null()) return;
    const platform::Json* script = PrizeRowMember(*reel, "script");
    if (!script || !script->is_array() || script->empty()) return;
    const platform::Json* first = PrizeRowMember((*script)[0], "sp");
    if (!first || first->is_null()) return;
    Initialized(*first);
}

std::optional<int32_t> PrizeRowReelPlayer::TakeResultRow(const char* what) {
    auto response = CurrentResponse();
    const SCRIPT_DATA_ST* entry = response ? response->GetCurSCRIPT_DATA_ST() : nullptr;
    if (!entry) {
        Debug::LogError(std::string(TitleName()) + ": no result to draw " + what + " from");
        return std::nullopt;
    }
    // Starts from an empty object so that keys of the previous result do not linger in `sp`.
    sp = platform::Json::object();
    for (const auto& [key, value] : entry->sp) sp[key] = value;
    const platform::Json* row = PrizeRowMember(sp, kPrizeRowKey);
    // Set before the bet is looked up: if the bet has no index, the row is still kept for a later
    // bet change.
    _list = row ? *row : platform::Json();
    if (_list.is_null()) {
        Debug::LogError(std::string(TitleName()) + ": the result carries no special_prize_row");
        return std::nullopt;
    }
    // The result's own bet counts here, as the player may have picked another since the spin.
    const std::optional<int32_t> index = BetIndex(response->Bet);
    if (!index)
        Debug::LogError(std::string(TitleName()) + ": the bet " + std::to_string(response->Bet) + " has no prize row");
    return index;
}

void PrizeRowReelPlayer::SetInitialized() {
    if (auto index = TakeResultRow("the prize row")) SetSpecialRowDate(_list, *index);
}

void PrizeRowReelPlayer::SetFinalSymbolInitialized() {
    // Reads the result afresh instead of relying on SetInitialized(), so the last cell can be
    // drawn at a time of its own.
    if (auto index = TakeResultRow("the prize row's last cell")) SetFinalRowData(_list, *index);
}

void PrizeRowReelPlayer::ChangeBetInitialized() {
    // Once a result has been taken, its `sp` wins over whatever a stored or last-roll record put
    // into `_list`. Before that `sp` is null and the record's row is used.
    if (!sp.is_null()) {
        const platform::Json* row = PrizeRowMember(sp, kPrizeRowKey);
        if (!row || row->is_null()) {
            _list = platform::Json();
            Debug::LogError(std::string(TitleName()) + ": the last result carries no special_prize_row");
            return;
        }
        _list = *row;
    }
    if (_list.is_null()) return;
    DrawForPlayersBet();
}

bool PrizeRowReelPlayer::SelectRow(const platform::Json& list, int32_t index) {
    auto rows = prize_row::ReadSpecialRow(list);
    if (!rows) {
        Debug::LogError(std::string(TitleName()) + ": special_prize_row is not a list of rows of numbers");
        return false;
    }
    // Replaced even when the index check below fails, whereas `_Row` changes only on success.
    _specialRow = std::move(*rows);
    const auto game = static_cast<size_t>(gameIndex);
    if (game >= _specialRow.size() || index < 0 || static_cast<size_t>(index) >= _specialRow[game].size()) {
        Debug::LogError(std::string(TitleName()) + ": special_prize_row has no row for game " +
                        std::to_string(gameIndex) + " and bet index " + std::to_string(index));
        return false;
    }
    // First index is the game, second the bet: for [[[0,0],[1,2]]], game 0 and bet index 1 give
    // [1,2].
    _Row = _specialRow[game][static_cast<size_t>(index)];
    return true;
}

std::optional<SpecialSymbolData> PrizeRowReelPlayer::CellData(int32_t cell) const {
    const SlotType type = SceneSlotType();
    const std::vector<int32_t>* datas = Datas(type);
    // A title without a table for this game type yields nothing, which the callers log like an
    // index outside the table.
    if (!datas) return std::nullopt;
    // BetCount splits the table: with BetCount 2 and a main-game table of 5, 6, 7, 8, 9, cell
    // index 2 is a bet of 7 and cell index 3 is 8 free games.
    return prize_row::CellOf(type, cell, BetCount, *datas, [this](int32_t d) { return FreeGameWildKind(d); });
}

bool PrizeRowReelPlayer::SetSpecialRowDate(const platform::Json& list, int32_t index) {
    if (!SelectRow(list, index)) return false;
    const SlotType type = SceneSlotType();
    if (type != SlotType::MainGame && type != SlotType::FreeGame) return false;
    // The last cell is not drawn here, so at least two are needed. This also keeps the subtraction
    // below from wrapping around when there are none.
    if (_Symbols.size() < 2) return false;
    const size_t cells = _Symbols.size() - 1;
    // Six cells need five entries here; any further ones are ignored.
    if (_Row.size() < cells) {
        Debug::LogError(std::string(TitleName()) + ": the prize row holds " + std::to_string(_Row.size()) +
                        " entries for " + std::to_string(cells) + " cells");
        return false;
    }
    // every entry is checked before any cell changes, so that a bad row leaves the row as it was
    std::vector<SpecialSymbolData> drawn;
    drawn.reserve(cells);
    for (size_t i = 0; i < cells; ++i) {
        auto data = CellData(_Row[i]);
        if (!data) {
            Debug::LogError(std::string(TitleName()) + ": the prize row's cell index " + std::to_string(_Row[i]) +
                            " is outside its table");
            return false;
        }
        drawn.push_back(std::move(*data));
    }
    for (size_t i = 0; i < cells; ++i) {
        // `_Data` holds a record only while it is handed over and is emptied after each cell, so
        // nothing of one cell shows up in the next.
        _Data = std::move(drawn[i]);
        if (_Symbols[i]) _Symbols[i]->Data(_Data);
        _Data = SpecialSymbolData{};
    }
    return true;
}

bool PrizeRowReelPlayer::SetFinalRowData(const platform::Json& list, int32_t index) {
    if (!SelectRow(list, index)) return false;
    const SlotType type = SceneSlotType();
    if (type != SlotType::MainGame && type != SlotType::FreeGame) return false;
    // Needed before size() - 1, which would wrap around at zero. With a single cell that
    // difference is 0, so the empty row has its own test to protect back().
    if (_Symbols.empty()) return false;
    // the same length as the other cells' draw asks, so that a short row draws no cell at all
    if (_Row.empty() || _Row.size() < _Symbols.size() - 1) {
        Debug::LogError(std::string(TitleName()) + ": the prize row holds " + std::to_string(_Row.size()) +
                        " entries for " + std::to_string(_Symbols.size()) + " cells");
        return false;
    }
    // Takes the row's last entry whatever its length, not the entry at the last cell's position:
    // for [0,1,2,3,4,3] that is cell index 3.
    auto data = CellData(_Row.back());
    if (!data) {
        Debug::LogError(std::string(TitleName()) + ": the prize row's cell index " + std::to_string(_Row.back()) +
                        " is outside its table");
        return false;
    }
    _Data = std::move(*data);
    if (_Symbols.back()) _Symbols.back()->Data(_Data);
    _Data = SpecialSymbolData{};
    return true;
}

// ---- the row's animation ----

void PrizeRowReelPlayer::StartSpin() {
    if (_Animator) _Animator->SetTrigger("StartSpin");
}

void PrizeRowReelPlayer::StopSpin() {
    if (_Animator) _Animator->SetTrigger("StopSpin");
}

void PrizeRowReelPlayer::ReelSpeed(float speed) {
    // Kept even without an Animator, so the getter returns the value that was set.
    _ReelSpeed = speed;
    if (_Animator) _Animator->SetFloat("Boost", speed);
}

// ---- cells ----

std::vector<PrizeRowSpecialSymbol*> PrizeRowReelPlayer::FinalSymbolCells() const {
    std::vector<PrizeRowSpecialSymbol*> out;
    // A negative ReelCount is raised to 0 before the cast; cast directly, -1 would become a huge
    // number and min would return every cell. Six cells with ReelCount 5 give cells 0 to 4.
    const size_t n = std::min(_Symbols.size(), static_cast<size_t>(std::max(ReelCount, 0)));
    for (size_t i = 0; i < n; ++i) out.push_back(_Symbols[i].get());
    return out;
}

std::vector<PrizeRowSpecialSymbol*> PrizeRowReelPlayer::FinalReverseSymbolCells() const {
    // Works on a copy, so the order of `_Symbols`, on which the draws depend, stays as it is.
    auto out = FinalSymbolCells();
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace SlotModule
