/*
 * Checks the reel decisions of Dizo_WildReelPlayer and the layout arithmetic of the same title,
 * without a scene or a slot machine. A helper builds a 5 × 3 result by hand; the tests pass it to
 * CheckReelAllWild or Play and then read the player's public flags and lists. The reconnect
 * record, the next test input and the resize formulas go straight to their own methods. Tests
 * share no state: those that need a player make their own, and the table makes a new one for each
 * row.
 */
#include <gtest/gtest.h>

#include "slot/core/SlotModule_SlotsResponse.h"
#include "titles/pick_wheel/Dizo/DizoLayout.h"
#include "titles/pick_wheel/Dizo/DizoPlayers.h"

namespace {

using SlotModule::Dizo_WildReelPlayer;
using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;

constexpr auto kDizoTestWild = SlotModule_SymbolRank::WildAll;
constexpr auto kDizoTestPlain = SlotModule_SymbolRank::Jack;

// A 5 × 3 result (no machine: three symbols per reel) whose reels show the given cells wild (reel, rows)
// and whose entry carries "fg_col_wild_pos" `pos`.
SlotModule::SlotModule_SlotsResponse DizoTestResult(const std::vector<std::pair<int, std::vector<int>>>& wild,
                                                    platform::Json pos) {
    SlotModule::SlotModule_SlotsResponse r;
    r.WindowSymbolAndAttachementRanks.assign(15, {kDizoTestPlain, {}});
    r.Scheme.assign(15, Scheme::StartRoll);
    // Cells lie reel by reel, top to bottom, so reel 3, row 1 is index 3 * 3 + 1 = 10. A row above
    // 2 would mark a cell of the next reel.
    for (auto& [reel, rows] : wild)
        for (int row : rows) r.WindowSymbolAndAttachementRanks[static_cast<size_t>(reel * 3 + row)].Rank = kDizoTestWild;
    SlotModule::SCRIPT_DATA_ST entry;
    // A null `pos` leaves the key out altogether, which differs from a list of zeros: with zeros a
    // wild reel asks for the look, without the key nothing happens.
    if (!pos.is_null()) entry.sp["fg_col_wild_pos"] = pos;
    r.SCRIPT_DATA_ST.push_back(entry);
    return r;
}

struct DizoCheckCase {
    const char* name;
    std::vector<std::pair<int, std::vector<int>>> wild;
    platform::Json pos;
    std::vector<int32_t> alreadyLocked;
    bool normal, lock, move;
    std::vector<int32_t> lockList, shakeList;
};

TEST(DizoWildReelTest, ReelCheckTable) {
    // With three symbols per reel the lock reads entry 2 alone, and the move and the look read
    // entry 1 alone. That is why a single wild in row 2 locks reel 1 at state 2 but doesn't move
    // reel 3 at state 3.
    const DizoCheckCase cases[] = {
        {"a wild reel at 0 looks", {{1, {0, 1, 2}}}, {0, 0, 0, 0, 0}, {}, true, false, false, {}, {}},
        {"lock needs the lower cells only", {{1, {2}}}, {0, 2, 0, 0, 0}, {}, false, true, false, {1}, {}},
        {"move needs the middle cells", {{3, {1}}}, {0, 0, 0, 3, 0}, {}, false, false, true, {3}, {3}},
        {"a move without its middle stays", {{3, {2}}}, {0, 0, 0, 3, 0}, {}, false, false, false, {}, {}},
        {"look beside a lock", {{0, {0, 1, 2}}, {2, {0, 1, 2}}}, {0, 0, 1, 0, 0}, {}, true, true, false, {2}, {}},
        {"a locked reel is skipped", {{1, {0, 1, 2}}}, {0, 2, 0, 0, 0}, {1}, false, false, false, {}, {}},
        {"no key, nothing", {{1, {0, 1, 2}}}, nullptr, {}, false, false, false, {}, {}},
        {"a short list counts the rest as 0", {{4, {0, 1, 2}}}, {0, 2}, {}, true, false, false, {}, {}},
        // a state beyond 32 bits counts as 0, never a cast (4294967298 would wrap to a lock, 2)
        {"a state beyond 32 bits is 0",
         {{1, {0, 1, 2}}},
         platform::Json::parse("[0, 4294967298, 0, 0, 0]"),
         {},
         true,
         false,
         false,
         {},
         {}},
    };
    for (const auto& c : cases) {
        Dizo_WildReelPlayer step;
        step._Rank = kDizoTestWild;
        // The lasting list is filled before InitialAllData, so the row for a locked reel also
        // shows that the reset for a spin keeps earlier locks.
        step._lockFrameList = c.alreadyLocked;
        step.InitialAllData();
        step.CheckReelAllWild(DizoTestResult(c.wild, c.pos));
        EXPECT_EQ(step._isNormal, c.normal) << c.name;
        EXPECT_EQ(step._isLockWild, c.lock) << c.name;
        EXPECT_EQ(step._isMoveWild, c.move) << c.name;
        EXPECT_EQ(step._lockList, c.lockList) << c.name;
        EXPECT_EQ(step._shakeList, c.shakeList) << c.name;
    }
}

TEST(DizoWildReelTest, FlagsCountAsWildForTheirCheck) {
    Dizo_WildReelPlayer step;
    step._Rank = kDizoTestWild;
    step.lockSchemeType = Scheme::Wild_Row;
    auto r = DizoTestResult({}, {0, 0, 1, 0, 0});
    // Index 2 * 3 + 2 = 8 is the bottom cell of reel 2. No cell has the wild rank here, so the
    // lock can come from the flag alone.
    r.Scheme[2 * 3 + 2] = Scheme::Wild_Row;
    step.CheckReelAllWild(r);
    EXPECT_EQ(step._lockList, (std::vector<int32_t>{2}));
}

TEST(DizoWildReelTest, ReconnectLocksEveryMarkedReel) {
    Dizo_WildReelPlayer step;
    platform::Json lastRoll = {{"reel", {{"script", {{{"sp", {{"fg_col_wild_pos", {0, 2, 0, 3, 0}}}}}}}}}};
    step.InitialByReconnectProxy(lastRoll);
    EXPECT_EQ(step._lockFrameList, (std::vector<int32_t>{1, 3}));
    // a record without the script leaves the list as it was
    step.InitialByReconnectProxy(platform::Json::object());
    EXPECT_EQ(step._lockFrameList, (std::vector<int32_t>{1, 3}));
}

TEST(DizoWildReelTest, TestInputOfTheNextSpin) {
    // States 1 and 3 of the result both become 2, a plain lock, in the next input. In the last
    // call the 2 already in the input stays although the result has 0 there.
    EXPECT_EQ(Dizo_WildReelPlayer::NextTestColumns(std::vector<int32_t>{0, 0, 0, 0, 0}, {0, 1, 0, 0, 3}),
              (std::vector<int32_t>{0, 2, 0, 0, 2}));
    EXPECT_EQ(Dizo_WildReelPlayer::NextTestColumns(std::nullopt, {0, 3, 0, 0, 0}), (std::vector<int32_t>{0, 2, 0, 0, 0}));
    EXPECT_EQ(Dizo_WildReelPlayer::NextTestColumns(std::vector<int32_t>{2, 0, 0, 0, 0}, {0, 0, 0, 1, 0}),
              (std::vector<int32_t>{2, 0, 0, 2, 0}));
}

TEST(DizoWildReelTest, OtherEntryPassesUntouched) {
    Dizo_WildReelPlayer step;
    // The result has one entry, index 0, so a player set to index 1 must pass at once and leave
    // both lists alone.
    step.dllIndex = 1;
    step._lockFrameList = {4};
    int passed = 0;
    step.OnPass.AddListener([&](const auto&) { ++passed; });
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>(DizoTestResult({{1, {0, 1, 2}}}, {0, 2, 0, 0, 0}));
    step.Play(r);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(step._lockFrameList, (std::vector<int32_t>{4}));
    EXPECT_TRUE(step._lockList.empty());
}

TEST(DizoLayoutTest, PartsKeepTheSignOfTheirPlace) {
    EXPECT_FLOAT_EQ(Dizo_SlotZoneManager::ScaledX(-200, 0.5f), -100);
    EXPECT_FLOAT_EQ(Dizo_SlotZoneManager::ScaledX(200, 0.5f), 100);
    EXPECT_FLOAT_EQ(Dizo_SlotZoneManager::ScaledX(0, 0.633f), 0);
}

TEST(DizoLayoutTest, NestedResizeFactor) {
    Dizo_ResizeLayout layout;
    // The factor is 0.781 * ratio + 0.561: for 1080 / 2340 = 0.4615 that is 0.3605 + 0.561 =
    // 0.9215. At 0.6 the line would give 1.0296, but the expected factor is exactly 1.
    EXPECT_NEAR(layout.Factor(1080.0f / 2340.0f), 0.921, 0.001);
    EXPECT_FLOAT_EQ(layout.Factor(0.5625f), static_cast<float>(0.781 * 0.5625 + 0.561));
    EXPECT_FLOAT_EQ(layout.Factor(0.6f), 1.0f);
}

}  // namespace
