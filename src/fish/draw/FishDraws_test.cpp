// The draws of a fish table: the Zurav pick game's reveal order and picks, the click game's stages and
// requests, and the draw results' starts, ends and relays, including the inputs they must ignore.
#include <gtest/gtest.h>

#include "fish/draw/DrawResultProxy.h"
#include "fish/draw/SeventyTwoTransPlayers.h"
#include "fish/draw/ZuravPlayers.h"
#include "fish/net/FishMachineProxy.h"
#include "net/socket/SocketIOTestKit.h"
#include "platform/core/SceneObject.h"

namespace {

using platform::Json;

class FishDrawsTest : public socket_test::SocketIOFixture {
  protected:
    void SetUp() override {
        SocketIOFixture::SetUp();
        MakeTable();
        proxy = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
        draws = proxy->sceneObject()->AddComponent<DrawResultProxy>();
        for (int seat = 0; seat < 4; ++seat) {
            auto* control =
                platform::SceneObject::Create("Seat" + std::to_string(seat))->AddComponent<DrawResultControl>();
            control->_seatIndex = seat;
            draws->_controls.emplace_back(control);
        }
        Step();
        proxy->ReceivePlayersDataEntryInit(
            Json{{"me", {{"seatNumber", 1}, {"tableId", "1001"}}},
                 {"playerList",
                  {{{"seatNumber", 1}, {"uid", "u1"}, {"nickname", "N1"}, {"fishCoins", 1000}},
                   {{"seatNumber", 2}, {"uid", "u2"}, {"nickname", "N2"}, {"fishCoins", 1000}}}}});
    }
    static Json Zurav(int seatNumber, Json bg) {
        return Json{{"seatNumber", seatNumber},
                    {"tableId", "1001"},
                    {"targetId", "bonusGame"},
                    {"uk", "k"},
                    {"totalWinFishCoins", 60},
                    {"remainFishCoins", 1060},
                    {"result", {{"specId", "Spec_005_1"}, {"bg", std::move(bg)}}}};
    }
    static Json Paipai(int seatNumber, Json result) {
        result["specId"] = "Spec_014_1";
        return Json{{"seatNumber", seatNumber}, {"tableId", "1001"},          {"targetId", "paipai"}, {"uk", "p"},
                    {"totalWinFishCoins", 0},   {"result", std::move(result)}};
    }

    FishMachineProxy* proxy = nullptr;
    DrawResultProxy* draws = nullptr;
};

TEST_F(FishDrawsTest, ZuravPicksShowThePrizesInRankOrderAndTheRestRevealsWhatExists) {
    // Ranks [1, 3, 2]: whatever the shuffle, the reveal order is 30, 20, 10.
    for (uint64_t seed : {1u, 2u, 3u}) {
        auto order =
            ZuravChoosePlayer::RevealOrder(Json{{"bg", {{"bgScore", {1, 3, 2}}, {"scriptInfo", {10, 30, 20}}}}}, seed);
        ASSERT_EQ(order.size(), 3u);
        EXPECT_EQ(order[0].scriptInfo, 30);
        EXPECT_EQ(order[2].scriptInfo, 10);
    }
    // Fewer values than ranks: only the pairs are prizes; no "bg" gives none.
    EXPECT_EQ(ZuravChoosePlayer::RevealOrder(Json{{"bg", {{"bgScore", {1, 3, 2}}, {"scriptInfo", {10}}}}}, 1).size(),
              1u);
    EXPECT_TRUE(ZuravChoosePlayer::RevealOrder(Json::object(), 1).empty());
    // a rank beyond 32 bits is no prize: skipped, the others keep their order
    for (const char* v : {"3000000000", "1e12", "1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        const auto order = ZuravChoosePlayer::RevealOrder(
            Json::parse(std::string(R"({"bg": {"bgScore": [1, )") + v + R"(, 2], "scriptInfo": [10, 30, 20]}})"), 1);
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(order[0].scriptInfo, 20);
        EXPECT_EQ(order[1].scriptInfo, 10);
    }
    // a rank or a value that is null, a word or a list is no prize either (no 0 stands in for it)
    for (const char* v : {"null", "\"n/a\"", "[3]"}) {
        SCOPED_TRACE(v);
        for (const bool inValue : {false, true}) {
            const std::string scores = inValue ? "[1, 3, 2]" : std::string("[1, ") + v + ", 2]";
            const std::string values = inValue ? std::string("[10, ") + v + ", 20]" : "[10, 30, 20]";
            const auto order = ZuravChoosePlayer::RevealOrder(
                Json::parse(R"({"bg": {"bgScore": )" + scores + R"(, "scriptInfo": )" + values + "}}"), 1);
            ASSERT_EQ(order.size(), 2u);
            EXPECT_EQ(order[0].scriptInfo, 20);
            EXPECT_EQ(order[1].scriptInfo, 10);
        }
    }

    platform::SceneObject* game = platform::SceneObject::Create("Zurav");
    auto* choose = game->AddComponent<ZuravChoosePlayer>();
    choose->_LastEndTimer = 1;
    for (int i = 0; i < 5; ++i) {
        auto* b = game->CreateChild("Pick" + std::to_string(i))->AddComponent<ButtonSelectItem>();
        b->_ClickIndex = i;
        choose->_ButtonSelectItems.emplace_back(b);
    }
    std::vector<double> sums;
    int ends = 0;
    choose->_ShowValueEvent.AddListener([&](const double& v) { sums.push_back(v); });
    choose->_EndEvent.AddListener([&](const DrawResultResponse&) { ++ends; });
    // Four prizes for five buttons and three picks.
    DrawResultResponse r = DrawResultProxy::CreateDrawResultResponse(
        Zurav(1, {{"bgScore", {1, 4, 2, 3}}, {"scriptInfo", {10, 40, 20, 30}}}));
    choose->Initial(r);
    choose->ChooseIndex(3);
    choose->ChooseIndex(3);  // a picked button neither counts nor shows again
    choose->ChooseIndex(0);
    choose->ChooseIndex(4);
    choose->ChooseIndex(1);  // past the picks
    EXPECT_EQ(sums, (std::vector<double>{40, 70, 90}));
    EXPECT_EQ(choose->_ButtonSelectItems[3]->ShowValue(), 40);
    EXPECT_EQ(choose->_ButtonSelectItems[4]->ShowValue(), 20);
    // The rest: the one prize left goes to the first unpicked button, never past the list.
    choose->CheckNext();
    EXPECT_EQ(choose->_ButtonSelectItems[1]->ShowValue(), 10);
    EXPECT_EQ(choose->_ButtonSelectItems[2]->ShowValue(), 0);
    Advance(1.1);
    EXPECT_EQ(ends, 1);
    // After a forced despawn no pick counts until the next draw.
    choose->Initial(r);
    choose->ForceDespawn();
    choose->ChooseIndex(0);
    EXPECT_EQ(choose->_CurrentCount, 0);
    // Prizes whose sum no longer counts whole units leave the shown total as it is.
    struct Case {
        const char* name;
        std::vector<double> prizes, shown;
    } cases[] = {
        {"whole sums", {5e12, 4e12, 3e12}, {5e12, 9e12, 12e12}},
        {"the second sum past 2^53", {6e15, 4e15, 3e15}, {6e15}},
        {"a prize past 2^53", {1e16, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose->Initial(
            DrawResultProxy::CreateDrawResultResponse(Zurav(1, {{"bgScore", {3, 2, 1}}, {"scriptInfo", c.prizes}})));
        sums.clear();
        for (int32_t pick : {0, 1, 2}) choose->ChooseIndex(pick);
        EXPECT_EQ(sums, c.shown);
    }
}

TEST_F(FishDrawsTest, TheZuravClosingWaitsForItsCountUpNoLongerThanTheDrawsShowTime) {
    auto* end = platform::SceneObject::Create("ZuravEnd")->AddComponent<ZuravEndPlayer>();
    end->_LastEndTimer = 1;
    int shown = 0;
    end->_ShowEndEffect.AddListener([&](const DrawResultResponse&) { ++shown; });
    // The count-up ends while the draw shows: the end effect follows its last wait.
    draws->ControlOf(0)->ResultStartTimer(DrawResultResponse{}, 10);
    end->Play(DrawResultResponse{});
    Advance(0.5);
    EXPECT_EQ(shown, 0);
    end->isScoreEnd();
    Advance(1.2);
    EXPECT_EQ(shown, 1);
    end->End();
    // A count-up that never reports its end: the wait ends with the own draw's show time.
    draws->ControlOf(0)->Clear();
    draws->ControlOf(0)->ResultStartTimer(DrawResultResponse{}, 2);
    end->Play(DrawResultResponse{});
    Advance(2.5);
    EXPECT_EQ(shown, 1);
    Advance(1);
    EXPECT_EQ(shown, 2);
}

TEST_F(FishDrawsTest, TheClickGameCountsStagesAndSendsItsRequestsOnlyWhileTheyCount) {
    auto* click = platform::SceneObject::Create("SeventyTwoTrans")->AddComponent<SeventyTwoTransClickPlayer>();
    std::vector<int32_t> taps, reached, finished;
    click->_OnClickEvent.AddListener([&](const int32_t& v) { taps.push_back(v); });
    click->_OnClickUpToStandardEvent.AddListener([&](const int32_t& v) { reached.push_back(v); });
    click->_OnClickFinishEvent.AddListener([&](const int32_t& v) { finished.push_back(v); });
    Json script = Json::array({{{"click", 5}, {"win", 20}, {"multi", 2}}, {{"click", 10}, {"win", 40}, {"multi", 4}}});
    Json start =
        Paipai(1, {{"weapon", {{"extra", {{"stage", 0}, {"normalWin", 1000}, {"bonusWin", 0}, {"script", script}}}}}});
    click->Init(DrawResultProxy::CreateDrawResultResponse(start));
    for (int i = 0; i < 15; ++i) click->ClickButton();
    EXPECT_EQ(reached, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(finished, (std::vector<int32_t>{2}));
    EXPECT_EQ(taps.size(), 15u);
    EXPECT_EQ(taps.back(), 15);
    // After the last stage the time-up sends nothing.
    click->CheckSendTimeUp();
    EXPECT_TRUE(SentOf("draw").empty());
    // A reused player starts from no stages; another seat's draw never sends a time-up.
    click->Init(DrawResultProxy::CreateDrawResultResponse(Paipai(2, start["result"])));
    EXPECT_EQ(click->_listClickCount.size(), 2u);
    click->CheckSendTimeUp();
    EXPECT_TRUE(SentOf("draw").empty());
    click->Init(DrawResultProxy::CreateDrawResultResponse(start));
    // a stage's count beyond 32 bits is no stage (4294967301 would wrap to 5)
    Json hostile = start;
    hostile["result"]["weapon"]["extra"]["script"] =
        Json::parse(R"([{"click": 4294967301}, {"click": 1e300}, {"click": -1e300}, {"click": 10}])");
    click->Init(DrawResultProxy::CreateDrawResultResponse(hostile));
    EXPECT_EQ(click->_listClickCount, (std::vector<int32_t>{10}));
    click->Init(DrawResultProxy::CreateDrawResultResponse(start));
    click->SendCritical();
    click->CheckSendTimeUp();
    click->CheckSendTimeUp();  // a second time-up sends nothing
    ASSERT_EQ(SentOf("draw").size(), 2u);
    Json timeUp = socket_test::SentData(SentOf("draw").back(), "draw");
    EXPECT_EQ(timeUp["action"], 0);
    EXPECT_EQ(timeUp["targetId"], "paipai");
    EXPECT_EQ(timeUp["seatNumber"], 1);

    // The normal win counts up in even steps; a reused begin player starts from this draw's script.
    auto* begin = click->sceneObject()->AddComponent<SeventyTwoTransBeginPlayer>();
    begin->Init(DrawResultProxy::CreateDrawResultResponse(start));
    begin->Init(DrawResultProxy::CreateDrawResultResponse(start));
    ASSERT_EQ(begin->_listPlayScore.size(), 20u);
    EXPECT_DOUBLE_EQ(begin->_listPlayScore[0], 50);
    EXPECT_DOUBLE_EQ(begin->_listPlayScore[19], 1000);
    EXPECT_DOUBLE_EQ(begin->TotalScore(), 60);
}

TEST_F(FishDrawsTest, ADrawNumberThatDoesNotReadIsNoneAndNeverADefault) {
    struct Case {
        const char* name;
        Json extra;
        double normalWin;  // the begin player's total
        size_t steps;      // the script's steps it plays
    };
    Json step{{"click", 5}, {"win", 20}, {"multi", 2}};
    const Case cases[] = {
        {"a whole draw", {{"stage", 0}, {"normalWin", 1000}, {"script", {step}}}, 1000, 1},
        {"no normal win is none", {{"stage", 0}, {"script", {step}}}, 0, 1},
        {"a normal win that is no number", {{"normalWin", "lots"}, {"script", {step}}}, 0, 1},
        {"a stage beyond its range", {{"normalWin", 10}, {"stage", 5'000'000'000}}, 0, 0},
        {"a step without its win", {{"normalWin", 10}, {"script", {{{"click", 5}, {"multi", 2}}, step}}}, 10, 1},
    };
    auto* begin = platform::SceneObject::Create("Begin")->AddComponent<SeventyTwoTransBeginPlayer>();
    std::vector<double> totals;
    begin->_OnTotalScorePlay.AddListener([&](const double& v) { totals.push_back(v); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        totals.clear();
        begin->Init(DrawResultProxy::CreateDrawResultResponse(Paipai(1, {{"weapon", {{"extra", c.extra}}}})));
        EXPECT_EQ(totals, std::vector<double>{c.normalWin});
        EXPECT_EQ(begin->_PlayData.clickData.size(), c.steps);
    }

    // the record's own none for a seat or an amount the message leaves out; a shot of it has no balance
    Json bare{{"targetId", "paipai"}, {"result", Json::object()}};
    const DrawResultResponse r = DrawResultProxy::CreateDrawResultResponse(bare);
    EXPECT_EQ(r.id, -1);
    EXPECT_EQ(r.totalWinGold, -1);
    EXPECT_EQ(r.remainGold, -1);
    Json hostile = Zurav(1, Json::array());
    hostile["remainFishCoins"] = "many";
    hostile["totalWinFishCoins"] = 1e300;
    const ShotResultResponse shot = draws->CreateShotResultResponse(DrawResultProxy::CreateDrawResultResponse(hostile));
    EXPECT_EQ(shot.remainFishCoins, -1);
    EXPECT_EQ(shot.totalWinFishCoins, 0);
}

TEST_F(FishDrawsTest, DrawStartsEndsAndRelaysChangeOnlyWhatTheyMay) {
    DrawTriggerData& t = draws->AddTrigger("Spec_005_1");
    t._MaxShowTimer = 20;
    DrawTriggerData& p = draws->AddTrigger("Spec_014_1");
    int ownStarts = 0, everyStarts = 0, forced = 0, ends = 0, paipaiForced = 0, finishes = 0;
    t._resultStartEvent.AddListener([&](const DrawResultResponse&) { ++ownStarts; });
    t._startUpdateEvent.AddListener([&](const ShotResultResponse&) { ++everyStarts; });
    t._resultDoEndEvent.AddListener([&](const DrawResultResponse&) { ++forced; });
    t._endUpdateEvent.AddListener([&](const ShotResultResponse&) { ++ends; });
    p._resultDoEndEvent.AddListener([&](const DrawResultResponse&) { ++paipaiForced; });
    p._receiveOtherResultEndEvent.AddListener([&](const DrawResultResponse&) { ++finishes; });
    Json bg{{"bgScore", {1}}, {"scriptInfo", {10}}};

    // Bad input: no "result", another target id.
    Json noResult = Zurav(1, bg);
    noResult.erase("result");
    draws->ReceiveDrawResultByStart(noResult);
    Json other = Zurav(1, bg);
    other["targetId"] = "somethingElse";
    draws->ReceiveDrawResultByStart(other);
    EXPECT_EQ(everyStarts, 0);

    // Two starts for one seat within the show time: only the first shows.
    draws->ReceiveDrawResultByStart(Zurav(1, bg));
    Advance(5);
    draws->ReceiveDrawResultByStart(Zurav(1, bg));
    EXPECT_EQ(ownStarts, 1);
    EXPECT_EQ(everyStarts, 1);
    // Another seat's draw starts for every seat to see, not as the own game.
    draws->ReceiveDrawResultByStart(Zurav(2, bg));
    EXPECT_EQ(ownStarts, 1);
    EXPECT_EQ(everyStarts, 2);

    // A relayed end naming another seat than its sender is dropped; the sender's own end applies.
    Json forged = Zurav(1, bg);
    draws->ReceiveOtherDrawResultFinish(Json{{"seatNumber", 2}, {"rawData", forged}});
    EXPECT_EQ(ends, 0);
    draws->ReceiveOtherDrawResultFinish(Json{{"seatNumber", 2}, {"rawData", Zurav(2, bg)}});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(draws->ControlOf(1)->IsInCoroutine());

    // The own show time runs out: the forced end; an end after it is ignored and the draw stays held.
    Advance(16);
    EXPECT_EQ(forced, 1);
    draws->SetResultEndTrigger(DrawResultProxy::CreateDrawResultResponse(Zurav(1, bg)));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(draws->ControlOf(0)->DrawResponse().specId, "Spec_005_1");

    // Another seat's click game outliving its show time waits for the server.
    Json extra{{"stage", 0}, {"normalWin", 10}, {"bonusWin", 0}, {"script", Json::array()}};
    draws->ReceiveDrawResultByStart(Paipai(2, {{"weapon", {{"extra", extra}}}}));
    Advance(21);
    EXPECT_EQ(paipaiForced, 0);
    // Its finish carries the weapon's total into the message; a negative total is no win to the seat.
    Json done = Paipai(2, {{"isFinished", true}, {"weapon", {{"totalWinFishCoins", 300}}}});
    DrawResultResponse r = DrawResultProxy::CreateDrawResultResponse(done);
    DrawResultProxy::UpdateNewTotalScore(r);
    EXPECT_DOUBLE_EQ(r.totalWinGold, 300);
    EXPECT_EQ(r.rawData["totalWinFishCoins"], 300);
    draws->ReceiveDrawResultByStart(done);
    EXPECT_EQ(finishes, 1);
    Json negative = Zurav(1, bg);
    negative["totalWinFishCoins"] = -5;
    DrawResultResponse n = DrawResultProxy::CreateDrawResultResponse(negative);
    EXPECT_DOUBLE_EQ(n.totalWinGold, -5);
    EXPECT_EQ(draws->CreateShotResultResponse(n).totalWinFishCoins, 0);
}

}  // namespace
