// The fish table's state: seat numbers, the seats' playable coins and bullet limit, the seat events of
// the table entry, other players' entries and interruptions, the registries and the path timing.
#include <gtest/gtest.h>

#include <optional>

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/table/BulletCollider.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/FishControl.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"

namespace {

using platform::Json;

// Two listeners note what the proxy announces: log takes one line per seat event with the own
// index, the seat index and the nickname, scores takes a pair per coin update. Tests compare these
// lists, so the order and number of events count as well as the values.
class FishMachineProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            proxy = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
        });
        Step();
        proxy->_OnPlayerSingleSeatInit.AddListener(
            [this](const int32_t& own, const int32_t& seat, const FishMachinePlayerInfo& info) {
                log.push_back("seat " + std::to_string(own) + " " + std::to_string(seat) + " " + info.nickName);
            });
        proxy->_OnScoreUpdateDouble.AddListener(
            [this](const int32_t& seat, const double& coins) { scores.emplace_back(seat, coins); });
    }
    // The clock is static and one test sets it to a fixed time; without the reset that time would
    // carry over into tests that run later.
    void TearDown() override {
        EngineFixture::TearDown();
        platform::WallClock::Reset();
    }
    // A player entry as the server sends it, with the seat number counted from 1 and a uid made
    // from it, so seat number 3 is u3. Bet 5 at weight 2 gives a power cannon preview of 10.
    static Json Player(int seatNumber, const std::string& nickname, double fishCoins = 100) {
        return Json{{"seatNumber", seatNumber},
                    {"uid", "u" + std::to_string(seatNumber)},
                    {"nickname", nickname},
                    {"avatar", ""},
                    {"fishCoins", fishCoins},
                    {"betLevel", 1},
                    {"bet", 5},
                    {"betWeights", 2},
                    {"lockStatus", "0"},
                    {"weaponList", Json::array()}};
    }
    // Writes straight into the registry under the client index, so no message is received and no
    // listener called. An existing record is reused: only these four fields are overwritten, and a
    // uid or nickname set earlier stays.
    FishMachinePlayerInfo& Seat(int32_t index, double coins, double keep = 0, int32_t bullets = 0) {
        FishMachinePlayerInfo& info = proxy->_PlayersDic[index];
        info.FortOwnerId = index;
        info.currentScore = coins;
        info.keepScore = keep;
        info.bulletCount = bullets;
        return info;
    }

    FishMachineProxy* proxy = nullptr;
    std::vector<std::string> log;
    std::vector<std::pair<int32_t, double>> scores;
};

TEST(FishMachineSeatNumberConvertTest, ServerNumbersCountFromOneAndClientIndexesFromZero) {
    struct Case {
        int32_t server, client;
    };
    for (const Case c : {Case{1, 0}, Case{4, 3}, Case{2, 1}}) {
        EXPECT_EQ(FishMachineSeatNumberConvert::GetFishMachineSeatNumberFromServer(c.server), c.client);
        EXPECT_EQ(FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(c.client), c.server);
    }
}

TEST(FishMachineRecordsTest, NewRecordsStartAtTheirDefaults) {
    ShotResultResponse shot;
    // SpecType starts empty, which is not "0", so a fresh result does not count as a normal weapon
    // until it is filled in.
    EXPECT_FALSE(shot.IsNormalWeapon());
    EXPECT_EQ(shot.checkRewardType, "0");
    EXPECT_EQ(shot.checkRewardId, "0");
    EXPECT_EQ(shot.actType, "0");
    EXPECT_EQ(shot.actSpecId, "0");
    shot.SpecType = "0";
    EXPECT_TRUE(shot.IsNormalWeapon());
    EXPECT_EQ(FishMachinePlayerInfo{}.betData.powerCannonBet, 1);
    EXPECT_EQ(FishMachineInfo{}.State, "none");
    EXPECT_EQ(FishMachineInfo{}.Detail.CurrentState, "UNINIT");
}

TEST_F(FishMachineProxyTest, PlayableCoinsAreTheCoinsLessTheHeldBackScoreNeverBelowZero) {
    struct Case {
        const char* name;
        double coins, keep, playable;
        bool keeping;
    };
    // 20 coins less 15 held back leave 5, while 12 less 15 would be -3 and is shown as 0. The last
    // row is far above 32 bits yet exact in a double, so a narrower type on the way would show up.
    const Case cases[] = {{"more held back than owned", 12, 15, 0, true},
                          {"some held back", 20, 15, 5, true},
                          {"nothing held back", 7, 0, 7, false},
                          {"a balance past 32 bits", 5e12, 1, 5e12 - 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seat(2, c.coins, c.keep);
        EXPECT_DOUBLE_EQ(proxy->CurrentScore(2), c.playable);
        EXPECT_EQ(proxy->IsKeepingScore(2), c.keeping);
    }
    // Without a record the playable coins read as 0, but the two raw getters answer -1, which
    // tells an absent seat from one with no coins.
    EXPECT_DOUBLE_EQ(proxy->CurrentScore(3), 0);  // no record
    EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(3), -1);
    EXPECT_DOUBLE_EQ(proxy->GetPlayerKeepScore(3), -1);
}

TEST_F(FishMachineProxyTest, ASeatIsFullAtItsFifteenthBullet) {
    struct Case {
        const char* name;
        int32_t seat, bullets;
        bool full;
    };
    // Fifteen itself already counts as full, and so does a count past it. An index without a
    // record, -1 included, is not full.
    const Case cases[] = {{"14 bullets", 1, 14, false},
                          {"15 bullets", 1, 15, true},
                          {"16 bullets", 1, 16, true},
                          {"the index of no seat", -1, 15, false},
                          {"a seat without a record", 2, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy->_PlayersDic.clear();
        Seat(1, 10, 0, c.bullets);
        EXPECT_EQ(proxy->CheckBulletIsFull(c.seat), c.full);
    }
}

TEST_F(FishMachineProxyTest, TheTableEntryFillsEverySeatAndTheOwnSeatComesFirstInEachEvent) {
    std::vector<Json> betLists;
    proxy->_OnBetListInit.AddListener([&](const Json& j) { betLists.push_back(j); });
    std::vector<std::string> infos;
    proxy->_FishMachineInfoEvent.AddListener(
        [&](const FishMachineInfo& i) { infos.push_back(i.FishRoomId + (i.isGoldLimitedRoom ? " gold" : "")); });
    std::vector<int64_t> previews;
    proxy->_OnPreviewPowerCannonBet.AddListener([&](const int64_t& v) { previews.push_back(v); });
    int exchanges = 0;
    proxy->_OnExchangerCoins.AddListener([&] { ++exchanges; });

    // The null in the list is passed over: four elements give three records, at indexes 0, 1 and
    // 3.
    Json data{{"extra", {{"bets", {1, 2}}, {"isGoldLimited", true}}},
              {"me", {{"seatNumber", 2}, {"tableId", "1001"}, {"exchangeCoins", true}, {"betWeights", 2}}},
              {"playerList", {Player(1, "Ann"), Player(2, "Me", 3e10), nullptr, Player(4, "Bo")}}};
    proxy->ReceivePlayersDataEntryInit(data);

    EXPECT_EQ(proxy->OwnerFortIndex(), 1);
    // Each line starts with the own index, 1, although Ann is announced before the own player; so
    // the own seat must be known before the list is gone through.
    EXPECT_EQ(log, (std::vector<std::string>{"seat 1 0 Ann", "seat 1 1 Me", "seat 1 3 Bo"}));
    ASSERT_EQ(proxy->PlayerCount(), 3);
    EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(1), 3e10);
    EXPECT_EQ(proxy->GetPlayInfoByIndex(3)->betData.betValue, 5);
    EXPECT_EQ(proxy->GetPlayInfoByIndex(3)->role, "3");
    EXPECT_EQ(betLists.size(), 1u);
    EXPECT_EQ(infos, (std::vector<std::string>{"1001 gold"}));
    EXPECT_EQ(previews, (std::vector<int64_t>{10}));  // bet 5 at weight 2
    EXPECT_EQ(exchanges, 1);
    EXPECT_EQ(scores.size(), 3u);
}

// The power cannon's preview is the bet times its weight, both from the answer: only positive factors
// whose product fits preview; a missing weight keeps the seat's own (1).
TEST_F(FishMachineProxyTest, ThePowerCannonPreviewsOnlyAPositiveProductThatFits) {
    struct Case {
        Json bet, weight;
        std::vector<int64_t> previews;
    };
    // A weight that cannot be read, null or 1e300, leaves the seat's 1, so bet 5 previews 5; a bet
    // that cannot be read previews nothing. 2 to the power 62 times 4 is 2 to the power 64, past a
    // signed 64-bit value.
    const std::vector<Case> cases = {
        {5, 2, {10}},
        {Json(int64_t{1} << 62), 4, {}},
        {5, -2, {}},
        {-50, 2, {}},
        {0, 2, {}},
        {5, nullptr, {5}},
        {nullptr, 2, {}},
        {"n/a", 2, {}},
        {5, 1e300, {5}},
    };
    for (const Case& c : cases) {
        std::vector<int64_t> previews;
        auto listener = proxy->_OnPreviewPowerCannonBet.AddListener([&](const int64_t& v) { previews.push_back(v); });
        Json me = Player(1, "Me");
        me["bet"] = c.bet;
        me["betWeights"] = c.weight;
        proxy->ReceivePlayersDataEntryInit(Json{{"me", {{"seatNumber", 1}, {"tableId", "1001"}}}, {"playerList", {me}}});
        EXPECT_EQ(previews, c.previews) << c.bet.dump() << " x " << c.weight.dump();
        // The listener holds a reference to this round's previews, which end with the loop body;
        // left in place, it would write to a destroyed vector in the next round.
        proxy->_OnPreviewPowerCannonBet.RemoveListener(listener);
    }
}

// A won weapon shows its bet times its multiple: only when both are there and positive and the product
// fits 64 bits; otherwise it shows no coins (0), never a product of defaults or an overflow.
TEST_F(FishMachineProxyTest, AWonWeaponShowsItsBetTimesItsMultipleOnlyWhenThatFits) {
    struct Case {
        Json bet, mag;
        int64_t shown;
    };
    // An empty object marks a key to be left out of the weapon, which keeps a missing key apart
    // from one that is present as null.
    const Json missing = Json::object();
    // -50 times -20 would be a positive 1000 and still shows 0, because each factor must be
    // positive by itself. 2 to the power 32 squared is 2 to the power 64 and does not fit either.
    const std::vector<Case> cases = {
        {50, 20, 1000},
        {missing, missing, 0},
        {-50, -20, 0},
        {50, 0, 0},
        {Json(int64_t{1} << 32), Json(int64_t{1} << 32), 0},
        {Json(int64_t{1} << 62), 4, 0},
        {"n/a", 2, 0},
        {1e300, 2, 0},
        {nullptr, 20, 0},
    };
    for (const Case& c : cases) {
        Json weapon{{"uk", "w1"}, {"weaponType", "drill"}};
        if (!c.bet.is_object()) weapon["betFishCoins"] = c.bet;
        if (!c.mag.is_object()) weapon["mag"] = c.mag;
        Json card{{"actType", "1"}, {"gotWeapon", weapon}};
        std::vector<int64_t> shown;
        auto listener = proxy->_OnFeatureResponse.AddListener(
            [&](const ShotResultResponse& r) { shown.push_back(r.defaultShowFishCoins); });
        proxy->ReceiveSpecialResult(Json{{"seatNumber", 1}, {"propCardResults", Json::array({card})}});
        proxy->_OnFeatureResponse.RemoveListener(listener);
        // Comparing with a list of one value also demands exactly one event: a refused product
        // still announces the weapon, with 0 coins.
        EXPECT_EQ(shown, std::vector<int64_t>{c.shown}) << c.bet.dump() << " x " << c.mag.dump();
    }
}

// Numbers 5, 0, 9 and -3 arrive through three different messages, and none may create a record, a
// seat event or a coin update. The player count stays 0 because naming the own seat in "me" makes
// no record by itself.
TEST_F(FishMachineProxyTest, ASeatNumberOutsideTheTableIsLoggedAndIgnored) {
    proxy->ReceivePlayersDataEntryInit(
        Json{{"me", {{"seatNumber", 1}, {"tableId", "1001"}}}, {"playerList", {Player(5, "Far"), Player(0, "None")}}});
    proxy->ReceiveOtherPlayersEntry(Json{{"playerInfo", Player(9, "Away")}});
    proxy->ExchangeFishCoinResult(Json{{"seatNumber", -3}, {"remainFishCoins", 5}});
    EXPECT_EQ(proxy->PlayerCount(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(LoggedError("seat number 5 is not a seat of the table"));
    EXPECT_TRUE(LoggedError("seat number 9 is not a seat of the table"));
    // A seat number of the wrong kind is no seat: logged, and the entry is ignored.
    proxy->ReceiveOtherPlayersEntry(Json{{"playerInfo", {{"seatNumber", "two"}}}});
    EXPECT_TRUE(LoggedError("seat number two is not a seat of the table"));
    EXPECT_EQ(proxy->PlayerCount(), 0);
}

TEST_F(FishMachineProxyTest, OthersEnterAndLeaveButNeverAsTheOwnSeat) {
    proxy->ReceivePlayersDataEntryInit(
        Json{{"me", {{"seatNumber", 1}, {"tableId", "1001"}}}, {"playerList", {Player(1, "Me")}}});
    log.clear();
    std::vector<int32_t> left;
    proxy->_OnOtherPlayerLeave.AddListener([&](const int32_t& s) { left.push_back(s); });

    proxy->ReceiveOtherPlayersEntry(Json{{"playerInfo", Player(1, "Impostor")}});
    EXPECT_EQ(proxy->GetPlayInfoByIndex(0)->nickName, "Me");
    EXPECT_TRUE(log.empty());

    proxy->ReceiveOtherPlayersEntry(Json{{"playerInfo", Player(3, "Cy", 40)}});
    EXPECT_EQ(proxy->GetPlayInfoByIndex(2)->betData.betType, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"seat 0 2 Cy"}));

    // A bullet of the leaving seat goes with it.
    platform::SceneObject* bulletObject = platform::SceneObject::Create("Bullet");
    proxy->BulletDataAdd("b1", bulletObject->AddComponent<BulletCollider>(), 2);
    // The bullet is registered under client index 2 and the message says seat number 3, the same
    // seat. The list also names an id that is not registered, which must not disturb the removal
    // of the other.
    proxy->ReceiveOtherPlayersInterrupt(Json{{"seatNumber", 3}, {"bulletList", {"b1", "unknown"}}});
    Step();
    EXPECT_TRUE(proxy->_BulletDic.empty());
    EXPECT_EQ(Find("Bullet"), nullptr);
    // Leaving empties the nickname and the coins but keeps the record and its uid, so a later
    // lookup of the seat still finds one.
    EXPECT_EQ(proxy->GetPlayInfoByIndex(2)->nickName, "");
    EXPECT_EQ(proxy->GetPlayInfoByIndex(2)->uid, "u3");
    EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(2), 0);
    EXPECT_EQ(left, (std::vector<int32_t>{2}));

    proxy->ReceiveOtherPlayersInterrupt(Json{{"seatNumber", 1}});  // the own seat
    proxy->ReceiveOtherPlayersInterrupt(Json{{"seatNumber", 4}});  // nobody there
    EXPECT_EQ(left.size(), 1u);
    EXPECT_TRUE(LoggedError("ReceiveOtherPlayersExit _PlayersDic has no such seat?? check reason. playerEntryIndex:3"));
}

TEST_F(FishMachineProxyTest, ADrawGameOfAnotherSeatIsAnnouncedOnceBeforeItsWeapons) {
    std::vector<std::string> order;
    proxy->_OnDrawGameDataEvent.AddListener([&](const Json&) { order.push_back("draw"); });
    proxy->_OnSpecialWeaponResponseEntry.AddListener([&](const ShotResultResponse& r) {
        order.push_back("weapon " + r.getWPuk + " " + std::to_string(r.getWPAmount));
    });
    Json other = Player(2, "Dee");
    Json draw{{"uk", "w1"}, {"amount", 5}, {"amtOfFired", 2}, {"weaponType", "2"}, {"extra", {{"type", "paipai"}}}};
    Json second = draw;
    second["uk"] = "w2";
    // Two weapons of the same seat must lead to a single draw event, ahead of both, while the own
    // player's w1 is announced without one. The amount 3 is what remains: 5 less 2 fired.
    other["weaponList"] = {draw, second};
    Json own = Player(1, "Me");
    own["weaponList"] = Json::array({draw});
    proxy->ReceivePlayersDataEntryInit(Json{{"me", {{"seatNumber", 1}}}, {"playerList", {own, other}}});
    EXPECT_EQ(order, (std::vector<std::string>{"weapon w1 3", "draw", "weapon w1 3", "weapon w2 3"}));
}

TEST_F(FishMachineProxyTest, TheBetClickAndTheBulletCountAnswerOnlyForSeatsTheyMayChange) {
    // The bullet events are a list with one element per seat; it has to be sized first, as a
    // listener is added to element 1 below.
    proxy->_OnPlayerBulletCount.resize(4);
    std::vector<int32_t> clicks, counts;
    proxy->_OnBetClick.AddListener([&](const int32_t& s, const UseBetData&, const int32_t&) { clicks.push_back(s); });
    proxy->_OnPlayerBulletCount[1].AddListener([&](const int32_t& c) { counts.push_back(c); });
    // No table entry is received in this test, so the own index still has its starting value; the
    // clicks show that this is seat 0.
    Seat(0, 10);
    Seat(1, 10);
    proxy->ClickAddBetValue(1, 1);  // another seat
    proxy->ClickAddBetValue(0, 1);
    proxy->BulletCountUpdate(1, 4);
    proxy->BulletCountUpdate(3, 4);  // no record
    EXPECT_EQ(clicks, (std::vector<int32_t>{0}));
    EXPECT_EQ(counts, (std::vector<int32_t>{4}));
}

TEST_F(FishMachineProxyTest, ExchangeResultsSetTheCoinsAndFinishOnlyTheOwnExchange) {
    // The own index is 0 here, so seat number 1 is the own seat. The first result sets the other
    // seat's coins without finishing the exchange, the second does both; 4294967296 is 2 to the
    // power 32 and must arrive unshortened.
    Seat(0, 10);
    Seat(1, 10);
    int finished = 0;
    proxy->_OnExchangeFinish.AddListener([&] { ++finished; });
    proxy->ExchangeFishCoinResult(Json{{"seatNumber", 2}, {"remainFishCoins", 500}});
    proxy->ExchangeFishCoinResult(Json{{"seatNumber", 1}, {"remainFishCoins", 4294967296.0}});
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(1), 500);
    EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(0), 4294967296.0);
}

TEST_F(FishMachineProxyTest, AnAnswerWithoutUsableCoinsOrBulletsKeepsWhatTheSeatShows) {
    proxy->_OnPlayerBulletCount.resize(4);
    // 2147483648 is one more than a signed 32-bit count holds, so it passes only as coins.
    // 9007199254740992 is 2 to the power 53, up to which a double holds each whole number exactly;
    // it is still accepted as coins, and twice that is refused.
    struct Case {
        std::optional<Json> value;  // none: the keys are missing
        bool coins, bullets;        // whether the value is taken as coins, as a bullet count
    } cases[] = {{std::nullopt, false, false},
                 {nullptr, false, false},
                 {"n/a", false, false},
                 {-1, false, false},
                 {1e300, false, false},
                 {2147483648.0, true, false},
                 {9007199254740992.0, true, false},
                 {18014398509481984.0, false, false},
                 {12, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value->dump() : "missing");
        proxy->_PlayersDic.clear();
        Seat(1, 10, 0, 3);
        Json answer{{"seatNumber", 2}};
        if (c.value) answer["remainFishCoins"] = answer["playerBulletCount"] = *c.value;
        proxy->ReceiveBulletRefund(answer);
        EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(1), c.coins ? c.value->get<double>() : 10);
        EXPECT_EQ(proxy->GetPlayInfoByIndex(1)->bulletCount, c.bullets ? 12 : 3);
        // The refund may have changed the record, so it is set back before the same answer goes
        // through the exchange.
        Seat(1, 10, 0, 3);
        proxy->ExchangeFishCoinResult(answer);
        EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(1), c.coins ? c.value->get<double>() : 10);

        // a seat entry: the same player keeps the coins held for it, a newcomer shows none
        Seat(0, 70).uid = "u9";
        Json moved = Player(4, "Moved");
        moved["uid"] = "u9";
        Json newcomer = Player(3, "New");
        if (c.value)
            moved["fishCoins"] = newcomer["fishCoins"] = *c.value;
        else
            moved.erase("fishCoins"), newcomer.erase("fishCoins");
        proxy->ReceiveChangeSeat(Json{{"playerList", {moved, newcomer}}});
        EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(3), c.coins ? c.value->get<double>() : 70);
        EXPECT_DOUBLE_EQ(proxy->PlayerCurrentScore(2), c.coins ? c.value->get<double>() : 0);
    }
}

TEST_F(FishMachineProxyTest, VisibleFishSkipsHiddenAndDeadFishOfTheType) {
    // Registers a fish with a scene object of its own. The visible flag sits on the control and
    // the status on the record, so the lookup has to consult both.
    auto fish = [&](const char* id, const char* status, bool visible) {
        auto* control = platform::SceneObject::Create(id)->AddComponent<FishControl>();
        control->_isVisible = visible;
        FishData data;
        data.id = id;
        data.type = "shark";
        data.status = status;
        data._fishControl = platform::Ref<FishControl>(control);
        proxy->AddFishData(data);
    };
    fish("a", "active", false);
    fish("b", "dead", true);
    fish("c", "active", true);
    FishData duplicate;
    duplicate.id = "c";
    duplicate.type = "whale";
    proxy->AddFishData(duplicate);  // the first one stays
    ASSERT_NE(proxy->GetVisibleFishData("shark"), nullptr);
    EXPECT_EQ(proxy->GetVisibleFishData("shark")->id, "c");
    // GetFishData ignores visibility and answers a, which is hidden; GetVisibleFishData passes
    // over a and b and answers c.
    EXPECT_EQ(proxy->GetFishData("shark")->id, "a");
    EXPECT_EQ(proxy->GetFishData("whale"), nullptr);
}

TEST_F(FishMachineProxyTest, ResynchronisationSetsLaggingPathsToTheServerTimeButNeverABossPath) {
    // Local clock 2 s ahead of the server; directors started at server time T, now T + 12 locally.
    const double T = 1'800'000'000.0;
    // Local time T + 12 less the difference of 2 makes the server time T + 10, so a path that
    // started at T is due at 10 s.
    platform::WallClock::SetUnixTimeMilliseconds(static_cast<int64_t>((T + 12) * 1000));
    proxy->SetServerTimeStampDiff(2);
    // Registers a director that started at T but shows the given time. The returned pointer is
    // usable only until ClearAllData at the end of the test.
    auto director = [&](const char* id, bool boss, double time) {
        auto* control = platform::SceneObject::Create(id)->AddComponent<DirectorControl>();
        control->isBossDirector = boss;
        control->_time = time;
        DirectorInfo info;
        info.id = id;
        info.StartTS = T;
        info._directorControl = platform::Ref<DirectorControl>(control);
        proxy->AddDirectorData(info);
        return control;
    };
    proxy->RefreshDirector();  // nothing registered: nothing happens
    DirectorControl* lagging = director("lagging", false, 8.0);
    DirectorControl* close = director("close", false, 9.0);
    DirectorControl* ahead = director("ahead", false, 11.0);
    DirectorControl* boss = director("boss", true, 0.0);
    proxy->RefreshDirector();
    // 8 is 2 s behind and is set to 10; 9 stays, and 11 is not turned back. The boss path is 10 s
    // behind, more than the others, and still keeps its 0.
    EXPECT_NEAR(lagging->CurrentTime(), 10.0, 1e-3);
    EXPECT_DOUBLE_EQ(close->CurrentTime(), 9.0);  // 1 s behind is left alone
    EXPECT_DOUBLE_EQ(ahead->CurrentTime(), 11.0);
    EXPECT_DOUBLE_EQ(boss->CurrentTime(), 0.0);

    // Unlike the resynchronisation, this call does reach a boss path and moves it from 0 to 2.5.
    proxy->RefreshFishTimeLine(2.5f);
    EXPECT_NEAR(boss->CurrentTime(), 2.5, 1e-6);
    proxy->ClearAllData();
    Step();
    EXPECT_TRUE(proxy->_DirectorDic.empty());
    EXPECT_EQ(Find("lagging"), nullptr);
}

}  // namespace
