/*
 * Exercises the treasure map without a server, from the JSON of an answer to the events, item
 * states and gold that come of it. Plain tests cover the parsing in ReadItems and the choice of a
 * button look. TreasureMapTest hands answers straight to the proxy's Set methods and records the
 * events raised in vectors. TreasureMapCollectTest instead sends collects through the request
 * layer and answers them by hand, so that it can also check the player's gold and that an item is
 * freed afterwards.
 */
#include <gtest/gtest.h>

#include <optional>

#include "events/rewards/collect/TreasureMap.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;
using Look = TreasureItemButtonStatus::eTreasureItemState;

// ReadItems takes position from the list itself: orderIndex counts from 0 and the last entry
// becomes final, whatever its type. StateOf then combines type and final into a look.
TEST(TreasureMapItems, TheLastItemIsTheOnlyFinalOneAndEachTypeHasItsLook) {
    // The middle entry has a type and nothing else, so it shows the defaults for missing keys
    // between two complete neighbours.
    const Json list = Json::array({{{"status", 1}, {"type", "gold"}, {"value", 5000.5}, {"ad", false}},
                                   {{"type", "diamond"}},
                                   {{"status", 2}, {"type", "premium"}, {"value", 3}, {"ad", true}}});
    const auto items = TreasureMapProxy::ReadItems(&list);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].value, 5000.5);  // amounts keep their double precision
    EXPECT_EQ(items[1].status, -1);     // missing values: -1, -1, false
    EXPECT_EQ(items[1].value, -1);
    EXPECT_EQ(items[2].orderIndex, 2);
    EXPECT_FALSE(items[0].final || items[1].final);
    EXPECT_TRUE(items[2].final);
    // With one entry the first item is also the last, so it must be final.
    const Json one = Json::array({{{"type", "gold"}}});
    EXPECT_TRUE(TreasureMapProxy::ReadItems(&one)[0].final);
    // A null pointer stands for an answer without a list and gives no items.
    EXPECT_TRUE(TreasureMapProxy::ReadItems(nullptr).empty());

    // StateOf reports through its return value whether the type is known, and writes the look into
    // its second argument. The unknown "chest" returns false, and the look is still eCoin
    // afterwards.
    struct Case {
        const char* type;
        bool final, known;
        Look look;
    } cases[] = {{"gold", false, true, Look::eCoin},           {"gold", true, true, Look::eFinalCoin},
                 {"diamond", false, true, Look::eTicket},      {"diamond", true, true, Look::eFinalTicket},
                 {"premium", true, true, Look::eFinalPremium}, {"ePoint", false, true, Look::eEPoint},
                 {"ePoint", true, true, Look::eFinalEPoint},   {"chest", false, false, Look::eCoin}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.final ? " final" : ""));
        TreasureItemData data;
        data.type = c.type;
        data.final = c.final;
        Look look = Look::eCoin;
        EXPECT_EQ(TreasureItemButtonStatus::StateOf(data, look), c.known);
        EXPECT_EQ(look, c.look);
    }
}

// Fixture with one proxy and one item in a loaded scene. The vectors collect what the proxy
// raises, in order, and a test clears them itself when it runs several answers in a row.
class TreasureMapTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            proxy = s.CreateObject("TreasureMapProxy")->AddComponent<TreasureMapProxy>();
            item = s.CreateObject("Item0")->AddComponent<TreasureItem>();
        });
        Step();
        // Both waiting events go into one vector, the one without seconds as 0. A single
        // comparison then shows which event came, with what value, and that the other did not come
        // as well.
        proxy->_OnChipSec.AddListener([this](int32_t s) { waits.push_back(s); });
        proxy->_OnNoChipSec.AddListener([this] { waits.push_back(0); });
        proxy->_LuckyPickInfoDataEvent.AddListener([this](const LuckyPickInfoData& i) { infos.push_back(i); });
        proxy->_OnTreasureMapDataEvent.AddListener([this](const TreasureMapData& m) { maps.push_back(m); });
    }
    platform::Ref<TreasureMapProxy> proxy;
    platform::Ref<TreasureItem> item;
    std::vector<int32_t> waits;
    std::vector<LuckyPickInfoData> infos;
    std::vector<TreasureMapData> maps;
};

TEST_F(TreasureMapTest, TheWaitingTimeDecidesTheSpeedUpAndTheMapCarriesThePickProgress) {
    // The boundary lies between 1 and 2: a remaining time of 1 is reported as no wait, while 2 is
    // reported as 2 and sets needToPopUpSpeedUp. A missing and a negative time count as no wait.
    struct Case {
        Json remaining;
        int32_t raised;
        bool speedUp;
    } cases[] = {{Json(), 0, false}, {1, 0, false}, {2, 2, true}, {3600, 3600, true}, {-1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remaining.dump());
        waits.clear();
        Json answer{{"mapIndex", 2},
                    {"chipAwardList", Json::array({{{"status", 1}}, {{"status", 0}}, {{"status", 2}}})},
                    {"pickFiveInfo", {{"finishCount", 3}, {"status", true}}}};
        // A null Json in the table means that the key is left out of the answer, not that it is
        // sent as null.
        if (!c.remaining.is_null()) answer["remaining"] = c.remaining;
        proxy->SetMap(answer);
        // The braces build a vector of one element, so each answer must raise exactly one waiting
        // event.
        EXPECT_EQ(waits, std::vector<int32_t>{c.raised});
        EXPECT_EQ(proxy->needToPopUpSpeedUp, c.speedUp);
    }
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back().finishCount, 3);
    EXPECT_EQ(infos.back().treasureTotalCount, 3);
    // Of the statuses 1, 0 and 2 exactly one counts as completed, while all three count towards
    // the total.
    EXPECT_EQ(infos.back().treasureCompleteCount, 1);
    // without "pickFiveInfo" the strip still hears of the map, with an empty record
    proxy->SetMap(Json{{"chipAwardList", Json::array({{{"status", 1}}})}});
    EXPECT_EQ(infos.back().treasureTotalCount, 0);
    EXPECT_FALSE(infos.back().status);
    // the speed-up offer is for players below the VIP level
    int offers = 0;
    proxy->_OnOpenTreasureMapSpeedUpEvent.AddListener([&] { ++offers; });
    proxy->SetMap(Json{{"remaining", 60}});
    proxy->CloseToCheckTreasureMapSpeedUpMin();
    // The two calls around this line together raise one offer, and this limit is all that changes
    // between them.
    proxy->TreasureMapSpeedUpMin = 0;
    proxy->CloseToCheckTreasureMapSpeedUpMin();
    EXPECT_EQ(offers, 1);
}

TEST_F(TreasureMapTest, TheRevivalMapShowsOnlyWhenOfferedWithItsDefaultPicture) {
    // The flag decides here: the special map has a config entry, yet no map is raised while
    // showGetChipPanel is false.
    proxy->SetRevival(Json{{"showGetChipPanel", false}, {"specialMap", {{"config", Json::array({Json::object()})}}}});
    EXPECT_TRUE(maps.empty());
    proxy->SetRevival(Json{{"showGetChipPanel", true}, {"specialMap", Json::object()}});
    ASSERT_EQ(maps.size(), 1u);
    // The answer names no mapIndex, so the revival map falls back to 4.
    EXPECT_EQ(maps[0].mapIndex, 4);
    EXPECT_TRUE(maps[0].treasureList.empty());
    EXPECT_TRUE(infos.empty() && waits.empty());  // no pick record and no waiting time
}

// A number that is there but none that fits: a cell holds its place unusable, as one that is no object; a
// map whose picture is such a number is not shown (the one shown stays), nor is such a revival map.
TEST_F(TreasureMapTest, ANumberThatIsNoFittingOneMakesItsCellUnusableOrKeepsTheMapShown) {
    // One text, one double and one integer beyond int32_t (whose maximum is 2147483647), and one
    // array. They stand in turn for status, value and mapIndex.
    const Json hostile[] = {Json("two"), Json(1e300), Json(3000000000LL), Json::array({1})};
    for (const Json& bad : hostile) {
        SCOPED_TRACE(bad.dump());
        for (const char* key : {"status", "value"}) {
            Json cell{{"status", 0}, {"type", "gold"}, {"value", 10}};
            cell[key] = bad;
            const Json list = Json::array({Json{{"status", 1}, {"value", 5}}, cell});
            const auto items = TreasureMapProxy::ReadItems(&list);
            ASSERT_EQ(items.size(), 2u);
            EXPECT_EQ(items[0].status, 1);
            // The two numbers, 1e300 and 3000000000, are too large for a status but fit a double.
            // They are therefore valid as a value, where the text and the array are not.
            const bool fits = std::string(key) == "value" && bad.is_number();  // a value is a double
            // One bad member makes the whole cell unusable: status and value both read -1, even
            // though the other member was good.
            EXPECT_EQ(items[1].status, fits ? 0 : -1) << key;
            EXPECT_EQ(items[1].value, fits ? bad.get<double>() : -1) << key;
            // The unusable cell keeps index 1 and stays the final one, so the cells around it do
            // not shift.
            EXPECT_EQ(items[1].orderIndex, 1);
            EXPECT_TRUE(items[1].final);
        }
        // Cleared once before both calls, so the check below covers the ordinary map and the
        // revival map together.
        maps.clear();
        proxy->SetMap(Json{{"mapIndex", bad}, {"chipAwardList", Json::array({Json{{"status", 0}}})}});
        proxy->SetRevival(Json{{"showGetChipPanel", true}, {"mapIndex", bad}, {"specialMap", Json::object()}});
        EXPECT_TRUE(maps.empty());
    }
}

// Follows one item through its first collect. CheckAD starts it, the proxy holds the continuation
// while the store is offered, and RunSimpleStoreCallBack lets the collect event out.
TEST_F(TreasureMapTest, AfterTheQuickStoreTheFirstItemsCollectGoesOn) {
    int collects = 0;
    item->_OnTreasureItemCollectEvent.AddListener([&](TreasureItem*) { ++collects; });
    TreasureItemData data;
    data.type = "gold";
    data.value = 5000;
    item->Initialize(data);
    // a player without premium: the first item offers the premium store once, and keeps the collect
    item->CheckAD();
    EXPECT_TRUE(item->isPopSimplePremiumStore);
    EXPECT_EQ(collects, 0);
    item->CheckAD();  // a collect is under way: ignored
    // The collect held back by the first CheckAD continues here. The second CheckAD added nothing,
    // so the count becomes 1 and not 2.
    proxy->RunSimpleStoreCallBack();
    EXPECT_EQ(collects, 1);
    proxy->RunSimpleStoreCallBack();  // the callback runs once
    EXPECT_EQ(collects, 1);
    // a collect's answer frees the item and lays it out collected
    proxy->SetCollect(item.get(), Json{{"collectObject", {{"type", "ePoint"}, {"value", 5}}}}, false);
    EXPECT_FALSE(item->inCollectProcess);
    EXPECT_EQ(item->TreasureItemData().status, 1);
    // The item has been freed and the store already offered, so this collect raises its event at
    // once without waiting for the callback.
    item->CheckAD();  // no second store offer
    EXPECT_EQ(collects, 2);
}

// The map's collects through the request layer, with the player's balances.
class TreasureMapCollectTest : public rpc_test::RpcFixture {
  protected:
    // The base set-up and the sign-in come before the proxy gets the requester. Gold starts at
    // 1000, the figure from which the expected balances are counted.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        proxy = platform::SceneObject::Create("TreasureMapProxy")->AddComponent<TreasureMapProxy>();
        proxy->_RpcRequester = rpc_;
        item = platform::SceneObject::Create("Item0")->AddComponent<TreasureItem>();
        PlayerProxy::Instance()->Gold(1000);
    }
    // Answers the latest request. The envelope repeats the "d" found in that request's URL, so a
    // request must have been sent before this is called. The given members are laid over the
    // standard ones, and the step afterwards lets the answer take effect.
    void Answer(const char* path, const Json& members) {
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        Json map = {{"code", "200"}, {"p", path}, {"d", d}, {"message", ""}};
        for (auto& [k, v] : members.items()) map[k] = v;
        http_.Answer(200, rpc_test::Envelope(map));
        Step();
    }
    TreasureMapProxy* proxy = nullptr;
    TreasureItem* item = nullptr;
};

TEST_F(TreasureMapCollectTest, ACollectWithoutAnAmountMovesNoBalanceAndFreesTheItem) {
    // Amounts that are missing, not numbers, negative or far too large leave the gold at 1000. An
    // amount just above the int32_t range is still paid: 1000 + 2147483648 = 2147484648.
    struct Case {
        std::optional<Json> value;  // none: the key is missing
        double gold;                // the gold after the collect
    } cases[] = {{std::nullopt, 1000},
                 {nullptr, 1000},
                 {"n/a", 1000},
                 {-1, 1000},
                 {-5000, 1000},
                 {1e300, 1000},
                 {18014398509481984.0, 1000},
                 {2147483648.0, 2147484648.0},
                 {500, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value->dump() : "missing");
        // Reset for each case, because a paid amount would otherwise carry over into the next
        // expectation.
        PlayerProxy::Instance()->Gold(1000);
        Json collected = {{"type", "gold"}};
        if (c.value) collected["value"] = *c.value;
        proxy->CollectCoin(item);
        ASSERT_TRUE(item->inCollectProcess);
        // Each answer also carries a finishCount that is no number. The paying cases show that
        // this does not stop the gold, and the item is freed regardless.
        Answer(TreasureMapProxy::kGoldCollectPath,
               {{"collectObject", collected}, {"pickFiveInfo", {{"finishCount", "n/a"}, {"status", true}}}});
        EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->Gold(), c.gold);
        EXPECT_FALSE(item->inCollectProcess);
    }
}

TEST_F(TreasureMapCollectTest, ACollectRefusedOrSettledWithoutAnAnswerLeavesTheItemFreeForTheNextTap) {
    // the map's own request is under way: the item's collect is dropped at the send
    proxy->Initialize();
    // The map request must still be open here, since that is what makes the collect below get
    // dropped.
    ASSERT_EQ(http_.open(), 1u);
    proxy->CollectCoin(item);
    // The count is still 1, so nothing was sent, and the item must not be left waiting for an
    // answer that cannot come.
    EXPECT_EQ(http_.count(), 1u);
    EXPECT_FALSE(item->inCollectProcess);
    // Settles the map request, so that the following collect can be sent.
    Answer(TreasureMapProxy::kGoldMapPath, {{"chipAwardList", Json::array()}});

    // an answer that does not decode reaches no callback
    proxy->CollectCoin(item);
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_TRUE(item->inCollectProcess);
    // The request itself succeeds with status 200, but its body cannot be decoded. The item has to
    // be freed without the collect's answer handler running.
    http_.Answer(200, "not an envelope");
    Step(2);
    EXPECT_FALSE(item->inCollectProcess);

    // the next tap is sent and its gold taken
    proxy->CollectCoin(item);
    ASSERT_EQ(http_.count(), 3u);
    // Shows that the two failed attempts left nothing behind: 1000 + 250 = 1250, paid once.
    Answer(TreasureMapProxy::kGoldCollectPath, {{"collectObject", {{"type", "gold"}, {"value", 250}}}});
    EXPECT_DOUBLE_EQ(PlayerProxy::Instance()->Gold(), 1250);
    EXPECT_FALSE(item->inCollectProcess);
}

}  // namespace
