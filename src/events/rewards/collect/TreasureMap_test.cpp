#include <gtest/gtest.h>

#include "events/rewards/collect/TreasureMap.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;
using Look = TreasureItemButtonStatus::eTreasureItemState;

TEST(TreasureMapItems, TheLastItemIsTheOnlyFinalOneAndEachTypeHasItsLook) {
    const Json list = Json::array({{{"status", 1}, {"type", "gold"}, {"value", 5000.5}, {"ad", false}},
                                   {{"type", "diamond"}},
                                   {{"status", 2}, {"type", "premium"}, {"value", 3}, {"ad", true}}});
    const auto items = TreasureMapProxy::ReadItems(&list);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].value, 5000.5);  // amounts keep their double precision
    EXPECT_EQ(items[1].status, -1);      // missing values: -1, -1, false
    EXPECT_EQ(items[1].value, -1);
    EXPECT_EQ(items[2].orderIndex, 2);
    EXPECT_FALSE(items[0].final || items[1].final);
    EXPECT_TRUE(items[2].final);
    const Json one = Json::array({{{"type", "gold"}}});
    EXPECT_TRUE(TreasureMapProxy::ReadItems(&one)[0].final);
    EXPECT_TRUE(TreasureMapProxy::ReadItems(nullptr).empty());

    struct Case {
        const char* type;
        bool final, known;
        Look look;
    } cases[] = {{"gold", false, true, Look::eCoin},         {"gold", true, true, Look::eFinalCoin},
                 {"diamond", false, true, Look::eTicket},     {"diamond", true, true, Look::eFinalTicket},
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

class TreasureMapTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            proxy = s.CreateObject("TreasureMapProxy")->AddComponent<TreasureMapProxy>();
            item = s.CreateObject("Item0")->AddComponent<TreasureItem>();
        });
        Step();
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
        if (!c.remaining.is_null()) answer["remaining"] = c.remaining;
        proxy->SetMap(answer);
        EXPECT_EQ(waits, std::vector<int32_t>{c.raised});
        EXPECT_EQ(proxy->needToPopUpSpeedUp, c.speedUp);
    }
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back().finishCount, 3);
    EXPECT_EQ(infos.back().treasureTotalCount, 3);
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
    proxy->TreasureMapSpeedUpMin = 0;
    proxy->CloseToCheckTreasureMapSpeedUpMin();
    EXPECT_EQ(offers, 1);
}

TEST_F(TreasureMapTest, TheRevivalMapShowsOnlyWhenOfferedWithItsDefaultPicture) {
    proxy->SetRevival(Json{{"showGetChipPanel", false}, {"specialMap", {{"config", Json::array({Json::object()})}}}});
    EXPECT_TRUE(maps.empty());
    proxy->SetRevival(Json{{"showGetChipPanel", true}, {"specialMap", Json::object()}});
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps[0].mapIndex, 4);
    EXPECT_TRUE(maps[0].treasureList.empty());
    EXPECT_TRUE(infos.empty() && waits.empty());  // no pick record and no waiting time
}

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
    proxy->RunSimpleStoreCallBack();
    EXPECT_EQ(collects, 1);
    proxy->RunSimpleStoreCallBack();  // the callback runs once
    EXPECT_EQ(collects, 1);
    // a collect's answer frees the item and lays it out collected
    proxy->SetCollect(item.get(), Json{{"collectObject", {{"type", "ePoint"}, {"value", 5}}}}, false);
    EXPECT_FALSE(item->inCollectProcess);
    EXPECT_EQ(item->TreasureItemData().status, 1);
    item->CheckAD();  // no second store offer
    EXPECT_EQ(collects, 2);
}

}  // namespace
