/*
 * Drives the lobby's championship view, the rank show and the reward display through a scripted
 * transport, so a test decides when a request is answered and with what. The fixture builds the
 * scene, finds the components under test and subscribes recorders to their events; a test then
 * acts, steps the loop and compares what was recorded. Requests leave on a step and answers are
 * delivered on a later one, which is why most checks come after Step, Advance or AnswerRank. Some
 * tests call the static readers or the merge directly and need no transport.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/PlayerPrefsUtility.h"
#include "net/http/RpcTestKit.h"
#include "platform/testing/PointerHarness.h"
#include "platform/ui/Text.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/RewardDisplayScene.h"
#include "social/championship/ChampionshipProxy.h"
#include "social/championship/ChampionshipRankShowManager.h"
#include "social/championship/ChampionshipRankShowPlayer.h"

namespace {

using platform::Json;
using RankEntry = ChampionshipRankShowManager::playerCompetitionRank;

// The lobby's championship view and reward display over the scripted transport.
class ChampionshipTest : public rpc_test::RpcFixture {
  protected:
    // The component lookups come after the base set-up because they search the canvas that Build
    // creates. Listeners are added last, so the recorders start out empty for the test body.
    void SetUp() override {
        scenes::RegisterRewardDisplayTemplates();
        RpcFixture::SetUp();
        SignIn();
        proxy = FindComponent<ChampionshipProxy>("LobbyCanvas/ChampionshipProxy");
        manager = ChampionshipRankShowManager::Instance();
        show = FindComponent<ChampionshipRankShowPlayer>("LobbyCanvas/ChampionshipPanel");
        // The two team events get different tags: "teams" marks the main data event and "team" the
        // rank layout event. Tests tell by the tag which of the three model events fired.
        proxy->_OnSelfChampionshipMainDataEvent.AddListener(
            [this](const ChampionshipMainData& m) { Model("self", m); });
        proxy->_OnTeamChampionshipMainDataEvent.AddListener(
            [this](const ChampionshipMainData& m) { Model("teams", m); });
        proxy->_OnTeamRankLayoutEvent.AddListener([this](const ChampionshipMainData& m) { Model("team", m); });
        proxy->_OnCloseChampionshipProxyEvent.AddListener([this] { ++closes; });
        manager->_OnChampionshipRankShowManagerEndEvent.AddListener([this] { ++ends; });
        // The four show events write into one list, so a test checks their order as well as their
        // values.
        show->_RankUpShowEvent.AddListener([this] { shown.push_back("up"); });
        show->_RankDownShowEvent.AddListener([this] { shown.push_back("down"); });
        show->_RankEvent.AddListener([this](int32_t r) { shown.push_back("rank " + std::to_string(r)); });
        show->_DifferentValueEvent.AddListener([this](int32_t d) { shown.push_back("distance " + std::to_string(d)); });
    }
    // Both views hang under one "LobbyCanvas", which is the root of the object paths used in the
    // lookups and taps below.
    void Build() override {
        RpcFixture::Build();
        platform::SceneObject* canvas = platform::SceneObject::Create("LobbyCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::EnsureRectTransform(*canvas);
        scenes::BuildChampionshipView(*canvas);
        scenes::BuildRewardDisplay(*canvas);
    }
    // Tag and model are pushed together, so kinds[i] belongs to models[i]. The model is copied and
    // stays readable after the event has returned.
    void Model(const char* kind, const ChampionshipMainData& m) {
        kinds.push_back(kind);
        models.push_back(m);
    }
    // Steps until the proxy's request is sent and answers it with `members` beside the envelope.
    Json AnswerRank(const Json& members) {
        // The first step lets the proxy send its request; the step after Answer lets it receive
        // the reply. The returned body is what the proxy sent, not the answer.
        Step();
        EXPECT_GE(http_.open(), 1u);
        // Without an open request there is nothing to read or answer. The expectation above has
        // already failed the test, and the null Json keeps the helper from touching a missing
        // request.
        if (http_.open() == 0) return Json();
        const Json body = rpc_test::JsonBody(http_.last());
        // The answer's envelope repeats the request's own "d" value, so it has to be read from the
        // URL of each request and cannot be a constant.
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, ChampionshipProxy::kGetRankPath, members));
        Step();
        return body;
    }
    // The lookup result is used unchecked, so the path must name an existing object that has a
    // Text component.
    std::string Text(const char* path) { return FindComponent<platform::Text>(path)->text(); }

    platform::Ref<ChampionshipProxy> proxy;
    platform::Ref<ChampionshipRankShowManager> manager;
    platform::Ref<ChampionshipRankShowPlayer> show;
    // Tests that loop over cases clear these lists themselves; otherwise entries of an earlier
    // case would be compared too.
    std::vector<std::string> kinds, shown;
    std::vector<ChampionshipMainData> models;
    int closes = 0, ends = 0;
};

// Fields left unset must be absent from the body, not sent as empty values. Room is set to 0 on
// purpose: zero is a real room here and has to appear, while the bare request carries its eventId
// alone.
TEST_F(ChampionshipTest, TheBodySaysOnlyWhatTheRequestDataHolds) {
    struct Case {
        ChampionshipRpcData data;
        Json body;
    };
    ChampionshipRpcData all;
    all.eventId = "e1";
    all.gameId = "g";
    all.room = 0;
    all.teamId = "t";
    ChampionshipRpcData bare;
    bare.eventId = "e1";
    for (const Case& c : std::vector<Case>{{bare, {{"eventId", "e1"}}},
                                           {all, {{"eventId", "e1"}, {"gameId", "g"}, {"room", 0}, {"teamId", "t"}}}}) {
        EXPECT_EQ(ChampionshipProxy::RequestBody(c.data), c.body);
    }
    // The loading object is expected to be active from Initialize until the answer has been
    // handled, so it is checked on both sides of AnswerRank.
    proxy->Initialize(all);
    EXPECT_TRUE(Find("LobbyCanvas/ChampionshipProxy/Loading")->activeSelf());
    EXPECT_EQ(AnswerRank(Json::object()), ChampionshipProxy::RequestBody(all));
    EXPECT_FALSE(Find("LobbyCanvas/ChampionshipProxy/Loading")->activeSelf());
    EXPECT_EQ(http_.last().url.find(ChampionshipProxy::kGetRankPath) != std::string::npos, true);
}

// Whether the answer has teams decides first: without "teamInfo" the self event fires even if tops
// are present. With teams, an empty "teamTop3" picks the layout event and a filled one the team
// main data event.
TEST_F(ChampionshipTest, TheTeamsOfTheAnswerChooseTheModelsEvent) {
    // Both teams are marked current, so this also pins down which one is taken: the later, "b".
    const Json teams = Json::parse(R"([{"id": "a", "current": true}, {"id": "b", "current": true, "name": "Bees"}])");
    const Json tops = Json::parse(R"([{"id": "a", "rankList": [{"rank": 1, "nickname": "x"}, 3]}])");
    struct Case {
        const char* name;
        Json members;
        std::string kind;
    };
    const std::vector<Case> cases = {
        {"no teams", Json::object(), "self"},
        {"team tops without teams", {{"teamTop3", tops}}, "self"},
        {"teams without tops", {{"teamInfo", teams}, {"teamTop3", Json::array()}}, "team"},
        {"teams and tops", {{"teamInfo", teams}, {"teamTop3", tops}}, "teams"},
    };
    ChampionshipRpcData data;
    data.eventId = "e1";
    // The proxy is initialized again for each case without being rebuilt, so the cases also show
    // that one answer's teams do not leak into the next choice of event.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kinds.clear();
        models.clear();
        proxy->Initialize(data);
        AnswerRank(c.members);
        ASSERT_EQ(kinds, std::vector<std::string>{c.kind});
    }
    // Reads the model of the final case, the only one with both teams and tops. Keep that case
    // last, or these checks look at another answer.
    const ChampionshipMainData& last = models.back();
    EXPECT_EQ(last.isSearchTeamInfo.id, "b");
    EXPECT_EQ(last.isSearchTeamInfo.name, "Bees");
    ASSERT_EQ(last.teamTop3.size(), 1u);
    EXPECT_EQ(last.teamTop3[0].rankList.size(), 1u);  // the entry that is no object is left out
}

// Covers the reader's conversions in one answer. The numeric strings "600", "2" and "1200.5" are
// read as numbers, while the room "x" and the game 5, which is no string, are dropped from their
// lists. The total of 5000000000 does not fit 32 bits and must arrive whole.
TEST_F(ChampionshipTest, TheAnswerIsReadWithItsOwnEntryAndPage) {
    const Json answer = Json::parse(R"({
        "slogan": "Spring cup", "totalReward": 5000000000, "endRemaining": "600", "status": "open",
        "startTime": 1700000000, "endTime": 1800000000, "spinThreshold": 30,
        "detail": {"title": "Cup", "info": "play"}, "roomIdList": [1, "2", "x"], "gameIdList": ["g1", 5],
        "data": [{"rank": 1, "nickname": "top", "score": "1200.5", "countryCode": "TW", "currentScore": 900}, "junk",
                 {"rank": "first", "uid": "u2"}],
        "playerData": {"rank": 7, "uid": "me"}})");
    ChampionshipMainData m = ChampionshipProxy::ReadMainData(answer);
    EXPECT_EQ(m.slogan, "Spring cup");
    EXPECT_EQ(m.totalReward, 5000000000.0);
    EXPECT_EQ(m.endRemaining, 600);
    EXPECT_EQ(m.championshipDetalData.title, "Cup");
    EXPECT_EQ(m.championshipDetalData.endTime, 1800000000);
    EXPECT_EQ(m.championshipDetalData.roomList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(m.championshipDetalData.gameList, std::vector<std::string>{"g1"});
    ASSERT_EQ(m.playerDatas.size(), 1u);  // a player whose rank is no number is left out
    EXPECT_EQ(m.playerDatas[0].score, 1200.5);
    // Two fields change their name on the way in: "countryCode" arrives as locate and
    // "currentScore" as threshold.
    EXPECT_EQ(m.playerDatas[0].locate, "TW");
    EXPECT_EQ(m.playerDatas[0].threshold, 900.0);
    // The answer's spinThreshold of 30 goes to the player's own entry only; a listed player keeps
    // -1.
    EXPECT_EQ(m.playerDatas[0].spinThreshold, -1);
    ASSERT_TRUE(m.selfData.has_value());
    EXPECT_EQ(m.selfData->rank, 7);
    EXPECT_EQ(m.selfData->count, 0);
    EXPECT_EQ(m.selfData->spinThreshold, 30);
    // An answer without "playerData" gives no own entry at all, which differs from an entry filled
    // with zeros.
    EXPECT_FALSE(ChampionshipProxy::ReadMainData(Json::object()).selfData.has_value());
}

// Separates a missing number from an unreadable one. A missing rank or score reads as 0 and the
// player stays; a present value that is of the wrong kind or out of range rejects the whole
// player, though the rest of the answer is still read.
TEST_F(ChampionshipTest, APlayerWhoseNumbersDoNotReadIsLeftOutAndOneLeftOutKeepsTheRecords) {
    struct Case {
        const char* name;
        Json player;
        bool listed;
        int32_t rank;
        double score;
    };
    const Case cases[] = {
        {"a whole player", {{"rank", 2}, {"lv", 9}, {"score", 40}}, true, 2, 40},
        {"no score is none yet", {{"rank", 3}}, true, 3, 0},
        {"no rank is none", {{"score", 5}}, true, 0, 5},
        {"a level beyond its range", {{"rank", 4}, {"lv", 5'000'000'000}}, false, 0, 0},
        {"a score that is no number", {{"rank", 5}, {"score", "lots"}}, false, 0, 0},
        {"a rival's score that is no number", {{"rank", 6}, {"currentScore", Json::array()}}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same player is used as a listed entry and as the own entry, so both paths must
        // accept or reject it alike. Only the own copy gets a count.
        Json own = c.player;
        own["count"] = 4;
        const ChampionshipMainData m = ChampionshipProxy::ReadMainData(
            Json{{"data", Json::array({c.player})}, {"playerData", own}, {"endRemaining", "soon"}});
        EXPECT_EQ(m.endRemaining, 0);  // a number of the answer that does not read keeps the record's
        ASSERT_EQ(m.playerDatas.size(), c.listed ? 1u : 0u);
        ASSERT_EQ(m.selfData.has_value(), c.listed);
        if (!c.listed) continue;
        EXPECT_EQ(m.playerDatas[0].rank, c.rank);
        EXPECT_EQ(m.playerDatas[0].score, c.score);
        EXPECT_EQ(m.selfData->count, 4);
    }
    // An unreadable count rejects the own entry even though its rank is good.
    Json own{{"rank", 1}, {"count", "many"}};
    EXPECT_FALSE(ChampionshipProxy::ReadMainData(Json{{"playerData", own}}).selfData.has_value());
    // Of the five rooms, 1 and "2" survive; "x" is no number, 5000000000 exceeds the 32-bit range
    // and -1 is negative.
    const Json rooms{{"detail", Json::object()}, {"roomIdList", {1, "2", "x", 5'000'000'000, -1}}};
    EXPECT_EQ(ChampionshipProxy::ReadMainData(rooms).championshipDetalData.roomList, (std::vector<int32_t>{1, 2}));
}

// Stopping leaves the request open in the transport, so the late answer can still arrive; it must
// then raise neither a model nor a show event. The second half shows that the proxy can be started
// again after a stop, and that an answer with an error code raises the close event once and ends
// the run.
TEST_F(ChampionshipTest, AStoppedRequestDropsItsAnswerAndAnErrorClosesTheView) {
    ChampionshipRpcData data;
    data.eventId = "e1";
    proxy->Initialize(data);
    Step();
    ASSERT_EQ(http_.open(), 1u);
    proxy->StopRpcCoroutine();
    const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
    http_.Answer(200, rpc_test::Envelope("200", d, ChampionshipProxy::kGetRankPath, {{"playerData", {{"rank", 3}}}}));
    Step();
    EXPECT_TRUE(kinds.empty());
    EXPECT_TRUE(shown.empty());

    proxy->Initialize(data);
    Step();
    ASSERT_EQ(http_.open(), 1u);
    // The second request has its own "d", so it is read again instead of reusing the first one.
    const int64_t d2 = std::stoll(rpc_test::Query(http_.last().url, "d"));
    http_.Answer(200, rpc_test::Envelope("382.001", d2, ChampionshipProxy::kGetRankPath));
    Step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(proxy->IsRunning());
}

// The latest answer decides which championships exist, the stored list which old rank they keep.
// After both answers e1 is gone because it was not reported again, e2 keeps its old 4 beside the
// new 9, and e3 enters both lists with 0 because its rank is null. The "junk" entry is skipped.
TEST_F(ChampionshipTest, TheMergeKeepsStoredRanksOfReportedChampionshipsAndAddsNewOnes) {
    manager->SetChampionshipRankData(Json::parse(
        R"({"playerCompetitionRank": [{"eventId": "e1", "gameIdList": ["g"], "rank": 12},
                                      {"eventId": "e2", "gameIdList": ["g"], "rank": 4}]})"));
    manager->SetChampionshipRankData(Json::parse(
        R"({"playerCompetitionRank": [{"eventId": "e2", "gameIdList": ["g"], "rank": 9}, "junk",
                                      {"eventId": "e3", "rank": null}]})"));
    auto line = [](const std::vector<RankEntry>& list) {
        std::string s;
        for (const RankEntry& e : list) s += e.eventId + "=" + std::to_string(e.rank) + " ";
        return s;
    };
    EXPECT_EQ(line(manager->OldPlayerCompetitionRanks()), "e2=4 e3=0 ");
    EXPECT_EQ(line(manager->NewPlayerCompetitionRanks()), "e2=9 e3=0 ");
    // An answer without the list leaves both as they are, and the record is stored per player.
    manager->SetChampionshipRankData(Json{{"code", "200"}});
    EXPECT_EQ(line(manager->OldPlayerCompetitionRanks()), "e2=4 e3=0 ");
    // Loads the saved record back instead of asking the manager, so it proves that the merge was
    // written out and not just held in memory.
    auto stored = PlayerPrefsUtility::LoadData<ChampionshipRankShowManager::ChampionshipRankData>(
        ChampionshipRankShowManager::kSaveName);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(line(stored->oldPlayerCompetitionRanks), "e2=4 e3=0 ");
    EXPECT_TRUE(manager->isInitial());
}

// A show needs a reported rank, a difference from the stored one and no waiting prize for that
// event. The distance is the gap between the ranks: 12 to 7 gives 5 and "up", 3 to 8 gives 5 and
// "down". With no stored rank the show starts from 1020, so reaching 40 is a distance of 980.
TEST_F(ChampionshipTest, TheShowOpensEachChangedChampionshipOfTheCurrentGameOnce) {
    struct Case {
        const char* name;
        int32_t stored, reported;
        std::vector<std::string> awards;
        Json sent;  // the request, null for none
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"a better rank", 12, 7, {}, Json{{"eventId", "e1"}}, {"rank 12", "up", "distance 5"}},
        {"no rank known yet", 0, 40, {}, Json{{"eventId", "e1"}}, {"rank 1020", "up", "distance 980"}},
        {"a worse rank", 3, 8, {}, Json{{"eventId", "e1"}}, {"rank 3", "down", "distance 5"}},
        {"no server rank", 12, 0, {}, Json(), {}},
        {"the same rank", 7, 7, {}, Json(), {}},
        {"a prize waits", 12, 7, {"e1"}, Json(), {}},
    };
    PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = "g";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        ends = 0;
        // The old rank is written before the answer is merged, because the merge keeps a stored
        // rank for an event that is reported again. It also overwrites what the previous case left
        // behind.
        manager->OldPlayerCompetitionRanks() = {RankEntry{"e1", {"g"}, c.stored}};
        manager->SetChampionshipRankData(
            Json{{"playerCompetitionRank",
                  Json::array({{{"eventId", "e1"}, {"gameIdList", {"g"}}, {"rank", c.reported}}})}});
        // The game id must be set on the player before this call, and the entry's gameIdList
        // contains that same "g", so the entry counts for the current game.
        manager->SetCurrentGameId();
        // The count is compared with its value before the show because requests of earlier cases
        // are included in it.
        const size_t before = http_.count();
        manager->StartChampionshipRankShowManager(c.awards);
        if (c.sent.is_null()) {
            Step();
            EXPECT_EQ(http_.count(), before);
            EXPECT_EQ(ends, 1);
            continue;
        }
        EXPECT_EQ(AnswerRank({{"playerData", {{"rank", c.reported}}}}), c.sent);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(ends, 0);  // the show waits for the view to close
        // The stored rank is now the current one: a second show opens nothing.
        EXPECT_EQ(manager->OldPlayerCompetitionRanks()[0].rank, c.reported);
        // Gives the rank animation time to finish; the text must then hold the reported rank, not
        // the one the show began with.
        Advance(3 * scenes::kChampionshipRankStepSeconds);
        EXPECT_EQ(Text("LobbyCanvas/ChampionshipPanel/Rank"), std::to_string(c.reported));
        platform::testing::PointerHarness pointer(*this);
        ASSERT_TRUE(pointer.Tap("LobbyCanvas/ChampionshipPanel/CloseButton"));
        Step();
        EXPECT_EQ(ends, 1);
        // Stored and reported rank are equal by now, so this show has to end without a request,
        // raising ends from 1 to 2.
        manager->StartChampionshipRankShowManager({});
        Step();
        EXPECT_EQ(ends, 2);
        EXPECT_EQ(http_.open(), 0u);
    }
}

// Without any rank data the show waits, but only up to _initialWaitSeconds, and then ends without
// a request. Once data has been set, even an empty object, there is no wait: the last end is
// expected within the call itself, with no step in between.
TEST_F(ChampionshipTest, TheShowEndsAtOnceWithoutAGameAndAfterItsBoundWithoutRanks) {
    manager->StartChampionshipRankShowManager({});
    Step(3);
    EXPECT_EQ(ends, 0);  // still waiting for the lobby answer's ranks
    Advance(manager->_initialWaitSeconds + 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(http_.count(), 0u);

    manager->SetChampionshipRankData(Json::object());
    manager->StartChampionshipRankShowManager({});
    EXPECT_EQ(ends, 2);  // no current game: nothing to compare
}

// The order matters: first the rank alone, then, after one rank step, the reward panel, and only
// closing that panel changes the balances. The ticket balance of 3 comes from "diamond" in
// "playerInfo", since the prize itself names only gold.
TEST_F(ChampionshipTest, APrizeShowsTheRankThenTheRewardDisplayWhoseEndCreditsTheBalances) {
    PlayerProxy::Instance()->Gold(100);
    ChampionshipRpcData data;
    data.eventId = "e1";
    proxy->Initialize(data);
    AnswerRank(Json::parse(R"({"status": "close", "playerData": {"rank": 2},
        "paytoshow": {"gold": 5000}, "playerInfo": {"gold": 5100, "diamond": 3}})"));
    EXPECT_EQ(shown, std::vector<std::string>{"rank 2"});
    EXPECT_TRUE(show->isNeedToPayToShow);
    // The extra 0.1 seconds carries the clock past the end of the rank step, so the check does not
    // sit exactly on the boundary.
    Advance(scenes::kChampionshipRankStepSeconds + 0.1);
    EXPECT_TRUE(Find("LobbyCanvas/RewardPanel")->activeSelf());
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 100.0);  // showing credits nothing
    platform::testing::PointerHarness pointer(*this);
    ASSERT_TRUE(pointer.Tap("LobbyCanvas/RewardPanel/CloseButton"));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 5100.0);
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), 3.0);

    // A "paytoshow" that is no object is no prize.
    show->CheckShowRankOrPayToShow(Json::parse(R"({"paytoshow": "5000"})"), 4, 4);
    EXPECT_FALSE(show->isNeedToPayToShow);
}

}  // namespace
