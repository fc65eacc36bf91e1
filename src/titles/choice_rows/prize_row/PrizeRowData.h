// The records of the special prize row that ZazIvurez and RIraVedaz show above their reels: the data of
// one cell, the titles' parameter assets (the number tables of the main and the free game, RIraVedaz's
// wild-kind names and bet index table) and the rules that turn a row entry and a bet into what a cell
// shows. The rules are free functions, so that both titles' row players and the tests share them.
//
// The row of a result, "special_prize_row", is read as int[game][betIndex][position]: game 0 the main
// game, 1 the free game; position k below the number of reels is the cell above reel k; each value is a
// cell index into the table of the kind of game the scene shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

// One cell of the row, a new record every time a cell is drawn.
struct SpecialSymbolData {
    int32_t _choose = 0;   // 1 a bet cell (a prize multiple), 0 a special cell
    int32_t value = 0;     // the number the cell shows (0 for a free-game special cell)
    std::string wildKind;  // the caption of a main-game special cell, the wild kind of a free-game one
};
// RIraVedaz's cell record has the same fields.
using RIraVedazSpecialSymbolData = SpecialSymbolData;

// ---- ZazIvurez's parameter asset ----
struct ZazIvurez_MGData {
    std::vector<int32_t> _Datas;  // the number a main-game cell of that index shows
    static constexpr auto Fields() { return std::tuple{platform::Field("_Datas", &ZazIvurez_MGData::_Datas)}; }
};
struct ZazIvurez_FGData {
    std::vector<int32_t> _Datas;  // a bet cell's number, or a special cell's wild-kind code
    static constexpr auto Fields() { return std::tuple{platform::Field("_Datas", &ZazIvurez_FGData::_Datas)}; }
};
struct ZazIvurez_SpecialParameter {
    ZazIvurez_MGData _MGData;
    ZazIvurez_FGData _FGData;
    const ZazIvurez_MGData& MGData() const { return _MGData; }
    const ZazIvurez_FGData& FGData() const { return _FGData; }
    static constexpr auto Fields() {
        using P = ZazIvurez_SpecialParameter;
        return std::tuple{platform::Field("_MGData", &P::_MGData), platform::Field("_FGData", &P::_FGData)};
    }
};

// ---- RIraVedaz's parameter asset ----
struct RIraVedaz_MGData {
    std::vector<int32_t> _Datas;
    static constexpr auto Fields() { return std::tuple{platform::Field("_Datas", &RIraVedaz_MGData::_Datas)}; }
};
struct RIraVedaz_FGData {
    std::vector<int32_t> _Datas;        // a bet cell's number, or a special cell's index into _KeyData
    std::vector<std::string> _KeyData;  // the wild-kind names
    static constexpr auto Fields() {
        using D = RIraVedaz_FGData;
        return std::tuple{platform::Field("_Datas", &D::_Datas), platform::Field("_KeyData", &D::_KeyData)};
    }
};
struct RIraVedaz_BetIndexData {
    int32_t bet = 0;    // a bet amount
    int32_t index = 0;  // the bet index of "special_prize_row" for that bet
    static constexpr auto Fields() {
        using D = RIraVedaz_BetIndexData;
        return std::tuple{platform::Field("bet", &D::bet), platform::Field("index", &D::index)};
    }
};
struct RIraVedaz_SpecialParameter {
    RIraVedaz_MGData _MGData;
    RIraVedaz_FGData _FGData;
    std::vector<RIraVedaz_BetIndexData> _BetIndexData;
    const RIraVedaz_MGData& MGData() const { return _MGData; }
    const RIraVedaz_FGData& FGData() const { return _FGData; }
    const std::vector<RIraVedaz_BetIndexData>& BetIndexData() const { return _BetIndexData; }
    static constexpr auto Fields() {
        using P = RIraVedaz_SpecialParameter;
        return std::tuple{platform::Field("_MGData", &P::_MGData), platform::Field("_FGData", &P::_FGData),
                          platform::Field("_BetIndexData", &P::_BetIndexData)};
    }
};

namespace prize_row {

// The wild kinds of ZazIvurez's free-game special cells, by code.
inline constexpr const char* kScatterWild = "分散百變";  // code 3
inline constexpr const char* kExpandWild = "延展百變";   // code 2
inline constexpr const char* kFixedWild = "固定百變";    // code 1
// The caption of a main-game special cell; {0} is filled by the scene with the number of free games.
inline constexpr const char* kFreeGameCaption = "Free\nGame\n + {0}";

// ZazIvurez's wild kind of a free-game special cell: 3, 2, 1 as above, any other code empty.
std::string ZazIvurezWildKind(int32_t code);

// The cell rule. `datas` is the table of the scene's kind of game; `betCount` the highest bet cell
// index; `wildKind` turns a free-game special cell's table value into its wild kind. nullopt (nothing
// drawn) for a game type that is neither main nor free, or a cell index outside the table.
template <class WildKindOf>
std::optional<SpecialSymbolData> CellOf(SlotModule::SlotType type, int32_t cell, int32_t betCount,
                                        const std::vector<int32_t>& datas, WildKindOf wildKind) {
    if (type != SlotModule::SlotType::MainGame && type != SlotModule::SlotType::FreeGame) return std::nullopt;
    if (cell < 0 || static_cast<size_t>(cell) >= datas.size()) return std::nullopt;
    SpecialSymbolData data;
    const int32_t d = datas[static_cast<size_t>(cell)];
    if (cell <= betCount) {
        data._choose = 1;
        data.value = d;
    } else if (type == SlotModule::SlotType::MainGame) {
        data._choose = 0;
        data.value = d;
        data.wildKind = kFreeGameCaption;
    } else {
        data._choose = 0;
        data.wildKind = wildKind(d);
    }
    return data;
}

// The bet list of a bet table: every sub-bet of every room in order (rooms without sub-bets add none).
template <class Rooms>
std::vector<double> AllBets(const Rooms& rooms) {
    std::vector<double> out;
    for (const auto& room : rooms)
        for (double b : room.SubBet) out.push_back(b);
    return out;
}

// The index of the first bet of `allBets` exactly equal to `bet`; nullopt when none is.
std::optional<int32_t> ExactBetIndex(const std::vector<double>& allBets, double bet);
// RIraVedaz's server bet index: the bet rounded to the nearest whole number (halves to the even one),
// then the index of the first table entry of that bet; nullopt when none has it.
std::optional<int32_t> RoundedBetIndex(const std::vector<RIraVedaz_BetIndexData>& table, double bet);

// "special_prize_row" read as int[game][bet][position]; nullopt (logged by the caller) for anything that
// is not a list of lists of lists of 32-bit integers.
std::optional<std::vector<std::vector<std::vector<int32_t>>>> ReadSpecialRow(const platform::Json& list);

// "scatter_score" with every reel in its place: entry i is the win of the cell above reel i; the
// engine's filler 255, a missing entry, a negative or non-number entry is no win (0). Wins are 64-bit.
std::vector<int64_t> ReadScatterScore(const platform::Json* list);

// The gate of a step that plays once per spin result: it takes `response` when the first result entry
// shows `rank` and the step is not under way (`running`; a result's first entry, DllIndex 0, clears it).
// `running` is then set; a result not taken clears it.
bool TakesResult(const SlotModule::SlotModule_SlotsResponse& response, SlotModule::SlotModule_SymbolRank rank,
                 bool& running);

}  // namespace prize_row
