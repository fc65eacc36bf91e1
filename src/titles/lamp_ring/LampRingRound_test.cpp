/*
 * Checks the round reader, the ring arithmetic, the inner win patterns, the win tips and the
 * engine inputs against fixed values. The reader tests start from the round that ExitRound
 * supplies and change or erase keys, so a refusal can be traced to one change. Most of the others
 * walk a table of cases, with SCOPED_TRACE or a streamed value naming the case that failed. No
 * test depends on another having run.
 */
#include "titles/lamp_ring/LampRingRound.h"

#include <gtest/gtest.h>

#include <set>

#include "titles/lamp_ring/LampRingTestSupport.h"

namespace {

using lamp_ring_test::ExitRound;
using platform::Json;
using namespace SlotModule;

// The sample is consistent in itself: 5000000000 + 70 + (10 + 0 + 30 + 40) = 5000000150, with
// outer_win 9 left out of the sum. The reader does not check such sums. Two wins exceed 32 bits,
// so a narrowed field would show up here.
TEST(LampRingRound, ReadsEveryKeyWithWinsBeyond32Bits) {
    Json round = ExitRound();
    round["inner_obj"] = {8, 8, 8, 4};
    round["inner_pos"] = {0, 1, 2, 255};
    round["inner_win"] = 5000000000LL;
    round["outer_inner_same_pos"] = {0, 2, 255, 255};
    round["outer_inner_same_win"] = 70;
    round["outer_obj"] = 0;
    round["outer_wild_inner_same_pos"] = {
        {1, 255, 255, 255}, {255, 255, 255, 255}, {0, 1, 255, 255}, {3, 255, 255, 255}};
    round["outer_wild_obj"] = {4, 8, 8, 10};
    round["outer_wild_win"] = {10, 0, 30, 40};
    round["outer_win"] = 9;
    round["times"] = 2;
    round["win"] = 5000000150LL;
    LampRingRoundResult r;
    std::string error;
    // ASSERT stops the test on a refusal, since the comparisons below would otherwise run on an
    // unfilled record and hide the reason in `error`.
    ASSERT_TRUE(ReadLampRingRound(Json{{"bg_script", round}}, r, error)) << error;
    EXPECT_EQ(r.Inner_Obj, (std::array<int32_t, 4>{8, 8, 8, 4}));
    EXPECT_EQ(r.Inner_Pos, (std::array<int32_t, 4>{0, 1, 2, 255}));
    EXPECT_EQ(r.Inner_Win, 5000000000LL);
    EXPECT_EQ(r.Outer_Inner_Same_Pos, (std::array<int32_t, 4>{0, 2, 255, 255}));
    EXPECT_EQ(r.Outer_Inner_Same_Win, 70);
    EXPECT_EQ(r.Outer_Obj, 0);
    EXPECT_EQ(r.Outer_Wild_Inner_Same_Pos[2], (std::array<int32_t, 4>{0, 1, 255, 255}));
    EXPECT_EQ(r.Outer_Wild_Inner_Same_Pos[3][0], 3);
    EXPECT_EQ(r.Outer_Wild_Obj, (std::array<int32_t, 4>{4, 8, 8, 10}));
    EXPECT_EQ(r.Outer_Wild_Win, (std::array<int64_t, 4>{10, 0, 30, 40}));
    EXPECT_EQ(r.Outer_Win, 9);
    EXPECT_EQ(r.Times, 2);
    EXPECT_EQ(r.Win, 5000000150LL);
}

TEST(LampRingRound, AnswersWithoutAUsableRoundAreRefusedAndLeaveTheRecord) {
    // `name` is a bare pointer, so it must point to text that outlives the case. The string
    // literals and the entries of `keys` used below do.
    struct Case {
        const char* name;
        std::string text;
    };
    // The fourth case is a complete round without its wrapper: valid JSON and a valid object, yet
    // refused because "bg_script" is not there.
    std::vector<Case> cases = {
        {"empty", ""},
        {"not JSON", "{\"bg_script\": "},
        {"not an object", "[1, 2]"},
        {"no bg_script", ExitRound().dump()},
        {"bg_script not an object", R"({"bg_script": 4})"},
    };
    // These are the twelve keys the reader demands. A key added to the reader needs an entry here,
    // or its absence goes untested.
    const char* keys[] = {"inner_obj",
                          "inner_pos",
                          "inner_win",
                          "outer_inner_same_pos",
                          "outer_inner_same_win",
                          "outer_obj",
                          "outer_wild_inner_same_pos",
                          "outer_wild_obj",
                          "outer_wild_win",
                          "outer_win",
                          "times",
                          "win"};
    for (const char* key : keys) {
        Json round = ExitRound();
        round.erase(key);
        cases.push_back({key, lamp_ring_test::Answer(round)});
    }
    // Wraps a round with one key replaced, so the other eleven stay as ExitRound gave them.
    auto changed = [](const char* key, Json value) {
        Json round = ExitRound();
        round[key] = std::move(value);
        return lamp_ring_test::Answer(round);
    };
    cases.push_back({"three inner objects", changed("inner_obj", {3, 4, 5})});
    cases.push_back({"a text among the positions", changed("inner_pos", {0, "1", 2, 255})});
    cases.push_back({"a fraction as times", changed("times", 1.5)});
    // This is a whole number and passes the fraction test; it is refused because it lies above
    // 2147483647.
    cases.push_back({"times beyond 32 bits", changed("times", 5000000000LL)});
    cases.push_back(
        {"three wild rows", changed("outer_wild_inner_same_pos", {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}})});
    cases.push_back({"a short wild row",
                     changed("outer_wild_inner_same_pos", {{0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}})});
    // The key is present here, unlike in the erased cases, so it is the number test that refuses
    // it.
    cases.push_back({"a null win", changed("win", nullptr)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LampRingRoundResult r;
        // A marker value: if the reader wrote to the caller's record before it had read
        // everything, 77 would be replaced.
        r.Times = 77;
        std::string error;
        EXPECT_FALSE(ReadLampRingRoundText(c.text, r, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(r.Times, 77);
    }
}

TEST(LampRingRound, DistancesTakeTheShorterWayRoundTheRing) {
    struct Case {
        int32_t s, t, delta;
    };
    // The table covers both sides of the limit. 8 to 21 and 21 to 8 differ by exactly 13 and keep
    // their sign, while 3 to 17 differs by 14 and turns into 4 - 16 = -12.
    const Case cases[] = {
        {0, 21, -5}, {21, 4, 9}, {8, 21, 13}, {21, 8, -13}, {5, 5, 0},
        {0, 13, 13}, {25, 0, 1}, {0, 25, -1}, {3, 17, -12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.s) + " to " + std::to_string(c.t));
        const int32_t delta = LampRingDelta(c.s, c.t);
        EXPECT_EQ(delta, c.delta);
        // four turns of start, fast and end steps land on the target
        EXPECT_EQ(((c.s + 104 + delta) % 26 + 26) % 26, c.t);
    }
    // Lamps 0 and 25 are the ends of the valid range; 26 and -1 lie just outside it and fall back
    // to 0.
    EXPECT_EQ(SpecialCalc(0), 13);
    EXPECT_EQ(SpecialCalc(25), 12);
    EXPECT_EQ(SpecialCalc(26), 0);
    EXPECT_EQ(SpecialCalc(-1), 0);
}

TEST(LampRingRound, EveryLampShowsTheObjectWhoseCandidatesHoldIt) {
    // Collects the lamps of all objects. A failed insert means two objects claim the same lamp,
    // and a final size of 26 means no lamp was left out.
    std::set<int32_t> seen;
    for (int32_t object : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        for (int32_t lamp : LampRingCandidates(object)) {
            EXPECT_EQ(LampRingObjectOfLamp(lamp), object) << lamp;
            EXPECT_TRUE(seen.insert(lamp).second) << lamp;
        }
    }
    EXPECT_EQ(seen.size(), 26u);
    // Objects without lamps get the fallback list. They are kept out of the loop above because
    // lamp 0 belongs to object 11.
    EXPECT_EQ(LampRingCandidates(1), std::vector<int32_t>{0});
    EXPECT_EQ(LampRingCandidates(12), std::vector<int32_t>{0});
}

TEST(LampRingRound, InnerWinPatternsByTheirFirstAndLastReels) {
    struct Case {
        const char* name;
        std::array<int32_t, 4> pos;
        int32_t picture, object;
        std::vector<int32_t> reels;
    };
    const Case cases[] = {
        {"left three", {0, 1, 2, 255}, 0, 3, {0, 1, 2}},
        {"all four", {0, 1, 2, 3}, 1, 4, {0, 1, 2, 3}},
        {"right three", {1, 2, 3, 255}, 2, 6, {1, 2, 3}},
        {"right three ending on 3", {1, 2, 3, 3}, 2, 6, {1, 2, 3}},
    };
    LampRingRoundResult r;
    // Four different objects, so the object in the result tells which reel it was taken from: 3
    // from reel 0, 4 from reel 1 and 6 from reel 3.
    r.Inner_Obj = {3, 4, 5, 6};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        r.Inner_Pos = c.pos;
        auto p = LampRingInnerWinPattern(r);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->picture, c.picture);
        EXPECT_EQ(p->object, c.object);
        EXPECT_EQ(p->reels, c.reels);
    }
    // A first entry of 2 starts no pattern. In the second refusal the first entry 0 is fine, but a
    // last entry of 2 is neither 255 nor 3.
    r.Inner_Pos = {2, 3, 255, 255};
    EXPECT_FALSE(LampRingInnerWinPattern(r));
    r.Inner_Pos = {0, 1, 2, 2};
    EXPECT_FALSE(LampRingInnerWinPattern(r));
}

TEST(LampRingRound, WinTipsByTheWinsMultipleOfTheBet) {
    struct Case {
        double win;
        int32_t tip;
    };
    // With a bet of 100 the cases sit around the limits: 1499.95 is 14.9995 times the bet and 1500
    // exactly 15, both still 0; 5000 is exactly 50 and stays 1; 5050 is 50.5 and gives 2.
    const Case cases[] = {{0, 0}, {1499, 0}, {1499.95, 0}, {1500, 0}, {1501, 1}, {5000, 1}, {5050, 2}};
    for (const auto& c : cases) EXPECT_EQ(LampRingWinTip(c.win, 100), c.tip) << c.win;
    EXPECT_EQ(LampRingWinTip(5000, 0), 0);
    EXPECT_EQ(LampRingWinEffectName(3), "A_O1_Win_Effect");
    EXPECT_EQ(LampRingWinEffectName(10), "A_O8_Win_Effect");
}

TEST(LampRingRound, EngineInputsCarryTheBetPerLine) {
    // The whole object is compared, so an extra key would fail as well as a wrong value. 900 over
    // 9 lines gives 100 per line.
    EXPECT_EQ(LampRingNormalInput(900),
              (Json{{"mg_setup_rate", 0}, {"mg_setup_rate_type", 0}, {"bet_lines", 9}, {"bet_per_line", 100.0}}));
    platform::RandomStream random(7);
    Json dev = LampRingDeveloperInput(450, random);
    EXPECT_EQ(dev["bet_per_line"], 50.0);
    EXPECT_EQ(dev["reset_flag"], true);
    EXPECT_EQ(dev["cur_lamp"], 8);
    ASSERT_EQ(dev["cur_roll"].size(), 4u);
    // The draws are held to their range, not to exact values, so the test does not depend on what
    // seed 7 produces.
    for (const auto& v : dev["cur_roll"]) EXPECT_TRUE(v.get<int>() >= 0 && v.get<int>() <= 7);
    EXPECT_FALSE(dev.contains("mg_setup_rate"));
}

}  // namespace
