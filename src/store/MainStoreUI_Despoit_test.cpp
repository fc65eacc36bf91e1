// The deposit tab: how one product fills its row (prices, amounts, bonus marks and counts), and the list
// request whose answer builds one row per product in order, hot ones from their own template.
#include "store/MainStoreUI_Despoit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/effects/PrefabObjectPool.h"
#include "net/http/RpcTestKit.h"
#include "platform/services/Purchases.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RouterAndStore.h"
#include "store/MainStoreUI_PiggyBank.h"
#include "store/MainStoreUI_PremiumSale.h"
#include "store/MoneyFlowInit.h"

namespace {

using platform::Json;

class MainStoreUIDespoitTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        platform::SceneObject* object = platform::SceneObject::Create("Row");
        row = object->AddComponent<MainStoreUI_Despoit_Item>();
        for (auto* mark : {&row->GoldBonus, &row->TicketBonus, &row->StampObject, &row->TicketObject})
            *mark = platform::Ref<platform::SceneObject>(object->CreateChild("Mark"));
        row->_priceStrEvent.AddListener([this](const std::string& p) { price = p; });
        row->_IsoCodeEvent.AddListener([this](const std::string& c) { iso = c; });
        row->_DetailExtendActive.AddListener([this](bool b) { extend = b; });
        row->_IsLevelUp.AddListener([this](bool b) { levelUp = b; });
    }
    MainStoreUI_Despoit_Item* row = nullptr;
    std::string price, iso;
    bool extend = false, levelUp = false;
};

TEST_F(MainStoreUIDespoitTest, ARowIsFilledFromItsProduct) {
    platform::services::PurchasesStandIn::Current().AddProduct("gold.100", "NT$30", "TWD", 30);
    struct Case {
        const char* name;
        Json product;
        std::string product_id, price, iso;
        int32_t bonuses;
        bool extend, levelUp, ticket;
    };
    const std::vector<Case> cases = {
        {"a product the store knows shows the store's price",
         {{"productId", "gold.100.a"}, {"price", 1}, {"currency", "USD"}, {"gold", 10}, {"oriGold", 10}},
         "gold.100.a",
         "NT$30",
         "TWD",
         0,
         false,
         false,
         false},
        {"a product the store lacks shows the server's",
         {{"productId", "gold.9.a"}, {"price", 4.99}, {"currency", "USD"}, {"gold", 12}, {"oriGold", 10}},
         "gold.9.a",
         "4.99",
         "USD",
         0,
         false,
         true,
         false},
        {"three bonuses open the extended detail",
         {{"productId", "p"},
          {"diamondBonus", 2},
          {"goldBonus", 5},
          {"textureBonus", {{"id", "s"}, {"categoryId", "c"}, {"amount", 1}}},
          {"diamond", 3}},
         "p",
         "",
         "",
         3,
         true,
         false,
         true},
        {"zero and null bonuses count for nothing",
         {{"productId", "p"}, {"goldBonus", 0}, {"diamondBonus", nullptr}, {"diamond", 0}},
         "p",
         "",
         "",
         0,
         false,
         false,
         false},
        {"a row refilled without a product buys nothing", {{"price", 1}}, "", "1", "", 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        price.clear();
        iso.clear();
        row->SetProduct(c.product, 0, false);
        EXPECT_EQ(row->_IAPProduct, c.product_id);
        EXPECT_EQ(price, c.price);
        EXPECT_EQ(iso, c.iso);
        EXPECT_EQ(row->bonusCount, c.bonuses);
        EXPECT_EQ(extend, c.extend);
        EXPECT_EQ(levelUp, c.levelUp);
        EXPECT_EQ(row->TicketObject->activeSelf(), c.ticket);
        EXPECT_EQ(row->GoldBonus->activeSelf(), c.bonuses > 0);
    }
    // a gift of presents past 32 bits shows its whole count
    std::vector<int64_t> gifts;
    row->_OnPresentBoxElementDataEvent.AddListener([&](const PresentBoxElementData& p) { gifts.push_back(p.amount); });
    row->SetProduct({{"productId", "p"}, {"giftBonus", {{"id", "rose"}, {"amount", 3'000'000'000}}}}, 0, false);
    EXPECT_EQ(gifts, (std::vector<int64_t>{3'000'000'000}));
    row->SetProduct({{"price", 1}}, 0, false);
    EXPECT_NO_THROW(row->Click());  // no product: nothing starts
}

// The product's counts held in 32 bits (its VIP points and level, premium days, a stamp's amount): one
// beyond them shows at its end instead of an undefined cast, and one missing, null or of no number reads
// as -1 as before.
TEST_F(MainStoreUIDespoitTest, AProductsCountsBeyondTheirTypeAreHeldAtItsEnd) {
    std::vector<int32_t> points, levels, days, stamps;
    row->_vipPointEvent.AddListener([&](int32_t v) { points.push_back(v); });
    row->_vipEvent.AddListener([&](int32_t v) { levels.push_back(v); });
    row->_premiumDaysEvent.AddListener([&](int32_t v) { days.push_back(v); });
    row->_OnStampAlbumTextureItemEvent.AddListener([&](const ProductStampItem& s) { stamps.push_back(s.amount); });
    struct Case {
        const char* name;
        Json value;
        int32_t shown;
    };
    const std::vector<Case> cases = {
        {"2^31", int64_t{1} << 31, INT32_MAX},
        {"2^53", int64_t{1} << 53, INT32_MAX},
        {"1e300", 1e300, INT32_MAX},
        {"-1e300", -1e300, INT32_MIN},
        {"a fraction", 12.75, 12},
        {"-1", -1, -1},
        {"null", nullptr, -1},
        {"a text", "n/a", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        points.clear(), levels.clear(), days.clear(), stamps.clear();
        row->SetProduct({{"productId", "p"},
                         {"vipPoint", c.value},
                         {"vip", c.value},
                         {"premiumDays", c.value},
                         {"textureBonus", {{"id", "s"}, {"categoryId", "c"}, {"amount", c.value}}}},
                        0, false);
        EXPECT_EQ(points, std::vector<int32_t>{c.shown});
        // a null level or days count is no level or days at all
        const std::vector<int32_t> shown = c.value.is_null() ? std::vector<int32_t>{} : std::vector<int32_t>{c.shown};
        EXPECT_EQ(levels, shown);
        EXPECT_EQ(days, shown);
        EXPECT_EQ(stamps, std::vector<int32_t>{c.shown});
    }
    // a product without them: no level and no days are shown, the points read as -1
    points.clear(), levels.clear(), days.clear();
    row->SetProduct({{"productId", "p"}}, 0, false);
    EXPECT_EQ(points, std::vector<int32_t>{-1});
    EXPECT_TRUE(levels.empty());
    EXPECT_TRUE(days.empty());
}

// A chip count that is an empty text, no number or not finite shows no chips (it read as -1 before);
// one in numbers or in its text form shows as it came.
TEST_F(MainStoreUIDespoitTest, AProductsChipsShowOnlyFromANumber) {
    std::vector<double> chips;
    row->_chipEvent.AddListener([&](double v) { chips.push_back(v); });
    struct Case {
        const char* name;
        Json value;
        std::vector<double> shown;
    };
    const std::vector<Case> cases = {
        {"a number", 500, {500}},  {"its text", "250", {250}}, {"an empty text", "", {}},
        {"no number", "lots", {}}, {"null", nullptr, {}},      {"beyond a double", "1e999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chips.clear();
        row->SetProduct({{"productId", "p"}, {"chip", c.value}}, 0, false);
        EXPECT_EQ(chips, c.shown);
    }
}

// A tab with its row pool of the two templates, and a store-level animator.
MainStoreUI_Despoit* DespoitTestTab(platform::Ref<RpcRequester> requester) {
    auto* tab = platform::SceneObject::Create("Tab")->AddComponent<MainStoreUI_Despoit>();
    tab->_RpcRequester = requester;
    tab->ProductLayout = platform::Ref<platform::SceneObject>(tab->sceneObject()->CreateChild("Layout"));
    platform::SceneObject* poolObject = tab->sceneObject()->CreateChild("Pool");
    auto* pool = poolObject->AddComponent<PrefabObjectPool>();
    for (const std::string& name : {tab->NormalBuy, tab->HotBuy})
        scenes::AddPoolTemplate(poolObject->transform(), name,
                                [](platform::SceneObject& r) { r.AddComponent<MainStoreUI_Despoit_Item>(); });
    tab->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
    return tab;
}

TEST_F(MainStoreUIDespoitTest, TheListBuildsOneRowPerProductInOrder) {
    auto* tab = DespoitTestTab(rpc_);
    std::vector<int32_t> levels, bonuses;
    tab->_Storelevel.AddListener([&](int32_t l) { levels.push_back(l); });
    tab->_StoreBonus.AddListener([&](int32_t b) { bonuses.push_back(b); });
    for (int round = 0; round < 2; ++round) {
        tab->OpenPanel();
        EXPECT_TRUE(tab->_rows.empty());  // reopening returns the rows before the new list arrives
        ASSERT_EQ(http_.count(), static_cast<size_t>(round + 1));
        EXPECT_NE(http_.last().url.find("/api/buy/getProductList?"), std::string::npos);
        EXPECT_EQ(rpc_test::Query(http_.last().url, "paymentType"), "normal");
        std::string d = rpc_test::Query(http_.last().url, "d");
        Json members = {
            {"data", Json::array({{{"productId", "a"}, {"isHot", "Y"}}, {{"productId", "b"}, {"isHot", "y"}}, 5})}};
        if (round == 0) members["vip"] = 2, members["vipBonus"] = 10;
        http_.Answer(200, rpc_test::Envelope("200", std::stoi(d), "/api/buy/getProductList", members));
        Step();
        ASSERT_EQ(tab->_rows.size(), 2u);
        EXPECT_EQ(tab->_rows[0]->sceneObject()->name(), "SampleItem_HotBuy(Sample)(Clone)");
        EXPECT_EQ(tab->_rows[1]->sceneObject()->name(), "SampleItem_NormalBuy(Sample)(Clone)");
        EXPECT_EQ(tab->_rows[1]->_IAPProduct, "b");
    }
    // an answer without "vip" shows store level 0 and no bonus
    EXPECT_EQ(levels, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(bonuses, (std::vector<int32_t>{10}));
}

TEST_F(MainStoreUIDespoitTest, APooledRowRefilledWithoutAProductNeverBuysThePreviousOne) {
    scenes::BuildLobbyRouterAndStore();
    auto* tab = DespoitTestTab(rpc_);
    auto answer = [&](Json data) {
        std::string d = rpc_test::Query(http_.last().url, "d");
        http_.Answer(200, rpc_test::Envelope("200", std::stoi(d), "/api/buy/getProductList", {{"data", data}}));
        Step();
    };
    tab->OpenPanel();
    answer(Json::array({{{"productId", "gold.100.a"}}}));
    ASSERT_EQ(tab->_rows.size(), 1u);
    platform::Ref<MainStoreUI_Despoit_Item> first = tab->_rows[0];
    tab->OpenPanel();
    EXPECT_FALSE(first->sceneObject()->activeSelf());  // handed back to the pool
    answer(Json::array({{{"price", 3}}}));
    ASSERT_EQ(tab->_rows.size(), 1u);
    EXPECT_EQ(tab->_rows[0].get(), first.get());  // the same row, taken again
    EXPECT_EQ(first->_IAPProduct, "");
    const size_t sent = http_.count();
    first->Click();
    Step(3);
    for (size_t i = sent; i < http_.count(); ++i)
        EXPECT_EQ(http_.sent()[i].url.find("/api/buy/init"), std::string::npos) << http_.sent()[i].url;
    EXPECT_FALSE(MoneyFlowInit::Instance()->IsOrdering());
    // the same row with a product does start its order
    first->SetProduct({{"productId", "gold.100.a"}}, 0, false);
    first->Click();
    EXPECT_TRUE(MoneyFlowInit::Instance()->IsOrdering());
}

// A store tab's list request puts its loading cover up; a request that the request layer settles without
// an answer (an alert of its own, an answer that does not decode) takes it down again, or the tab stays
// covered until it is opened again.
TEST_F(MainStoreUIDespoitTest, ATabsCoverComesDownWhenItsListEndsWithoutAnAnswer) {
    // a tab of the store under `o`, opened with `cover` as its loading cover
    const auto tab = [this]<class T>(T* tab, platform::SceneObject* cover) {
        tab->_RpcRequester = rpc_;
        tab->LoadingWaitPanel = cover;
        tab->OpenPanel();
    };
    struct Tab {
        const char* name;
        std::function<void(platform::SceneObject&, platform::SceneObject* cover)> open;
    } tabs[] = {
        {"deposit", [&](auto& o, auto* cover) { tab(o.template AddComponent<MainStoreUI_Despoit>(), cover); }},
        {"premium sale", [&](auto& o, auto* cover) { tab(o.template AddComponent<MainStoreUI_PremiumSale>(), cover); }},
        {"piggy bank", [&](auto& o, auto* cover) { tab(o.template AddComponent<MainStoreUI_PiggyBank>(), cover); }}};
    for (const Tab& t : tabs)
        for (const std::string code : {"406", ""}) {
            SCOPED_TRACE(std::string(t.name) + " " + code);
            platform::SceneObject* object = platform::SceneObject::Create(t.name);
            platform::SceneObject* cover = object->CreateChild("LoadingWaitPanel");
            t.open(*object, cover);
            Step();
            ASSERT_TRUE(cover->activeSelf());
            const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
            http_.Answer(200, code.empty() ? std::string("not an envelope") : rpc_test::Envelope(code, d));
            Step(3);
            EXPECT_FALSE(cover->activeSelf());
            platform::Object::DestroyImmediate(object);
        }
}

}  // namespace
