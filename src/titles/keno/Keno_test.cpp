/*
 * Checks the keno rules on two levels. The plain tests call the static parsers and the pay table
 * directly, with no scene. The scene tests load a proxy, a board of twelve balls and a ball
 * roller, record raised events in the fixture's members or in locals, and move engine time forward
 * by hand. Picks made on the board reach the recorded requests through the proxy, so several
 * checks depend on the calls before them in the same test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/GameProxy.h"
#include "titles/keno/KenoShowExtra.h"

namespace {

using Json = platform::Json;

TEST(KenoShowExtraRules, PickRowFillsWithZerosAndRefusesCountsOutsideTheLimits) {
    struct Case {
        std::vector<int32_t> picks;
        bool sent;
    };
    // With limits 2 to 10, the single pick lies just below the range and the eleven just above it.
    // Ten picks fill the row completely, so the check for trailing zeros then runs over an empty
    // range.
    for (const Case& c : std::vector<Case>{{{3, 17, 25}, true}, {{7}, false}, {{}, false},
                                           {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false}}) {
        auto row = KenoShowExtraProxy::PickRow(c.picks, 2, 10);
        ASSERT_EQ(row.has_value(), c.sent) << c.picks.size();
        if (!row) continue;
        ASSERT_EQ(row->size(), 10u);
        // Three picks become 3, 17, 25 and seven zeros. The size check has to come first, because
        // this comparison reads as many row entries as there are picks.
        EXPECT_TRUE(std::equal(c.picks.begin(), c.picks.end(), row->begin()));
        EXPECT_TRUE(std::all_of(row->begin() + static_cast<long>(c.picks.size()), row->end(), [](int32_t v) { return v == 0; }));
    }
}

TEST(KenoShowExtraRules, TheAnswerIsReadFromTheFirstScriptEntryWithZerosDropped) {
    // The win fields sit one level deeper, in the first "player_prize" entry. The second script
    // entry is there to show that its 1 and 2 do not reach the result.
    const auto data = KenoShowExtraProxy::ParseSpinData(Json::parse(R"({"transmit": {"script": [
        {"added_count": 2, "added_result": [0, 33, 9], "result": [5, 0, 12],
         "player_prize": [{"total_win": 1250.5, "win_count": 2, "win_number": [12, 0, 9]}]},
        {"result": [1, 2]}]}})"));
    EXPECT_EQ(data.result, (std::vector<int32_t>{5, 12}));
    EXPECT_EQ(data.added_result, (std::vector<int32_t>{33, 9}));
    EXPECT_EQ(data.added_count, 2);
    EXPECT_DOUBLE_EQ(data.total_win, 1250.5);
    EXPECT_EQ(data.win_count, 2);
    EXPECT_EQ(data.win_number, (std::vector<int32_t>{12, 9}));
    // an answer without "transmit", without "script" or with an empty one is an empty draw
    for (const char* text : {R"({})", R"({"transmit": {}})", R"({"transmit": {"script": []}})", R"({"transmit": {"script": [{}]}})"}) {
        const auto empty = KenoShowExtraProxy::ParseSpinData(Json::parse(text));
        EXPECT_TRUE(empty.result.empty() && empty.win_number.empty()) << text;
        EXPECT_EQ(empty.total_win, 0) << text;
    }
}

TEST(KenoShowExtraRules, DeveloperTextsFillToTheirLengthAndUnparsableOnesForceNothing) {
    struct Case {
        const char* text;
        std::vector<int32_t> head;
        size_t size;
    };
    // The size tells the outcomes apart: an empty text gives twenty zeros, while a bad entry gives
    // a list of size 0. A space after a comma is accepted, but the gap in "4,,5" counts as a bad
    // entry.
    for (const Case& c : std::vector<Case>{{"1,2,3", {1, 2, 3}, 20}, {"", {}, 20}, {"1,x", {}, 0}, {"7, 8", {7, 8}, 20}, {"4,,5", {}, 0}}) {
        const auto list = KenoShowExtraProxy::ParseHackerText(c.text, 20, "bad list");
        ASSERT_EQ(list.size(), c.size) << c.text;
        EXPECT_TRUE(std::equal(c.head.begin(), c.head.end(), list.begin())) << c.text;
    }
}

class KenoShowExtraSceneTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            proxy = s.CreateObject("Proxy")->AddComponent<KenoShowExtraProxy>();
            platform::SceneObject* boardObject = s.CreateObject("Board");
            board = boardObject->AddComponent<KenoShowExtraNumberBallStatusGroup>();
            // The balls are children of the board because its Start collects the balls beneath it.
            // They must exist before the first step, or numbers 1 to 12 would not be known to the
            // board.
            for (int32_t n = 1; n <= 12; ++n) {
                auto* ball = boardObject->CreateChild("Ball" + std::to_string(n))->AddComponent<KenoShowExtraNumberBallStatus>();
                ball->_OrderIndex = n;
                for (const char* key : {"Choose", "UnChoose", "NormalHit"}) {
                    auto look = std::make_shared<KenoShowExtraNumberBallStatus::NumberStatus>();
                    look->Key = key;
                    look->_LayoutEvent.AddListener([this, key](int32_t num) { looks.push_back(std::to_string(num) + key); });
                    ball->_NumberStatuss.push_back(look);
                }
            }
            roll = s.CreateObject("Roll")->AddComponent<KenoShowExtraBallRollPlayer>();
        });
        Step();
        // These listeners are added after the first step, so events raised during start-up do not
        // change the flags or fill the lists.
        board->_StartButtonEvent.AddListener([this](bool on) { start = on; });
        board->_ClearAllButtonEvent.AddListener([this](bool on) { clear = on; });
        proxy->_CallSpinDataEvent.AddListener([this](const Json& d) { sent.push_back(d); });
        proxy->_SetHackerSpinDataEvent.AddListener([this](const std::string& t) { hacker.push_back(t); });
    }
    KenoShowExtraProxy* proxy = nullptr;
    KenoShowExtraNumberBallStatusGroup* board = nullptr;
    KenoShowExtraBallRollPlayer* roll = nullptr;
    std::vector<std::string> looks, hacker;
    std::vector<Json> sent;
    bool start = false, clear = false;
};

TEST_F(KenoShowExtraSceneTest, TapsPickDropAndStopAtTheLimitsAndTheRequestKeepsThePicks) {
    // Lowering only the maximum puts both limits within a few taps: one pick is too few, two
    // enable the start button and a fourth is refused.
    board->_MaxBallCount = 3;
    board->ChooseNumber(5);
    EXPECT_FALSE(start);
    EXPECT_TRUE(clear);
    EXPECT_FALSE(proxy->CallSpinDataByServer());  // one pick: nothing sent
    EXPECT_TRUE(sent.empty());
    board->ChooseNumber(5);   // already picked
    board->ChooseNumber(40);  // not on the board
    board->ChooseNumber(0);
    board->ChooseNumber(9);
    EXPECT_TRUE(start);
    board->ChooseNumber(2);
    board->ChooseNumber(11);  // past the most picks
    // The list keeps the order of the taps and is not sorted. The repeated 5, the numbers 40 and
    // 0, and the late 11 have left no trace.
    EXPECT_EQ(board->NumberStatusGroup(), (std::vector<int32_t>{5, 9, 2}));
    board->UnChooseNumber(7);  // not picked: nothing changes
    EXPECT_EQ(board->NumberStatusGroup().size(), 3u);
    ASSERT_TRUE(proxy->CallSpinDataByServer());
    ASSERT_EQ(sent.size(), 1u);
    // The picks travel as one row inside an outer array. Three picks at a maximum of three leave
    // no places to fill with zeros.
    EXPECT_EQ(sent[0]["playerPickNumber"], Json::parse("[[5, 9, 2]]"));
    EXPECT_EQ(board->NumberStatusGroup(), (std::vector<int32_t>{5, 9, 2}));
    // all developer entries 0: no forcing text
    ASSERT_EQ(hacker.size(), 1u);
    EXPECT_TRUE(hacker[0].empty());
    proxy->WhiteBallHackerTool("1,2");
    proxy->CallSpinDataByServer();
    EXPECT_EQ(Json::parse(hacker.back())["type"], "mg");
    // Two typed numbers are filled up to the white list's length of 20. One list with non-zero
    // entries is enough to force a draw, as the yellow list still holds only zeros.
    EXPECT_EQ(Json::parse(hacker.back())["special"]["num"].size(), 20u);
    board->AutoPickNumber();
    // The board was already full, so the random pick has to end at the maximum again. The set
    // removes repeats, so a size of 3 means three different balls.
    EXPECT_EQ(std::set<int32_t>(board->NumberStatusGroup().begin(), board->NumberStatusGroup().end()).size(), 3u);
}

TEST_F(KenoShowExtraSceneTest, TheRollReportsEachLandedBallWithItsHitKeyThenStops) {
    std::vector<std::pair<int32_t, std::string>> landed;
    int stops = 0, passes = 0;
    roll->_OnStopBallRollBAnimatorEvent.AddListener([&](int32_t n, const std::string& k) { landed.emplace_back(n, k); });
    roll->_OnStopEvent.AddListener([&](const KenoShowExtraSpinData&) { ++stops; });
    KenoShowExtraSpinData draw;
    draw.result = {7, 19};
    draw.win_number = {19};
    roll->Play(draw);
    roll->Play(draw);  // a second play while rolling changes nothing
    // The default waits of 0.7 seconds and twice 0.2 come to 1.1, so both balls have been sent out
    // by now.
    Advance(1.2);
    // No ball templates are set, so the test reports the landings itself. The calls carry no
    // number: the roller matches them to the draw in order, first 7, then 19.
    roll->StopBallRollBAnimator(nullptr);
    roll->StopBallRollBAnimator(nullptr);
    Advance(0.1);
    EXPECT_EQ(landed, (std::vector<std::pair<int32_t, std::string>>{{7, "NormalNoHit"}, {19, "NormalHit"}}));
    EXPECT_EQ(stops, 1);
    // the extra player passes an empty list at once
    auto* extra = roll->sceneObject()->AddComponent<KenoShowExtraBallRollPlayer>();
    // This switches the roller to the extra balls, which the draw leaves empty. The pass event
    // comes from within Play, so no time has to go by.
    extra->isRunWhiteBall = false;
    extra->_OnPassEvent.AddListener([&](const KenoShowExtraSpinData&) { ++passes; });
    extra->Play(draw);
    EXPECT_EQ(passes, 1);
}

TEST_F(KenoShowExtraSceneTest, ARollWhoseBallsNeverLandEndsAfterItsLimitWithTheWholeDraw) {
    std::vector<int32_t> landed;
    int stops = 0;
    roll->_OnStopBallRollBAnimatorEvent.AddListener([&](int32_t n, const std::string&) { landed.push_back(n); });
    roll->_OnStopEvent.AddListener([&](const KenoShowExtraSpinData&) { ++stops; });
    KenoShowExtraSpinData draw;
    draw.result = {4, 8, 15};
    roll->Play(draw);
    // Three balls need about 1.3 seconds to go out, so at 2.0 the roll is only waiting for
    // landings.
    Advance(2.0);
    EXPECT_EQ(stops, 0);
    Advance(KenoShowExtraBallRollPlayer::kLandingWaitLimit);
    EXPECT_EQ(stops, 1);
    // Balls that never landed are still reported, in draw order, so listeners receive the full
    // draw before the roll ends.
    EXPECT_EQ(landed, (std::vector<int32_t>{4, 8, 15}));
    // Play is ignored while a roll is running, so a flag left set here would block the next draw.
    EXPECT_FALSE(roll->IsRolling());
}

TEST_F(KenoShowExtraSceneTest, AutoPlayDrawsAgainAfterItsPauseUntilClosed) {
    auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    // A count of 5 makes the clearing visible; starting from 0, the check below would pass without
    // it.
    game->AutoCurrentCount(5);
    auto* autoSpiner = proxy->sceneObject()->AddComponent<KenoShowExtraAutoSpiner>();
    Advance(0.02);
    // it starts closed: the machine's counts are cleared
    EXPECT_EQ(game->AutoCurrentCount(), 0);
    EXPECT_FALSE(autoSpiner->IsAuto());
    int draws = 0;
    autoSpiner->_OnOpenAutoSpinerEvent.AddListener([&] { ++draws; });
    autoSpiner->OpenAutoSpiner();
    // the machine's auto counts, endless, so that its wins skip as in any auto play
    EXPECT_EQ(game->AutoCurrentCount(), 2147483647);
    EXPECT_EQ(game->AutoTotalCount(), 2147483647);
    EXPECT_TRUE(autoSpiner->IsAuto());
    // Opening raises the first draw at once; only later draws wait for NextDuration.
    EXPECT_EQ(draws, 1);
    autoSpiner->CallNextSpin();
    // The pause is 1.0 second: 0.9 is too early, and the further 0.2 passes it.
    Advance(0.9);
    EXPECT_EQ(draws, 1);
    Advance(0.2);
    EXPECT_EQ(draws, 2);
    autoSpiner->CallNextSpin();
    // A draw is already waiting when auto play closes, so closing must cancel it. The 1.5 seconds
    // below would be long enough for it to fire.
    autoSpiner->CloseAutoSpiner();
    EXPECT_EQ(game->AutoCurrentCount(), 0);
    EXPECT_EQ(game->AutoTotalCount(), 0);
    Advance(1.5);
    EXPECT_EQ(draws, 2);
}

// The developer lists start as zeros (no forced draw); a text that does not parse empties its list with
// its own error.
TEST_F(KenoShowExtraSceneTest, DeveloperListsStartAsZerosAndABadTextNamesItsTool) {
    Advance(0.02);
    EXPECT_EQ(proxy->whiteBallHackerStr, std::vector<int32_t>(20, 0));
    EXPECT_EQ(proxy->yellowBallHackerStr, std::vector<int32_t>(10, 0));
    // The valid 1 before the bad entry is not kept; the whole list is emptied.
    proxy->WhiteBallHackerTool("1,x");
    proxy->YellowBallHackerTool("y");
    EXPECT_TRUE(proxy->whiteBallHackerStr.empty());
    EXPECT_TRUE(proxy->yellowBallHackerStr.empty());
    const auto& logged = errors();
    EXPECT_NE(std::find(logged.begin(), logged.end(), "輸入WhiteBallHackerTool錯誤!"), logged.end());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "輸入YellowBallHackerTool錯誤!"), logged.end());
}

TEST(KenoShowExtraRules, ANumberBeyondItsFieldIsSkippedOrReadAsMissing) {
    // The values cross different limits: 3000000000 exceeds only signed 32 bits,
    // 9223372036854775808 is one past signed 64 bits, and 1e300 fits no integer type. Converting
    // such a floating-point value to an integer is undefined in C++, so the range must be tested
    // before the conversion.
    for (const std::string v : {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808", "4294967307"}) {
        SCOPED_TRACE(v);
        const auto data = KenoShowExtraProxy::ParseSpinData(
            Json::parse(R"({"transmit": {"script": [{"added_count": )" + v + R"(, "added_result": [33, )" + v +
                        R"(], "result": [5, )" + v + R"(, 12], "player_prize": [{"win_count": )" + v +
                        R"(, "win_number": [)" + v + "]}]}]}}"));
        // 4294967307 would wrap to 11: a ball beyond 32 bits is dropped, a count beyond reads as missing
        EXPECT_EQ(data.result, (std::vector<int32_t>{5, 12}));
        EXPECT_EQ(data.added_result, (std::vector<int32_t>{33}));
        EXPECT_TRUE(data.win_number.empty());
        EXPECT_EQ(data.added_count, 0);
        EXPECT_EQ(data.win_count, 0);
    }
}

TEST(KenoShowExtraRules, ThePayTableListsABallCountsRowsLastFirstAndLacksPayNothing) {
    SlotModule::KenoShowExtraPayTableParameter table;
    // The four-ball row stands between the two three-ball rows, so the lookup must filter by ball
    // count and not take neighbouring rows.
    table._KenoShowExtraPayTableSturcts = {{3, 2, 1.0}, {4, 2, 2.0}, {3, 3, 5.0}};
    const auto rows = table.GetKenoShowExtraPayTableSturctsByBallCount(3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].hitCount, 3);
    EXPECT_EQ(rows[1].hitCount, 2);
    EXPECT_DOUBLE_EQ(table.GetWinTimes(3, 3), 5.0);
    EXPECT_DOUBLE_EQ(table.GetWinTimes(3, 1), 0.0);
}

TEST_F(KenoShowExtraSceneTest, TheReconnectReadsTheLastDrawAndIgnoresARecordWithoutOne) {
    platform::SceneObject* o = platform::SceneObject::Create("Reconnect");
    auto* reconnect = o->AddComponent<KenoShowReconnectProxy>();
    EXPECT_FALSE(reconnect->SetReconnectProxy(Json::parse(R"({"symbolRecord": null})")));
    // The record spells its keys differently from a spin answer, "addedResult" against
    // "added_result", so a reader for one finds nothing in the other.
    ASSERT_TRUE(reconnect->SetReconnectProxy(Json::parse(R"({"symbolRecord": {"game": {"result": [4, 0, 9], "addedResult": [30],
        "playerPrize": [{"seqPickNumber": [9, 30, 0, 0], "winCount": 2, "winNumber": [9, 30]}]}}})")));
    EXPECT_EQ(reconnect->results, (std::vector<int32_t>{4, 9}));
    // The zeros that fill up a pick row are dropped again, so 9, 30, 0, 0 gives back two picks.
    EXPECT_EQ(reconnect->seqPickNumbers, (std::vector<int32_t>{9, 30}));
    EXPECT_EQ(reconnect->winCount, 2);
    platform::Object::DestroyImmediate(o);
}

}  // namespace
