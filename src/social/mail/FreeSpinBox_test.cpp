/*
 * Tests the free-spin box together with the game proxy, the bet level, the list request and the
 * item and panel checks, on top of the RPC fixture's fake transport. Events of the box and the
 * game proxy are written as text into one log, so a test can compare their order across both
 * objects. Player state such as room, sub-bet and the stored free-spin record is set and read
 * through PlayerProxy, which the tested objects share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http/RpcTestKit.h"
#include "slot/present/BetLevelAPI.h"
#include "social/mail/FreeSpinBoxItem.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "social/mail/FreeSpinBoxRequest.h"
#include "social/mail/FreeSpinGameProxy.h"

namespace {

using platform::Json;

// Puts the box, the game proxy, the bet level and the request on one scene object and wires them
// by hand. The box's open event is not linked to the game proxy here; a test that needs the bet to
// change adds that listener itself.
class FreeSpinBoxTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        platform::SceneObject* root = platform::SceneObject::Create("FreeSpinBox");
        box_ = root->AddComponent<FreeSpinBoxProxy>();
        game_ = root->AddComponent<FreeSpinGameProxy>();
        bet_ = root->AddComponent<BetLevelAPI>();
        // A "max" entry has to raise the sub-bet to this value, which the spin answer test checks
        // as 4.
        bet_->_maxSubBetLevel = 4;
        game_->_betLevelAPI = bet_;
        request_ = root->AddComponent<FreeSpinBoxRequest>();
        request_->_RpcRequester = rpc_;
        game_->_OnSpinTip.AddListener(
            [this](const bool& b) { seen_.push_back(std::string("spinTip:") + (b ? "1" : "0")); });
        game_->_OnCloseTip.AddListener(
            [this](const bool& b) { seen_.push_back(std::string("closeTip:") + (b ? "1" : "0")); });
        // Only the remaining count is logged. The total goes out through _OnMaxCount, which has no
        // listener here, so it is absent from the expected logs.
        game_->_OnCurCount.AddListener([this](const int32_t& n) { seen_.push_back("cur:" + std::to_string(n)); });
        box_->_OnAutoSpinStop.AddListener([this] { seen_.push_back("autoStop"); });
        box_->_OnBookState.AddListener([this](const std::string& s) { seen_.push_back("book:" + s); });
    }

    static FreeSpinPlayInfo Entry(int32_t room, const char* game, const char* bet, int32_t remaining = 3) {
        // The page index is 0 and the total 10 for every entry built here; only room, game, bet
        // and remaining vary.
        return FreeSpinPlayInfo{room, 0, game, bet, remaining, 10};
    }

    platform::Ref<FreeSpinBoxProxy> box_;
    platform::Ref<FreeSpinGameProxy> game_;
    platform::Ref<BetLevelAPI> bet_;
    platform::Ref<FreeSpinBoxRequest> request_;
    std::vector<std::string> seen_;
};

// Runs the lookup against small lists. Bets are compared as text, so "max" comes before "min" ('a'
// sorts before 'i'), and the order of the entries in the list does not decide.
TEST_F(FreeSpinBoxTest, TheEntryInUseIsFoundByRoomAndGameThenByAnyRoomOrEveryGameLowestBetFirst) {
    struct Case {
        const char* name;
        std::vector<FreeSpinPlayInfo> list;
        int32_t room;
        const char* inUse;  // game of the entry in use
        const char* foundGame;
        const char* foundBet;  // "" for none
    };
    // In the second case both entries are second choices for room 2 and game "1004", so the bet
    // alone decides and "all" with "max" wins. In the third, the "max" entry belongs to room 1 and
    // drops out, which leaves the any-room "min" entry.
    const Case cases[] = {
        {"room and game: max before min", {Entry(2, "1004", "min"), Entry(2, "1004", "max")}, 2, "1004", "1004", "max"},
        {"second choice: every game of the room",
         {Entry(-1, "1004", "min"), Entry(2, "all", "max")},
         2,
         "1004",
         "all",
         "max"},
        {"second choice: any room for the game",
         {Entry(-1, "1004", "min"), Entry(1, "all", "max")},
         2,
         "1004",
         "1004",
         "min"},
        {"the first choice wins over a lower bet of the second",
         {Entry(2, "all", "max"), Entry(2, "1004", "min")},
         2,
         "1004",
         "1004",
         "min"},
        {"nothing fits", {Entry(1, "1004", "min"), Entry(2, "1008", "max")}, 2, "1004", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box_->freeSpinDataList = c.list;
        // The lookup takes the room from the player's bet level, so it has to be set along with
        // the entry in use.
        PlayerProxy::Instance()->BetLevel(c.room);
        // The bet in use is "min" in every case, yet some cases expect "max": the lookup does not
        // match on the bet in use.
        box_->curUseFreeSpinInfo = Entry(c.room, c.inUse, "min");
        auto found = box_->GetCurUseFreeSpinPlayInfo();
        if (*c.foundBet == '\0') {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->gameType, c.foundGame);
        EXPECT_EQ(found->bet, c.foundBet);
    }
    box_->curUseFreeSpinInfo.reset();
    EXPECT_FALSE(box_->GetCurUseFreeSpinPlayInfo());
}

TEST_F(FreeSpinBoxTest, EntryTypesPagesAndTheChecksOfItemsAndPanel) {
    struct TypeCase {
        const char* bet;
        const char* game;
        FreeSpinBoxItem::FreeSpinType type;
    };
    // The last row fixes the fallback: an empty bet gives the "min", single-game type even though
    // the game is "all".
    for (const TypeCase& c : {TypeCase{"max", "all", FreeSpinBoxItem::FreeSpinType::MaxBet_AllGame_SingleRoom},
                              TypeCase{"max", "1004", FreeSpinBoxItem::FreeSpinType::MaxBet_SingleGame_SingleRoom},
                              TypeCase{"min", "all", FreeSpinBoxItem::FreeSpinType::MinBet_AllGame_SingleRoom},
                              TypeCase{"min", "1004", FreeSpinBoxItem::FreeSpinType::MinBet_SingleGame_SingleRoom},
                              TypeCase{"", "all", FreeSpinBoxItem::FreeSpinType::MinBet_SingleGame_SingleRoom}}) {
        SCOPED_TRACE(std::string(c.bet) + "/" + c.game);
        EXPECT_EQ(FreeSpinBoxItem::TypeOf(Entry(0, c.game, c.bet)), c.type);
    }

    auto* panel = box_->sceneObject()->AddComponent<FreeSpinBoxPanel>();
    std::vector<std::string> panelSeen;
    panel->_OnListEmpty.AddListener([&] { panelSeen.push_back("empty"); });
    panel->_OnVipLevelOk.AddListener([&] { panelSeen.push_back("vipOk"); });
    panel->_OnVipLevelNotOk.AddListener([&] { panelSeen.push_back("vipNotOk"); });
    panel->_OnCanNotUse.AddListener([&] { panelSeen.push_back("canNotUse"); });
    // Neither entry belongs to room 3, and the any-room entry is not shown on that page either, so
    // the page counts as empty.
    box_->freeSpinDataList = {Entry(2, "1004", "min"), Entry(-1, "1004", "max")};
    box_->SetShowRoomTypePlayListInfo(3);
    panel->CheckListIsEmpty();
    // VIP 2 is below the level 3 that page 3 needs, so the check fails. Page 2 needs no level and
    // passes even with VIP 0.
    PlayerProxy::Instance()->Vip(2);
    box_->CurrentPage(3);
    panel->CheckVipLevel();
    PlayerProxy::Instance()->Vip(0);
    box_->CurrentPage(2);
    panel->CheckVipLevel();
    panel->CheckCanUse();  // no slot game here: the lobby
    EXPECT_EQ(panelSeen, (std::vector<std::string>{"empty", "vipNotOk", "vipOk", "canNotUse"}));
    // an entry of any room never shows the use state: no game's bet level is -1
    EXPECT_FALSE(FreeSpinBoxItem::CheckCanUse(Entry(-1, "all", "max")));
    EXPECT_EQ(FreeSpinBoxItem::RoomName(7), "");
}

TEST_F(FreeSpinBoxTest, ASpinAnswerCountsTheEntryDownAndItsLastSpinShowsTheCloseTip) {
    PlayerProxy::Instance()->BetLevel(2);
    // Starts at 2, different from the highest sub-bet 4, so that both the rise on opening and the
    // return on closing can be seen.
    PlayerProxy::Instance()->ChildBetLevel(2);
    box_->freeSpinDataList = {Entry(2, "1004", "max", 2)};
    box_->SetShowRoomTypePlayListInfo(2);
    // This link carries the opened entry to the game proxy, which sets the bet; without it the
    // sub-bet would stay at 2.
    box_->_OnFreeSpinOpen.AddListener(game_.get(), &FreeSpinGameProxy::FreeSpinOpen);
    box_->ClickUseFreeSpinByIndex(0);
    EXPECT_TRUE(box_->IsUseFreeSpin());
    EXPECT_EQ(PlayerProxy::Instance()->ChildBetLevel(), 4);  // played at the highest sub-bet
    EXPECT_EQ(box_->SpinRequestFreeSpin(), (Json{{"bet", "max"}, {"gameId", "1004"}, {"room", 2}}));

    // Drops what opening logged, so that the log below holds the two answers alone.
    seen_.clear();
    box_->ApplySpinAnswer(
        Json::parse(R"({"freeSpinSet":[{"room":2,"gameId":"1004","bet":"max","remaining":1,"total":10}]})"));
    box_->ApplySpinAnswer(
        Json::parse(R"({"freeSpinSet":[{"room":2,"gameId":"1004","bet":"max","remaining":0,"total":10}]})"));
    // Each answer gives three lines. With 1 spin left the spin tip is on and the close tip off;
    // with 0 left they swap, and the count follows the tips.
    EXPECT_EQ(seen_,
              (std::vector<std::string>{"spinTip:1", "closeTip:0", "cur:1", "spinTip:0", "closeTip:1", "cur:0"}));
    EXPECT_EQ(PlayerProxy::Instance()->_FreeSpinKeepInfo().remain, 0);
    // Running out of spins does not end the use: the record keeps its flag until FreeSpinClose.
    EXPECT_TRUE(PlayerProxy::Instance()->_FreeSpinKeepInfo().isFreeSpin);
    seen_.clear();
    box_->CheckCurFreeSpinUseCount();  // no spin left: auto spin stops
    EXPECT_EQ(seen_, (std::vector<std::string>{"autoStop"}));

    game_->FreeSpinClose();
    EXPECT_FALSE(box_->IsUseFreeSpin());
    EXPECT_FALSE(PlayerProxy::Instance()->_FreeSpinKeepInfo().isFreeSpin);
    EXPECT_EQ(PlayerProxy::Instance()->ChildBetLevel(), 2);  // the bet chosen before
    EXPECT_TRUE(box_->SpinRequestFreeSpin().is_null());
}

TEST_F(FreeSpinBoxTest, AScenesBoxResumesTheStoredEntryEvenThoughItsStartClearedTheFlag) {
    // A reference into the player's record, so the checks further down see what the new box writes
    // to it.
    auto& kept = PlayerProxy::Instance()->_FreeSpinKeepInfo();
    kept.isFreeSpin = true;
    kept.info = Entry(1, "1004", "min", 0);
    // the next scene's box: made while the record says an entry is in use, then started
    platform::Object::Destroy(box_->sceneObject());
    Step();
    // The record must already be set when the component is added, because creation keeps a copy of
    // it. The Step after this runs Start, which clears the live flag; the resume then has to come
    // from the copy.
    auto* box = platform::SceneObject::Create("NextBox")->AddComponent<FreeSpinBoxProxy>();
    box->_OnAutoSpinStop.AddListener([this] { seen_.push_back("autoStop"); });
    Step();
    EXPECT_FALSE(kept.isFreeSpin);
    std::vector<std::optional<FreeSpinPlayInfo>> opened;
    box->_OnFreeSpinOpen.AddListener([&](const std::optional<FreeSpinPlayInfo>& e) { opened.push_back(e); });
    box->CheckEntryOpenFreeSpin();
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->gameType, "1004");
    EXPECT_TRUE(box->IsUseFreeSpin());
    EXPECT_TRUE(kept.isFreeSpin);
    EXPECT_EQ(seen_, (std::vector<std::string>{"autoStop"}));  // its remaining was 0
}

TEST_F(FreeSpinBoxTest, TheListRequestRefillsTheBoxAndAnAnswerWithoutDataEmptiesItWithoutTheEndEvent) {
    SignIn();
    std::vector<int32_t> ends;
    request_->_OnEnd.AddListener([&](const int32_t& page) { ends.push_back(page); });
    // An entry the answer does not contain, to show that a refill replaces the list instead of
    // adding to it.
    box_->freeSpinDataList = {Entry(0, "old", "min")};
    request_->GetFreeSpinBoxListRequest(2);
    EXPECT_EQ(http_.last().method, "GET");
    EXPECT_NE(http_.last().url.find(FreeSpinBoxRequest::kListPath), std::string::npos);
    // The answer has to repeat the "d" value the request sent, so it is read back from the
    // request's URL.
    int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
    http_.Answer(
        200, rpc_test::Envelope(
                 "200", d, "/api/freeSpin/list",
                 Json{{"data", Json::parse(R"([{"room":0,"gameId":"1001","bet":"min","remaining":5,"total":5}])")}}));
    Step();
    EXPECT_EQ(ends, (std::vector<int32_t>{2}));
    ASSERT_EQ(box_->freeSpinDataList.size(), 1u);
    EXPECT_EQ(box_->freeSpinDataList[0].gameType, "1001");

    request_->GetFreeSpinBoxListRequest(3);
    d = std::stoll(rpc_test::Query(http_.last().url, "d"));
    // A successful envelope without "data": the box is emptied, but page 3 is never reported, so
    // the list of ends stays at 2 alone.
    http_.Answer(200, rpc_test::Envelope("200", d, "/api/freeSpin/list"));
    Step();
    EXPECT_EQ(ends, (std::vector<int32_t>{2}));
    EXPECT_TRUE(box_->freeSpinDataList.empty());

    // the book badge counts the entries of the player's room and game with spins left
    box_->freeSpinDataList = {Entry(0, "1001", "min", 0), Entry(0, "all", "max", 2)};
    PlayerProxy::Instance()->BetLevel(0);
    box_->CheckBookShow();
    box_->freeSpinDataList = {Entry(0, "1001", "min", 0)};
    box_->CheckBookShow();
    EXPECT_EQ(seen_, (std::vector<std::string>{"book:normal", "book:none"}));
}

}  // namespace
