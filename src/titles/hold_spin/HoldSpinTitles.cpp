/*
 * Turns hold-and-spin stage data into what the reels, jackpot displays and bonus flow need. The
 * free functions work on plain lists and bounds-check what they index; the component methods read
 * shared singletons (engine proxy, player, bet-level data, machines) and pass results on through
 * events. Singletons are tested for existence before use, and a missing one ends the step or
 * selects a fallback value. Two title families share the helpers here and differ mainly in which
 * machine or customize list they supply.
 */
#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "platform/ui/Button.h"
#include "titles/hold_spin/ZiriroDoror.h"

namespace SlotModule {

// ---- stage data ----

int32_t HoldSpinScoreLevelOf(const std::vector<ScoreList>& table, int32_t r) {
    // Order decides the result: the first entry whose top reaches r wins, so the tops must rise.
    // With tops 50, 80 and 100, a draw of 51 passes over the first entry and takes the second. A
    // draw above the last top, such as 101, gets level 0.
    for (const auto& e : table)
        if (e.RandRangeMax >= r) return e.ScoreLevel;
    return 0;
}

bool HoldSpinReelExtraParameter::IsSpRank(SlotModule_SymbolRank rank) const {
    return std::find(SpRank.begin(), SpRank.end(), rank) != SpRank.end();
}

// Builds tables with the same shape as the symbol strips, so a strip position can index them
// directly. The special ranks must still stand in the strips at this point: once they are
// replaced, no position draws a value.
void HoldSpinReelExtraParameter::SetReelInfo(const std::function<int32_t()>& draw) {
    if (!_SlotsMachineParameter) return;
    auto build = [&](const SlotModule_ReelRankInfos& strips) {
        std::vector<DizaraDuzi_ReelRankInfo> table;
        for (const auto& reel : strips) {
            DizaraDuzi_ReelRankInfo info;
            for (const auto& mode : reel._SlotModule_ReelRankMode) {
                DizaraDuzi_ReelRankMode m;
                // Ordinary symbols store a 0 rather than being skipped, which keeps the positions
                // aligned. A strip of ordinary, special, ordinary with a draw of 5 becomes 0, 5,
                // 0. The callback runs once per special symbol, in strip order.
                for (auto rank : mode.SymbolAndAttachementRanks) m.Magnification.push_back(IsSpRank(rank) ? draw() : 0);
                info._DizaraDuzi_ReelRankMode.push_back(std::move(m));
            }
            table.push_back(std::move(info));
        }
        return table;
    };
    // The main game strips consume their draws before the free game strips, so swapping these
    // lines changes the result for a fixed random sequence. Each call replaces both tables
    // completely.
    _MainGame_ReelRankInfos = build(_SlotsMachineParameter->SlotModule_MainGame_ReelRankInfos());
    _FreeGame_ReelRankInfos = build(_SlotsMachineParameter->SlotModule_FreeGame_ReelRankInfos());
}

int32_t HoldSpinReelExtraParameter::GetMagnification(int32_t index, int32_t mode, int32_t startpos,
                                                     int32_t maxrange) const {
    (void)maxrange;
    // Without an engine proxy the main table is read. With one, every type other than MainGame,
    // the bonus game included, reads the free game table.
    const bool main = !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    const auto& table = main ? _MainGame_ReelRankInfos : _FreeGame_ReelRankInfos;
    // A reel, mode or position out of range gives 0, the same answer as an ordinary symbol, so
    // callers can't tell the two apart. Tables that were never built also end here.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return 0;
    const auto& modes = table[static_cast<size_t>(index)]._DizaraDuzi_ReelRankMode;
    if (mode < 0 || static_cast<size_t>(mode) >= modes.size()) return 0;
    const auto& values = modes[static_cast<size_t>(mode)].Magnification;
    if (startpos < 0 || static_cast<size_t>(startpos) >= values.size()) return 0;
    return values[static_cast<size_t>(startpos)];
}

// Overwrites the special ranks inside the parameter's own lists, so everyone who reads those lists
// sees the change and nothing here can restore it. The magnification tables are left alone and
// keep their values at the same positions.
void HoldSpinReelExtraParameter::ChangeReelRankInfo(SlotModule_SymbolRank Rank) {
    if (!_SlotsMachineParameter) return;
    for (auto* table : {&_SlotsMachineParameter->_SlotModule_MainGame_ReelRankInfos,
                        &_SlotsMachineParameter->_SlotModule_FreeGame_ReelRankInfos})
        for (auto& reel : *table)
            for (auto& mode : reel._SlotModule_ReelRankMode)
                for (auto& rank : mode.SymbolAndAttachementRanks)
                    if (IsSpRank(rank)) rank = Rank;
}

// ---- game jackpots ----

std::vector<HoldSpinJpWin> HoldSpinJackpotWins(int32_t reelIndex, int32_t reelCount, int32_t rows, int32_t columns,
                                               int32_t count, int32_t minBonus,
                                               const std::optional<std::vector<int32_t>>& roll,
                                               const std::optional<std::vector<int64_t>>& jpPrize,
                                               std::vector<int32_t>& winRollList) {
    std::vector<HoldSpinJpWin> wins;
    // Too few items or no roll list is an ordinary result without wins, and winRollList stays as
    // it was.
    if (!roll || rows <= 0 || columns <= 0 || count < minBonus) return wins;
    std::vector<int32_t> cells;
    const std::optional<int32_t> windowCells = AnswerValue::Product(rows, columns);
    if (!windowCells) return wins;
    // The reel count tells which layout the machine has. With one reel per cell, reels are
    // numbered down the columns: on 3 rows by 5 columns, reel 3 is the top of column 1, which is
    // row-major cell 1. An index outside the window converts to -1 and is dropped in the loop
    // below.
    if (reelCount == *windowCells) {
        cells.push_back(hold_spin::ReelMajorToRowMajor(reelIndex, rows, columns));
    } else if (reelCount == columns) {
        if (reelIndex < 0 || reelIndex >= columns) return wins;
        // One reel per column covers a cell in each row, from top to bottom: column 1 of a 3 by 5
        // window gives cells 1, 6 and 11.
        for (int32_t r = 0; r < rows; ++r) {
            const std::optional<int32_t> rowStart = AnswerValue::Product(r, columns);
            const std::optional<int32_t> cell = rowStart ? AnswerValue::Sum(reelIndex, *rowStart) : std::nullopt;
            if (!cell) return wins;
            cells.push_back(*cell);
        }
    } else {
        return wins;
    }
    for (int32_t cell : cells) {
        // a stage list shorter than the window has nothing for the cells past its end
        if (cell < 0 || static_cast<size_t>(cell) >= roll->size()) continue;
        const int32_t v = (*roll)[static_cast<size_t>(cell)];
        // Rolls below 2 are not jackpots. The search also sees rolls added earlier in this same
        // call, so a column holding one roll twice reports it once, with the prize of the upper
        // cell.
        if (v < 2 || !hold_spin::IsItemRoll(v) ||
            std::find(winRollList.begin(), winRollList.end(), v) != winRollList.end())
            continue;
        HoldSpinJpWin w{v, std::nullopt};
        // A prize list that is too short does not cancel the win; it is reported with an empty
        // prize.
        if (jpPrize && static_cast<size_t>(cell) < jpPrize->size()) w.prize = (*jpPrize)[static_cast<size_t>(cell)];
        wins.push_back(w);
        // The caller's list carries the rolls already shown from one reel to the next. This
        // function only appends to it, so the caller decides when a new round starts empty.
        winRollList.push_back(v);
    }
    return wins;
}

namespace {

// A list member of an entry as 64-bit numbers (fractions rounded half to even); nullopt when it is no
// list or holds a value that is no number. A missing key is an empty list.
std::optional<std::vector<double>> HoldSpinTitlesNumbers(const platform::Json& entry, const char* key) {
    auto it = entry.find(key);
    // An explicit null counts as a missing key.
    if (it == entry.end() || it->is_null()) return std::vector<double>{};
    if (!it->is_array()) return std::nullopt;
    std::vector<double> out;
    for (const auto& v : *it) {
        // a whole amount, a fraction to the nearest (halves to even); anything else refuses the list
        const std::optional<double> d = v.is_number() ? AnswerValue::Of<double>(v) : std::nullopt;
        if (!d) return std::nullopt;
        // Halves go to even under the default floating-point rounding mode: 2.5 becomes 2 and 3.5
        // becomes 4.
        out.push_back(std::nearbyint(*d));
    }
    return out;
}

}  // namespace

// Flattens the matching entries into one record per room and jackpot position, in list order.
// Entries of another class or game are passed over silently, while a matching entry with bad
// content is logged and skipped, so one bad entry does not stop the rest. The gameId must be a
// JSON string; a number never matches.
std::vector<HoldSpinJackpotRecord> HoldSpinServerJackpots(const std::vector<platform::Json>& list,
                                                          const std::string& gameId) {
    std::vector<HoldSpinJackpotRecord> table;
    for (const auto& entry : list) {
        if (!entry.is_object()) continue;
        auto cls = entry.find("jpClass");
        auto game = entry.find("gameId");
        if (cls == entry.end() || !cls->is_string() || cls->get<std::string>() != "gameJp") continue;
        if (game == entry.end() || !game->is_string() || game->get<std::string>() != gameId) continue;
        auto room = entry.find("room");
        const std::optional<int32_t> roomValue =
            room != entry.end() && room->is_number() ? AnswerValue::Of<int32_t>(*room) : std::nullopt;
        if (!roomValue) {
            Debug::LogError("jackpot list: a \"gameJp\" entry of " + gameId + " has no room; skipped");
            continue;
        }
        auto values = HoldSpinTitlesNumbers(entry, "dfdcJp");
        auto defaults = HoldSpinTitlesNumbers(entry, "dfdcDefaultJp");
        // Both lists are read at the same index below, so the defaults must be at least as long as
        // the values; extra defaults are ignored. An entry without values passes this test and
        // adds no records.
        if (!values || !defaults || defaults->size() < values->size()) {
            Debug::LogError("jackpot list: a malformed \"gameJp\" entry of " + gameId + "; skipped");
            continue;
        }
        for (size_t k = 0; k < values->size(); ++k) {
            HoldSpinJackpotRecord r;
            r.BetLevel = *roomValue;
            // Ids count from 1, so the first value in the list gets Id 1.
            r.Id = static_cast<int32_t>(k) + 1;
            r.Score = (*values)[k];
            r.Default = (*defaults)[k];
            // The first record wins for each pair of room and Id, not for each room. If room 0
            // first lists two values and a later entry lists 7, 8, 9, only the 9 is added, as Id
            // 3.
            const bool known = std::any_of(table.begin(), table.end(), [&](const HoldSpinJackpotRecord& t) {
                return t.BetLevel == r.BetLevel && t.Id == r.Id;
            });
            if (!known) table.push_back(r);
        }
    }
    return table;
}

// ---- engine line setting ----

void HoldSpinSetMaxLineNum(const std::vector<HoldSpinCustomize>& table) {
    if (table.empty()) {
        Debug::LogError("若使用RandEngineProxy的Costomiz，則DizaraDuzi_Customize 不可為空");
        return;
    }
    if (!RandEngineProxy::IsExist() || !PlayerProxy::IsExist()) return;
    const int32_t level = PlayerProxy::Instance()->ChildBetLevel();
    // The level is a position in the table; the entries' own SubBetLevel is not compared. With
    // entries {5, 10} and {0, 25}, level 1 selects 25 lines. On every early return the engine
    // keeps its previous count.
    if (level < 0 || static_cast<size_t>(level) >= table.size()) {
        Debug::LogError("RandEngineCustomize: no line count for sub-bet level " + std::to_string(level));
        return;
    }
    RandEngineProxy::Instance()->RandomEngine.max_line_num = table[static_cast<size_t>(level)].BetLine;
}

// Copies the title's own entry type into the shared one so that both titles use the same lookup.
// Order must be preserved, because the lookup goes by position.
void ZORadav_RandEngineCustomize::SetMaxLineNum() {
    std::vector<HoldSpinCustomize> table;
    for (const auto& c : DizaraDuzi_Customize) table.push_back({c.SubBetLevel, c.BetLine});
    HoldSpinSetMaxLineNum(table);
}

void ZiriroDoror_RandEngineCustomize::SetMaxLineNum() {
    std::vector<HoldSpinCustomize> table;
    for (const auto& c : _Customize) table.push_back({c.SubBetLevel, c.BetLine});
    HoldSpinSetMaxLineNum(table);
}

// ---- back symbols ----

namespace {

void HoldSpinTitlesCopyBack(SlotModule_Reel* from, SlotModule_Reel* to) {
    if (from && to) to->BackSymbols(from->BackSymbols());
}

// Returns a borrowed pointer, or null for an index outside the list, which lets callers pass a
// reel index unchecked.
SlotModule_Reel* HoldSpinTitlesReelAt(const std::vector<platform::Ref<SlotModule_Reel>>& reels, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= reels.size()) return nullptr;
    return reels[static_cast<size_t>(i)].get();
}

}  // namespace

void ZORadav_ReelStartSpinTrunSymbol::BackSymbolInit(int32_t ReelIndex) {
    if (!RandEngineProxy::IsExist()) return;
    const auto type = RandEngineProxy::Instance()->GameSlotType();
    // In the main and free games the machine's reel is the source and the outer frame's reel at
    // the same index receives its back symbols. If either reel is missing, nothing is copied.
    if (type == SlotType::MainGame || type == SlotType::FreeGame) {
        if (!_SlotMachine || !_SlotmachineOutFrame) return;
        HoldSpinTitlesCopyBack(HoldSpinTitlesReelAt(_SlotMachine->SlotModule_Reels, ReelIndex),
                               HoldSpinTitlesReelAt(_SlotmachineOutFrame->Reels, ReelIndex));
    } else if (type == SlotType::BonusGame && _BgSlotMachine) {
        // The bonus branch involves no outer frame: the reel's current back symbols go through its
        // own setter again.
        if (auto* reel = HoldSpinTitlesReelAt(_BgSlotMachine->SlotModule_Reels, ReelIndex))
            reel->BackSymbols(reel->BackSymbols());
    }
}

void ZiriroDororReelManager::BackSymbolInit(int32_t ReelIndex) {
    if (!RandEngineProxy::IsExist()) return;
    const auto type = RandEngineProxy::Instance()->GameSlotType();
    if ((type == SlotType::MainGame || type == SlotType::FreeGame) && SlotsMachine::IsExist()) {
        auto* m = SlotsMachine::Instance();
        // One machine can have several outer frames, and each one present gets the same reel's
        // back symbols.
        for (const auto& info : m->_SlotsMachineOutFrameInfo)
            if (info.SlotsMachineOutFrame)
                HoldSpinTitlesCopyBack(HoldSpinTitlesReelAt(m->SlotModule_Reels, ReelIndex),
                                       HoldSpinTitlesReelAt(info.SlotsMachineOutFrame->Reels, ReelIndex));
    } else if (type == SlotType::BonusGame && ZiriroDoror_BonusGameSlotsMachine::IsExist()) {
        if (auto* reel =
                HoldSpinTitlesReelAt(ZiriroDoror_BonusGameSlotsMachine::Instance()->SlotModule_Reels, ReelIndex))
            reel->BackSymbols(reel->BackSymbols());
    }
}

void ZiriroDororReelManager::PlayListenAudio(int32_t reelIndex) {
    int32_t count = 0;
    if (SlotsMachine::IsExist())
        for (int32_t i = 0; i < reelIndex; ++i)
            if (auto* reel = HoldSpinTitlesReelAt(SlotsMachine::Instance()->SlotModule_Reels, i))
                for (const auto& p : reel->FinalSymbols())
                    if (p.Rank == _targerRank) ++count;
    _OnCount.Invoke(count);
}

// ---- time-add pick ----

void ZORadav_BonusGameTimeAddSelectPlayer::Play() {
    StartCoroutine(PickRoutine());
}

platform::Routine ZORadav_BonusGameTimeAddSelectPlayer::PickRoutine() {
    // cleared before the start: a pick chosen at once by the start's listeners ends the reveal at once
    _IsSelectEnd = false;
    _OnStart.Invoke();
    // The wait ends when the reveal reports its end or when the limit runs out. Either way the
    // show time follows and _OnStop fires, so a silent reveal can't hold up the flow.
    co_await hold_spin::WaitBounded([this] { return _IsSelectEnd; }, _WaitLimit,
                                    "ZORadav_BonusGameTimeAddSelectPlayer: the pick's reveal");
    co_await platform::WaitForSeconds{_SelectShowTime};
    _OnStop.Invoke();
}

std::vector<int32_t> ZORadav_BonusGameTimeAddSelectPlayer::RandList(int32_t ItemIndex) {
    (void)ItemIndex;
    const int32_t granted = ZORadav_BetLevelData::IsExist() ? ZORadav_BetLevelData::Instance()->Added_Times() : 0;
    std::vector<int32_t> candidates;
    // Leaves the granted number out of 1 to 3: a grant of 2 leaves 1 and 3, while a grant of 5, or
    // 0 when there is no stage data, leaves all three.
    for (int32_t n = 1; n <= 3; ++n)
        if (n != granted) candidates.push_back(n);
    std::vector<int32_t> out;
    while (!candidates.empty()) {
        // Drawing and erasing gives a random order without repeats. The result indexes the list
        // directly, so this relies on Range excluding its upper bound.
        const int32_t at = random_.Range(0, static_cast<int32_t>(candidates.size()));
        out.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return out;
}

void ZORadav_BonusGameTimeAddSelectPlayer::ItemSelect(int32_t ItemIndex) {
    auto rest = RandList(ItemIndex);
    const int32_t granted = ZORadav_BetLevelData::IsExist() ? ZORadav_BetLevelData::Instance()->Added_Times() : 0;
    for (const auto& item : Items) {
        if (!item) continue;
        // The chosen item is found by its own _selectItemIndex, not by its place in Items. With 2
        // granted it shows 2, and the others take 1 and 3 in random order. Once the numbers run
        // out, further items get no reveal call.
        if (item->_selectItemIndex == ItemIndex) {
            item->PlaySelect(granted);
        } else if (!rest.empty()) {
            item->PlayNonSelect(rest.front());
            rest.erase(rest.begin());
        }
    }
}

void ZORadav_BonusGameTimeAddSelectPlayer::RandSelectItem() {
    if (Items.empty()) return;
    const int32_t at = random_.Range(0, static_cast<int32_t>(Items.size()));
    const auto& item = Items[static_cast<size_t>(at)];
    if (!item) return;
    // Going through the button runs whatever listens to its click, as a player's choice would; an
    // item without a button is selected directly.
    if (auto* button = item->GetComponent<platform::Button>())
        button->onClick().Invoke();
    else
        item->SelectObj();
}

// ---- bonus spin players ----

void ZORadav_BonusGameSpinStopPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    (void)response;
    if (!_SpinPlayer) {
        Debug::LogError("ZORadav_BonusGameSpinStopPlayer: no bonus spin player");
        return;
    }
    // The spin player receives pointers to this object's events, so this object must live for as
    // long as the spin player may use them. They are set before the stop routine starts, so that
    // it runs with this stop's settings.
    _SpinPlayer->_StopReelEvent = &_ReelStop;
    _SpinPlayer->_StopSkipEvent = &_StopReelSpinSkip;
    _SpinPlayer->_CanSkipStopSpin = _CanSkipStopSpin;
    // the stop walks the spin player's reels: it runs (and ends) with that player
    _SpinPlayer->StartCoroutine(_SpinPlayer->StopReels());
}

void ZORadav_BonusGameSpinAfterCheck::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    int32_t count = 0;
    for (const auto& p : response->WindowSymbolAndAttachementRanks)
        if (std::find(_JPWinRanks.begin(), _JPWinRanks.end(), p.Rank) != _JPWinRanks.end()) ++count;
    // Without stage data the minimum is 0, so any count passes and the route depends only on
    // whether the result has feature entries.
    const int32_t min = ZORadav_BetLevelData::IsExist() ? ZORadav_BetLevelData::Instance()->MinBonusItemNum() : 0;
    // The bonus route needs both enough jackpot-rank symbols and an empty feature list. With a
    // minimum of 6, six symbols and no features go to the bonus, while five symbols, or any
    // feature entry, go to the normal route.
    if (response->FeatureGameResult.empty() && count >= min)
        _OnBonusGamePlay.Invoke(response);
    else
        _OnNormalGamePlay.Invoke(response);
}

void ZORadav_BonusGameWindowSymbolResult::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (response && ZORadav_BonusGameSlotsMachine::IsExist())
        hold_spin::PutStopTargets(*ZORadav_BonusGameSlotsMachine::Instance(), *response);
}

void ZiriroDororSpinBeforePlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    // The route follows the bonus player's current state, not the contents of the response. With
    // no bonus player the normal event fires.
    const bool bonus =
        ZiriroDoror_BonusGamePlayer::IsExist() && ZiriroDoror_BonusGamePlayer::Instance()->IsBonusGamePlaying();
    (bonus ? _OnBonusGamePlay : _OnNormalGamePlay).Invoke(response);
}

// Puts the result's stop targets on the bonus machine only; without that machine or a response it
// does nothing.
void ZiriroDororSpinBeforePlayer::WindowResultPlay(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (response && ZiriroDoror_BonusGameSlotsMachine::IsExist())
        hold_spin::PutStopTargets(*ZiriroDoror_BonusGameSlotsMachine::Instance(), *response);
}

}  // namespace SlotModule
