// The store window: the pack records' defaults, the pack list's request, the novice tab's pages and status,
// the recommended pack, the piggies and their expiry stages, the piggy's break and the pipeline it frees,
// the tab state machine, the success display's amounts and the VIP level-up, and the store banner.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/GuideFingerProxy.h"
#include "lobby/NewsListProxy.h"
#include "platform/services/Purchases.h"
#include "services/FirebaseAnalyticsManager.h"
#include "store/MainStoreUI.h"
#include "store/MainStoreUI_Novice.h"
#include "store/MainStoreUI_PiggyBank.h"
#include "store/MainStoreUI_PremiumSale.h"
#include "store/MoneyFlow.h"
#include "store/StorePackListProxy.h"
#include "store/StoreTestFixture.h"

namespace {

using platform::Json;

// Shared scene of the store tests. MoneyFlow's product table and receipt flag and
// GuideFingerProxy's pack check are static, so they outlive a test's scene and have to be reset
// around each test.
class StoreWindowTest : public store_test::StoreFixture {
  protected:
    void SetUp() override {
        // The statics are cleared before the base SetUp, because that call builds the lobby with
        // its purchase pipeline, which should start without products left by an earlier test.
        MoneyFlow::_Products.clear();
        MoneyFlow::isReceiptIntial = false;
        StoreFixture::SetUp();
    }
    void TearDown() override {
        StoreFixture::TearDown();
        MoneyFlow::_Products.clear();
        // The success display raises this flag for a pack. A test that stops at a failed ASSERT
        // would leave it raised for the next one, so it is lowered here too.
        GuideFingerProxy::NeedToCallPackCheck(false);
    }
    // Creates the proxy on an object of its own and hands it the fixture's requester. Without a
    // requester GetPackRequest returns before sending, and Answer would find no open request.
    StorePackListProxy* PackList() {
        auto* list = platform::SceneObject::Create("StorePackListProxy")->AddComponent<StorePackListProxy>();
        list->_RpcRequester = rpc_;
        return list;
    }
};

// ---- pack records ----

TEST_F(StoreWindowTest, PackEntriesReadTheirDefaultsAndAnEntryOfTheWrongShapeIsSkipped) {
    // One entry and the fields expected from it; premium chooses between the two readers, whose
    // defaults differ.
    struct Case {
        const char* name;
        Json entry;
        bool premium;
        int32_t remainingSec, remainingAmount, remainingCanBuy;
        int64_t price;
        std::string bannerS;
    };
    // The pack list gives -1 for absent seconds, amount and price but 0 for remainingCanBuy, while
    // the premium list gives 0 for all four. A real 0 must survive as 0 and not turn into -1. The
    // price 4999999999 is above the 32-bit limit of 2147483647, so it shows that the value is read
    // as 64 bits.
    const std::vector<Case> cases = {
        {"absent values", {{"id", "a"}}, false, -1, -1, 0, -1, ""},
        {"null values",
         {{"remainingSec", nullptr}, {"remainingAmount", nullptr}, {"remainingCanBuy", nullptr}},
         false,
         -1,
         -1,
         0,
         -1,
         ""},
        {"a zero is kept",
         {{"remainingSec", 0}, {"price", 4999999999}, {"detail", {{"bannerS", "s"}}}},
         false,
         0,
         -1,
         0,
         4999999999,
         "s"},
        {"premium: absent values are 0 and no price is read",
         {{"price", 999}, {"detail", {{"bannerS", nullptr}}}},
         true,
         0,
         0,
         0,
         0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<StorePackData> pack =
            c.premium ? StorePackData::FromPremiumList(c.entry) : StorePackData::FromPackList(c.entry);
        // An assert and not an expect: the lines below dereference the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->remainingSec, c.remainingSec);
        EXPECT_EQ(pack->remainingAmount, c.remainingAmount);
        EXPECT_EQ(pack->remainingCanBuy, c.remainingCanBuy);
        EXPECT_EQ(pack->price, c.price);
        EXPECT_EQ(pack->bannerS, c.bannerS);
    }
    // Three ways to refuse a whole record: a text where a number belongs, a list where the detail
    // map belongs, and a record that is itself a list. The result is an empty optional, not a pack
    // with defaults.
    EXPECT_FALSE(StorePackData::FromPackList(Json{{"price", "lots"}}));
    EXPECT_FALSE(StorePackData::FromPackList(Json{{"detail", Json::array()}}));
    EXPECT_FALSE(StorePackData::FromPackList(Json::array()));
}

TEST_F(StoreWindowTest, ThePackListKeepsItsListUntilAnAnswerCarriesOneAndClearsItsFlagOnlyForAnUnansweredRequest) {
    StorePackListProxy* list = PackList();
    list->GetPackRequest();
    // Of the three entries the middle one has a text as price, so "a" and "b" remain and "b" moves
    // up to index 1.
    ASSERT_TRUE(Answer(StorePackListProxy::kPackListPath,
                       {{"packList", Json::array({{{"id", "a"}}, {{"price", "bad"}}, {{"id", "b"}}})}}));
    EXPECT_TRUE(list->IsStorePackListDone);
    ASSERT_EQ(list->StorePackDataList.size(), 2u);  // the bad entry is skipped
    EXPECT_EQ(list->StorePackDataList[1].id, "b");

    // an answered request leaves the flag as it is; one without a list keeps the list
    list->GetPackRequest();
    // The first request was already answered, so StopGetRequest returns early and the flag stays
    // true although a new request is out. Code that polls the flag at this point sees the previous
    // list as done.
    EXPECT_TRUE(list->IsStorePackListDone);
    ASSERT_TRUE(Answer(StorePackListProxy::kPackListPath, Json::object()));
    EXPECT_EQ(list->StorePackDataList.size(), 2u);
    // a request stopped while unanswered clears it; an error leaves it false
    list->GetPackRequest();
    // The call before this one left a request open, so this one stops it: the generation moves on
    // and the flag goes false. A single call would have left the flag true.
    list->GetPackRequest();
    EXPECT_FALSE(list->IsStorePackListDone);
    http_.Fail("down");
    Step(3);
    EXPECT_FALSE(list->IsRequesting());
    // The error callback clears the requesting flag but does not advance the generation. An answer
    // that still arrives for the same request therefore passes the compare, sets the flag and
    // replaces the two packs with the empty list.
    ASSERT_TRUE(Answer(StorePackListProxy::kPackListPath, {{"packList", Json::array()}}));
    EXPECT_TRUE(list->IsStorePackListDone);
    EXPECT_TRUE(list->StorePackDataList.empty());
}

// ---- the novice tab ----

TEST_F(StoreWindowTest, ANovicePageReportsItsStatusByThePacksType) {
    // realSeconds is the remaining time handed to the page, apart from the entry's own
    // remainingSec; events lists the expected calls in order.
    struct Case {
        const char* name;
        Json entry;
        int32_t realSeconds;
        std::vector<std::string> events;
    };
    // The two limited cases at 0 seconds differ only in the entry: without remainingSec there is
    // no deadline and giftEnd carries false, with 30 the deadline has run out and it carries true.
    // A cycle pack needs its cycleType before remainingCanBuy is reported, and an unknown type
    // raises nothing even with 5 seconds left.
    const std::vector<Case> cases = {
        {"limited without a deadline has not ended", {{"type", "limited"}}, 0, {"giftEnd:0"}},
        {"limited with its deadline passed has ended", {{"type", "limited"}, {"remainingSec", 30}}, 0, {"giftEnd:1"}},
        {"limited counting down", {{"type", "limited"}, {"remainingSec", 30}}, 12, {"giftCountDown", "real:12"}},
        {"period counting down", {{"type", "period"}, {"cdTime", 9}}, 9, {"cycleEnd", "cycleCountDown", "cycle:9"}},
        {"period free to buy", {{"type", "period"}}, 0, {}},
        {"cycle without a cycle type", {{"type", "cycle"}, {"remainingCanBuy", 2}}, 0, {}},
        {"cycle free to buy",
         {{"type", "cycle"}, {"cycleType", "d"}, {"remainingCanBuy", 2}},
         0,
         {"canBuy:remainingCanBuy = 2"}},
        {"another type", {{"type", "other"}}, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* item = platform::SceneObject::Create("Item")->AddComponent<MainStoreUI_Novice_Item>();
        // The optional is dereferenced unchecked, so an entry added to the table must be one that
        // FromPackList accepts. Listeners are attached after this call, so events raised by
        // Initialize itself would not be recorded.
        item->Initialize(*StorePackData::FromPackList(c.entry));
        std::vector<std::string> events;
        item->_OnGiftEventEnd.AddListener([&](bool b) { events.push_back(std::string("giftEnd:") + (b ? "1" : "0")); });
        item->_OnGiftCountDownUIEvent.AddListener([&](bool) { events.push_back("giftCountDown"); });
        item->_OnRealRemaingSecEvent.AddListener([&](int32_t s) { events.push_back("real:" + std::to_string(s)); });
        item->_OnCycleGiftEventEnd.AddListener([&](bool) { events.push_back("cycleEnd"); });
        item->_OnCycleCountDownUIEvent.AddListener([&](bool) { events.push_back("cycleCountDown"); });
        item->_OnCycleRealRemaingSecEvent.AddListener(
            [&](int32_t s) { events.push_back("cycle:" + std::to_string(s)); });
        item->_OnCycleCanBuyEvent.AddListener([&](const std::string& t) { events.push_back("canBuy:" + t); });
        // The seconds must be set first, since SetRealRemainSec then chooses the events from them
        // and from the pack's type.
        item->RealRemaingSec(c.realSeconds);
        item->SetRealRemainSec();
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(StoreWindowTest, TheNoviceTabBuildsAPagePerPackAndOffersTheFirstRecommendedPackOnce) {
    // The store's price text differs from the pack's own price of 1 further down, so the expected
    // "NT$30" proves which of the two the tab shows.
    platform::services::PurchasesStandIn::Current().AddProduct("gold.100", "NT$30", "TWD", 30);
    StorePackListProxy* list = PackList();
    platform::SceneObject* tabObject = platform::SceneObject::Create("Novice");
    auto* tab = tabObject->AddComponent<MainStoreUI_Novice>();
    platform::SceneObject* items = tabObject->CreateChild("Items");
    // The three items stand ready under the root before the tab opens, one for each pack of the
    // later list.
    for (int i = 0; i < 3; ++i) items->CreateChild("Item")->AddComponent<MainStoreUI_Novice_Item>();
    tab->_ItemRoot = platform::Ref<platform::SceneObject>(items);
    auto* offer = tabObject->AddComponent<RecommendPackManager>();
    // This listener is the link between the tab and the offer: packs the tab announces reach
    // RecommendPackManager through it, and without it no banner could be recorded.
    tab->_OnStorePackDataEvent.AddListener([offer](const StorePackData& p) { offer->Initialize(p); });
    std::vector<std::string> offered, prices;
    int noPack = 0;
    offer->_OnBannerEvent.AddListener([&](const std::string& b) { offered.push_back(b); });
    tab->_priceStrEvent.AddListener([&](const std::string& p) { prices.push_back(p); });
    tab->_hasNoPackEvent.AddListener([&] { ++noPack; });

    // an empty list: no pages, no offer
    offer->SetRecommandShow();
    list->GetPackRequest();
    tab->OpenPanel();
    EXPECT_TRUE(tab->IsLoading());
    // Answer also steps the scene once, which gives the waiting tab its chance to see the done
    // flag before the next line checks it.
    ASSERT_TRUE(Answer(StorePackListProxy::kPackListPath, {{"packList", Json::array()}}));
    EXPECT_FALSE(tab->IsLoading());
    EXPECT_EQ(noPack, 1);
    EXPECT_TRUE(offered.empty());

    list->GetPackRequest();
    // Pack "a" is not recommended, and "b" and "c" both are. The tab opens on "a" while the offer
    // takes "b", so the current page and the offered pack are separate choices.
    ASSERT_TRUE(
        Answer(StorePackListProxy::kPackListPath,
               {{"packList", Json::array({{{"id", "a"}, {"productId", "gold.100"}, {"price", 1}},
                                          {{"id", "b"}, {"recommend", "y"}, {"detail", {{"bannerB", "B"}}}},
                                          {{"id", "c"}, {"recommend", "y"}, {"detail", {{"bannerB", "C"}}}}})}}));
    tab->OpenPanel();
    Step();
    EXPECT_EQ(tab->_MainStoreUI_Novice_ItemList.size(), 3u);
    EXPECT_EQ(tab->_currentPackData.id, "a");
    EXPECT_EQ(tab->_IAPProduct, "gold.100");
    EXPECT_EQ(prices, (std::vector<std::string>{"NT$30"}));  // the store's price of the first page
    EXPECT_EQ(offered, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(offer->RecommandShow());
    // a page without a product buys nothing, not the product shown before
    tab->OpenPageItem(1);
    EXPECT_EQ(tab->_IAPProduct, "");
    // reopened without a new list: at once, and the offer is not shown again
    tab->ClosePanel();
    // The proxy's flag is still true from the last answer, so the tab has nothing to wait for and
    // IsLoading is false without a step.
    tab->OpenPanel();
    EXPECT_FALSE(tab->IsLoading());
    EXPECT_EQ(offered.size(), 1u);
}

// The premium tab asks the same path as the pack list but with its own query. The three answers
// tell an empty list, a filled list and a missing list apart.
TEST_F(StoreWindowTest, ThePremiumTabShowsTheFirstOfferAndAnAnswerWithoutAListOpensTheStore) {
    auto* tab = platform::SceneObject::Create("Premium")->AddComponent<MainStoreUI_PremiumSale>();
    tab->_RpcRequester = rpc_;
    std::vector<std::string> shown;
    int openStore = 0;
    tab->_priceStrEvent.AddListener([&](const std::string& p) { shown.push_back(p); });
    tab->_OnOpenStoreEvent.AddListener([&] { ++openStore; });
    tab->OpenPanel();
    // The text is compared exactly, with its capital letter, so "true" or "1" would fail.
    EXPECT_EQ(rpc_test::Query(http_.last().url, "onlyPremium"), "True") << http_.last().url;
    ASSERT_TRUE(Answer(StorePackListProxy::kPackListPath, {{"packList", Json::array()}}));
    EXPECT_EQ(openStore, 0);
    EXPECT_FALSE(tab->_storePackData);
    tab->OpenPanel();
    // The premium reader does not read the price member and the store does not know the product,
    // so 999 must not appear and the shown text is "0".
    ASSERT_TRUE(Answer(StorePackListProxy::kPackListPath,
                       {{"packList", Json::array({{{"id", "p"}, {"productId", "unknown.1"}, {"price", 999}}})}}));
    EXPECT_EQ(shown, (std::vector<std::string>{"0"}));  // a product the store lacks: no price is read
    tab->OpenPanel();
    ASSERT_TRUE(Answer(StorePackListProxy::kPackListPath, Json::object()));
    EXPECT_EQ(openStore, 1);
}

// ---- the piggy bank tab ----

TEST_F(StoreWindowTest, ThePiggiesAreTheAnswersPigExpKeysInOrderAndShowByRoom) {
    platform::services::PurchasesStandIn::Current().AddProduct("com.rozirerazu.zqv20.599piggy", "US$5.99", "USD", 5.99);
    auto* tab = platform::SceneObject::Create("Piggy")->AddComponent<MainStoreUI_PiggyBank>();
    tab->_RpcRequester = rpc_;
    // One row per room. The rows are sized by hand because the tab is created bare here, and the
    // listeners below need them to exist first.
    tab->_PiggyBankEventList.resize(4);
    std::vector<std::string> shown;
    for (PiggyBankEvent& row : tab->_PiggyBankEventList) {
        row._priceStrEvent.AddListener([&](const std::string& p) { shown.push_back("price:" + p); });
        row._bePremiumEvent.AddListener([&](bool b) { shown.push_back(std::string("premium:") + (b ? "1" : "0")); });
        row._expirationEvent.AddListener([&](int64_t e) { shown.push_back("expires:" + std::to_string(e)); });
        row._percent.AddListener([&](double p) { shown.push_back("percent:" + std::to_string(static_cast<int>(p))); });
    }
    int rooms = -1;
    tab->_PiggyBackIndex.AddListener([&](int32_t r) { rooms = r; });
    tab->OpenPanel();
    // The keys are deliberately unsorted. Those starting with pigExp count, in the answer's order:
    // pigExp2 becomes index 0, pigExp0 index 1 and pigExp1 index 2. paymentType is no piggy, and
    // pigExpBad drops out for its text price. A missing expiration reads as 0.
    ASSERT_TRUE(
        Answer(MainStoreUI_PiggyBank::kPigListPath,
               {{"pigExp2",
                 {{"productId", "com.rozirerazu.zqv20.2999piggy"},
                  {"price", 29.99},
                  {"percent", 100},
                  {"expiration", 4102444800}}},
                {"paymentType", "googlePlay"},
                {"pigExp0", {{"productId", "com.rozirerazu.zqv20.599piggy"}, {"percent", 101}, {"bePremium", true}}},
                {"pigExpBad", {{"price", "x"}}},
                {"pigExp1", {{"productId", ""}, {"price", 2.99}}}}));
    ASSERT_EQ(tab->_PiggyBankObjectList.size(), 3u);
    EXPECT_EQ(tab->_PiggyBankObjectList[0]._expiration, 4102444800);
    EXPECT_EQ(tab->_PiggyBankObjectList[1]._expiration, 0);

    // The store does not know this product, so the answer's 29.99 is shown. In room 1 the product
    // is registered, and the store's own text wins.
    tab->RoomIndexType(0);
    // the first piggy of the answer; at 100 percent no percentage shows
    EXPECT_EQ(shown, (std::vector<std::string>{"price:29.99", "premium:0", "expires:4102444800"}));
    shown.clear();
    tab->RoomIndexType(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"price:US$5.99", "premium:1", "expires:0", "percent:101"}));
    shown.clear();
    PlayerProxy::Instance()->Premium(true);
    tab->RoomIndexType(1);
    EXPECT_EQ(shown[1], "premium:0");  // a premium player never sees the requirement
    shown.clear();
    // There are three piggies, at indices 0 to 2. Room 3 is still reported to the index listeners,
    // but no row raises an event.
    tab->RoomIndexType(3);
    EXPECT_EQ(rooms, 3);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(tab->_PiggyBankEventList[2]._IAPProduct, "");  // no product id: none taken
}

TEST_F(StoreWindowTest, ThePiggyTimerMovesThroughItsStagesOnItsTicks) {
    // left is the time to the deadline in seconds; ticks are the values then passed to Run; stage
    // is where the timer must end.
    struct Case {
        const char* name;
        int64_t left;  // at the start
        std::vector<int32_t> ticks;
        std::vector<std::string> events;
        int32_t stage;
    };
    // The thresholds belong to the later stage: 43201 seconds still start in the hint, 43200
    // already in the warning. The expected stages are 1 for hint, 2 for warning, 3 for the last
    // minute and -1 once expired. At 60 seconds the warning event is raised without a start event.
    const std::vector<Case> cases = {
        {"full, then the hint at its threshold",
         129601,
         {129601, 129600, 129599, 129598},
         {"start", "full", "full", "hint", "hint"},
         1},
        {"the warning at the start", 43200, {43199}, {"start", "warning", "warning"}, 2},
        {"the hint, then the warning", 43201, {43201, 43200}, {"start", "hint", "hint", "warning"}, 2},
        {"the last minute starts no count-down", 60, {}, {"warning"}, 3},
        {"expired", -5, {}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* timer = platform::SceneObject::Create("Timer")->AddComponent<MainStoreUI_PiggyBankTimer>();
        std::vector<std::string> events;
        timer->_TimerStart.AddListener([&](int32_t) { events.push_back("start"); });
        timer->_InFullStateEvent.AddListener([&](int32_t) { events.push_back("full"); });
        timer->_InHintStateEvent.AddListener([&](int32_t) { events.push_back("hint"); });
        timer->_InWaringStateEvent.AddListener([&](int32_t) { events.push_back("warning"); });
        timer->_InDeadLineStateEvent.AddListener([&](int32_t) { events.push_back("deadline"); });
        // OnInitial takes an absolute timestamp, so the negative value in the table becomes a
        // deadline that has already passed.
        timer->OnInitial(UTC::GetUtcTimeStamp() + c.left);
        // Run is called directly with the remaining seconds, so hours of count-down are checked
        // without waiting for the clock.
        for (int32_t t : c.ticks) timer->Run(t);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(timer->currentStage, c.stage);
    }
}

TEST_F(StoreWindowTest, APiggyBreakShowsItsGoldAndFreesThePipelineWhenItsPresentationEnds) {
    auto* tab = platform::SceneObject::Create("Piggy")->AddComponent<MainStoreUI_PiggyBank>();
    MoneyFlow* flow = MoneyFlow::Instance();
    double gold = 0;
    int ended = 0;
    tab->_PiggyGold.AddListener([&](double g) { gold = g; });
    tab->_OnBreakEnd.AddListener([&] { ++ended; });
    VipLevelUpData data;
    data.isPig = true;
    data.gold = 5e9;
    data.productId = "com.rozirerazu.zqv20.2999piggy2";

    // a redelivered purchase: freed at once, nothing shown nor sent
    flow->IsPurchasing = true;
    flow->isReconsumeState = 1;
    tab->OpenDepositSucceed(data);
    EXPECT_FALSE(flow->IsPurchasing);
    EXPECT_EQ(gold, 0);
    EXPECT_TRUE(FirebaseAnalyticsManager::SentEvents().empty());

    flow->IsPurchasing = true;
    flow->isReconsumeState = 0;
    tab->OpenDepositSucceed(data);
    EXPECT_EQ(gold, 5e9);
    // The size is asserted before the first event is indexed. One event in total also shows that
    // the redelivered purchase above added none.
    ASSERT_EQ(FirebaseAnalyticsManager::SentEvents().size(), 1u);
    EXPECT_EQ(FirebaseAnalyticsManager::SentEvents()[0].name, "piggy_break");
    // The data carries no price, so "29.99" has to come from the product id by way of the break
    // row.
    EXPECT_EQ(FirebaseAnalyticsManager::SentEvents()[0].parameters[1].second, "29.99");
    EXPECT_TRUE(flow->IsPurchasing);  // held while the piggy breaks
    // Goes just past the presentation's length, so the delayed release has run and the end event
    // has been raised once.
    Advance(tab->_BreakPresentSeconds + 0.1);
    EXPECT_FALSE(flow->IsPurchasing);
    EXPECT_EQ(ended, 1);
    // another success is no piggy's
    data.isPig = false;
    tab->OpenDepositSucceed(data);
    EXPECT_EQ(ended, 1);

    struct Row {
        const char* product;
        int32_t piggy;
        std::string price;
    };
    // The id decides the row: a trailing 2 after "piggy" does not change it, and a product that is
    // no piggy falls back to row 0 with 2.99.
    for (const Row& r : std::vector<Row>{{"com.rozirerazu.zqv20.299piggy", 0, "2.99"},
                                         {"com.rozirerazu.zqv20.599piggy2", 1, "5.99"},
                                         {"com.rozirerazu.zqv20.2999piggy", 2, "29.99"},
                                         {"gold.100", 0, "2.99"}}) {
        SCOPED_TRACE(r.product);
        EXPECT_EQ(MainStoreUI_PiggyBank::BreakRowOf(r.product).piggyId, r.piggy);
        EXPECT_EQ(MainStoreUI_PiggyBank::BreakRowOf(r.product).price, r.price);
    }
}

// ---- the window ----

TEST_F(StoreWindowTest, TheWindowsTabsFollowItsStateMachine) {
    auto* window = platform::SceneObject::Create("MainStoreUI")->AddComponent<MainStoreUI>();
    std::vector<std::string> events;
    window->_StateEvents.resize(4);
    const char* names[] = {"deposit", "novice", "premium", "piggy"};
    for (int i = 0; i < 4; ++i) {
        StoreStateEvent& row = window->_StateEvents[static_cast<size_t>(i)];
        // Row i gets the enum value i + 1, so the names above must stand in the enum's order, with
        // deposit as 1.
        row.UIState = static_cast<eStoreUIState>(i + 1);
        std::string name = names[i];
        row.OnOpenEvent.AddListener([&events, name] { events.push_back("open " + name); });
        row.OnCloseEvent.AddListener([&events, name] { events.push_back("close " + name); });
    }
    window->_OpenMainStoreUI.AddListener([&] { events.push_back("window"); });
    window->_CloseMainStoreUI.AddListener([&] { events.push_back("window closed"); });
    // Inside this test the type's name hides the fixture's Step function, so the scene cannot be
    // stepped here by its plain name.
    struct Step {
        std::function<void()> act;
        std::vector<std::string> events;
        eStoreUIState state;
    };
    // The steps run on one window and each starts from the state the step before left, so their
    // order matters. Setting the current state again or setting None does nothing, and an unknown
    // panel name leads to the deposit tab. Opening the piggy bank raises no close event for the
    // tab before it. Closing the window keeps the state at PiggyBank, and the next opening goes to
    // the deposit without closing the piggy a second time.
    const std::vector<Step> steps = {
        {[&] { window->OpenMainStoreUI(); }, {"window", "open deposit"}, eStoreUIState::Deposit},
        {[&] { window->CurrentState(eStoreUIState::Deposit); }, {}, eStoreUIState::Deposit},
        {[&] { window->CurrentState(eStoreUIState::None); }, {}, eStoreUIState::Deposit},
        {[&] { window->OpenSpecialPanel("Novice"); }, {"close deposit", "open novice"}, eStoreUIState::Novice},
        {[&] { window->OpenSpecialPanel("x"); }, {"close novice", "open deposit"}, eStoreUIState::Deposit},
        {[&] { window->OpenPiggyBankStore(); }, {"open piggy"}, eStoreUIState::PiggyBank},
        {[&] { window->CloseMainStoreUI(); }, {"close piggy", "window closed"}, eStoreUIState::PiggyBank},
        {[&] { window->OpenMainStoreUI(); }, {"window", "open deposit"}, eStoreUIState::Deposit},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        events.clear();
        steps[i].act();
        EXPECT_EQ(events, steps[i].events);
        EXPECT_EQ(window->CurrentState(), steps[i].state);
    }
}

TEST_F(StoreWindowTest, TheSuccessDisplayShowsTheAmountsAboveZeroAndTheVipLevelUpAfterItCloses) {
    platform::SceneObject* object = platform::SceneObject::Create("Success");
    auto* success = object->AddComponent<MainStoreUI_BuySucceed>();
    auto* vip = object->AddComponent<VipLevelUpControl>();
    vip->_OnStateEvents.resize(3);
    std::vector<std::string> events;
    const char* statuses[] = {"normal", "gold", "black"};
    for (int i = 0; i < 3; ++i) {
        // The status is the row's index: 0 normal, 1 gold, 2 black.
        vip->_OnStateEvents[static_cast<size_t>(i)].Status = static_cast<eVipLevelStatus>(i);
        std::string s = statuses[i];
        vip->_OnStateEvents[static_cast<size_t>(i)].OnEvent.AddListener(
            [&events, s] { events.push_back("status " + s); });
    }
    // The success display raises its level-up event and VipLevelUpControl turns it into the level
    // and status events; without this link the closed lists would stay empty.
    success->_OnVipLevelUpEvent.AddListener([vip](const VipLevelUpData& d) { vip->SetAnimationValue(d); });
    success->_OpenPanel.AddListener([&] { events.push_back("panel"); });
    success->_OpenNewBanner.AddListener([&] { events.push_back("banner"); });
    success->_gold.AddListener([&](double v) { events.push_back("gold " + std::to_string(static_cast<int64_t>(v))); });
    success->_ticket.AddListener(
        [&](double v) { events.push_back("diamond " + std::to_string(static_cast<int64_t>(v))); });
    success->_vipPoint.AddListener([&](int64_t v) { events.push_back("vipPoint " + std::to_string(v)); });
    success->_hasMail.AddListener([&] { events.push_back("mail"); });
    success->_OnIconEvent.AddListener([&](const std::shared_ptr<platform::Sprite>&) { events.push_back("icon"); });
    vip->_OnNewLevel.AddListener([&](int32_t v) { events.push_back("level " + std::to_string(v)); });

    // shown holds the events of opening the display, closed those of its OK button.
    struct Case {
        const char* name;
        Json answer;
        std::vector<std::string> shown, closed;
    };
    // A gold of 0 is left out, and equal vip and beforeVip give no level-up. A pack opens the
    // banner instead of the panel and does not list its 9 gold. Level 5 gives gold, 6 black, and 7
    // is normal again, so the status is no simple rising scale. The amounts 5000000000 and
    // 3000000000 do not fit 32 bits.
    const std::vector<Case> cases = {
        {"diamonds only", {{"gold", 0}, {"diamond", 5}, {"vip", 3}, {"beforeVip", 3}}, {"panel", "diamond 5"}, {}},
        {"a pack: its banner, mail and icon",
         {{"isPack", true}, {"gold", 9}, {"hasMail", true}, {"icon", "k"}, {"vip", 5}, {"beforeVip", 4}},
         {"banner", "mail", "icon"},
         {"level 5", "status gold"}},
        {"64-bit amounts",
         {{"gold", 5000000000.0}, {"vipPoint", 3000000000}, {"vip", 6}, {"beforeVip", 5}},
         {"panel", "gold 5000000000", "vipPoint 3000000000"},
         {"level 6", "status black"}},
        {"VIP 7 is a normal level",
         {{"gold", 1}, {"vip", 7}, {"beforeVip", 6}},
         {"panel", "gold 1"},
         {"level 7", "status normal"}},
        {"a piggy is the piggy tab's", {{"isPig", true}, {"gold", 1}}, {}, {}},
    };
    MoneyFlow* flow = MoneyFlow::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        VipLevelUpData data = VipLevelUpData::FromAnswer(c.answer);
        success->OpenDepositSucceed(data);
        EXPECT_EQ(events, c.shown);
        // The display ignores a piggy, so there is no panel to close and the steps below do not
        // apply.
        if (data.isPig) continue;
        EXPECT_EQ(GuideFingerProxy::NeedToCallPackCheck(), data.isPack);
        // Lowered by hand so that a pack's raised flag does not carry over into the next case,
        // which expects false.
        GuideFingerProxy::NeedToCallPackCheck(false);
        events.clear();
        // Marked busy so that the check after OKPanel shows that closing the display is what frees
        // the pipeline.
        flow->IsPurchasing = true;
        success->OKPanel();
        EXPECT_EQ(events, c.closed);
        EXPECT_FALSE(flow->IsPurchasing);
    }
    // closed while a receipt is still under verification: that verification's end frees the pipeline
    success->OpenDepositSucceed(VipLevelUpData::FromAnswer({{"gold", 1}}));
    flow->IsPurchasing = true;
    // A product in processing stands for a receipt not yet settled. Freeing the pipeline now would
    // let a second purchase start in the middle of it, so OKPanel leaves IsPurchasing true.
    flow->_processingProduct = platform::services::Product{};
    success->OKPanel();
    EXPECT_TRUE(flow->IsPurchasing);
    flow->_processingProduct.reset();
}

TEST_F(StoreWindowTest, TheBannerOfAPlayerWhoNeverPaidIsTheFirstDepositPictureWithoutWaitingForTheNews) {
    platform::SceneObject* object = platform::SceneObject::Create("Banner");
    auto* news = platform::SceneObject::Create("News")->AddComponent<NewsListProxy>();
    news->_RpcRequester = rpc_;
    auto* banner = object->AddComponent<StoreBanner>();
    banner->FirstDepositDefault = platform::Sprite::Create("First", 1, 1);
    banner->NormalDepositDefault = platform::Sprite::Create("Normal", 1, 1);
    std::vector<std::string> shown;
    // Both listeners write into one vector, the default picture by its name and the banner by its
    // text, so the order across the two events is checked as well.
    banner->_DefalutImage.AddListener([&](const std::shared_ptr<platform::Sprite>& s) { shown.push_back(s->name()); });
    banner->_BannerImage.AddListener([&](const std::string& s) { shown.push_back(s); });
    PlayerProxy::Instance()->isPaid(false);
    banner->OpenPanel();
    // No news request was started and no step was taken, so both pictures must come from within
    // OpenPanel: the normal one first, then the first-deposit one over it.
    EXPECT_EQ(shown, (std::vector<std::string>{"Normal", "First"}));
    EXPECT_FALSE(banner->IsLoading());

    // a paying player: the store picture of a news item of the place "Store", once the list has come
    shown.clear();
    PlayerProxy::Instance()->isPaid(true);
    // The request must be open before the banner is, as the banner is then expected to wait for
    // its answer under the normal picture.
    news->GetEventRequest();
    banner->OpenPanel();
    Step();
    EXPECT_TRUE(banner->IsLoading());
    // Item 1 has only a news picture and is passed over; item 2 has the store picture "S", so the
    // banner takes that one and keeps its record.
    ASSERT_TRUE(Answer(NewsListProxy::kAdListPath,
                       {{"data", Json::array({{{"id", "1"}, {"picNews", "n"}}, {{"id", "2"}, {"picStore", "S"}}})}}));
    Step();
    EXPECT_FALSE(banner->IsLoading());
    EXPECT_EQ(shown, (std::vector<std::string>{"Normal", "S"}));
    EXPECT_EQ(banner->_NewsListData.id, "2");
}

}  // namespace
