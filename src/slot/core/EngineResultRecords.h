// The outcome of a spin as the game engine describes it: one REEL_DATA_ST per spin of the main game or
// of a free game, one SCRIPT_DATA_ST per step of that spin with its PRIZE_DATA_ST, and one ChooseResult
// per step of a bonus game. RandEngineProxy fills them from the engine's data.
//
// An int array is absent (std::nullopt) when the data held no value for it, which is not the same as an
// empty list. Window lists (symbol, attach, scheme, the pos arrays) are row-major, position = row × C +
// column, except the script entries RandEngineProxy hands out, whose scheme and symbol are reel-major.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

namespace SlotModule {

using SlotIntArray = std::optional<std::vector<int32_t>>;
// A list of money amounts: 64 bits, as a prize can pass 2^31 at large bets.
using SlotLongArray = std::optional<std::vector<int64_t>>;
// Free-form data of a step or a feature, decoded JSON values by key.
using SlotSpDictionary = std::map<std::string, platform::Json>;

struct ALL_PLATE_PRIZE_DATA_ST {
    SlotIntArray rank;
    SlotIntArray pos;
    int64_t win = 0;  // money: never through 32 bits
    int32_t plateidx = 0;

    static constexpr auto Fields() {
        using R = ALL_PLATE_PRIZE_DATA_ST;
        return std::tuple{platform::Field("rank", &R::rank), platform::Field("pos", &R::pos),
                          platform::Field("win", &R::win), platform::Field("plateidx", &R::plateidx)};
    }
};

struct LINE_PRIZE_DATA_ST {
    int32_t number = 0;     // the pay line
    SlotIntArray linerank;  // symbol numbers along the line
    SlotIntArray pos;
    int64_t win = 0;   // money: never through 32 bits
    int32_t rank = 0;  // the winning symbol number

    static constexpr auto Fields() {
        using R = LINE_PRIZE_DATA_ST;
        return std::tuple{platform::Field("number", &R::number), platform::Field("linerank", &R::linerank),
                          platform::Field("pos", &R::pos), platform::Field("win", &R::win),
                          platform::Field("rank", &R::rank)};
    }
};

struct FEATURE_GAME_DATA_ST {
    int32_t times = 0;
    SlotIntArray rank;
    SlotIntArray pos;
    int64_t win = 0;  // money: never through 32 bits
    int32_t featureIdx = 0;
    int32_t featureGameNo = 0;
    SlotIntArray spNumber;
    SlotSpDictionary sp;

    static constexpr auto Fields() {
        using R = FEATURE_GAME_DATA_ST;
        return std::tuple{platform::Field("times", &R::times),
                          platform::Field("rank", &R::rank),
                          platform::Field("pos", &R::pos),
                          platform::Field("win", &R::win),
                          platform::Field("featureIdx", &R::featureIdx),
                          platform::Field("featureGameNo", &R::featureGameNo),
                          platform::Field("spNumber", &R::spNumber),
                          platform::MapField("sp", &R::sp)};
    }
};

struct PRIZE_DATA_ST {
    ALL_PLATE_PRIZE_DATA_ST allPlate;
    std::optional<std::vector<FEATURE_GAME_DATA_ST>> featureGame;
    std::optional<std::vector<LINE_PRIZE_DATA_ST>> linePrize;

    static constexpr auto Fields() {
        using R = PRIZE_DATA_ST;
        return std::tuple{platform::Field("allPlate", &R::allPlate), platform::Field("featureGame", &R::featureGame),
                          platform::Field("linePrize", &R::linePrize)};
    }
};

// One step of a spin. `sp` is empty when the step carried none.
struct SCRIPT_DATA_ST {
    int32_t bet_lines = 0;
    int32_t bet_per_line = 0;
    int32_t id = 0;
    int32_t multi = 0;
    SlotSpDictionary sp;
    SlotIntArray scheme;
    SlotIntArray symbol;
    SlotIntArray scatter_count;
    PRIZE_DATA_ST prize;

    static constexpr auto Fields() {
        using R = SCRIPT_DATA_ST;
        return std::tuple{platform::Field("bet_lines", &R::bet_lines),
                          platform::Field("bet_per_line", &R::bet_per_line),
                          platform::Field("id", &R::id),
                          platform::Field("multi", &R::multi),
                          platform::MapField("sp", &R::sp),
                          platform::Field("scheme", &R::scheme),
                          platform::Field("symbol", &R::symbol),
                          platform::Field("scatter_count", &R::scatter_count),
                          platform::Field("prize", &R::prize)};
    }
};

// One spin of the main game or of a free game; a new instance per parse.
class REEL_DATA_ST {
  public:
    SlotIntArray start_pos;
    SlotIntArray stop_pos;
    SlotIntArray index;
    SlotIntArray mode;
    SlotIntArray max_range;
    SlotIntArray symbol;
    SlotIntArray attach;
    SlotIntArray final_top_symbol;
    SlotIntArray final_bot_symbol;
    SlotSpDictionary sp;                       // not filled by the parse
    std::vector<SCRIPT_DATA_ST> ScriptDataST;  // row-major scheme and symbol

    static constexpr auto Fields() {
        using R = REEL_DATA_ST;
        return std::tuple{platform::Field("start_pos", &R::start_pos),
                          platform::Field("stop_pos", &R::stop_pos),
                          platform::Field("index", &R::index),
                          platform::Field("mode", &R::mode),
                          platform::Field("max_range", &R::max_range),
                          platform::Field("symbol", &R::symbol),
                          platform::Field("attach", &R::attach),
                          platform::Field("final_top_symbol", &R::final_top_symbol),
                          platform::Field("final_bot_symbol", &R::final_bot_symbol),
                          platform::MapField("sp", &R::sp),
                          platform::Field("ScriptDataST", &R::ScriptDataST)};
    }
};

class ScriptDataSTEvent : public Event<std::vector<SCRIPT_DATA_ST>> {};
class PrizeDataEvent : public Event<PRIZE_DATA_ST> {};

}  // namespace SlotModule

// One step of a bonus game.
struct ChooseResult {
    int32_t game_no = 0;
    int32_t Id = 0;
    int64_t Win = 0;       // money: 64 bits
    int64_t TotalWin = 0;  // likewise
    int32_t Multi = 0;
    int32_t Exit = 0;
    SlotModule::SlotIntArray RemainId;
    SlotModule::SlotLongArray RemainWin;  // the unpicked prizes: money, 64 bits
    int32_t Next = 0;
    int32_t State = 0;
    SlotModule::SlotIntArray ItemCollect;
    int32_t Result = 0;
    SlotModule::SlotSpDictionary sp;
    int32_t Times = 0;

    static constexpr auto Fields() {
        using R = ChooseResult;
        return std::tuple{platform::Field("game_no", &R::game_no),
                          platform::Field("Id", &R::Id),
                          platform::Field("Win", &R::Win),
                          platform::Field("TotalWin", &R::TotalWin),
                          platform::Field("Multi", &R::Multi),
                          platform::Field("Exit", &R::Exit),
                          platform::Field("RemainId", &R::RemainId),
                          platform::Field("RemainWin", &R::RemainWin),
                          platform::Field("Next", &R::Next),
                          platform::Field("State", &R::State),
                          platform::Field("ItemCollect", &R::ItemCollect),
                          platform::Field("Result", &R::Result),
                          platform::MapField("sp", &R::sp),
                          platform::Field("Times", &R::Times)};
    }
};

class ChooseDataSTEvent : public Event<ChooseResult> {};
