#include "slot/present/score/GlobalHighScoreEffect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GlobalHighScoreEffectTest, TheWashPaceGrowsPerHundredBetsAndARoomWithoutARowCountsAtOne) {
    struct Case {
        double value, bet, factor;
    };
    for (const Case& c : {Case{25000, 100, 2.0}, Case{9999, 100, 1.0}, Case{10000, 100, 1.5},
                          Case{500, 0.4, 1.0} /* a bet rounding to 0 */}) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(HighScoreEffectPlayer::GetWinBetFactor(c.value, c.bet), c.factor);
    }

    HighScoreEffectPlayer player;
    player.DeltaTimes = {{0, 2}, {1, 0}, {0, 5}};
    EXPECT_DOUBLE_EQ(player.RoomFactor(0), 2);  // the first row of the room
    EXPECT_DOUBLE_EQ(player.RoomFactor(1), 1);  // a factor of 0 would never end the count
    EXPECT_DOUBLE_EQ(player.RoomFactor(4), 1);  // no row
    EXPECT_FLOAT_EQ(HighScoreEffect::WashDuration(3000, 100, 2 * player.RoomFactor(4)), 15);
    EXPECT_FLOAT_EQ(HighScoreEffect::WashDuration(3000, 0, 1), 0);
    // a duration no float holds counts at once, never an infinite count
    EXPECT_FLOAT_EQ(HighScoreEffect::WashDuration(1e300, 1, 1), 0);
    EXPECT_FLOAT_EQ(HighScoreEffect::WashDuration(-1e300, 1, 1), 0);
    // a hostile win or bet is no cast of a value beyond 64 bits: the factor stays finite, and the duration
    // it gives counts at once
    for (const Case& c : {Case{1e300, 1, 0}, Case{9223372036854775808.0 /* 2^63 */, 1, 0}, Case{1e300, 1e-300, 0},
                          Case{-1e300, 1, 0}, Case{9007199254740992.0 /* 2^53 */, 100, 0}}) {
        SCOPED_TRACE(c.value);
        const double factor = HighScoreEffectPlayer::GetWinBetFactor(c.value, c.bet);
        EXPECT_TRUE(std::isfinite(factor));
        EXPECT_TRUE(std::isfinite(HighScoreEffect::WashDuration(c.value, c.bet, factor)));
    }
    EXPECT_DOUBLE_EQ(HighScoreEffectPlayer::GetWinBetFactor(9007199254740992.0, 100), 1 + 0.5 * 900719925474);
}

TEST(GlobalHighScoreEffectTest, AJackpotWinDoesNotSkipItselfWhileAutoSpinStopsAtJackpots) {
    struct Case {
        bool stopAtJp;
        double jackpot;
        int32_t autoCount;
        bool asked, skips;
    };
    for (const Case& c :
         {Case{true, 500, 10, false, false}, Case{true, 500, 0, true, false}, Case{false, 500, 10, false, true},
          Case{true, 0, 10, false, true}, Case{true, 0, 0, false, false}, Case{true, 0, 0, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.stopAtJp << " " << c.jackpot << " " << c.autoCount << " " << c.asked);
        EXPECT_EQ(HighScoreEffectPlayer::AutoSkipOf(c.stopAtJp, c.jackpot, c.autoCount, c.asked), c.skips);
    }
}

}  // namespace
