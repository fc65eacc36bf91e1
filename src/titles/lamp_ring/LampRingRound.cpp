/*
 * Turns a bonus answer into a checked round record and supplies the ring arithmetic used to show
 * it. ReadLampRingRoundText parses text and passes the value to ReadLampRingRound, which fills a
 * local record through the small typed readers and copies it out once all twelve keys have passed.
 * The first bad key ends the read with a reason in `error`. The ring functions rest on the table
 * in LampRingCandidates, and the rest are pure functions that keep no state between calls.
 */
#include "titles/lamp_ring/LampRingRound.h"

#include <cmath>
#include <limits>
#include <optional>

#include "foundation/core/AnswerValue.h"

namespace SlotModule {

namespace {

// A whole number of the answer within [lo, hi]; fractions and texts are refused.
bool LampRingRoundInteger(const platform::Json& v, int64_t lo, int64_t hi, int64_t& out) {
    if (!v.is_number()) return false;
    // The value is read both ways: the double is there to reveal a fraction, the integer is what
    // is kept. 1.5 has floor 1, so it is refused, while 2.0 has floor 2 and passes this test.
    const std::optional<double> d = AnswerValue::Of<double>(v);
    const std::optional<int64_t> n = AnswerValue::Of<int64_t>(v);
    if (!d || !n || *d != std::floor(*d)) return false;
    // `out` is written before the range test, so a refused number can still be left in it. Callers
    // must not use it after false.
    out = *n;
    return out >= lo && out <= hi;
}

constexpr int64_t kLampRingInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kLampRingInt32Max = std::numeric_limits<int32_t>::max();
// The money range runs from minus this value to this value, which leaves out the lowest int64_t. A
// win that passes can therefore be negated without overflow.
constexpr int64_t kLampRingMoneyMax = std::numeric_limits<int64_t>::max();

bool LampRingRoundNumber(const platform::Json& obj, const char* key, int32_t& out, std::string& error) {
    auto it = obj.find(key);
    int64_t v = 0;
    if (it == obj.end() || !LampRingRoundInteger(*it, kLampRingInt32Min, kLampRingInt32Max, v)) {
        error = std::string("\"") + key + "\" is missing or not a 32-bit number";
        return false;
    }
    out = static_cast<int32_t>(v);
    return true;
}

bool LampRingRoundMoney(const platform::Json& obj, const char* key, int64_t& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end() || !LampRingRoundInteger(*it, -kLampRingMoneyMax, kLampRingMoneyMax, out)) {
        error = std::string("\"") + key + "\" is missing or not a whole number";
        return false;
    }
    return true;
}

template <class T>
bool LampRingRoundFour(const platform::Json& list, int64_t lo, int64_t hi, std::array<T, 4>& out) {
    // A longer list passes and its extra entries are ignored. Entries ahead of a bad one are
    // already stored when this returns false, and `lo` and `hi` must fit T because the cast below
    // does not check.
    if (!list.is_array() || list.size() < 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        int64_t v = 0;
        if (!LampRingRoundInteger(list[i], lo, hi, v)) return false;
        out[i] = static_cast<T>(v);
    }
    return true;
}

template <class T>
bool LampRingRoundFourOf(const platform::Json& obj, const char* key, int64_t lo, int64_t hi, std::array<T, 4>& out,
                         std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end() || !LampRingRoundFour(*it, lo, hi, out)) {
        error = std::string("\"") + key + "\" is missing or not a list of four numbers";
        return false;
    }
    return true;
}

}  // namespace

bool ReadLampRingRound(const platform::Json& data, LampRingRoundResult& out, std::string& error) {
    error.clear();
    if (!data.is_object()) {
        error = "the round result is not an object";
        return false;
    }
    auto bg = data.find("bg_script");
    if (bg == data.end() || !bg->is_object()) {
        error = "\"bg_script\" is missing or not an object";
        return false;
    }
    const platform::Json& o = *bg;
    // All reads go into this local record. A failure at a late key, such as "win", then leaves the
    // caller's `out` as it was although earlier keys were already read.
    LampRingRoundResult r;
    if (!LampRingRoundFourOf(o, "inner_obj", kLampRingInt32Min, kLampRingInt32Max, r.Inner_Obj, error)) return false;
    if (!LampRingRoundFourOf(o, "inner_pos", kLampRingInt32Min, kLampRingInt32Max, r.Inner_Pos, error)) return false;
    if (!LampRingRoundMoney(o, "inner_win", r.Inner_Win, error)) return false;
    if (!LampRingRoundFourOf(o, "outer_inner_same_pos", kLampRingInt32Min, kLampRingInt32Max, r.Outer_Inner_Same_Pos,
                             error))
        return false;
    if (!LampRingRoundMoney(o, "outer_inner_same_win", r.Outer_Inner_Same_Win, error)) return false;
    if (!LampRingRoundNumber(o, "outer_obj", r.Outer_Obj, error)) return false;
    auto rows = o.find("outer_wild_inner_same_pos");
    // The size is tested before any row is indexed, and the loop stops at the first bad row
    // because rowsOk is part of its condition.
    bool rowsOk = rows != o.end() && rows->is_array() && rows->size() >= 4;
    for (size_t i = 0; rowsOk && i < 4; ++i)
        rowsOk = LampRingRoundFour((*rows)[i], kLampRingInt32Min, kLampRingInt32Max, r.Outer_Wild_Inner_Same_Pos[i]);
    if (!rowsOk) {
        error = "\"outer_wild_inner_same_pos\" is missing or not four lists of four numbers";
        return false;
    }
    if (!LampRingRoundFourOf(o, "outer_wild_obj", kLampRingInt32Min, kLampRingInt32Max, r.Outer_Wild_Obj, error))
        return false;
    if (!LampRingRoundFourOf(o, "outer_wild_win", -kLampRingMoneyMax, kLampRingMoneyMax, r.Outer_Wild_Win, error))
        return false;
    if (!LampRingRoundMoney(o, "outer_win", r.Outer_Win, error)) return false;
    if (!LampRingRoundNumber(o, "times", r.Times, error)) return false;
    if (!LampRingRoundMoney(o, "win", r.Win, error)) return false;
    out = r;
    return true;
}

bool ReadLampRingRoundText(const std::string& text, LampRingRoundResult& out, std::string& error) {
    // With exceptions turned off, malformed or empty text comes back as a discarded value, so a
    // bad answer ends in false and a reason, not in a throw.
    platform::Json parsed = platform::Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        error = "the round result is not JSON";
        return false;
    }
    return ReadLampRingRound(parsed, out, error);
}

// ---- engine inputs ----

platform::Json LampRingNormalInput(double bet) {
    platform::Json in = platform::Json::object();
    in["mg_setup_rate"] = 0;
    in["mg_setup_rate_type"] = 0;
    in["bet_lines"] = kLampRingBetLines;
    in["bet_per_line"] = bet / kLampRingBetLines;
    return in;
}

platform::Json LampRingDeveloperInput(double bet, platform::RandomStream& random) {
    platform::Json in = platform::Json::object();
    in["bet_lines"] = kLampRingBetLines;
    in["bet_per_line"] = bet / kLampRingBetLines;
    in["reset_flag"] = true;
    in["cur_lamp"] = 8;
    platform::Json roll = platform::Json::array();
    for (int i = 0; i < 4; ++i) roll.push_back(random.Range(0, 8));
    in["cur_roll"] = roll;
    return in;
}

// ---- the ring ----

std::vector<int32_t> LampRingCandidates(int32_t object) {
    switch (object) {
        case 0:
            return {17};
        case 3:
            return {4};
        case 4:
            return {12, 25};
        case 5:
            return {1, 14};
        case 6:
            return {7, 20};
        case 7:
            return {9, 22};
        case 8:
            return {2, 6, 15, 19};
        case 9:
            return {5, 11, 18, 24};
        case 10:
            return {3, 10, 16, 23};
        case 11:
            return {0, 8, 13, 21};
        // Unknown objects still get one lamp, so the list is not empty for any input and a caller
        // may take its first entry.
        default:
            return {0};
    }
}

int32_t LampRingObjectOfLamp(int32_t lamp) {
    if (lamp < 0 || lamp >= kLampRingLampCount) return -1;
    for (int32_t object = 0; object <= kLampRingExitObject; ++object) {
        // Objects 1 and 2 have no lamps, and the table answers {0} for them. Without this skip
        // lamp 0 would be reported as object 1 before the search reached its real object, 11.
        if (object == 1 || object == 2) continue;
        for (int32_t l : LampRingCandidates(object))
            if (l == lamp) return object;
    }
    return -1;
}

int32_t SpecialCalc(int32_t n) {
    // A result of 0 is ambiguous: lamp 13 gives it as (13 + 13) mod 26, and so does a number off
    // the ring.
    if (n < 0 || n >= kLampRingLampCount) return 0;
    return (n + 13) % kLampRingLampCount;
}

int32_t LampRingDelta(int32_t s, int32_t t) {
    const int32_t d = t - s;
    // From 14 steps on, the other way round is shorter. Counting both lamps from the opposite side
    // moves the seam out of the way: 0 to 21 differs by 21, but SpecialCalc gives 8 and 13, so the
    // result is 8 - 13 = -5.
    if (d >= 14 || d <= -14) return SpecialCalc(t) - SpecialCalc(s);
    return d;
}

int32_t LampRingWrap(int32_t n) {
    // Good for single steps only: -1 becomes 25 and 26 becomes 0, but -3 would also become 25,
    // since no remainder is taken.
    if (n < 0) return kLampRingLampCount - 1;
    if (n >= kLampRingLampCount) return 0;
    return n;
}

// ---- inner wins ----

std::optional<LampRingInnerPattern> LampRingInnerWinPattern(const LampRingRoundResult& round) {
    // The first and last entries decide the pattern, and the middle two are not looked at. The
    // object is taken from a reel inside the pattern: reel 0 for the left three, 1 for all four, 3
    // for the right three.
    const int32_t first = round.Inner_Pos[0];
    const int32_t last = round.Inner_Pos[3];
    if (first == 0 && last == kLampRingNoReel) return LampRingInnerPattern{0, round.Inner_Obj[0], {0, 1, 2}};
    if (first == 0 && last == 3) return LampRingInnerPattern{1, round.Inner_Obj[1], {0, 1, 2, 3}};
    if (first == 1) return LampRingInnerPattern{2, round.Inner_Obj[3], {1, 2, 3}};
    return std::nullopt;
}

int32_t LampRingWinTip(double win, double bet) {
    // Written as a negated comparison so that a NaN bet is turned away together with zero and
    // negative ones.
    if (!(bet > 0)) return 0;
    const double r = win / bet;
    if (r < static_cast<double>(14.999f)) return 0;
    // The larger limit has to be tested first, because a multiple above 50 is also above 15. Both
    // limits are exclusive: exactly 15 gives 0 and exactly 50 gives 1.
    if (r > 50) return 2;
    if (r > 15) return 1;
    return 0;
}

std::string LampRingWinEffectName(int32_t object) {
    return "A_O" + std::to_string(object - 2) + "_Win_Effect";
}

}  // namespace SlotModule
