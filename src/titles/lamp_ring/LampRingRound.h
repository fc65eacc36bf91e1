// The rules of the lamp-ring bonus shared by DozevUvorad, Radureride and DodirAdad: the round result
// record read from a bonus step's "bg_script" object, the engine inputs that ask for one, the ring of 26
// lamps (which object each lamp shows, the lamps a light may stop on, the step count of a run) and the
// inner win patterns.
//
// A round result is read whole or not at all: every one of its twelve keys must be present with the
// right shape (four-entry lists, a four-by-four list, numbers within range), otherwise the reader gives
// nothing and an error text, and the game ends on the total it has (see LampRingBonusGame).
//
//   LampRingRoundResult round;
//   std::string error;
//   if (ReadLampRingRound(platform::Json::parse(answer), round, error)) ...
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/data/Json.h"

namespace SlotModule {

// ---- objects ----
inline constexpr int32_t kLampRingWildObject = 0;
inline constexpr int32_t kLampRingExitObject = 11;
inline constexpr int32_t kLampRingFirstPrizeObject = 3;
inline constexpr int32_t kLampRingLastPrizeObject = 10;
inline constexpr int32_t kLampRingLampCount = 26;
inline constexpr int32_t kLampRingWildLamp = 17;
inline constexpr int32_t kLampRingNoReel = 255;  // an inner reel entry that names no reel

inline bool IsLampRingPrizeObject(int32_t object) {
    return object >= kLampRingFirstPrizeObject && object <= kLampRingLastPrizeObject;
}

// One round of the lamp-ring bonus. Wins are money and kept in 64 bits.
struct LampRingRoundResult {
    std::array<int32_t, 4> Inner_Obj{};  // the objects inner reels 0 to 3 stop on
    std::array<int32_t, 4> Inner_Pos{};  // the reels of the inner win, 255 where none
    int64_t Inner_Win = 0;
    std::array<int32_t, 4> Outer_Inner_Same_Pos{};  // reels that show the stop lamp's object; above 3: none
    int64_t Outer_Inner_Same_Win = 0;
    int32_t Outer_Obj = 0;                                              // the object of the lamp the light stops on
    std::array<std::array<int32_t, 4>, 4> Outer_Wild_Inner_Same_Pos{};  // a row per wild light
    std::array<int32_t, 4> Outer_Wild_Obj{};                            // the wild lights' objects, in run order
    std::array<int64_t, 4> Outer_Wild_Win{};
    int64_t Outer_Win = 0;  // kept, not shown
    int32_t Times = 0;      // rounds that remain after this one
    int64_t Win = 0;        // the round's whole win
};

// Reads the record from the "bg_script" member of an answer object. False
// with a reason when any key is missing or malformed; `out` is written only on success.
bool ReadLampRingRound(const platform::Json& data, LampRingRoundResult& out, std::string& error);
// The same from JSON text (an engine answer, a bonus step's raw data).
bool ReadLampRingRoundText(const std::string& text, LampRingRoundResult& out, std::string& error);

// ---- engine inputs ----
inline constexpr int32_t kLampRingBetLines = 9;
// {"mg_setup_rate": 0, "mg_setup_rate_type": 0, "bet_lines": 9, "bet_per_line": bet / 9}
platform::Json LampRingNormalInput(double bet);
// {"bet_lines": 9, "bet_per_line": bet / 9, "reset_flag": true, "cur_lamp": 8, "cur_roll": 4 draws of 0..7}
platform::Json LampRingDeveloperInput(double bet, platform::RandomStream& random);

// ---- the ring ----
// The object lamp `lamp` shows; -1 outside 0..25.
int32_t LampRingObjectOfLamp(int32_t lamp);
// The lamps a light stops on for an object: the exit lamps for 11, lamp 17 for 0; {0} for any other
// object that no lamp shows.
std::vector<int32_t> LampRingCandidates(int32_t object);
// (n + 13) mod 26 for a lamp, 0 otherwise: lamps counted from the opposite side of the ring.
int32_t SpecialCalc(int32_t n);
// The offset of target t from start s along the shorter way round, -13..13 (13 either way stays t − s).
int32_t LampRingDelta(int32_t s, int32_t t);
// The lamp one step on from n, wrapped round the ring.
int32_t LampRingWrap(int32_t n);
// The four start lamps (the exit lamps).
inline constexpr std::array<int32_t, 4> kLampRingStartLamps = {0, 8, 13, 21};

// ---- inner wins ----
struct LampRingInnerPattern {
    int32_t picture = -1;        // LineRateImage index: 0 left three, 1 all four, 2 right three
    int32_t object = -1;         // the object the effects show
    std::vector<int32_t> reels;  // the inner reels that get an effect
};
// The pattern of an inner win from its Inner_Pos and Inner_Obj; nullopt when the entries match none.
std::optional<LampRingInnerPattern> LampRingInnerWinPattern(const LampRingRoundResult& round);

// The win tip of a win w at bet b: 0 small, 1 middle, 2 big (w / b below 15 or the 14.999..15 seam: 0;
// up to 50: 1; above: 2). A bet of 0 or less gives 0.
int32_t LampRingWinTip(double win, double bet);

// "A_O{n − 2}_Win_Effect": the win effect of object n.
std::string LampRingWinEffectName(int32_t object);

}  // namespace SlotModule
