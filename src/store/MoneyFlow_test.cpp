#include "store/MoneyFlow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/I18n.h"
#include "foundation/assets/DelayShow.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcTestKit.h"
#include "net/http/WebRequestErrorLog.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/Purchases.h"
#include "scenes/RouterAndStore.h"
#include "store/DepositSuccessAlert.h"
#include "store/MoneyFlowInit.h"

namespace {

using platform::Json;
using platform::services::Product;
using platform::services::PurchaseFailureReason;
using platform::services::PurchasesStandIn;
using platform::services::StandInReply;

// "iapError07" has no text here on purpose: the store failure test expects that key to be
// cancelled and reported without an alert.
constexpr const char* kMoneyFlowTestTexts = R"({
    "ok": "OK", "confirm": "Retry", "cancel": "Leave", "iapError02": "That product is gone",
    "iapError09": "Empty receipt", "iapError10": "No receipt record", "iapError11": "Receipt refused"})";

class MoneyFlowTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        ResetRun();
        // The store knows the product without its suffix, while orders name "gold.100.a"; the
        // purchase works only because the pipeline cuts the id first. The price text and currency
        // given here are the ones the price checks expect.
        PurchasesStandIn::Current().AddProduct("gold.100", "NT$30", "TWD", 30);
        RpcFixture::SetUp();
        Mgl::I18n::InitConfig(kMoneyFlowTestTexts);
        SignIn();
        // These pointers belong to the scene just built; a test that loads the lobby again fetches
        // the instances it uses anew.
        flow_ = MoneyFlow::Instance();
        init_ = MoneyFlowInit::Instance();
    }
    void TearDown() override {
        // The base goes first, so that whatever its teardown still changes in the static values is
        // cleared as well.
        RpcFixture::TearDown();
        ResetRun();
    }
    // The pipeline's class-wide values live for one run of the app: each test is a new run.
    static void ResetRun() {
        MoneyFlow::_Products.clear();
        MoneyFlow::PendingtransactionID.clear();
        MoneyFlow::_ErrorProducts.clear();
        MoneyFlow::isReceiptIntial = false;
        CallerProxy::_method.clear();
    }
    void Build() override {
        RpcFixture::Build();
        scenes::BuildLobbyRouterAndStore();
    }

    static PurchasesStandIn& Store() { return PurchasesStandIn::Current(); }

    // The open request of that path; -1 when none.
    int Open(const std::string& path) const {
        // Only requests still waiting for an answer count, and the oldest one wins. The "?" closes
        // the path, so a longer path that merely begins with this one does not match.
        const auto& sent = http_.sent();
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i].live && sent[i].url.find(path + "?") != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    // Answered requests are counted too, so the number only grows within a test; a test with
    // several cases compares it with the count taken before the case.
    size_t CountOf(const std::string& path) const {
        size_t n = 0;
        for (const auto& s : http_.sent()) n += s.url.find(path + "?") != std::string::npos;
        return n;
    }
    // Answered requests are included, so the body stays readable after Reply. The result is null
    // when the path was never requested, so wait for the request before dereferencing it.
    const rpc_test::ScriptedHttp::Sent* LastOf(const std::string& path) const {
        const rpc_test::ScriptedHttp::Sent* last = nullptr;
        for (const auto& s : http_.sent())
            if (s.url.find(path + "?") != std::string::npos) last = &s;
        return last;
    }
    // Answers the open request of the path with that code and top-level members.
    bool Reply(const std::string& path, const std::string& code, Json members = Json::object()) {
        int index = Open(path);
        if (index < 0) return false;
        const auto& sent = http_.sent()[static_cast<size_t>(index)];
        // The envelope hands back the request's own "d" value, read from its URL; std::stoll
        // throws if that value is missing or not a number.
        const int64_t d = std::stoll(rpc_test::Query(sent.url, "d"));
        // The HTTP status is 200 whatever the code: a refusal such as "062.010" travels inside the
        // envelope, not as a transport error.
        http_.Answer(200, rpc_test::Envelope(code, d, path, std::move(members)), {}, index);
        Step();
        return true;
    }
    // Steps until a request of the path is open (at most `seconds` of game time).
    bool AwaitOpen(const std::string& path, double seconds = 10) {
        // The path is checked before each step and once more after the loop, so a request opened
        // by the last step still counts. With 1 second and frames of 0.25 there are four steps and
        // five checks.
        for (double t = 0; t < seconds; t += frameSeconds()) {
            if (Open(path) >= 0) return true;
            Step();
        }
        return Open(path) >= 0;
    }
    bool OverlayShown() { return Find(std::string("StoreCanvas/") + scenes::kPurchaseOverlay)->activeSelf(); }

    // Runs a purchase through the order and the store up to the verification being sent.
    void BuyUpToVerification() {
        // The link carries the pack list id and then the product id, which the init request later
        // sends as "pack-7" and "gold.100.a". A fatal assertion in here ends only this helper and
        // not the calling test, so the first failure reported is the one to read.
        CallerProxy::Instance()->Analysis("/buy/pack-7/gold.100.a");
        ASSERT_TRUE(AwaitOpen(MoneyFlowInit::kCancelPath));  // the start-up check found nothing pending
        ASSERT_TRUE(Reply(MoneyFlowInit::kCancelPath, "200"));
        ASSERT_TRUE(AwaitOpen(MoneyFlowInit::kInitPath));
        ASSERT_TRUE(Reply(MoneyFlowInit::kInitPath, "200"));
        ASSERT_TRUE(AwaitOpen(MoneyFlow::kVerificationPath));
    }

    // Only the gold varies between callers. The level is fixed at 2, and the order test checks the
    // player for exactly that value.
    static Json Balances(double gold) {
        return {{"playerInfo", {{"gold", gold}, {"chip", 5.0}, {"diamond", 1.0}}}, {"vip", 2}, {"vipPoint", 30}};
    }

    MoneyFlow* flow_ = nullptr;
    MoneyFlowInit* init_ = nullptr;
};

TEST_F(MoneyFlowTest, TheStoreIdDropsTheLastSuffix) {
    struct Case {
        const char* id;
        const char* store;
    } cases[] = {{"gold.100.a", "gold.100"},
                 {"pack_a", "pack"},
                 {"com.rozirerazu.zqv20.299piggy", "com.rozirerazu.zqv20.299piggy"},
                 {"gold_a.a", "gold"},
                 {"gold.a_x.a", "gold.a_x"},
                 {"pack_a1.a", "pack"},
                 {"", ""}};
    // "_a" is looked for before ".a", and neither has to end the id: "pack_a1.a" is cut at "_a" to
    // "pack", and "gold_a.a" to "gold". "gold.a_x.a" has no "_a", so its last ".a" goes and the
    // earlier one stays.
    for (const auto& c : cases) EXPECT_EQ(MoneyFlow::GetValidProductId(c.id), c.store) << c.id;
    // The id with its suffix and the id without it reach the same store product. Type 0 gives the
    // currency code and type 1 the price text; an unknown or empty id gives "" for either type.
    EXPECT_EQ(MoneyFlow::GetCurrencyPriceStr("gold.100.a", 0), "TWD");
    EXPECT_EQ(MoneyFlow::GetCurrencyPriceStr("gold.100", 1), "NT$30");
    EXPECT_EQ(MoneyFlow::GetCurrencyPriceStr("gold.999", 1), "");
    EXPECT_EQ(MoneyFlow::GetCurrencyPriceStr("", 1), "");
}

TEST_F(MoneyFlowTest, EachStoreFailureReasonHasItsKey) {
    struct Case {
        PurchaseFailureReason reason;
        const char* key;
    } cases[] = {{PurchaseFailureReason::PurchasingUnavailable, "iapError01"},
                 {PurchaseFailureReason::ProductUnavailable, "iapError02"},
                 {PurchaseFailureReason::SignatureInvalid, "iapError03"},
                 {PurchaseFailureReason::Unknown, "iapError04"},
                 {PurchaseFailureReason::ExistingPurchasePending, "iapError06"},
                 {PurchaseFailureReason::PaymentDeclined, "iapError07"},
                 {PurchaseFailureReason::DuplicateTransaction, "iapError08"},
                 {PurchaseFailureReason::UserCancelled, ""},
                 {static_cast<PurchaseFailureReason>(42), "iapError05"}};
    // The text is compared, not the pointer. The value 42 names no reason and falls to
    // "iapError05", while a cancel by the player has an empty key, which later means no report and
    // no alert.
    for (const auto& c : cases) EXPECT_STREQ(MoneyFlow::FailureTextOf(c.reason).key, c.key);
}

TEST_F(MoneyFlowTest, AnOrderWaitsForTheStartUpCheckThenTheStoreThenTheServerCreditsAndTheStoreConfirms) {
    CallerProxy::Instance()->Analysis("/buy/pack-7/gold.100.a");
    // One second is too short for the start-up check to end, so the overlay is already up while
    // the init is still held back.
    Advance(1.0);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(CountOf(MoneyFlowInit::kInitPath), 0u);  // the start-up check is not over
    init_->StartBuyInit("gold.100.a", "other");        // an order runs: ignored
    ASSERT_TRUE(AwaitOpen(MoneyFlowInit::kCancelPath, 3));
    // The start-up cancel names no product, unlike the cancel that follows a refused verification.
    EXPECT_EQ(rpc_test::JsonBody(*LastOf(MoneyFlowInit::kCancelPath)), (Json{{"cancelMsg", ""}}));
    ASSERT_TRUE(Reply(MoneyFlowInit::kCancelPath, "200"));
    ASSERT_TRUE(AwaitOpen(MoneyFlowInit::kInitPath));
    EXPECT_EQ(rpc_test::JsonBody(*LastOf(MoneyFlowInit::kInitPath)),
              (Json{{"productId", "gold.100.a"}, {"packListId", "pack-7"}}));
    ASSERT_TRUE(Reply(MoneyFlowInit::kInitPath, "200"));
    EXPECT_EQ(Store().CountOf("Purchase"), 1);
    // The server was given the full id "gold.100.a" and the store gets the cut one; sending the
    // full id to the store would name a product it does not list.
    EXPECT_EQ(Store().CallsOf("Purchase")[0].args["productId"], "gold.100");
    ASSERT_TRUE(AwaitOpen(MoneyFlow::kVerificationPath));
    // Still one init: the order for "other", placed while this one ran, was dropped and not kept
    // for later.
    EXPECT_EQ(CountOf(MoneyFlowInit::kInitPath), 1u);

    const Json body = rpc_test::JsonBody(*LastOf(MoneyFlow::kVerificationPath));
    ASSERT_EQ(Store().pending().size(), 1u);
    // This refers to an entry of the store's pending list, which the confirmation empties, so it
    // is read only before the verification is answered.
    const Product& bought = Store().pending()[0];
    EXPECT_EQ(body["productId"], "gold.100");
    EXPECT_EQ(body["transactionId"], bought.transactionID);
    EXPECT_EQ(body["receipt"]["purchaseState"], "Purchased");
    EXPECT_EQ(body["receipt"]["orderId"], bought.transactionID);
    EXPECT_FALSE(body["receipt"]["purchaseToken"].get<std::string>().empty());
    EXPECT_EQ(body["position"],
              (Json{{"position", "lobby"}, {"gameId", nullptr}, {"room", nullptr}, {"number", nullptr}}));
    // isReconsumeState starts at 1, so false here shows that the order lowered it before the
    // receipt was sent. It must be back at 1 after the answer, or a purchase delivered again later
    // would be sent as a new one.
    EXPECT_EQ(body["isReconsume"], false);  // a purchase the player started
    EXPECT_EQ(rpc_test::Header(*LastOf(MoneyFlow::kVerificationPath), "gameToken"), "");
    EXPECT_TRUE(flow_->IsPurchasing);

    const int32_t vipBefore = PlayerProxy::Instance()->Vip();
    // This amount is far above the 32-bit limit of 2147483647, so a balance narrowed to an int on
    // its way to the player would fail the next check.
    ASSERT_TRUE(Reply(MoneyFlow::kVerificationPath, "200", Balances(123456789012.0)));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 123456789012.0);
    EXPECT_EQ(PlayerProxy::Instance()->Vip(), 2);
    // Without this, the level check would also pass for a player who already stood at 2 before the
    // purchase.
    EXPECT_NE(vipBefore, 2);
    EXPECT_TRUE(PlayerProxy::Instance()->isPaid());
    EXPECT_TRUE(Store().pending().empty());
    EXPECT_TRUE(MoneyFlow::PendingtransactionID.empty());
    EXPECT_EQ(flow_->isReconsumeState, 1);
    EXPECT_FALSE(OverlayShown());
    // The success shows as an alert with the gold bought; the queue stays held until it is closed.
    ASSERT_EQ(WindowManager::Instance()->alertPool.size(), 1u);
    EXPECT_TRUE(flow_->IsPurchasing);
    WindowManager::Instance()->alertPool.back()->Confirm();
    Step();
    EXPECT_FALSE(flow_->IsPurchasing);

    // The purchase token went to the verification alone: no log line, analytics event or crash key.
    const std::string token = body["receipt"]["purchaseToken"].get<std::string>();
    // The token was checked above to be non-empty; an empty one would be found at position 0 of
    // each line and make these searches meaningless.
    for (const auto& line : errors()) EXPECT_EQ(line.find(token), std::string::npos) << line;
    for (const auto& line : warnings()) EXPECT_EQ(line.find(token), std::string::npos) << line;
    for (const auto& event : FirebaseAnalyticsManager::SentEvents())
        for (const auto& [key, value] : event.parameters) EXPECT_EQ(value.find(token), std::string::npos) << key;
    auto& crash = platform::services::CrashReporterStandIn::Current();
    for (const auto& [key, value] : crash.customKeys()) EXPECT_EQ(value.find(token), std::string::npos) << key;
    for (const auto& line : crash.lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(MoneyFlowTest, VerificationCodesEndTheStoreTransactionOnlyWhenTheServerRefusesForGood) {
    struct Case {
        std::vector<std::string> codes;  // the answers, one per send
        size_t sends;
        bool confirmed;
        bool credited;
        const char* cancelMsg;  // "" for no cancel
    };
    // "062.023" is the retry code: with a retry limit of 3, the first send and three more make 4.
    // A fourth "062.023" gives up and leaves the purchase pending, while a "200" in that place
    // credits and confirms it. "999.001" is on neither path: one send, no confirmation, no cancel.
    const std::vector<Case> cases = {
        {{"062.010"}, 1, true, false, "062.010"},
        {{"062.002"}, 1, true, false, "062.002"},
        {{"062.023", "062.023", "062.023", "062.023"}, 4, false, false, ""},
        {{"062.023", "062.023", "062.023", "200"}, 4, true, true, ""},
        {{"999.001"}, 1, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes.front() + " x" + std::to_string(c.codes.size()));
        ResetRun();
        // A purchase left pending by the case before would be delivered again in the new scene, so
        // the store is emptied first. The loop runs over a copy because confirming removes entries
        // from the pending list.
        for (const Product& p : std::vector<Product>(Store().pending())) Store().ConfirmPendingPurchase(p);
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        flow_ = MoneyFlow::Instance();
        init_ = MoneyFlowInit::Instance();
        // Starting from 10 keeps the two outcomes apart: 500 when credited, still 10 when not.
        PlayerProxy::Instance()->Gold(10);
        const size_t before = CountOf(MoneyFlow::kVerificationPath);
        const size_t cancelsBefore = CountOf(MoneyFlowInit::kCancelPath);
        BuyUpToVerification();
        for (const auto& code : c.codes) {
            ASSERT_TRUE(AwaitOpen(MoneyFlow::kVerificationPath, 1)) << code;
            ASSERT_TRUE(Reply(MoneyFlow::kVerificationPath, code, code == "200" ? Balances(500) : Json::object()));
            Step();
        }
        // The extra steps give an unwanted further send the time to appear before the sends are
        // counted.
        Step(3);
        EXPECT_EQ(CountOf(MoneyFlow::kVerificationPath) - before, c.sends);
        EXPECT_EQ(Store().pending().empty(), c.confirmed);
        EXPECT_EQ(PlayerProxy::Instance()->Gold(), c.credited ? 500.0 : 10.0);
        EXPECT_EQ(flow_->IsPurchasing, c.credited);  // a success holds the queue until its alert closes
        EXPECT_EQ(flow_->isReconsumeState, 1);
        EXPECT_EQ(Alerts().size(), 1u);  // the failure's alert, or the success's
        // The cancel of the order (after the start-up one) carries the code and the store's product id.
        if (*c.cancelMsg) {
            ASSERT_TRUE(AwaitOpen(MoneyFlowInit::kCancelPath, 1));
            EXPECT_EQ(rpc_test::JsonBody(*LastOf(MoneyFlowInit::kCancelPath)),
                      (Json{{"productId", "gold.100"}, {"cancelMsg", c.cancelMsg}}));
            Reply(MoneyFlowInit::kCancelPath, "200");
        } else {
            // The one cancel counted is the start-up check's; an unconfirmed or a credited
            // purchase adds none.
            EXPECT_EQ(CountOf(MoneyFlowInit::kCancelPath) - cancelsBefore, 1u);
        }
        // Left unconfirmed, the purchase stays listed: the store's report of it again queues nothing and
        // ends the overlay it started.
        if (!c.confirmed) {
            EXPECT_EQ(MoneyFlow::PendingtransactionID.size(), 1u);
            flow_->SuccedToConnectServer(Store().pending()[0]);
            Advance(2.0);
            EXPECT_TRUE(MoneyFlow::_Products.empty());
            EXPECT_FALSE(OverlayShown());
        }
        while (!Alerts().empty()) WindowManager::Instance()->CloseAllAlert();
    }
}

TEST_F(MoneyFlowTest, StoreFailuresCancelTheOrderAndAlertUnlessThePlayerCancelled) {
    MoneyFlow::isReceiptIntial = true;
    struct Case {
        PurchaseFailureReason reason;
        const char* cancelMsg;
        const char* alert;  // "" for none
    } cases[] = {{PurchaseFailureReason::UserCancelled, "", ""},
                 {PurchaseFailureReason::ProductUnavailable, "iapError02", "That product is gone"},
                 {PurchaseFailureReason::PaymentDeclined, "iapError07", ""}};  // no text for it: no alert
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelMsg);
        const size_t reports = CountOf(WebRequestErrorLog::kClientErrorLogPath);
        Product product;
        product.definitionId = "gold.100";
        // Both values are set to the opposite of what a failure must restore, so the checks after
        // the call cannot pass by default.
        flow_->CanRunIAP = false;
        flow_->isReconsumeState = 0;
        flow_->FaliToConnectServer(product, c.reason);
        EXPECT_TRUE(flow_->CanRunIAP);
        EXPECT_EQ(flow_->isReconsumeState, 1);
        ASSERT_TRUE(AwaitOpen(MoneyFlowInit::kCancelPath, 1));
        EXPECT_EQ(rpc_test::JsonBody(*LastOf(MoneyFlowInit::kCancelPath)), (Json{{"cancelMsg", c.cancelMsg}}));
        Reply(MoneyFlowInit::kCancelPath, "200");
        // A cancel by the player still cancels the order at the server but sends no error report;
        // the other two reasons send one each, with or without an alert text.
        EXPECT_EQ(CountOf(WebRequestErrorLog::kClientErrorLogPath) - reports, *c.cancelMsg ? 1u : 0u);
        if (*c.alert) {
            ASSERT_EQ(Alerts().size(), 1u);
            EXPECT_EQ(Content(Alerts()[0]), c.alert);
            WindowManager::Instance()->CloseAllAlert();
        } else {
            EXPECT_TRUE(Alerts().empty());
        }
        // The report is answered so that none stays open into the next case.
        if (Open(WebRequestErrorLog::kClientErrorLogPath) >= 0) Reply(WebRequestErrorLog::kClientErrorLogPath, "200");
    }
}

TEST_F(MoneyFlowTest, ReceiptsThatFailOnTheDeviceAreNeverSentForVerification) {
    MoneyFlow::isReceiptIntial = true;
    struct Case {
        std::string receipt;
        const char* code;
        bool queued;
    };
    // The empty receipt is turned away before it is queued. The other two enter the queue and fail
    // when taken from it: one is not JSON at all, the other parses but comes from a different
    // store and holds no usable record.
    const std::vector<Case> cases = {
        {"", "iapError09", false},
        {"not a receipt", "iapError11", true},
        {R"({"Store": "AppleAppStore", "Payload": "x"})", "iapError10", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Product product;
        product.definitionId = "gold.100";
        // Each case needs its own transaction id, because a transaction that is already listed is
        // not queued again.
        product.transactionID = "T-" + std::to_string(++n);
        product.receipt = c.receipt;
        flow_->SuccedToConnectServer(product);
        EXPECT_EQ(MoneyFlow::_Products.size(), c.queued ? 1u : 0u);
        Advance(2.5);
        EXPECT_TRUE(MoneyFlow::_Products.empty());
        EXPECT_FALSE(flow_->IsPurchasing);
        // An absolute zero and not a difference: no case may have sent a verification up to this
        // point.
        EXPECT_EQ(CountOf(MoneyFlow::kVerificationPath), 0u);
        ASSERT_TRUE(AwaitOpen(WebRequestErrorLog::kClientErrorLogPath, 1));
        const Json report = rpc_test::JsonBody(*LastOf(WebRequestErrorLog::kClientErrorLogPath));
        EXPECT_EQ(report["code"], c.code);
        Reply(WebRequestErrorLog::kClientErrorLogPath, "200");
        if (Open(MoneyFlowInit::kCancelPath) >= 0) Reply(MoneyFlowInit::kCancelPath, "200");
        WindowManager::Instance()->CloseAllAlert();
    }
}

TEST_F(MoneyFlowTest, OnlyAConfiguredDailyBonusIdSendsTheGameToken) {
    struct Case {
        const char* dailyBonusProductId;
        // An empty setting must not match, although an empty string is contained in any id.
        // "daily" is not part of "gold.100" and "gold" is, so only the last case carries the
        // token.
        const char* header;
    } cases[] = {{"", ""}, {"daily", ""}, {"gold", "Bearer game-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dailyBonusProductId);
        ResetRun();
        for (const Product& p : std::vector<Product>(Store().pending())) Store().ConfirmPendingPurchase(p);
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        flow_ = MoneyFlow::Instance();
        flow_->dailyBonusProductId = c.dailyBonusProductId;
        BuyUpToVerification();
        EXPECT_EQ(rpc_test::Header(*LastOf(MoneyFlow::kVerificationPath), "gameToken"), c.header);
        Reply(MoneyFlow::kVerificationPath, "200");
    }
}

TEST_F(MoneyFlowTest, APushedSuccessRaisesTheEventOfItsTypeAndTakesTheBalancesFromTheProfileOnly) {
    PlayerProxy* player = PlayerProxy::Instance();
    player->Gold(70);
    player->Vip(3);
    std::vector<std::string> raised;
    flow_->RunDepositSuccess = true;
    // Only "pig" has an event of its own, so a push of that type goes there and a push without a
    // type goes to the default event.
    flow_->_OpenTypeDepositSucceed.resize(1);
    flow_->_OpenTypeDepositSucceed[0].type = "pig";
    flow_->_OpenTypeDepositSucceed[0].invoke.AddListener(
        [&](const VipLevelUpData& d) { raised.push_back("pig:" + d.productId); });
    flow_->_OpenDepositSucceed.AddListener(
        [&](const VipLevelUpData& d) { raised.push_back("default:" + d.productId); });
    int32_t treasure = -1;
    flow_->_OnTreasureMapRemainingEvent.AddListener([&](int32_t n) { treasure = n; });

    flow_->IsPurchasing = true;
    // The push claims level 9 and 1 gold against the player's 3 and 70, so any value taken from it
    // would show in the checks below.
    flow_->ShowSuccessValue({{"productId", "a"}, {"eventType", "pig"}, {"vip", 9}, {"playerInfo", {{"gold", 1}}}});
    EXPECT_EQ(player->Gold(), 70.0);  // a push credits nothing by itself
    EXPECT_EQ(player->Vip(), 3);
    // The listener started at -1, so 0 proves that the event is raised even when the push has no
    // "treasureMapRemaining".
    EXPECT_EQ(treasure, 0);
    EXPECT_TRUE(flow_->IsPurchasing);  // the success display frees it when closed
    ASSERT_TRUE(Reply(MoneyFlow::kProfilePath, "200", {{"data", {{"gold", 9e12}}}}));
    EXPECT_EQ(player->Gold(), 9e12);
    flow_->ShowSuccessValue({{"productId", "b"}, {"treasureMapRemaining", 4}});
    EXPECT_EQ(treasure, 4);
    // Each push raises exactly one event: "a" does not reach the default listener as well.
    EXPECT_EQ(raised, (std::vector<std::string>{"pig:a", "default:b"}));
    EXPECT_TRUE(player->isPaid());
    // The default success shows its alert; closed while a receipt is under verification, it leaves the
    // queue to that verification's end.
    ASSERT_EQ(WindowManager::Instance()->alertPool.size(), 1u);
    // An empty product is enough, since only the presence of a value marks a receipt as under
    // verification.
    flow_->_processingProduct = Product{};
    WindowManager::Instance()->alertPool.back()->Confirm();
    EXPECT_TRUE(flow_->IsPurchasing);
    flow_->_processingProduct.reset();
    // The closing step is called directly, as the alert is already gone; with no receipt under
    // verification it now frees the queue.
    DepositSuccessAlert::Closed();
    EXPECT_FALSE(flow_->IsPurchasing);

    // The price and the points exceed 32 bits and must arrive whole. The other members have a
    // wrong type or are null, and must give empty values instead of failing the whole answer.
    const VipLevelUpData d = VipLevelUpData::FromAnswer({{"price", 4999999999.5},
                                                         {"vipPoint", 5000000000},
                                                         {"bannerB", nullptr},
                                                         {"miniGameResult", "text"},
                                                         {"playerInfo", nullptr}});
    EXPECT_EQ(d.price, 4999999999.5);
    EXPECT_EQ(d.vipPoint, 5000000000);
    EXPECT_EQ(d.bannerB, "");
    EXPECT_TRUE(d.miniGameResult.empty());
    EXPECT_FALSE(d.hasPlayerInfo);  // null: the balances are left as they are
    EXPECT_FALSE(d.hasVip);         // absent: the level is kept
}

}  // namespace
