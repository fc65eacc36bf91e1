// The machine group's dart board (its cells, pokes and settlements), its view, and the group's seat row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall/DartBoardControl.h"
#include "hall/DartBoardProxy.h"
#include "hall/DartBoardReportProxy.h"
#include "hall/SimpleChatLayout.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "services/realtime/GameGroupDataBaseProxy.h"
#include "services/realtime/SlotMachineDataBaseProxy.h"
#include "slot/core/ServerPlatformBackend.h"

namespace {

using platform::Json;

// Fixture for the board, view and seat tests. It signs in the player p1 and builds a board of
// fifteen cells, of which cells 2 and 7 belong to p2, plus the backend object the board is wired
// to. The expected owner counts in the tests start from those two cells.
class DartBoardTest : public rpc_test::RpcFixture {
  protected:
    // The base set-up and the sign-in come first, because the own id and the board's data are set
    // on top of the signed-in state.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        PlayerProxy::Instance()->Id("p1");
        // Read back through the getter, so the tests compare with the id the proxy really returns.
        own = PlayerProxy::Instance()->Id();
        board = platform::SceneObject::Create("DartBoardProxy")->AddComponent<DartBoardProxy>();
        platformData = platform::SceneObject::Create("ServerPlatformBackend")->AddComponent<ServerPlatformBackend>();
        board->_ServerPlatformBackend = platformData;
        // The settlement test advances 0.6 seconds to get past this wait of 0.5; raise one and the
        // other must follow.
        board->_AccountingWaitingTime = 0.5f;
        Json cells = Json::array();
        // Cell i is worth 100 * (i + 1), so cell 0 holds 100 and cell 14 holds 1500. A null uid
        // stands for a cell without an owner and is not counted as taken.
        for (int i = 0; i < 15; ++i)
            cells.push_back({{"score", 100 * (i + 1)}, {"uid", i == 2 || i == 7 ? Json("p2") : Json()}});
        board->SetDartBoardData({{"sessionId", "s1"}, {"pokeCell", cells}});
    }

    // Copies the owner ids in cell order, with an empty string for a free cell, so the list can be
    // checked by cell index.
    std::vector<std::string> Owners() const {
        std::vector<std::string> out;
        for (const auto& c : board->_DartBoardMainData()._itemDataList) out.push_back(c.uid);
        return out;
    }

    // Builds a poke as the group topic would report it. The default status "win" is the one that
    // takes a cell. The machine id is made from the uid, so a test that needs a given seat has to
    // overwrite it.
    static DartBoardPlayerRealTimeData Poke(const std::string& uid, int32_t index, const char* status = "win") {
        DartBoardPlayerRealTimeData poke;
        poke.status = status;
        poke.dartBoardPlayerData.uid = uid;
        poke.dartBoardPlayerData.slotMacId = uid + "_mac";
        poke.dartBoardPlayerData.index = index;
        poke.dartBoardPlayerData.score = 300;
        return poke;
    }

    std::string own;
    // Plain pointers to components that live on scene objects; the fixture does not delete them.
    DartBoardProxy* board = nullptr;
    ServerPlatformBackend* platformData = nullptr;
};

TEST_F(DartBoardTest, CellsChangeOwnerByTheOwnHitOtherPlayersPokesAndALeavingOwner) {
    // The data from the set-up has no local number, so the board itself numbers its cells from 0,
    // as text.
    EXPECT_EQ(board->_DartBoardMainData()._itemDataList[0].localNum, "0");
    EXPECT_EQ(board->GetCurrentCellGetCount(), 2);
    // the own spin's dart on cell 4 (the fourth 4 of "pokeAttach" names it)
    Json attach = Json::array();
    // Entry 4 holds 4 and the other fourteen hold 0. The zeros must not claim cell 0: the total of
    // 4 in the table below is 2 cells of p2, the own cell 4 and p3's cell 9.
    for (int i = 0; i < 15; ++i) attach.push_back(i == 4 ? 4 : 0);
    // The score lies above the 32-bit range, so the check below fails if it is narrowed anywhere
    // on its way to the cell. The board is updated within this call, with no step in between.
    platformData->SetPlatformBackend(
        {{"pokeData", {{"pokeStatus", true}, {"pokeScore", 5'000'000'000}, {"pokeAttach", attach}}}});
    EXPECT_EQ(board->_DartBoardMainData()._itemDataList[4].uid, own);
    EXPECT_EQ(board->_DartBoardMainData()._itemDataList[4].score, 5'000'000'000.0);
    // Taking the poke also clears it: the first call reports the hit, the second finds nothing, so
    // one dart cannot be handled twice.
    EXPECT_TRUE(board->TakeSpinPoke());
    EXPECT_FALSE(board->TakeSpinPoke());

    // The field owned is the total after the poke, not the change. The cases share one board, so
    // their order matters.
    struct Case {
        const char* name;
        DartBoardPlayerRealTimeData poke;
        int owned;
    };
    // Before the loop 3 cells are owned. The hit on cell 9 makes it 4, and the three later pokes
    // must leave it there. Index 15 is one past the last cell, 14.
    const std::vector<Case> cases = {
        {"another player's hit owns the cell", Poke("p3", 9), 4},
        {"the own player's poke from the topic changes nothing", Poke(own, 10), 4},
        {"a miss changes nothing", Poke("p3", 11, "miss"), 4},
        {"a cell the board does not hold changes nothing", Poke("p3", 15), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board->PlayerDataUpdate(c.poke);
        EXPECT_EQ(board->GetCurrentCellGetCount(), c.owned);
    }
    // The count alone would not show who got the cell, so the owner is checked as well.
    EXPECT_EQ(board->_DartBoardMainData()._itemDataList[9].uid, "p3");
    // a leaving owner frees exactly its cells; the player list stays
    board->SetDartBoardPlayerData(
        Json::array({{{"uid", "p2"}, {"slotMacId", "m2"}}, {{"uid", nullptr}, {"slotMacId", "m3"}}}));
    // A leave arrives as a player status, not as a poke, and goes through another overload of
    // PlayerDataUpdate. The status "free" marks the leave and fromUID names who left.
    SimpleChatPlayerStatus leave;
    leave.status = "free";
    leave.fromUID = "p2";
    board->PlayerDataUpdate(leave);
    // Taken after the leave; cell 9 shows that p3 keeps its cell while p2 loses cells 2 and 7.
    std::vector<std::string> owners = Owners();
    EXPECT_EQ(owners[2], "");
    EXPECT_EQ(owners[7], "");
    EXPECT_EQ(owners[9], "p3");
    // The list still has both entries, the one with a null uid included, so the machine of p2 can
    // be looked up after p2 has left. An unknown uid gives an empty string.
    EXPECT_EQ(board->_DartBoardPlayerData().size(), 2u);
    EXPECT_EQ(board->GetSlotMacID("p2"), "m2");
    EXPECT_EQ(board->GetSlotMacID("nobody"), "");
}

// Follows a settlement from the push of its gold, through the board's wait, to the counters of the
// report. Finished amounts are taken from the end of the list, so the 20 pushed second comes
// before the 3'000'000'000 pushed first.
TEST_F(DartBoardTest, FinishedBoardsSettleLastFirstOneDisplayAtATime) {
    auto* report = platform::SceneObject::Create("Report")->AddComponent<DartBoardReportProxy>();
    std::vector<int64_t> shown, accounted;
    // The two lists record the report's side and the board's side separately; both must receive
    // the same amount once.
    report->_OnInitSetScore.AddListener([&](int64_t g) { shown.push_back(g); });
    board->_OnGameAccounting.AddListener([&](int64_t g) { accounted.push_back(g); });
    board->SpinFinishPlaySet(3'000'000'000);
    board->OtherFinishPlaySet(20);
    board->AccountingData();
    board->AccountingData();  // taken while the first display waits: dropped
    // The two calls have taken both amounts, the second one without a display, so no settlement is
    // pending.
    EXPECT_FALSE(board->GetIsFinishShow());
    // 0.6 seconds pass the board's wait of 0.5, and the step then lets the waiting routine go on.
    Advance(0.6);
    Step();
    // Exactly one entry: the dropped amount must not turn up later as a second display.
    EXPECT_EQ(shown, std::vector<int64_t>{20});
    EXPECT_EQ(accounted, std::vector<int64_t>{20});
    // the display counts after its delay; skipping it when no count runs does nothing
    std::vector<int64_t> added;
    report->_OnAddTargetValue.AddListener([&](int64_t g) { added.push_back(g); });
    std::vector<int64_t> resets;
    report->_OnReset.AddListener([&](int64_t g) { resets.push_back(g); });
    // No count is running yet, so the skip must not raise a reset; otherwise the counters would be
    // cleared before they have moved.
    report->SkipPlaying();
    EXPECT_TRUE(resets.empty());
    // Started twice on purpose: the single entry expected in added shows that the second start
    // does not add the gold again.
    report->StartAccountingScore();
    report->StartAccountingScore();
    // 1.1 seconds pass the report's default start delay of 1 second.
    Advance(1.1);
    Step();
    EXPECT_EQ(added, std::vector<int64_t>{20});

    // a spin that finished the board pushes the gold it won once
    platformData->SetPlatformBackend(
        {{"pokeData",
          {{"pokeStatus", true}, {"pokeScore", 1}, {"pokeFinish", true}, {"playerWinGold", 4'000'000'000}}}});
    // This later answer carries no finish. If the win of the previous answer were pushed again
    // here, one settlement would remain after the single AccountingData call, and the last check
    // of this test would fail.
    platformData->SetPlatformBackend({{"pokeData", {{"pokeStatus", false}}}});
    board->AccountingData();
    Advance(0.6);
    Step();
    // The earlier 20 is still in the list, so the new amount must appear behind it once, and at
    // its full 64-bit size.
    EXPECT_EQ(accounted, (std::vector<int64_t>{20, 4'000'000'000}));
    EXPECT_FALSE(board->GetIsFinishShow());
}

// Checks the board's small lookups by table: the window index, the target background, the score
// level and the trigger names.
TEST_F(DartBoardTest, WindowIndicesTargetBackgroundsAndScoreLevels) {
    struct Index {
        DartBoardProxy::OrderType order;
        int32_t rows, in, out;
    };
    // With 3 rows, the horizontal results fit (in % 3) * 5 + in / 3: index 1 gives 1 * 5 + 0 = 5,
    // index 3 gives 0 * 5 + 1 = 1, and 7 and 14 map to themselves. The vertical order returns the
    // index unchanged. In the last case 0 rows give 0, where a plain division would fail.
    for (const Index& c : std::vector<Index>{{DartBoardProxy::OrderType::VerticalFirst, 3, 7, 7},
                                             {DartBoardProxy::OrderType::HorizontalFirst, 3, 1, 5},
                                             {DartBoardProxy::OrderType::HorizontalFirst, 3, 3, 1},
                                             {DartBoardProxy::OrderType::HorizontalFirst, 3, 7, 7},
                                             {DartBoardProxy::OrderType::HorizontalFirst, 3, 14, 14},
                                             {DartBoardProxy::OrderType::HorizontalFirst, 0, 7, 0}}) {
        SCOPED_TRACE(c.in);
        // The result depends on both fields, so they are set anew for every case before the
        // lookup.
        board->_orderType = c.order;
        board->_SlotRowCount = c.rows;
        EXPECT_EQ(board->GetSlotReelIndex(c.in), c.out);
    }
    // The pairs sit on both sides of the steps: up to 5 owned cells give background 2, from 6 to
    // 10 give 1, and from 11 on give 0.
    for (auto [owned, background] :
         std::vector<std::pair<int, int>>{{0, 2}, {5, 2}, {6, 1}, {10, 1}, {11, 0}, {15, 0}}) {
        SCOPED_TRACE(owned);
        EXPECT_EQ(DartBoardControl::TargetBackground(owned), background);
    }
    auto* label = platform::SceneObject::Create("Label")->AddComponent<DartBoardGetItem>();
    // Level i and event i belong together, so the event list is sized to the three levels before
    // listeners are attached by index.
    label->_ScoreLevel = {{"low", 100}, {"mid", 1000}, {"high", 10000}};
    label->_OnScoreLevel.resize(3);
    std::vector<int> levels;
    for (int i = 0; i < 3; ++i)
        label->_OnScoreLevel[static_cast<size_t>(i)].AddListener([&levels, i] { levels.push_back(i); });
    // A level's limit is an exclusive upper bound: 50 is below 100 and gives level 0, 100 is no
    // longer below 100 and gives level 1, and 20000 is past the last limit and raises nothing.
    for (double score : {50.0, 100.0, 20000.0}) label->SetScore(score);
    EXPECT_EQ(levels, (std::vector<int>{0, 1}));
    // The names are C strings, so their text is compared, not their addresses. When the first flag
    // is false the result is "Miss", even with the second flag set.
    EXPECT_STREQ(DartBoardControl::DartTrigger(true, true), "AllGet");
    EXPECT_STREQ(DartBoardControl::DartTrigger(true, false), "Get");
    EXPECT_STREQ(DartBoardControl::DartTrigger(false, true), "Miss");
}

// Runs the view against the fixture's board and reads the outcome from its events: sprite names
// for cells, scores for the seat, and counters for the bet limit.
TEST_F(DartBoardTest, TheViewShowsOwnersSeatsAndTheOpeningBet) {
    auto* control = platform::SceneObject::Create("DartBoard")->AddComponent<DartBoardControl>();
    auto sprites = std::make_shared<SpriteParameter>();
    // Each sprite bears its key as its name, so a cell's listener can tell which key the view
    // looked up. The keys must match the view's spelling exactly, "Thiers" included.
    for (const char* key : {"Mine", "Thiers", "NoOwner"})
        sprites->_SpriteList.push_back({key, platform::Sprite::Create(key, 4, 4), ""});
    control->_boardParameter = sprites;
    control->_playerParameter = sprites;
    // Sized up front, because the listeners below keep a reference to this vector and write by
    // index.
    std::vector<std::string> cells(15);
    for (int i = 0; i < 15; ++i) {
        auto* cell = control->sceneObject()->CreateChild("Cell" + std::to_string(i))->AddComponent<DartBoardItem>();
        cell->_OwnerImageSet.AddListener(
            [&cells, i](const std::shared_ptr<platform::Sprite>& s) { cells[static_cast<size_t>(i)] = s->name(); });
        // The position in this list is the cell index of the board, so the items must be added in
        // order.
        control->_DartBoardItemList.emplace_back(cell);
    }
    auto* seat = control->sceneObject()->CreateChild("Seat0")->AddComponent<DartBoardSeat>();
    // There is one seat for two listed players. It goes to p2, and the own entry puts no score on
    // it.
    control->_DartBoardSeat.emplace_back(seat);
    std::vector<double> scores;
    seat->_OnOwnerScore.AddListener([&](double s) { scores.push_back(s); });
    board->SetDartBoardPlayerData(
        Json::array({{{"uid", "p2"}, {"slotMacId", "m2"}, {"score", 7}}, {{"uid", own}, {"slotMacId", "m1"}}}));
    // -1 stands for no opening bet. It is set before Init, so the view finds it at its first
    // check.
    board->OpenBetValue(-1);
    int legal = 0, illegal = 0;
    // Attached before Init, so the count of 1 below covers both Init and UpdateDartBoard: together
    // they report the legal bet once.
    control->_OnBetLimitLegal.AddListener([&] { ++legal; });
    control->_OnBetLimitillegal.AddListener([&] { ++illegal; });
    control->Init();
    control->UpdateDartBoard();
    EXPECT_EQ(cells[0], "NoOwner");
    EXPECT_EQ(cells[2], "Thiers");
    EXPECT_EQ(seat->_slotMacId, "m2");
    EXPECT_EQ(scores, std::vector<double>{7});
    EXPECT_EQ(legal, 1);  // no opening bet yet: every bet takes part
    // An opening bet far above the player's bet turns the limit illegal. The count of 1 also shows
    // that it was not raised before.
    board->OpenBetValue(1'000'000'000'000);
    control->UpdateDartBoardInfo();
    EXPECT_EQ(illegal, 1);
    // another player's hit; a leaving player's cells turn free and the seat hides, its score kept
    DartBoardPlayerRealTimeData hit = Poke("p2", 5);
    // The helper would give "p2_mac", but the seat holds "m2"; without this line the hit would not
    // reach the seat.
    hit.dartBoardPlayerData.slotMacId = "m2";
    // The seat shows this total of 400 and not the 300 of the single poke, as the last check
    // confirms.
    hit.dartBoardPlayerData.totalScore = 400;
    control->UpdateSingleOtherPlayerWinData(hit);
    EXPECT_EQ(cells[5], "Thiers");
    SimpleChatPlayerStatus leave;
    // The leave carries both the uid and the machine id: cells know their owner by uid, while the
    // seat stores a machine id.
    leave.status = "free";
    leave.fromUID = "p2";
    leave.slotMacId = "m2";
    control->OtherPlayerLeave(leave);
    EXPECT_EQ(cells[2], "NoOwner");
    EXPECT_FALSE(seat->sceneObject()->activeSelf());
    EXPECT_EQ(scores, (std::vector<double>{7, 400}));  // the poke's total score, not reset by the leave
}

// Four seats get a list of two players, then single changes by machine id. Seats without a player
// must offer the invitation instead of keeping an older state.
TEST_F(DartBoardTest, ASeatRowLongerThanItsListLeavesTheOtherSeatsEmpty) {
    auto* layout = platform::SceneObject::Create("SimpleChatLayout")->AddComponent<SimpleChatLayout>();
    // -1 means that no event came. The expected 0 and 1 therefore also prove that each of the four
    // seats was told its state.
    std::vector<int> invites(4, -1), self(4, -1);
    for (int i = 0; i < 4; ++i) {
        auto* seat = layout->sceneObject()->CreateChild("Seat" + std::to_string(i))->AddComponent<SimpleChatPlayer>();
        seat->_OnInviteEvent.AddListener([&invites, i](bool b) { invites[static_cast<size_t>(i)] = b; });
        seat->_OnSelfItemEvent.AddListener([&self, i](bool b) { self[static_cast<size_t>(i)] = b; });
        layout->_simpleChatPlayer.emplace_back(seat);
    }
    SimpleChatPlayerDataList list;
    list.listSimpleChatPlayerData.push_back({"m1", {1, own, "a", "me", 0, 0, 0}});
    list.listSimpleChatPlayerData.push_back({"m2", {2, "p2", "b", "two", 0, 0, 0}});
    // Seats are filled in list order: m1 goes to seat 0 and m2 to seat 1, and seats 2 and 3 find
    // no entry.
    layout->Initialize(list);
    EXPECT_EQ(invites, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(self, (std::vector<int>{1, 0, 0, 0}));
    // the own seat leaving clears its mark; a change for a machine no seat holds changes nothing
    SimpleChatPlayerStatus status;
    // A "free" status empties the seat of its machine: the own mark goes off and the invitation
    // comes back.
    status.status = "free";
    status.slotMacId = "m1";
    layout->UpdateSimpleChatPlayer(status);
    EXPECT_EQ(self[0], 0);
    EXPECT_EQ(invites[0], 1);
    // No seat holds m9, and a player coming in there must not be given a free seat of this row.
    status.slotMacId = "m9";
    status.status = "in";
    layout->UpdateSimpleChatPlayer(status);
    EXPECT_EQ(layout->Seat("m9"), nullptr);
    // a win sign without its tip object shows nothing, and the lookup is remembered
    status.slotMacId = "m2";
    status.status = "megaWin";
    layout->ShowPlayerWinEvent(status);
    // The failed search is stored as an entry too, so the next win of this kind need not search
    // for the tip object again.
    EXPECT_EQ(layout->Seat("m2")->_winTips.size(), 1u);
}

// First the reader of a machine child on its own, then the group's dispatch, which must choose the
// right event for each child and drop the malformed ones.
TEST_F(DartBoardTest, TheTopicsDropChildrenOfTheWrongShape) {
    struct Case {
        const char* name;
        Json child;
        bool machine;
    };
    // A child yields a machine only if it has a machine object whose number converts. The text
    // "seven" and an array must give an empty result, not an exception.
    for (const Case& c : std::vector<Case>{
             {"a seat taken",
              {{"action", "playing"},
               {"slotMac", {{"number", 7}, {"status", "playing"}, {"playerInfo", {{"uid", "p2"}}}}}},
              true},
             {"no machine", {{"action", "out"}}, false},
             {"a number that is no whole number", {{"action", "out"}, {"slotMac", {{"number", "seven"}}}}, false},
             {"no object", Json::array({1, 2}), false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SlotMachineDataBaseProxy::ReadChild(c.child).has_value(), c.machine);
    }
    auto* group = platform::SceneObject::Create("Group")->AddComponent<GameGroupDataBaseProxy>();
    // One list for four events: the final comparison thus checks the choice of event, the order,
    // and that dropped children left no trace.
    std::vector<std::string> seen;
    // The chat message "SimpleChat_3" arrives split at the underscore, as index "SimpleChat" and
    // key "3".
    group->_OnSimpleChatEmojiPlayerDataEvent.AddListener([&](const SimpleChatEmojiPlayerData& e) {
        seen.push_back("emoji " + e.slotMacId + " " + e.emojiKeyInfo.Index + "/" + e.emojiKeyInfo.Key);
    });
    group->_OnSimpleChatPlayerStatusEvent.AddListener([&](const SimpleChatPlayerStatus& s) {
        seen.push_back("status " + s.status + " " + std::to_string(static_cast<int>(s.simpleChatPlayerData.score)));
    });
    group->_OnSimpleWinPlayerEvent.AddListener(
        [&](const SimpleChatPlayerStatus& s) { seen.push_back("win " + s.status); });
    group->_OnDartBoardInfoUpdateEvent.AddListener([&](const DartBoardPlayerRealTimeData& p) {
        seen.push_back("poke " + std::to_string(p.dartBoardPlayerData.index) + " " +
                       std::to_string(static_cast<int64_t>(p.myGold)));
    });
    group->Dispatch({{"action", "chat"}, {"data", {{"uid", "p2"}, {"slotMacId", "m2"}, {"message", "SimpleChat_3"}}}});
    group->Dispatch(
        {{"action", "player"}, {"data", {{"status", "free"}, {"slotMacId", "m2"}, {"playerInfo", {{"score", 900}}}}}});
    // A status that names a win goes to the win event and not to the status event as well; the
    // list below has no "status bigWin".
    group->Dispatch({{"action", "player"}, {"data", {{"status", "bigWin"}, {"slotMacId", "m2"}}}});
    group->Dispatch({{"action", "player"}, {"data", "no object"}});
    // This miss leaves no entry. Had it been reported, a second poke line for index 3 would stand
    // in the list.
    group->Dispatch(
        {{"action", "playerPoke"},
         {"data", {{"status", "miss"}, {"slotMacId", "m2"}, {"playerInfo", {{"uid", "p2"}, {"pokeIndex", 3}}}}}});
    // another player's poke that finishes the board settles the own gold
    group->Dispatch({{"action", "playerPoke"},
                     {"data",
                      {{"status", "win"},
                       {"slotMacId", "m2"},
                       {"finish", true},
                       {"playerInfo", {{"uid", "p2"}, {"pokeIndex", 3}, {"score", 300}}},
                       {"playerScore", {{{"uid", own}, {"totalScore", 10}, {"gold", 6'000'000'000}}}}}}});
    // The status line ends in 0 although the child carried a score of 900, so a leaving player's
    // score is not taken over. The gold of the poke line comes from the playerScore entry with the
    // own uid.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"emoji m2 SimpleChat/3", "status free 0", "win bigWin", "poke 3 6000000000"}));
    // The finishing poke also reached the fixture's board, where the own gold now waits to be
    // settled.
    EXPECT_TRUE(board->GetIsFinishShow());
}

}  // namespace
