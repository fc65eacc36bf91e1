// Kept scores and what shows them: the seat's ledger and the table state's kept score, special-weapon
// settlements, the steps that pick a drop and a board's ending, the marquees of a win (once each), the
// reward's quadrant and the score board taken for a win.
#include <gtest/gtest.h>

#include "fish/draw/KeepScorePlayer.h"
#include "fish/draw/RewardController.h"
#include "fish/draw/RewardScoreShowController.h"
#include "fish/draw/ScoreGroupControl.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/FishScoreSteps.h"
#include "fish/seat/WeaponKeepScoreControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/effects/GameObjectPool.h"
#include "net/socket/SocketIOTestKit.h"
#include "platform/core/Transform.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;

// The proxy and the ledger share one scene object, and each test adds further controls to it.
// Players arrive with seat numbers from 1, while the code under test takes seat indices from 0, so
// seatNumber 1 is index 0 and also the own seat.
class FishRewardsTest : public socket_test::SocketIOFixture {
  protected:
    void SetUp() override {
        SocketIOFixture::SetUp();
        MakeTable();
        proxy = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
        proxy->_GameId = "9101";
        scores = proxy->sceneObject()->AddComponent<ScoreGroupControl>();
        // One frame runs before the players arrive, so the components have started when the data
        // reaches them.
        Step();
        proxy->ReceivePlayersDataEntryInit(Json{{"me", {{"seatNumber", 1}, {"tableId", "1001"}}},
                                                {"playerList",
                                                 {{{"seatNumber", 1}, {"uid", "u1"}, {"fishCoins", 1000}},
                                                  {{"seatNumber", 2}, {"uid", "u2"}, {"fishCoins", 500}}}}});
    }
    // Takes a zero-based seat. Fields not named here keep the record's defaults, so a test sets
    // only those its case depends on.
    static ShotResultResponse Win(int32_t seat, const char* key, int64_t coins) {
        ShotResultResponse r;
        r.clientSeatNumber = seat;
        r.checkUk = key;
        r.fishCoins = coins;
        return r;
    }
    // Counts every marquee sent since the test began, so an unchanged number after a call proves
    // that the call sent none.
    size_t Marquees() const { return SentOf("marquee_send").size(); }

    FishMachineProxy* proxy = nullptr;
    ScoreGroupControl* scores = nullptr;
};

TEST_F(FishRewardsTest, TheLedgerKeepsWinsByKeyAndTheTableStateFollowsEveryChange) {
    std::vector<int32_t> redraws;
    scores->Of(0)->_OnScoreUpdate.AddListener([&](const int32_t& s) { redraws.push_back(s); });
    scores->AddKeepScoreItem(Win(0, "k1", 100));
    // A repeated key adds to its entry instead of replacing it: k1 holds 100 + 50 = 150, and with
    // k2's 30 the seat keeps 180 under two keys.
    scores->AddKeepScoreItem(Win(0, "k1", 50));
    scores->AddKeepScoreItem(Win(0, "k2", 30));
    EXPECT_DOUBLE_EQ(scores->PlayerKeepScore(0), 180);
    EXPECT_EQ(scores->PlayerKeepScoreCount(0), 2);
    EXPECT_DOUBLE_EQ(proxy->GetPlayerKeepScore(0), 180);
    // Kept wins are held back from the shown score until their boards end: 1000 - 180 = 820.
    EXPECT_DOUBLE_EQ(proxy->CurrentScore(0), 820);

    // Ending a key releases its whole sum, here 150, which leaves k2's 30.
    scores->ScoreBoardPlayEnd(0, "k1");
    scores->ScoreBoardPlayEnd(0, "unknown");  // changes nothing
    EXPECT_DOUBLE_EQ(proxy->GetPlayerKeepScore(0), 30);
    // Three adds and two ends raised the event once in total.
    EXPECT_EQ(redraws, (std::vector<int32_t>{0}));

    // A board's end with an empty key releases nothing.
    scores->ScoreBoardPlayEndBySpinId(Win(0, "", 0));
    EXPECT_DOUBLE_EQ(proxy->GetPlayerKeepScore(0), 30);

    // Dropping a seat's wins together lowers the table state too, so the seat may shoot and exchange again.
    scores->RemoveKeepItem(0);
    EXPECT_EQ(scores->PlayerKeepScoreCount(0), 0);
    EXPECT_DOUBLE_EQ(proxy->GetPlayerKeepScore(0), 0);
    EXPECT_FALSE(proxy->IsPlayerHaveKeepScore());
}

TEST_F(FishRewardsTest, ASpecialWeaponSettlesAfterItsLastScoredHitOrASecondWithoutOne) {
    auto* special = proxy->sceneObject()->AddComponent<SpecialKeepScoreControl>();
    std::vector<std::string> finished;
    special->_OnReceiveFinishToShowEvent.AddListener(
        [&](const ShotResultResponse& r) { finished.push_back(r.checkUk); });
    // The entry waits for three scored hits under the key w3; the copies below carry that key,
    // which ties them to it.
    ShotResultResponse three = Win(0, "w3", 0);
    three.hitScoreCount = 3;
    special->AddSpecialKeepData(three);
    ShotResultResponse hit = three;
    hit.isSpWeaponFinal = true;
    special->RemoveScoreCount(hit);
    special->RemoveScoreCount(hit);
    EXPECT_TRUE(finished.empty());
    special->RemoveScoreCount(hit);
    EXPECT_EQ(finished, (std::vector<std::string>{"w3"}));
    // The settled entry is gone: a fourth hit settles nothing again.
    special->RemoveScoreCount(hit);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(special->_SpecialKeepScoreResponseList.empty());

    // No hit count is set, so no hit has to arrive and time alone settles it: nothing after 0.5 s,
    // done by 1.2 s.
    special->AddSpecialKeepData(Win(0, "w0", 0));
    Advance(0.5);
    EXPECT_EQ(finished.size(), 1u);
    Advance(0.7);
    EXPECT_EQ(finished, (std::vector<std::string>{"w3", "w0"}));
}

TEST_F(FishRewardsTest, StepsPickTheDropAndTheEndingOfAResult) {
    auto* drops = proxy->sceneObject()->AddComponent<FishDropItemStepControl>();
    // Listeners append to this string, so a result that raised two events would read like
    // "goldicon" and fail.
    std::string got;
    auto note = [&](const char* what) {
        // The label is captured by value because the parameter is gone once note returns; got is
        // shared by reference.
        return [&got, what](const ShotResultResponse&, const RewardPlayData&) { got += what; };
    };
    drops->_OnGoldDrop.AddListener(note("gold"));
    drops->_OnIconDrop.AddListener(note("icon"));
    drops->_OnItemDrop.AddListener(note("item"));
    drops->_OnTriggerEvent.AddListener(note("trigger"));
    drops->_OnStageItemDrop.AddListener(note("stage"));
    struct Drop {
        const char* actType;
        int64_t coins;
        const char* expected;
    };
    // Type "0" needs coins to drop gold: 10 gives it, 0 gives nothing. Types "7", "2", "3" and "9"
    // raise their event with no coins at all, while "4" and the non-numeric "x1" raise none even
    // with 9.
    for (const Drop& d :
         {Drop{"0", 10, "gold"}, Drop{"0", 0, ""}, Drop{"6", 5, "gold"}, Drop{"7", 0, "icon"}, Drop{"2", 0, "trigger"},
          Drop{"3", 0, "item"}, Drop{"9", 0, "stage"}, Drop{"4", 9, ""}, Drop{"x1", 9, ""}}) {
        SCOPED_TRACE(d.actType);
        got.clear();
        ShotResultResponse r;
        r.actType = d.actType;
        r.fishCoins = d.coins;
        drops->CheckDropItemType(r, RewardPlayData{});
        EXPECT_EQ(got, d.expected);
    }

    auto* finish = proxy->sceneObject()->AddComponent<FishScoreFinishControl>();
    // These listeners overwrite got, and it isn't cleared between rows. Neighbouring rows expect
    // different words, so a row that raised nothing would still fail on the old one.
    finish->_OnScoreFinishBySpinIdEvent.AddListener([&](const ShotResultResponse&) { got = "spin"; });
    finish->_OnScoreFinishByCheckIdEvent.AddListener([&](const ShotResultResponse&) { got = "check"; });
    finish->_OnScoreFinishByFishIdEvent.AddListener([&](const ShotResultResponse&) { got = "fish"; });
    struct End {
        const char* specType;
        const char* rewardType;
        const char* expected;
    };
    // SpecType "1" ends by spin id even with reward type "1", which ends by fish id when SpecType
    // is "0".
    for (const End& e : {End{"0", "7", "spin"}, End{"0", "5", "check"}, End{"0", "1", "fish"}, End{"1", "1", "spin"}}) {
        ShotResultResponse r;
        r.SpecType = e.specType;
        r.checkRewardType = e.rewardType;
        finish->DoFinishResponse(r);
        EXPECT_EQ(got, e.expected) << e.specType << "/" << e.rewardType;
    }
}

TEST_F(FishRewardsTest, AWinsMarqueesAreSentOnceForTheOwnSeatOnly) {
    ShotResultResponse own = Win(0, "m1", 100);
    own.marqueeKey = "mq_1";
    own.bigWinMarquee = "bw_1";
    auto* rewards = proxy->sceneObject()->AddComponent<RewardController>();
    rewards->RewardPlay(own, RewardPlayData{});
    // One message is for marqueeKey and one for bigWinMarquee.
    ASSERT_EQ(Marquees(), 2u);
    Json sent = socket_test::SentData(SentOf("marquee_send")[0], "marquee_send");
    // The game id, held as the text "9101", goes out as a number, the table id stays text, and
    // seat index 0 is sent as 1.
    EXPECT_EQ(sent["gameId"], 9101);
    EXPECT_EQ(sent["tableId"], "1001");
    EXPECT_EQ(sent["seatNumber"], 1);
    EXPECT_EQ(sent["marquee"], "mq_1");
    // The same win's board ends later and sends nothing more.
    auto* board = platform::SceneObject::Create("Board")->AddComponent<KeepScorePlayer>();
    board->SetResponse(own);
    // PlayEnd tries both marquees again through the static SendMarquee, so what was already sent
    // is known beyond the controller that sent it.
    board->PlayEnd();
    EXPECT_EQ(Marquees(), 2u);

    ShotResultResponse other = Win(1, "m2", 100);
    other.marqueeKey = "mq_2";
    rewards->RewardPlay(other, RewardPlayData{});
    ShotResultResponse none = Win(0, "m3", 100);
    // The text "null" counts as no key.
    none.marqueeKey = "null";
    rewards->RewardPlay(none, RewardPlayData{});
    ShotResultResponse notNumber = own;
    notNumber.actType = "zero";
    notNumber.marqueeKey = "mq_4";
    rewards->RewardPlay(notNumber, RewardPlayData{});
    EXPECT_EQ(Marquees(), 2u);

    struct Q {
        float x, y;
        int32_t expected;
    };
    // The point (1, 1) lies in quadrant 1 and (0.5, 2) in 2, so the dividing x is above 0.5 and at
    // most 1, not at 0.
    for (const Q& q : {Q{0.5f, 2, 2}, Q{1, 1, 1}, Q{1.5f, 0.2f, 4}, Q{0, 0, 3}})
        EXPECT_EQ(RewardController::GetQuadrantByPosition(q.x, q.y), q.expected) << q.x << "," << q.y;
}

TEST_F(FishRewardsTest, AScoreBoardShowsTheKeptWinAtItsSeatAndReleasesItWhenItEnds) {
    platform::SceneObject* pool = platform::SceneObject::Create("GameObjectPool");
    pool->AddComponent<GameObjectPool>();
    // The listener holds a Ref and tests it before use, since a board's event could come after the
    // ledger is gone.
    platform::Ref<ScoreGroupControl> ledger(scores);
    scenes::AddPoolTemplate(pool->transform(), "BoardNormal", [ledger](platform::SceneObject& o) {
        auto* player = o.AddComponent<KeepScorePlayer>();
        player->_OnPlayEnd.AddListener([ledger](const int32_t& seat, const std::string& key) {
            if (ledger) ledger->ScoreBoardPlayEnd(seat, key);
        });
    });
    Step();  // the pool takes its templates when it starts
    auto names = std::make_shared<PrefabNameParameter>();
    names->_PrefabNamDataList = {{0, "", "Fish01", "", "BoardNormal"}, {1, "", "Spec_5", "", "BoardFive"}};
    auto* show = proxy->sceneObject()->AddComponent<RewardScoreShowController>();
    show->_prefabNameParameter = names;
    platform::SceneObject* anchor = platform::SceneObject::Create("Seat0");
    // Only seat index 0 gets an anchor; index 1 lies past the end of this list.
    show->_playerScoreShow = {platform::Ref<platform::Transform>(anchor->transform())};

    ShotResultResponse win = Win(0, "fish-7", 40);
    win.checkRewardType = "0";
    win.checkRewardId = "Fish01";
    // Reward type "0" makes SetKeepScore show this total rather than fishCoins, so it must be set
    // for the board to show 40.
    win.weaponTotalWinFishCoins = 40;
    scores->AddKeepScoreItem(win);
    show->CreateScoreBoard(win);
    ASSERT_EQ(anchor->transform()->childCount(), 1);
    auto* board = anchor->transform()->GetChild(0)->sceneObject()->GetComponent<KeepScorePlayer>();
    ASSERT_NE(board, nullptr);
    EXPECT_NEAR(board->transform()->localEulerAngles().z, 180, 1e-3);
    int64_t shown = 0;
    board->_OnScorePlay.AddListener([&](const int64_t& v) { shown = v; });
    board->SetKeepScore();
    EXPECT_EQ(shown, 40);
    EXPECT_DOUBLE_EQ(proxy->GetPlayerKeepScore(0), 40);
    // The end travels from the board's _OnPlayEnd through the template's listener to
    // ScoreBoardPlayEnd(0, "fish-7"), which takes the kept 40 to 0.
    board->PlayEnd();
    EXPECT_DOUBLE_EQ(proxy->GetPlayerKeepScore(0), 0);

    // A seat without an anchor, or a name the table lacks, shows no board.
    ShotResultResponse elsewhere = win;
    elsewhere.clientSeatNumber = 1;
    show->CreateScoreBoard(elsewhere);
    ShotResultResponse unknown = win;
    unknown.checkRewardId = "Fish99";
    show->CreateScoreBoard(unknown);
    // The one child is still the first board: PlayEnd releases the score, but only RemoveItem
    // hands the object back, and it was not called.
    EXPECT_EQ(anchor->transform()->childCount(), 1);
    // A response that names no board (a weapon a seat brings in keeps the record's "0"s) asks the pool for
    // none: nothing is logged as missing.
    ShotResultResponse entry;
    entry.clientSeatNumber = 0;
    entry.actSpecId = "Spec_013_1";
    show->CreateScoreBoard(entry);
    EXPECT_EQ(anchor->transform()->childCount(), 1);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
