// The department store: a category's answer read into the construction (placeholders, unknown kinds,
// balances), the load-all wait and the router's category, the virtual trade, the product list's build and
// label moves, the product card's layouts, and the VIP bar.
#include <gtest/gtest.h>

#include "content/I18n.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/services/Purchases.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "store/DepartmentStoreLayOut.h"
#include "store/DepartmentStoreProxy.h"
#include "store/DepartmentStoreSingleProduct.h"
#include "store/MoneyFlowInit.h"
#include "store/StoreTestFixture.h"

namespace {

using platform::Json;

// Each text takes one number at {0}, so the expected strings below can be read off directly:
// "periodWeekLimit" with 2 gives "2 this week".
constexpr const char* kDepartmentStoreTestTexts = R"({
    "ok": "OK", "remainingAmount": "{0} left", "buyLimitToAll": "{0} for all", "buyLimit": "{0} per player",
    "periodDayLimit": "{0} today", "periodWeekLimit": "{0} this week", "periodMonthLimit": "{0} this month",
    "moneyBagAssetNotEnough": "Not enough gold", "fishgame0002": "Try again later"})";

// Adds the store's texts and a builder for a proxy with any set of categories to the shared store
// fixture. Tests drive the proxy by hand: a request goes out, Answer settles it, and Step lets the
// waiting routines go on.
class DepartmentStoreTest : public store_test::StoreFixture {
  protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Runs after the base SetUp so that these texts are the ones in force when the test body
        // starts.
        Mgl::I18n::InitConfig(kDepartmentStoreTestTexts);
    }
    // Builds a proxy from pairs of server type and auto-load flag. The position in the list
    // becomes both the order and the tab index, so {"event", "vip"} gives 0 and 1.
    DepartmentStoreProxy* Proxy(std::vector<std::pair<std::string, bool>> rows) {
        auto* proxy = platform::SceneObject::Create("Mall")->AddComponent<DepartmentStoreProxy>();
        int32_t order = 0;
        for (auto& [type, autoCall] : rows) {
            DepartmentStoreProxy::StoreTypeStruct row;
            row._Order = row._LabelOrder = order++;
            row._StoreType = type;
            row._StoreLabel = "label-" + type;
            row._NeedAutoCall = autoCall;
            platform::SceneObject* object = platform::SceneObject::Create("Rpc-" + type);
            // Every row gets a requester of its own, because the load-all operation has several
            // categories open at the same time.
            scenes::BuildRpcRequester(*object);
            row._RpcRequester = platform::Ref<RpcRequester>(object->GetComponent<RpcRequester>());
            proxy->_StoreTypeStructs.push_back(std::move(row));
        }
        // The virtual trade goes through this requester and not through a category's, so a proxy
        // without rows can still trade.
        proxy->_RpcRequester = rpc_;
        return proxy;
    }
};

TEST_F(DepartmentStoreTest, ACategorysAnswerAddsItsProductsOrOnePlaceholderAndSetsTheBalances) {
    PlayerProxy::Instance()->Gold(10);
    PlayerProxy::Instance()->Gem(4);
    // The fields in order: order 3, tab 2, server type, label key, no requester, auto-loaded.
    // ApplyMallAnswer is static and sends nothing, so the missing requester does not matter.
    DepartmentStoreProxy::StoreTypeStruct row{3, 2, "gem", "mallGem", {}, true};
    SingleMallConstruction construction;
    DepartmentStoreProxy::ApplyMallAnswer(
        row,
        {{"playerInfo", {{"gold", 5000000000.0}, {"gem", nullptr}, {"isPremium", true}}},
         {"vip", 2},
         {"threshold", 50},
         {"data", Json::array()}},
        construction);
    // Five thousand million does not fit 32 bits, so this also fails if a balance is narrowed to
    // an int on its way to the player.
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 5000000000.0);
    EXPECT_EQ(PlayerProxy::Instance()->Gem(), 4);  // a balance without a value is kept
    EXPECT_TRUE(construction.playerAssetInfo.isPremium);
    EXPECT_EQ(construction.playerVIPStatus.vip, 2);
    // The answer gave "threshold" but no "preThreshold"; a missing one reads as -1, which keeps it
    // apart from a real threshold of 0.
    EXPECT_EQ(construction.playerVIPStatus.preThreshold, -1);
    // An empty "data" still yields one product with an empty data type. It carries the row's label
    // and orders, so the list has something to build the category's tab from.
    ASSERT_EQ(construction.allProducts.size(), 1u);
    EXPECT_EQ(construction.allProducts[0].dataType, "");
    EXPECT_EQ(construction.allProducts[0].label, "mallGem");
    EXPECT_EQ(construction.allProducts[0].order, 3);
    EXPECT_EQ(construction.allProducts[0].labelOrder, 2);

    row._StoreType = "event";
    // The same construction is passed again, so the new products must land after the placeholder
    // at index 0. The four elements cover a full pack, an unknown kind, a value of the wrong type
    // and a virtual item.
    DepartmentStoreProxy::ApplyMallAnswer(
        row,
        {{"data", Json::array({{{"dataType", "pack"},
                                {"productId", "p"},
                                {"id", "7"},
                                {"reward", {{"gold", 5}}},
                                {"languagePack", {{"title", "T"}}}},
                               {{"dataType", "box"}},
                               {{"dataType", "common"}, {"value", "many"}},
                               {{"dataType", "virtual"}, {"virtualType", "gem"}, {"type", "life"}}})}},
        construction);
    // The type follows the latest answer applied, although the products of both categories are
    // held together.
    EXPECT_EQ(construction.mallType, "event");
    ASSERT_EQ(construction.allProducts.size(), 4u);  // the common pack of the wrong shape is skipped
    const SpecialPack* pack = construction.allProducts[1].Special();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->id, "7");
    // A pack that names no remaining amount reads as -1, without a limit. Reading it as 0 would
    // show it as sold out.
    EXPECT_EQ(pack->remainingAmount, -1);
    EXPECT_EQ(pack->reward->Gold, 5);
    EXPECT_EQ(pack->languagePack.title, "T");
    EXPECT_EQ(construction.allProducts[2].dataType, "box");  // kept, with a bare pack
    const VirtualItemExchangePack* item = construction.allProducts[3].Virtual();
    ASSERT_TRUE(item);
    // For a virtual item the keys cross over: "virtualType" fills type, while the element's "type"
    // fills limitedType.
    EXPECT_EQ(item->type, "gem");
    EXPECT_EQ(item->limitedType, "life");
    EXPECT_FALSE(item->ishot);
}

TEST_F(DepartmentStoreTest, TheLoadAllWaitEndsWithEveryCategoryAnsweredOrFailed) {
    // Only the two auto-loaded rows take part in the load, which is why two answers are awaited
    // below and not three.
    DepartmentStoreProxy* proxy = Proxy({{"event", true}, {"vip", true}, {"premium", false}});
    std::vector<SingleMallConstructionRef> passed;
    proxy->_OnPassMallConstructionInfo.AddListener([&](const SingleMallConstructionRef& c) { passed.push_back(c); });
    std::vector<int32_t> categories;
    proxy->_OnPassCallerProxyMallType.AddListener([&](int32_t i) { categories.push_back(i); });
    // No router category has been remembered yet, so the call must raise nothing, not even index
    // 0.
    proxy->CallBackCallerProxyMallType();
    EXPECT_TRUE(categories.empty());

    // Starts the load itself and remembers index 4 for "privilege", though the proxy has no such
    // row: the index comes from the type's text alone.
    proxy->OnPassCallerProxyMallType("privilege");
    proxy->GetAllStoreInfo();  // a load already runs: nothing more is sent
    EXPECT_EQ(proxy->AwaitedAnswers(), 2);
    EXPECT_EQ(http_.open(), 2u);
    ASSERT_TRUE(Answer(DepartmentStoreProxy::kGetMallPath, {{"data", Json::array({{{"dataType", "common"}}})}}));
    Step(3);
    // One of two categories is back. The construction is handed over only when nothing is awaited,
    // so a partly filled list never reaches the listener here.
    EXPECT_TRUE(passed.empty());
    ASSERT_TRUE(Answer(DepartmentStoreProxy::kGetMallPath, Json::object(), "062.9"));  // refused
    Step(3);
    ASSERT_EQ(passed.size(), 1u);
    // The one product is from the answered category. A refused category adds neither products nor
    // a placeholder, and leaves mallType at "event".
    EXPECT_EQ(passed[0]->allProducts.size(), 1u);
    EXPECT_EQ(passed[0]->mallType, "event");
    // Called twice on purpose: the first call raises 4 and forgets it, so the second adds nothing
    // to the list.
    proxy->CallBackCallerProxyMallType();
    proxy->CallBackCallerProxyMallType();
    EXPECT_EQ(categories, (std::vector<int32_t>{4}));

    struct Case {
        const char* type;
        int32_t index;
    };
    // The last entry is a text that is no category; it falls back to 0, the same index as "event".
    for (const Case& c :
         std::vector<Case>{{"event", 0}, {"limit", 1}, {"vip", 2}, {"gem", 3}, {"privilege", 4}, {"x", 0}})
        EXPECT_EQ(DepartmentStoreProxy::MallTypeIndex(c.type), c.index) << c.type;

    // without any auto-loaded category the list comes at once, empty
    DepartmentStoreProxy* none = Proxy({{"premium", false}});
    SingleMallConstructionRef empty;
    none->_OnPassMallConstructionInfo.AddListener([&](const SingleMallConstructionRef& c) { empty = c; });
    // With nothing to wait for, the load must still end and hand over a construction. A null one
    // would fail the check below, so empty means no products and not no object.
    none->GetAllStoreInfo();
    Step();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->allProducts.empty());
    // the premium category comes alone, to the promotion
    SingleMallConstructionRef premium;
    // The premium category has an event of its own, so loading it for the promotion does not feed
    // the main list's listener.
    none->_OnPassPremiumPackConstructionInfo.AddListener([&](const SingleMallConstructionRef& c) { premium = c; });
    none->GetPremiumPackInfo();
    ASSERT_TRUE(Answer(DepartmentStoreProxy::kGetMallPath, {{"data", Json::array()}}));
    Step();
    ASSERT_TRUE(premium);
    // The row is not auto-loaded, yet it can be requested by name; the category travels in the
    // query string.
    EXPECT_NE(http_.last().url.find("type=premium"), std::string::npos);
}

// A category whose request the request layer settles without an answer (an alert of its own, an answer
// that does not decode) counts as back: the load's wait and its waiting cover end with the others.
TEST_F(DepartmentStoreTest, TheLoadAllWaitEndsWhenACategoryEndsWithoutAnAnswer) {
    DepartmentStoreProxy* proxy = Proxy({{"event", true}, {"vip", true}});
    // An object stands in for the waiting cover, so that its active state can be read during the
    // load and after it.
    proxy->_waitingPanel = platform::SceneObject::Create("Waiting");
    int passed = 0;
    proxy->_OnPassMallConstructionInfo.AddListener([&](const SingleMallConstructionRef&) { ++passed; });
    proxy->GetAllStoreInfo();
    Step();
    ASSERT_EQ(http_.open(), 2u);
    EXPECT_TRUE(proxy->_waitingPanel->activeSelf());
    // The first request gets a body that does not decode, the second an error code. Neither brings
    // products, and each must still lower the count of awaited answers.
    http_.Answer(200, "not an envelope", {}, 0);
    ASSERT_TRUE(Answer(DepartmentStoreProxy::kGetMallPath, Json::object(), "406"));
    Step(3);
    // Exactly one hand-over is expected: none would leave the window waiting, and two would mean
    // each failure ended the load by itself.
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(proxy->_waitingPanel->activeSelf());
    EXPECT_EQ(proxy->AwaitedAnswers(), 0);
}

TEST_F(DepartmentStoreTest, AVirtualTradeTakesItsBalancesFromTheAnswerAndItsFailuresAlertByCode) {
    // No categories are needed, since the trade uses the proxy's own requester.
    DepartmentStoreProxy* proxy = Proxy({});
    std::vector<VirtualTradingData> trades;
    proxy->_OnVirtualTradingDataEvent.AddListener([&](const VirtualTradingData& d) { trades.push_back(d); });
    PlayerProxy::Instance()->Gold(100);
    proxy->BuyVirtualCommodity("trade-1");
    // The body holds the trade id and nothing else: no price or balance goes from the client to
    // the server.
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"id", "trade-1"}}));
    ASSERT_TRUE(Answer(DepartmentStoreProxy::kVirtualTradingPath, {{"playerInfo", {{"gold", 40}, {"gem", 50}}}}));
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_TRUE(trades[0].reward.empty());
    // The balance is set to the answer's 40, not reduced by it: subtracting from the starting 100
    // would give 60.
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 40);
    EXPECT_EQ(PlayerProxy::Instance()->Gem(), 50);

    struct Case {
        const char* code;
        std::string alert;
    };
    for (const Case& c : std::vector<Case>{{"062.1.003", "Not enough gold"}, {"062.1.004", "Try again later"}}) {
        SCOPED_TRACE(c.code);
        // Cleared for each code, so that the last alert is certain to belong to this trade and not
        // to the one before.
        Alerts().clear();
        proxy->BuyVirtualCommodity("trade-1");
        ASSERT_TRUE(Answer(DepartmentStoreProxy::kVirtualTradingPath, Json::object(), c.code));
        ASSERT_FALSE(Alerts().empty());
        EXPECT_EQ(Content(Alerts().back()), c.alert);
        // A refused trade changes no balance and raises no event: gold stays at 40 and the count
        // stays at the one trade that succeeded.
        EXPECT_EQ(PlayerProxy::Instance()->Gold(), 40);
        EXPECT_EQ(trades.size(), 1u);
    }
}

// The list's scene: the label, coming-soon and card templates in the window's pool.
class DepartmentStoreListTest : public DepartmentStoreTest {
  protected:
    // Builds the smallest scene the list can work in: a content object with the list on it, a pool
    // with three templates, and the table that picks a card template.
    void SetUp() override {
        DepartmentStoreTest::SetUp();
        platform::SceneObject* content = platform::SceneObject::Create("Content");
        platform::EnsureRectTransform(*content);
        list = content->AddComponent<DepartmentStoreAllProduct>();
        platform::SceneObject* poolObject = platform::SceneObject::Create("Pool");
        auto* pool = poolObject->AddComponent<PrefabObjectPool>();
        scenes::AddPoolTemplate(poolObject->transform(), list->_Sample_Label, [](platform::SceneObject& o) {
            platform::EnsureRectTransform(o);
            o.AddComponent<DepartmentStoreLabel>();
        });
        scenes::AddPoolTemplate(poolObject->transform(), list->_Sample_CommingSoon,
                                [](platform::SceneObject& o) { platform::EnsureRectTransform(o); });
        scenes::AddPoolTemplate(poolObject->transform(), "Card", [](platform::SceneObject& o) {
            platform::EnsureRectTransform(o);
            o.AddComponent<DepartmentStoreSingleProduct>();
        });
        list->_PrefabObjectPool = platform::Ref<PrefabObjectPool>(pool);
        // Looked up by data type and then by pack type. "common" with "gem" has no entry on
        // purpose, so one case below can meet a product without a template.
        auto table = std::make_shared<DepartmentStoreProductParameter>();
        table->_oringinalImportDataArray = {
            {"common", {{"gold", "Card"}}}, {"pack", {{"limited", "Card"}}}, {"virtual", {{"gem", "Card"}}}};
        list->_ProductTypeParameter = table;
    }
    // Makes a product whose order doubles as its tab index and label number. The amount left is
    // used by packs and virtual items only; -1 means no limit.
    static SingleProduct Product(int32_t order, std::string dataType, std::string type, int32_t left = -1) {
        SingleProduct p;
        p.order = p.labelOrder = order;
        p.label = "label" + std::to_string(order);
        p.dataType = dataType;
        if (dataType == "pack") {
            auto pack = std::make_shared<SpecialPack>();
            pack->remainingAmount = left;
            p.basePack = pack;
        } else if (dataType == "virtual") {
            auto item = std::make_shared<VirtualItemExchangePack>();
            item->amount = left;
            p.basePack = item;
        } else if (dataType == "common") {
            p.basePack = std::make_shared<CommonPack>();
        }
        // An empty data type passes every branch above, so this write goes to the basePack that a
        // SingleProduct starts with.
        p.basePack->type = type;
        return p;
    }
    // The active children of the list: "L<order>" a label, "C" a card, "S" coming soon.
    std::vector<std::string> Built() const {
        // Children are read in sibling order, so comparing the result checks the sequence on
        // screen as well as the number of objects.
        std::vector<std::string> out;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            platform::SceneObject* o = list->transform()->GetChild(i)->sceneObject();
            if (!o->activeSelf()) continue;
            // The label is tested first and coming-soon comes last, because that template has no
            // component of its own to be known by.
            if (auto* label = o->GetComponent<DepartmentStoreLabel>())
                out.push_back("L" + std::to_string(label->LabelOrder));
            else if (o->GetComponent<DepartmentStoreSingleProduct>())
                out.push_back("C");
            else
                out.push_back("S");
        }
        return out;
    }
    DepartmentStoreAllProduct* list = nullptr;
};

TEST_F(DepartmentStoreListTest, TheListGroupsByOrderAndShowsComingSoonWhereNothingIsLeftToShow) {
    struct Case {
        const char* name;
        std::vector<SingleProduct> products;
        std::vector<std::string> built;
    };
    // In the first case order 0 is given second but built first, and the two products of order 2
    // share one label. In the second case each of the four products has a different reason to end
    // as "S".
    const std::vector<Case> cases = {
        {"groups in ascending order, each under its label",
         {Product(2, "common", "gold"), Product(0, "pack", "limited"), Product(2, "virtual", "gem", 3)},
         {"L0", "C", "L2", "C", "C"}},
        {"sold out, the placeholder of an empty category and an unknown template show coming soon",
         {Product(0, "pack", "limited", 0), Product(1, "", ""), Product(2, "virtual", "gem", 0),
          Product(3, "common", "gem")},
         {"L0", "S", "L1", "S", "L2", "S", "L3", "S"}},
        {"a pack without a limit is shown", {Product(0, "pack", "limited", -1)}, {"L0", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list left by the case before; the step gives the removal a frame to finish
        // before the next build.
        list->DeletePrefabs();
        Step();
        list->Initialize(c.products);
        EXPECT_EQ(Built(), c.built);
    }
}

TEST_F(DepartmentStoreListTest, ALabelMoveEndsAtItsDestinationAfterItsFrameLimitAndANewMoveFinishesTheOldOne) {
    list->Initialize({Product(0, "common", "gold"), Product(1, "common", "gold")});
    std::vector<platform::SceneObject*> labels;
    for (int i = 0; i < list->transform()->childCount(); ++i) {
        platform::SceneObject* o = list->transform()->GetChild(i)->sceneObject();
        if (o->GetComponent<DepartmentStoreLabel>()) labels.push_back(o);
    }
    ASSERT_EQ(labels.size(), 2u);
    // The positions are set by hand so that the targets are known: the content moves to the
    // opposite of the label's y, so -5000 asks for 5000 and 0 asks for 0.
    labels[0]->transform()->setLocalPosition({0, 0, 0});
    labels[1]->transform()->setLocalPosition({0, -5000, 0});
    std::vector<int32_t> reported;
    list->_scrollRectControlEvent.AddListener([&](int32_t l) { reported.push_back(l); });
    auto* rect = list->sceneObject()->GetComponent<platform::RectTransform>();

    // A move may take three frames at most. Two steps therefore leave it running, and six are more
    // than enough to end it.
    list->_maxScrollCount = 3;
    list->SetLabelPos("label1");
    Step(2);
    EXPECT_TRUE(list->IsMoving());
    list->SetLabelPos("label0");  // the old move ends at its destination at once
    // Checked without a step in between: starting the second move has to place the content at the
    // first one's target in the same call.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 5000);
    Step(6);
    EXPECT_FALSE(list->IsMoving());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
    list->SetLabelPos("label1");
    Step(6);  // three frames of the move, then at the destination
    EXPECT_FALSE(list->IsMoving());
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 5000);
    // Three moves were started, one of them cut short, and together they raise a single report
    // with the value 1.
    EXPECT_EQ(reported, (std::vector<int32_t>{1}));
    // An unknown label must start no move, or IsMoving would hold with no target to reach.
    list->SetLabelPos("no such label");
    EXPECT_FALSE(list->IsMoving());
}

TEST_F(DepartmentStoreTest, ACardsLayoutFollowsItsProductsKind) {
    platform::services::PurchasesStandIn::Current().AddProduct("gold.100", "NT$30", "TWD", 30);
    auto* card = platform::SceneObject::Create("Card")->AddComponent<DepartmentStoreSingleProduct>();
    // All listeners write to one list, so a case checks the order of the events and also that no
    // other listened event was raised.
    std::vector<std::string> events;
    card->_OnSetProductPriceEvent.AddListener([&](const std::string& s) { events.push_back("price " + s); });
    card->_OnSetProductCurrencyEvent.AddListener([&](const std::string& s) { events.push_back("currency " + s); });
    card->_OnGoldEffectEvent.AddListener(
        [&](const AnimatorCtrlInfo& i) { events.push_back(std::string("levelUp ") + (i.flag ? "on" : "off")); });
    card->_OnSetProductRemainingAmountEvent.AddListener([&](const std::string& s) { events.push_back(s); });
    card->_OnSetProductCycleEvent.AddListener([&](const std::string& s) { events.push_back("cycle " + s); });
    card->_OnSetProductSoldOutAniEvent.AddListener([&](const AnimatorCtrlInfo&) { events.push_back("soldout"); });
    card->_OnSetChangeEnoughEvent.AddListener(
        [&](bool b) { events.push_back(std::string("short ") + (b ? "1" : "0")); });
    card->_OnBuyBtnEftActiveEvent.AddListener(
        [&](bool b) { events.push_back(std::string("buy ") + (b ? "on" : "off")); });
    struct Case {
        const char* name;
        Json element;
        std::vector<std::string> wanted;  // the events above, in order
    };
    // Two clamps are traced here: a pack with -1 left shows "0 left" without "soldout", and a
    // virtual item with -1 shows "cycle 0 today". In the weekly case the amount is really 0, so
    // "soldout" follows the cycle text.
    const std::vector<Case> cases = {
        {"a common pack without a product shows no price",
         {{"dataType", "common"}, {"type", "gem"}, {"productId", ""}, {"price", 990}},
         {}},
        {"a product the store lacks shows the server's price and no currency",
         {{"dataType", "common"},
          {"type", "gold"},
          {"productId", "gold.9"},
          {"price", 990},
          {"value", 10},
          {"oriValue", 8}},
         {"price 990", "currency ", "levelUp on"}},
        {"equal amounts turn the level-up off",
         {{"dataType", "common"}, {"type", "gold"}, {"productId", "gold.100"}, {"value", 10}, {"oriValue", 10}},
         {"price NT$30", "currency TWD", "levelUp off"}},
        {"a pack without a limit shows 0 left and no sold-out",
         {{"dataType", "pack"}, {"type", "cycle"}, {"productId", ""}, {"remainingAmount", -1}},
         {"0 left"}},
        {"a weekly cycle",
         {{"dataType", "pack"}, {"type", "cycle"}, {"cycleType", "w"}, {"remainingCanBuy", 2}, {"remainingAmount", 0}},
         {"0 left", "cycle 2 this week", "soldout"}},
        {"a virtual item the player cannot afford",
         {{"dataType", "virtual"}, {"canBuy", 1}, {"type", "life"}, {"amount", 3}},
         {"short 1", "buy off", "cycle 3 per player"}},
        {"a virtual item the player may take",
         {{"dataType", "virtual"}, {"canBuy", 0}, {"type", "day"}, {"amount", -1}},
         {"short 0", "buy on", "cycle 0 today"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        std::optional<SingleProduct> product = SingleProduct::FromJson(c.element);
        // Stops before the dereference below if the element could not be read as a product.
        ASSERT_TRUE(product);
        card->Initialize(*product);
        EXPECT_EQ(events, c.wanted);
    }
    // a reused card keeps nothing of its earlier product
    card->Initialize(*SingleProduct::FromJson({{"dataType", "pack"}, {"id", "7"}, {"productId", "gold.100"}}));
    EXPECT_EQ(card->_packageId, "7");
    // The same card goes from a pack to a virtual item. The virtual layout sets only the trade id,
    // so the two empty ids must come from the reset.
    card->Initialize(*SingleProduct::FromJson({{"dataType", "virtual"}, {"id", "t"}}));
    EXPECT_EQ(card->_productId, "");
    EXPECT_EQ(card->_packageId, "");
    EXPECT_EQ(card->_virtualId, "t");
}

TEST_F(DepartmentStoreTest, TheVipPanelReportsTheNextLevelAndABarThatNeverDividesByZero) {
    auto* panel = platform::SceneObject::Create("Vip")->AddComponent<DepartmentStorePlayerVIPStatus>();
    int32_t next = 0;
    bool notMax = false;
    // Starts outside the bar's range, so a ratio event that is never raised cannot pass for a real
    // result.
    float ratio = -1;
    panel->_nextVipEvent.AddListener([&](int32_t v) { next = v; });
    panel->_maxVipEvent.AddListener([&](bool b) { notMax = b; });
    panel->_BarRatioEvent.AddListener([&](float r) { ratio = r; });
    struct Case {
        int32_t vip;
        int64_t point, pre, threshold;
        int32_t next;
        bool notMax;
        float ratio;
    };
    // The ratio is the share of the way from pre to threshold: 150 between 100 and 200 gives 50 /
    // 100 = 0.5. Equal thresholds make the span 0 and must give a full bar. In the last row the
    // span is 2^64 - 1, which a signed 64-bit subtraction cannot hold.
    for (const Case& c : std::vector<Case>{{99, 150, 100, 200, 100, true, 0.5f},
                                           {100, 5000, 5000, 5000, 101, false, 1.0f},
                                           {3, 6000000000, 5000000000, 7000000000, 4, true, 0.5f},
                                           // points at the ends of 64 bits: their spans pass them
                                           {3, 0, INT64_MIN, INT64_MAX, 4, true, 0.5f}}) {
        SCOPED_TRACE(c.vip);
        PlayerVIPStatus status;
        status.vip = c.vip;
        status.vipPoint = c.point;
        status.preThreshold = c.pre;
        status.threshold = c.threshold;
        panel->OpenPlayerVIPStatus(status);
        // The next level is the current one plus 1 even where notMax is false: 100 reports 101.
        EXPECT_EQ(next, c.next);
        EXPECT_EQ(notMax, c.notMax);
        // Compared with a float tolerance, since 2^63 / (2^64 - 1) in the last row is not exactly
        // one half.
        EXPECT_FLOAT_EQ(ratio, c.ratio);
    }
}

}  // namespace
