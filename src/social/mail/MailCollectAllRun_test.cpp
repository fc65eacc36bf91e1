// The collect-all run's sums: positive amounts add up, and a sum that would not fit keeps what it had.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "social/mail/MailCollectAllRun.h"

namespace {

TEST(MailCollectAllRunTest, AmountsAddUpCheckedAndAnAmountThatDoesNotFitLeavesTheSum) {
    MailCollectAllRun run;
    run.AddDiamond(int64_t{1} << 62);
    run.AddDiamond(int64_t{1} << 62);  // 2^63 does not fit
    run.AddDiamond(-5);
    run.AddDiamond(3);
    EXPECT_EQ(run.diamond, (int64_t{1} << 62) + 3);

    run.AddGold(10);
    run.AddGold(-1);
    run.AddGold(1e300);
    run.AddGold(std::numeric_limits<double>::infinity());
    run.AddGold(std::numeric_limits<double>::quiet_NaN());
    run.AddGold(2.5);
    EXPECT_DOUBLE_EQ(run.gold, 12.5);

    run.AddChip(9007199254740992.0);  // 2^53 fits
    run.AddChip(1);                   // one more does not
    EXPECT_DOUBLE_EQ(run.chip, 9007199254740992.0);
}

}  // namespace
