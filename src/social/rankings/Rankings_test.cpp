/*
 * Checks how rankings, leaderboards, reward ranks and competition cards turn server answers into
 * texts, rows and events. The leaderboard, rank list and panel wait tests run on a scripted
 * transport: a test opens the component, answers the open request by hand, steps the engine, then
 * compares the recorded events and stored rows. Listeners write short strings into one list per
 * test, so a single comparison covers which events were raised, with what value and in what order.
 * Several tests run a table of cases on one component, so state left by one case meets the next
 * unless the loop resets it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "lobby/FeatureIntermediaries.h"
#include "lobby/GameEventProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/TimeSpan.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Sprite.h"
#include "social/rankings/Competition.h"
#include "social/rankings/LeaderBoardItems.h"
#include "social/rankings/LeaderBoardManager.h"
#include "social/rankings/RankListUI.h"
#include "social/rankings/RankProxy.h"

namespace {

using platform::Json;

// ---- values of the leaderboard ----

TEST(LeaderBoardValues, AWholeNumberBeyondSixtyFourBitsShowsAsZeroNotACast) {
    // 3000000000 is past 32 bits but fits 64, so it keeps its digits. 9223372036854775808 is 2^63,
    // one more than the largest signed 64-bit value, and so shows "0" like 1e300.
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"1234", "1234"}, {"3000000000", "3000000000"}, {"1e300", "0"}, {"-1e300", "0"}, {"9223372036854775808", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The text goes through the parser, so each value reaches NumberText in the number type
        // that parsing gives it, as a value in an answer would.
        EXPECT_EQ(RankProxy::NumberText(platform::Json{{"score", platform::Json::parse(c.value)}}, "score", true),
                  c.shown);
    }
}

TEST(LeaderBoardValues, ScrollValuesOwnRankTextsFlagsAndTimes) {
    struct Scroll {
        float rank;
        int32_t rows;
        float value;
    };
    // Rank 40 of 100 gives 1 - 40/100 = 0.6, but rank 1 must give exactly 1, not 0.99. Rank 0 also
    // sits at the top, a rank past the rows is held at 0, and no rows give 0 instead of a division
    // by zero.
    for (const Scroll& c :
         std::vector<Scroll>{{40, 100, 0.6f}, {1, 100, 1}, {0, 100, 1}, {120, 100, 0}, {100, 100, 0}, {5, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " of " + std::to_string(c.rows));
        EXPECT_FLOAT_EQ(LeaderBoardManager::CheckRankToScrollbarValue(c.rank, c.rows), c.value);
    }
    // Zero and negative ranks count as not ranked and show dashes; real ranks are grouped by
    // thousands.
    EXPECT_EQ(LeaderBoardManager::RankText(0), "--");
    EXPECT_EQ(LeaderBoardManager::RankText(-3), "--");
    EXPECT_EQ(LeaderBoardManager::RankText(1234), "1,234");
    EXPECT_EQ(LeaderBoardManager::RankText(std::numeric_limits<float>::infinity()), "0");  // no cast of an infinity
    EXPECT_EQ(LeaderBoardManager::RankText(INT32_MAX), "2,147,483,647");
    // The "k" is appended to the grouped number without dividing it, and a text that is no number
    // counts as 0.
    EXPECT_EQ(LeaderBoardChipText("3000000000"), "3,000,000,000k");  // past 32 bits
    EXPECT_EQ(LeaderBoardChipText("x"), "0k");

    // A fixed offset makes the date texts independent of the machine's time zone. It also matters
    // for the last stamp below: 253402300799999 is the final millisecond of year 9999 in UTC, so
    // eight hours more carry it into year 10000, where no date is shown.
    platform::WallClock::SetLocalOffset(platform::TimeSpan::FromHours(8));
    EXPECT_EQ(LeaderBoardJackpotItem::TimeText(std::nullopt, "en"), "01/01/70");
    EXPECT_EQ(LeaderBoardJackpotItem::TimeText(std::string("1767225600000"), "en"), "01/01/26");
    // The same stamp, 2026-01-01 00:00 UTC in milliseconds, puts the year first for "tw" and last
    // for "en".
    EXPECT_EQ(LeaderBoardJackpotItem::TimeText(std::string("1767225600000"), "tw"), "26/01/01");
    // stamps beyond the calendar's years show no date
    for (const char* beyond : {"9007199254740992", "-9007199254740992", "253402300799999"})
        EXPECT_EQ(LeaderBoardJackpotItem::TimeText(std::string(beyond), "en"), "") << beyond;
    // Here zero is a real stamp: the epoch's midnight in UTC, shown as 08:00 by the offset set
    // above.
    EXPECT_EQ(RankDetailItemManager::CreateTimeText(0), "1970/01/01 08:00");
    // The offset outlives this test, so it has to be undone. The checks above are EXPECTs, which
    // carry on after a failure; an ASSERT would return before this line and leave the offset to
    // later tests.
    platform::WallClock::UseSystemTimeZone();
}

// The board on the scripted transport: its fetches, own-rank events and rows.
class LeaderBoardTest : public rpc_test::RpcFixture {
  protected:
    // Builds the board completely before it is first enabled, because enabling it already checks
    // the account and starts a fetch.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        object = platform::SceneObject::Create("LeaderBoard");
        // Inactive before the component is added, so the board does not start with its requester,
        // panel and sprites still unset. Open activates it later.
        object->SetActive(false);
        board = object->AddComponent<LeaderBoardManager>();
        board->_rpcRequester = rpc_;
        loading = platform::SceneObject::Create("Loading");
        board->_loadingPanel = loading.get();
        // "noflag" has no "_", so the flag search also meets a sprite name without a country part.
        for (const char* name : {"flag_TW", "flag_US", "noflag"})
            board->_countrySprites.push_back(platform::Sprite::Create(name, 1, 1));
        board->_defultCountrySprite = platform::Sprite::Create("flag_Default", 1, 1);
        // The four rank events carry the same kind of text, so each listener puts its own prefix
        // before it. "in 40" and "out 40" then differ in the shared list.
        for (StringEvent* e :
             {&board->_inRankBoard, &board->_notInRankBoard, &board->_inJPRankBoard, &board->_notInJPRankBoard}) {
            // Worked out here and captured by value, so the listener does not depend on the loop
            // variable after the loop has ended.
            const std::string kind = e == &board->_inRankBoard      ? "in"
                                     : e == &board->_notInRankBoard ? "out"
                                     : e == &board->_inJPRankBoard  ? "jpIn"
                                                                    : "jpOut";
            e->AddListener([this, kind](const std::string& t) { events.push_back(kind + " " + t); });
        }
        board->_notFBLogin.AddListener([this] { events.push_back("notFB"); });
        board->_gettedJackpotWin.AddListener([this](const std::string& t) { events.push_back("best " + t); });
    }
    // The account state has to be set before activation, since the enable reads it at once; 0
    // stands for no connected account. The step lets the started fetch reach the transport.
    void Open(int32_t class1) {
        PlayerProxy::Instance()->class1(class1);
        object->SetActive(true);
        Step();
    }
    // Answers the oldest open request; checks its path.
    void Answer(const std::string& path, const std::string& code, const Json& members) {
        // A failed ASSERT leaves only this helper, not the calling test, but it does keep the
        // index below from running past the sent requests.
        ASSERT_GE(http_.open(), 1u);
        // Requests are answered in the order they were sent, so the first open one follows all the
        // answered ones. With 2 sent and 2 open the index is 0; after one answer it is 2 - 1 = 1.
        const auto& sent = http_.sent()[http_.count() - http_.open()];
        EXPECT_NE(sent.url.find(path), std::string::npos) << sent.url;
        // The answer's envelope has to carry the d value of the request it belongs to, so it is
        // read back from the sent address.
        const int64_t d = std::stoll(rpc_test::Query(sent.url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, path, members));
        Step();
    }
    // Rows count from 1 and their chips exceed 32 bits: row 2 holds 5000000000 - 2 = 4999999998.
    // Only row 1 has a country code that matches a sprite; "ZZ" forces the fallback flag.
    static Json Board(int rows) {
        Json list = Json::array();
        for (int i = 1; i <= rows; ++i)
            list.push_back({{"ranking", std::to_string(i)},
                            {"nickname", "Rival " + std::to_string(i)},
                            {"chip", 5000000000LL - i},
                            {"countryCode", i == 1 ? "US" : "ZZ"}});
        return list;
    }
    platform::Ref<platform::SceneObject> object, loading;
    platform::Ref<LeaderBoardManager> board;
    std::vector<std::string> events;
};

TEST_F(LeaderBoardTest, OwnRanksGoInsideOrOutsideTheShownPlacesAndRowsKeepTheLimit) {
    struct Case {
        const char* name;
        int32_t class1;
        Json ranking;
        // Only what the answer itself adds; the loop puts the two earlier events in front.
        std::vector<std::string> events;  // after the connect checks of the enable and of the fetch
    };
    // The rank may come as text or as a number, and both read alike. Without a connected account
    // the rank raises nothing, yet the loop still expects the rows to be filled.
    const std::vector<Case> cases = {
        {"rank 40 of 100", 1, Json{{"global", "40"}}, {"in 40"}},
        {"rank 101 over a limit of 100", 1, Json{{"global", "101"}}, {"out 101"}},
        {"not ranked", 1, Json{{"global", ""}}, {"out --"}},
        {"rank as a number", 1, Json{{"global", 7}}, {"in 7"}},
        {"no account connected", 0, Json{{"global", "3"}}, {}},
        // hostile ranks: one past 32 bits is held at the last whole rank, every digit shown (a float rank
        // showed 2,147,483,648); anything not a whole rank is no rank
        {"rank 2^31", 1, Json{{"global", "2147483648"}}, {"out 2,147,483,647"}},
        {"rank 2^53 + 1 as a number", 1, Json{{"global", 9007199254740993LL}}, {"out 2,147,483,647"}},
        {"rank 1e300", 1, Json{{"global", 1e300}}, {"out --"}},
        {"rank -1", 1, Json{{"global", -1}}, {"out --"}},
        {"rank null", 1, Json{{"global", nullptr}}, {"out --"}},
        {"rank n/a", 1, Json{{"global", "n/a"}}, {"out --"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The board is shared by all cases, so it is switched off first to make Open a real
        // enable. Clearing afterwards also drops anything the switch-off might record.
        object->SetActive(false);
        events.clear();
        Open(c.class1);
        EXPECT_TRUE(loading->activeSelf());
        Answer(LeaderBoardManager::kChipPath, "200", {{"ranking", c.ranking}, {"board", Board(150)}});
        // Both connect checks raise the same event, hence two equal entries. For rank 40 the full
        // list is "out --", "out --", "in 40"; without an account it is "notFB" twice.
        std::vector<std::string> expected(2, c.class1 ? "out --" : "notFB");
        expected.insert(expected.end(), c.events.begin(), c.events.end());
        EXPECT_EQ(events, expected);
        // 150 rows were sent and 100 are kept. ASSERT, because the checks that follow index into
        // the list.
        ASSERT_EQ(board->GlobalDates().size(), 100u);
        EXPECT_EQ(board->GlobalDates()[1].Chip, "4999999998");
        // After a filled answer the cover stays for the show delay, so the clock is moved just
        // past it.
        Advance(LeaderBoardManager::kShowDelaySeconds + 0.1);
        EXPECT_FALSE(loading->activeSelf());
    }
    // Flags: the first sprite whose name from its "_" holds the code, else the fallback.
    EXPECT_EQ(board->GlobalDates()[0].CountrySprite->name(), "flag_US");
    // "ZZ" is in no sprite name, so the second row takes the default sprite.
    EXPECT_EQ(board->GlobalDates()[1].CountrySprite->name(), "flag_Default");
    // Lookups past the list give the first record; the jackpot list is still empty.
    EXPECT_EQ(board->GetRegalDate(500).PlayerName, "Rival 1");
    // A negative index is treated like one past the end and also gives the first record.
    EXPECT_EQ(board->GetRegalDate(-1).PlayerName, "Rival 1");
    // With no first record to fall back on, the lookup gives an empty one.
    EXPECT_EQ(board->GetJackpotDate(3).Name, "");
}

TEST_F(LeaderBoardTest, TheJackpotListShowsTheBestWinAndALaterTabKeepsAnEarlierAnswerOut) {
    // Starts the global fetch and leaves it unanswered, so that the tab change below happens while
    // it is open.
    Open(1);
    // The jackpot tab while the global fetch runs: the global answer no longer fills the list.
    board->StartGetJackpotHero();
    board->StartGetJackpotHero();  // the tab on show does nothing
    // The oldest open request is the global one, so it is answered first although the jackpot tab
    // is already on show.
    Answer(LeaderBoardManager::kChipPath, "200", {{"ranking", {{"global", "2"}}}, {"board", Board(3)}});
    // Drops everything recorded up to here, so the comparison below covers the jackpot answer
    // alone.
    events.clear();
    Answer(LeaderBoardManager::kJackpotPath, "200",
           {{"player", {{"jpBestWin", 12345.9}, {"ranking", "4"}}},
            {"board", Json::array({{{"rank", "1"}, {"name", "Hero"}, {"win", 9000000000LL}, {"gameId", "9001"}}})}});
    // The best win comes before the rank, and its fraction is cut, not rounded: 12345.9 shows as
    // 12,345k. The rank goes to the jackpot's own event, not the global one.
    EXPECT_EQ(events, (std::vector<std::string>{"best 12,345k", "jpIn 4"}));
    EXPECT_EQ(board->State(), LeaderBoardState::JackpotHero);
    EXPECT_EQ(board->CurrentRank(), 4);
    ASSERT_EQ(board->JackpotDates().size(), 1u);
    // The row has no time. That stays distinct from a zero stamp in the record, even though
    // TimeText shows an absent time as the epoch's date.
    EXPECT_FALSE(board->JackpotDates()[0].Time.has_value());
    EXPECT_EQ(board->JackpotDates()[0].Win, "9000000000");
    // One global and one jackpot request: the second call for the tab on show sent nothing.
    EXPECT_EQ(http_.count(), 2u);
}

TEST_F(LeaderBoardTest, AFailedFetchOrAnAnswerWithoutItsListsEndsTheWait) {
    struct Case {
        const char* name;
        std::string code;
        Json members;
    };
    // Either missing list is enough to reject the whole answer: a valid rank without a board
    // leaves no rows, and an error code is handled the same way.
    const std::vector<Case> cases = {
        {"no ranking", "200", {{"board", Json::array()}}},
        {"no board", "200", {{"ranking", {{"global", "1"}}}}},
        {"an error code", "062.001", Json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        object->SetActive(false);
        Open(1);
        EXPECT_TRUE(loading->activeSelf());
        Answer(LeaderBoardManager::kChipPath, c.code, c.members);
        // No Advance is needed here. The cover is already down after the one step in Answer,
        // unlike after a filled answer, which is given the show delay first.
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_TRUE(board->GlobalDates().empty());
    }
}

// ---- rank lists ----

class RankListTest : public rpc_test::RpcFixture {
  protected:
    // Wires a proxy, a detail controller and one row to a single list of calls, so a test can
    // check the order of events across all three.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        platform::SceneObject* object = platform::SceneObject::Create("Ranks");
        proxy = object->AddComponent<RankProxy>();
        proxy->_rpcRequester = rpc_;
        // Registers an entry for both rank requests. The local row hides the fixture's member of
        // the same name inside this loop only; the row assigned further down is the member.
        for (const char* path : {RankProxy::kGetListPath, RankProxy::kGetDetailPath}) {
            CallAPI::APIEventSwitcher row;
            row.EventName = path;
            proxy->_apiEventSwitchers.push_back(std::move(row));
        }
        ui = object->AddComponent<RankDetailUIController>();
        row = platform::SceneObject::Create("Row")->AddComponent<RankDetailItemManager>();
        row->Controller(ui.get());
        row->_isMe.AddListener([this] { calls.push_back("me"); });
        row->_gettingRoom.AddListener([this](int32_t r) { calls.push_back("room " + std::to_string(r)); });
        row->_OnTitleItemData.AddListener(
            [this](const TitleItemData& t) { calls.push_back("title " + t.type + " " + std::to_string(t.rank)); });
        // Cast to a whole number because to_string of a double adds decimals: 5e9 would be
        // recorded as 5000000000.000000.
        row->_OnGold.AddListener([this](double g) { calls.push_back("gold " + std::to_string(int64_t(g))); });
        proxy->_OnRankListEvent.AddListener([this] { calls.push_back("lists"); });
        proxy->_OnRankDetailEvent.AddListener([this] { calls.push_back("detail"); });
        ui->_OnNotHaveItems.AddListener([this](bool none) { calls.push_back(none ? "empty" : "rows"); });
        // A row is the player's own when its nickname equals this name, which the row test relies
        // on.
        PlayerProxy::Instance()->Name("Me");
        Step();
    }
    // Answers the oldest open request, like the board's helper, but does not check the address.
    // List and detail answers share one path in the envelope, so a test that cares about the
    // request checks it itself.
    void Answer(const std::string& code, const Json& members) {
        ASSERT_GE(http_.open(), 1u);
        const auto& sent = http_.sent()[http_.count() - http_.open()];
        const int64_t d = std::stoll(rpc_test::Query(sent.url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/rank", members));
        Step();
    }
    platform::Ref<RankProxy> proxy;
    platform::Ref<RankDetailUIController> ui;
    platform::Ref<RankDetailItemManager> row;
    std::vector<std::string> calls;
};

TEST_F(RankListTest, ListsAndDetailsReadTheirAnswersAndAnAnswerWithoutDataChangesNothing) {
    proxy->GetRankList();
    Answer("200", {{"data", Json::array({{{"name", "richMan_new"}, {"showName", "Rich"}}})}});
    ASSERT_EQ(proxy->GetRankItems().size(), 1u);
    proxy->GetRankList();
    // "list" is not the expected "data" member. The earlier item must survive, and no second
    // "lists" may be recorded, which the comparison of calls below confirms.
    Answer("200", {{"list", Json::array()}});
    EXPECT_EQ(proxy->GetRankItems().size(), 1u);
    proxy->GetRankListDetail(5);  // past the lists: nothing is sent
    // The index picks a fetched list, and that list's name, not its shown name, goes into the
    // request.
    proxy->GetRankListDetail(0);
    EXPECT_NE(http_.sent().back().url.find("name=richMan_new"), std::string::npos);
    Answer("200", {{"name", "richMan_new"}, {"selfValue", 3000000000.5}, {"data", Json::array({{{"rank", 2}}})}});
    EXPECT_EQ(calls, (std::vector<std::string>{"lists", "detail"}));
    const RankListDetail detail = proxy->GetRankListDetails();
    EXPECT_EQ(detail.SelfRank, "");  // missing: nothing is shown
    // Unlike a rank, the value keeps its fraction when it is turned into text.
    EXPECT_EQ(detail.SelfValue, "3000000000.5");
    ASSERT_EQ(detail.RankDetailItems.size(), 1u);
    // The row held only a rank, so its absent room reads as -1 and its absent level as 0. Room 0
    // cannot mean "none", as it is a valid index.
    EXPECT_EQ(detail.RankDetailItems[0].Room, -1);
    EXPECT_EQ(detail.RankDetailItems[0].Lv, 0);
    ui->SetDetailItem();
    EXPECT_EQ(calls.back(), "detail");  // rows: no empty event
    // An index past the rows gives the first one, as with the leaderboard's lookups.
    EXPECT_EQ(ui->GetRankDetail(7).Rank, 2);
}

TEST_F(RankListTest, RowsRaiseTheirEvents) {
    struct Case {
        const char* name;
        RankDetailItem item;
        std::vector<std::string> calls;
    };
    // No title is set here, so no title event is expected, while the matching nickname raises the
    // "me" event first.
    RankDetailItem mine;
    mine.Rank = 3;
    mine.NickName = "Me";
    mine.Room = 2;
    mine.Gold = 5e9;
    // TitleRank 9 differs from Rank 1 on purpose: the title event must carry 1. Room -1 raises no
    // room event, but gold is raised even at its default of 0.
    RankDetailItem titled;
    titled.Rank = 1;
    titled.TitleRank = 9;
    titled.TitleType = "richMan";
    titled.Room = -1;
    const std::vector<Case> cases = {
        {"the player's own row in room 2", mine, {"me", "room 2", "gold 5000000000"}},
        {"a titled row without a room passes its own rank", titled, {"title richMan 1", "gold 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same row, so the calls of the previous case are removed before the
        // next item is set.
        calls.clear();
        row->SetRankDetailItem(c.item);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(RankListTest, AnEventRankSendsNothing) {
    auto* detail = platform::SceneObject::Create("Detail")->AddComponent<RankDetail>();
    detail->_rpcRequester = rpc_;
    // The third value separates the two kinds of item in this test: with 1 the detail sends
    // nothing, with 0 further down it sends a request.
    detail->SetRankItem({"event-1", "Event", 1, "9001", 2});
    detail->GetRankDetail();
    EXPECT_EQ(http_.count(), 0u);
    // Instead of sending, the detail offers the event's query, built from the item's id, game and
    // room.
    EXPECT_EQ(detail->EventRankQuery(), (Json{{"eventId", "event-1"}, {"gameId", "9001"}, {"roomId", 2}}));
    std::vector<std::string> keys;
    // Pairs a rank's name with a text key. Loading the rank of that name raises the key once, as
    // the last check shows.
    detail->_rankUpdateInfos.push_back({"richMan_new", "rankUpdateNote"});
    detail->_rankDataUpdateInfoEvent.AddListener([&keys](const std::string& k) { keys.push_back(k); });
    detail->SetRankItem({"richMan_new", "Rich", 0, "", 0});
    detail->GetRankDetail();
    ASSERT_EQ(http_.count(), 1u);
    Answer("200", {{"selfRank", 0}, {"data", Json::array({{{"rank", 1}, {"lv", 12}, {"goldWin", 7}}})}});
    // The answer has a selfRank but no selfValue, so the own row stays unranked at -1.
    EXPECT_EQ(detail->MyRankDetail().Rank, -1);
    ASSERT_EQ(detail->RankDetailItems().size(), 1u);
    EXPECT_EQ(detail->RankDetailItems()[0].Lv, 12);
    EXPECT_EQ(keys, (std::vector<std::string>{"rankUpdateNote"}));
}

TEST_F(RankListTest, ARowWhoseNumbersDoNotReadIsLeftOutAndTheOwnRankNeedsBoth) {
    struct Case {
        const char* name;
        Json row;
        bool listed;
        int32_t room;
    };
    // An absent number takes its default, but one that is present and unreadable drops the whole
    // row. 5'000'000'000 does not fit the 32-bit room, so that row is left out and not listed with
    // a cut room number.
    const Case cases[] = {
        {"a whole row", {{"rank", 2}, {"room", 3}, {"gold", 5e9}}, true, 3},
        {"a row without a room shows none", {{"rank", 2}}, true, kRankNoRoom},
        {"a rank that is no number", {{"rank", "first"}}, false, 0},
        {"a room beyond its range", {{"rank", 2}, {"room", 5'000'000'000}}, false, 0},
        {"gold that is a list", {{"rank", 2}, {"gold", Json::array()}}, false, 0},
        {"a time beyond 64 bits", {{"rank", 2}, {"time", 1e300}, {"createTime", 1e300}}, false, 0},
    };
    auto* detail = platform::SceneObject::Create("Detail")->AddComponent<RankDetail>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RankDetailItem> item = RankProxy::ReadRankDetailItem(c.row);
        // ASSERT stops the test on a mismatch, so the wrong branch is never compared. The room is
        // read only when there is an item.
        ASSERT_EQ(item.has_value(), c.listed);
        if (item) EXPECT_EQ(item->Room, c.room);
        // The same row now goes through a full answer. The detail is reused, so a size of 1 or 0
        // in each round also shows that an answer replaces the earlier rows and does not add to
        // them.
        detail->ReadAnswer(Json{{"data", Json::array({c.row})}});
        ASSERT_EQ(detail->RankDetailItems().size(), c.listed ? 1u : 0u);
        if (c.listed) EXPECT_EQ(detail->RankDetailItems()[0].Room, c.room);
    }
    // The two readers follow different rules. The detail's own row needs both selfRank and
    // selfValue, while the list's text needs selfRank alone: {selfRank 4} gives -1 in one and "4"
    // in the other.
    struct Own {
        Json answer;
        int32_t rank;       // the detail's own row
        const char* shown;  // the list's own rank
    };
    for (const Own& c : {Own{{{"selfRank", 4}, {"selfValue", 10}}, 4, "4"}, Own{{{"selfRank", 4}}, -1, "4"},
                         Own{{{"selfRank", "4th"}, {"selfValue", 10}}, -1, ""}, Own{{{"selfValue", 10}}, -1, ""}}) {
        SCOPED_TRACE(c.answer.dump());
        detail->ReadAnswer(c.answer);
        EXPECT_EQ(detail->MyRankDetail().Rank, c.rank);
        EXPECT_EQ(RankProxy::NumberText(c.answer, "selfRank", true), c.shown);
    }
}

// ---- competition cards ----

class CompetitionCards : public platform::testing::EngineFixture {};

TEST_F(CompetitionCards, StatesRoomsAndTypes) {
    auto* card = platform::SceneObject::Create("Card")->AddComponent<Competition_EventSample>();
    std::vector<std::string> calls;
    // One open event per room index. The listener copies room, because the loop variable is gone
    // when the event is raised.
    for (int room = 0; room < 3; ++room) {
        card->_EventOpenRoom.push_back(std::make_shared<Event<>>());
        card->_EventOpenRoom.back()->AddListener([&calls, room] { calls.push_back("room " + std::to_string(room)); });
    }
    card->_OnActivityOpen.AddListener([&calls] { calls.push_back("open"); });
    card->_OnActivityClose.AddListener([&calls] { calls.push_back("close"); });
    card->_OnActivityCommingSoon.AddListener([&calls] { calls.push_back("soon"); });
    card->_EndRemaining.AddListener([&calls](int32_t s) { calls.push_back("ends " + std::to_string(s)); });
    // Each layout entry records its state as a number, which the cases compare with the data's
    // type: type 1 gives "layout 1".
    for (auto state :
         {Competition_EventSample::eCompetitionType::eBig, Competition_EventSample::eCompetitionType::eSmall}) {
        auto entry = std::make_shared<Competition_EventSample::CompetitionEvent>();
        entry->State = state;
        entry->OnLayout.AddListener([&calls, state] { calls.push_back("layout " + std::to_string(int(state))); });
        card->_OnStateEvents.push_back(entry);
    }
    struct Case {
        const char* name;
        std::string status;
        std::vector<std::vector<std::string>> rooms;
        int32_t type;
        std::vector<std::string> calls;
    };
    // Each inner list holds the games of one room, and a room without games is not opened, so room
    // 1 is skipped. The third case depends on the one before it: type 2 has no layout of its own,
    // so the card keeps layout 0 from "closed".
    const std::vector<Case> cases = {
        {"open in rooms 0 and 2",
         "open",
         {{"9001"}, {}, {"9001"}},
         1,
         {"room 0", "room 2", "open", "ends 60", "layout 1"}},
        {"closed", "close", {}, 0, {"close", "layout 0"}},
        {"an unknown status shows open; type 2 keeps the entry", "later", {}, 2, {"open", "layout 0"}},
        {"coming soon", "comingSoon", {}, 1, {"soon", "layout 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        GameEventData data;
        data.eventId = "e1";
        data.status = c.status;
        // Set in every case, but only the "open" status is expected to raise the remaining time;
        // the unknown status shows open without it.
        data.EndRemaining = 60;
        data.type = c.type;
        for (const auto& games : c.rooms) data._GameLists.push_back({games});
        card->SetValue(data);
        EXPECT_EQ(calls, c.calls);
    }
    std::vector<std::string> asked;
    card->_OpenRankPanel.AddListener([&asked](const ChampionshipRpcData& d) { asked.push_back(d.eventId); });
    // The request for the rank panel carries the id of the event set last on the card.
    card->OpenRankPanel();
    EXPECT_EQ(asked, (std::vector<std::string>{"e1"}));
}

TEST_F(CompetitionCards, TheListWaitsForAnEventListAndBuildsNoCardForAnEmptyOne) {
    auto* events = platform::SceneObject::Create("Events")->AddComponent<GameEventProxy>();
    auto* ui = platform::SceneObject::Create("Panel")->AddComponent<Competition_MainUI>();
    auto* loading = platform::SceneObject::Create("Loading");
    ui->LoadingWaitPanel = loading;
    int none = 0;
    ui->_DontHaveEvent.AddListener([&none] { ++none; });
    Step();
    ui->OpenPanel();
    // Several steps without a list: the wait must neither end by itself nor report an empty list.
    Step(3);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(none, 0);
    // Setting the flag by hand plays the part of a finished list request. The proxy holds no
    // events, so the panel reports that there are none.
    events->IsGetEventListDone(true);
    Step();
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(none, 1);
    EXPECT_FALSE(events->IsGetEventListDone());  // consumed
    ui->OpenPanel();                             // the finished wait stays recorded: no new wait
    Step();
    EXPECT_FALSE(loading->activeSelf());
    // Closing forgets the finished wait. Without it the next opening would show no cover, as the
    // opening just above did.
    ui->ClosePanel();
    ui->OpenPanel();
    Step();
    EXPECT_TRUE(loading->activeSelf());  // a new list answer is awaited
}


// The panel's wait for the event list through the request layer: however the list's request ends (an
// answer, an error, an answer that does not decode, a code the layer handles itself, a listener of the
// answer that throws), the loading cover comes down, and the next opening asks again.
class CompetitionWaitTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        // The proxy gets the scripted requester, so here the finished flag comes from real request
        // endings and is not set by hand.
        events = platform::SceneObject::Create("Events")->AddComponent<GameEventProxy>();
        events->_RpcRequester = rpc_;
        ui = platform::SceneObject::Create("Panel")->AddComponent<Competition_MainUI>();
        loading = platform::SceneObject::Create("Loading");
        ui->LoadingWaitPanel = loading.get();
        Step();
    }
    void Answer(const std::string& code, const Json& members = Json::object()) {
        ASSERT_GE(http_.open(), 1u);
        // Takes the last request and not the oldest open one, which is the same here because every
        // opening sends exactly one.
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, GameEventProxy::kEventListPath, members));
        Step(2);
    }
    platform::Ref<GameEventProxy> events;
    platform::Ref<Competition_MainUI> ui;
    platform::Ref<platform::SceneObject> loading;
};

TEST_F(CompetitionWaitTest, EveryEndingOfTheListsRequestTakesTheLoadingCoverDown) {
    // Captured by reference, so a single case can make the listener throw while the other cases
    // use the same listener unharmed.
    bool throwing = false;
    events->_OnOpenCompetitionEvent.AddListener([&throwing] {
        if (throwing) throw std::runtime_error("a listener fails");
    });
    const Json list{{"data", Json::array({{{"eventId", "e1"}, {"type", 0}}})}};
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // Each entry only ends the open request in its own way; the loop applies the same checks
    // before and after it.
    const Case cases[] = {
        {"answered", [&] { Answer("200", list); }},
        {"an error", [&] { Answer("397.002"); }},
        {"an answer that does not decode", [&] {
             // Bypasses the helper, since this body has no envelope to put a code or d value in.
             http_.Answer(200, "not an envelope");
             Step(2);
         }},
        {"a code the layer alerts itself", [&] { Answer("406"); }},
        {"a code the layer drops", [&] { Answer("400"); }},
        {"a listener of the answer throws", [&] {
             throwing = true;
             Answer("200", list);
             // Reached only if the exception does not escape from Answer, so the throw has to be
             // contained below the test.
             throwing = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before each opening, so that the check below proves one new request per case. It
        // would fail if an earlier ending left the list marked as fetched.
        const size_t before = http_.count();
        // the opening as the panel's event asks for it: a list not fetched yet is asked for
        if (!events->IsGetEventListDone()) events->GetEventRequest();
        ui->OpenPanel();
        ASSERT_EQ(http_.count(), before + 1);
        Step(2);
        // Confirms that the cover is up while the request is open; without this, the check after
        // the ending could pass on a cover that was never shown.
        EXPECT_TRUE(loading->activeSelf());
        c.end();
        Step(2);
        EXPECT_FALSE(loading->activeSelf());
        // Ends the recorded wait, so the next case's opening starts a new one on the same panel.
        ui->ClosePanel();
    }
}

}  // namespace
