// What the two hold-and-spin titles (ZORadav and ZiriroDoror, one design) share beside their components:
// the forward names of each title's components (its "title" record, which the shared templates take),
// the cell-order conversions of the 3 × 5 window, the checked reads of the stage keys in a result
// entry's sp, the bounded wait on a flag the scene sets, and the starting values of the titles' generators.
//
// Cell orders: the engine's per-cell lists in sp ("roll", "prize", "jp_prize") are row-major (row × C +
// column); the bonus machine's reels and the script arrays are reel-major (column × R + row).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {

class ZORadav_BonusGameSlotsMachine;
class ZORadav_BetLevelData;
class ZORadav_BonusGamePlayer;
class ZORadav_JackpotPlayer;
class ZORadav_JpItemInfomation;
class ZORadav_JpItemHintPlayer;
class ZORadav_SymbolRankOtherSetting;
class ZORadav_BonusGameIntoPlayer;
class ZiriroDoror_BonusGameSlotsMachine;
class ZiriroDoror_BetLevelData;
class ZiriroDoror_BonusGamePlayer;
class ZiriroDoror_JackpotPlayer;
class ZiriroDoror_JpItemInfomation;
class ZiriroDoror_JpItemHintPlayer;
class ZiriroDoror_SymbolRankOtherSetting;
class ZiriroDoror_BonusGameIntoPlayer;

// The components of one title, as the shared templates reach them.
struct ZORadavTitle {
    static constexpr bool kZiriroDoror = false;
    static constexpr const char* kName = "ZORadav";
    using Machine = ZORadav_BonusGameSlotsMachine;
    using Stage = ZORadav_BetLevelData;
    using Flow = ZORadav_BonusGamePlayer;
    using Jackpot = ZORadav_JackpotPlayer;
    using JpItem = ZORadav_JpItemInfomation;
    using Hint = ZORadav_JpItemHintPlayer;
    using Setting = ZORadav_SymbolRankOtherSetting;
    using Entry = ZORadav_BonusGameIntoPlayer;
};
struct ZiriroDororTitle {
    static constexpr bool kZiriroDoror = true;
    static constexpr const char* kName = "ZiriroDoror";
    using Machine = ZiriroDoror_BonusGameSlotsMachine;
    using Stage = ZiriroDoror_BetLevelData;
    using Flow = ZiriroDoror_BonusGamePlayer;
    using Jackpot = ZiriroDoror_JackpotPlayer;
    using JpItem = ZiriroDoror_JpItemInfomation;
    using Hint = ZiriroDoror_JpItemHintPlayer;
    using Setting = ZiriroDoror_SymbolRankOtherSetting;
    using Entry = ZiriroDoror_BonusGameIntoPlayer;
};

namespace hold_spin {

// Row-major cell h of a rows × columns window as its reel-major index, and back (integer division).
// Both give -1 for a cell outside the window or a window without rows or columns.
int32_t RowMajorToReelMajor(int32_t h, int32_t rows, int32_t columns);
int32_t ReelMajorToRowMajor(int32_t v, int32_t rows, int32_t columns);

// A stage key read from an entry's sp.
//   lists: nullopt when the key is missing, null or empty text; a list whose elements are not all whole
//   numbers (or that is no list) is logged and read as nullopt too, so a bad key never half-fills a cell
//   list. Money lists are 64-bit.
//   counts: missing → nullopt (the field stays cleared); null or empty text → -1; a whole number as it
//   stands; anything else is logged and read as nullopt.
std::optional<std::vector<int32_t>> SpIntList(const SlotSpDictionary& sp, const std::string& key);
std::optional<std::vector<int64_t>> SpLongList(const SlotSpDictionary& sp, const std::string& key);
std::optional<int64_t> SpCount(const SlotSpDictionary& sp, const std::string& key);

// A stage roll that names an item: 1 money, 2-6 a jackpot. Anything else (0, or a value outside 0-6
// that the engine should never send) shows nothing on its cell.
constexpr bool IsItemRoll(int32_t roll) {
    return roll >= 1 && roll <= 6;
}

// A seed from the system's entropy source, as fresh as a new GUID's hash.
uint64_t FreshSeed();

// Waits until `done` answers true, or until `limit` seconds of game time have passed; the second case
// is logged with `what` and the wait ends anyway, so that an effect or display that never reports its end
// cannot hold the bonus for good. A limit of 0 or less waits without a limit.
platform::Routine WaitBounded(std::function<bool()> done, float limit, std::string what);

// The spins of a result's features of `featureId`, added up; a count that does not fit the sum (counts of
// an answer) is logged and left out.
int32_t FeaturePlays(const SlotModule_SlotsResponse* response, int32_t featureId);

// The longest wait on a flag the scene sets (an effect's, a display's or a nested spin's end).
inline constexpr float kHoldSpinWaitLimit = 30.0f;

}  // namespace hold_spin
}  // namespace SlotModule
