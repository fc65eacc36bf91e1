// Purchases against the stand-in server: a "/buy/" path opens the order, the store's dialog completes the
// purchase, the server verifies the token and credits the product once, and only then does the store
// confirm it. The app torn down between the payment and the verification is credited at the next start
// (the store delivers the purchase again); torn down after the credit and before the confirm, it is not
// credited twice; a store cancel, a verification asked to come again and one refused for good.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "ClientEngine.h"
#include "DevServer.h"
#include "IntegrationSupport.h"
#include "content/I18n.h"
#include "events/rewards/minigames/DailyBonusProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequester.h"
#include "platform/app/Application.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/Purchases.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/Scenes.h"
#include "store/LuxuryBoxProxy.h"
#include "store/MainStoreUI.h"
#include "store/MainStoreUI_Despoit.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"
#include "store/PresentBoxProxy.h"

namespace {

using glix::integration::DevServer;
using platform::Json;
using platform::services::PurchasesStandIn;
using platform::services::StandInReply;

class PurchasePipelineTest : public ::testing::Test {
  protected:
    // The verification path's scripted faults are the whole stand-in's: these tests take turns.
    glix::integration::OwnServer serverState_;

    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        session_ =
            glix::integration::Control("POST", "/__control/tokens", {{"uid", glix::integration::OwnTestPath("")}});
        ASSERT_TRUE(session_.is_object());
        startGold_ = Api("GET", "/api/me/profile")["gold"].get<double>();
    }
    void TearDown() override {
        Stop();
        Mgl::I18n::reInit();
    }

    static const DevServer& server() { return DevServer::Get(); }
    std::string Token() const { return session_["glixToken"].get<std::string>(); }

    // One start of the app on this device: the data folder's store record of pending purchases (when
    // given) is in place before the store starts; the player is signed in and in the lobby.
    void Start(const std::string& storeRecord = "") {
        ResetRun();
        platform::testing::TestEngine::Options options;
        options.facts.gateUrl = server().Url("");
        options.dataPath = dataPath_;
        engine_ = std::make_unique<platform::testing::TestEngine>(std::move(options));
        if (!storeRecord.empty()) {
            std::filesystem::create_directories(engine_->dataPath() + "/PlayStore");
            std::ofstream(PurchasesStandIn::PendingRecordPath()) << storeRecord;
        }
        Mgl::I18n::InitConfig(R"({"ok": "OK", "confirm": "Retry", "cancel": "Leave"})");
        PurchasesStandIn::Current().AddProduct("gold.100", "NT$30", "TWD", 30);
        PurchasesStandIn::Current().AddProduct("minigame.gold", "US$2.99", "USD", 90);
        scenes::RegisterAll();
        engine_->LoadScene("Lobby");
        SystemProxy* system = SystemProxy::Instance();
        system->_GlixToken(Token());
        system->_GlixGameToken(session_["gameToken"].get<std::string>());
        system->_RefreshToken(session_["refreshToken"].get<std::string>());
        system->LanguageCode("en");
        system->CountryCode("TW");
        SharedInformationProxy::Instance()->SpecificUri(server().Url(""));
        engine_->Step();
        // the daily bonus's panel comes in its bundle, found by the stand-in's catalog as the boot takes it
        EXPECT_TRUE(glix::integration::TakeStandInCatalog([this] { engine_->Step(); }));
    }
    // The app ends: what the store holds stays in the data folder, which is handed back.
    std::string Stop() {
        if (!engine_) return "";
        std::string record;
        std::ifstream in(PurchasesStandIn::PendingRecordPath());
        if (in) record.assign(std::istreambuf_iterator<char>(in), {});
        engine_.reset();
        ResetRun();
        return record;
    }
    static void ResetRun() {
        MoneyFlow::_Products.clear();
        MoneyFlow::PendingtransactionID.clear();
        MoneyFlow::_ErrorProducts.clear();
        MoneyFlow::isReceiptIntial = false;
        CallerProxy::_method.clear();
        RpcRequester::isChangeScene = false;
        RpcRequester::_SaveData = {};
        WebRequester::_wwwList.clear();
        PlayerPrefsUtility::uid = "";
    }

    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return glix::integration::StepUntil([this] { engine_->Step(); }, done, limit);
    }

    // An API request of this test's player, outside the engine's frames; the answer's "data".
    Json Api(const std::string& method, const std::string& path, const Json& body = Json::object()) {
        std::unique_ptr<platform::HttpRequest> request =
            method == "GET" ? platform::HttpRequest::Get(server().Url(path))
                            : platform::HttpRequest::Post(server().Url(path), Json::to_msgpack(Json(body.dump())));
        request->SetRequestHeader("Authorization", "Bearer " + Token());
        EXPECT_TRUE(glix::integration::SendAndAwait(*request)) << path;
        Json answer = Json::from_msgpack(request->downloadedData(), true, false);
        EXPECT_TRUE(answer.is_object() && answer.value("code", "") == "200") << path;
        return answer.is_object() ? answer.value("data", Json::object()) : Json::object();
    }
    Json BuyLog() { return Api("GET", "/api/standin/buy/log"); }
    double ServerGold() { return Api("GET", "/api/me/profile")["gold"].get<double>(); }

    static PurchasesStandIn& Store() { return PurchasesStandIn::Current(); }
    static MoneyFlow* Flow() { return MoneyFlow::Instance(); }
    static size_t Alerts() { return WindowManager::IsExist() ? WindowManager::Instance()->alertPool.size() : 0; }
    void Buy() { CallerProxy::Instance()->Analysis("/buy/pack-7/gold.100.a"); }
    // The flow of the purchase in hand is over: nothing queued, nothing in hand.
    bool Idle() { return MoneyFlow::_Products.empty() && !Flow()->IsPurchasing && !Flow()->_processingProduct; }
    // A credited purchase shows the store's success display, which holds the queue until the player closes
    // it: the player closes it here (the gold it shows is kept).
    bool SuccessClosed() {
        auto* success = engine_->FindComponent<MainStoreUI_BuySucceed>("LobbyCanvas/MainStoreUI_BuySucceed");
        if (Flow()->IsPurchasing && !Flow()->_processingProduct && success && success->IsShowing()) {
            auto* gold = engine_->FindComponent<platform::Text>("LobbyCanvas/MainStoreUI_BuySucceed/Panel/Gold");
            successTexts_.push_back(gold ? gold->text() : "");
            success->OKPanel();
        }
        return true;
    }
    bool BoughtAndClosed() { return Store().CountOf("Confirm") == 1 && SuccessClosed() && Idle(); }
    std::vector<std::string> successTexts_;

    std::unique_ptr<platform::testing::TestEngine> engine_;
    std::string dataPath_;  // a data folder kept across starts; empty: a new one each start
    Json session_;
    double startGold_ = 0;
};

TEST_F(PurchasePipelineTest, ABuyPathRunsTheOrderTheStoreAndTheVerificationAndRaisesTheBalance) {
    Start();
    Buy();
    ASSERT_TRUE(StepUntil([&] { return BoughtAndClosed(); }));
    EXPECT_EQ(successTexts_, (std::vector<std::string>{"100,000"}));
    const double credited = startGold_ + 100000;
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), credited);
    EXPECT_EQ(ServerGold(), credited);
    EXPECT_TRUE(Store().pending().empty());
    const Json log = BuyLog();
    EXPECT_EQ(log["orders"], (Json::array({{{"productId", "gold.100.a"}, {"packListId", "pack-7"}}})));
    ASSERT_EQ(log["verifications"].size(), 1u);
    EXPECT_EQ(log["verifications"][0]["productId"], "gold.100");
    EXPECT_EQ(log["verifications"][0]["isReconsume"], false);
    EXPECT_EQ(log["verifications"][0]["position"]["position"], "lobby");
    EXPECT_EQ(log["credited"], 1);
    // The start-up check, and nothing else, was cancelled.
    EXPECT_EQ(log["cancels"], (Json::array({{{"cancelMsg", ""}}})));
    EXPECT_EQ(Alerts(), 0u);
}

TEST_F(PurchasePipelineTest, TornDownBetweenPaymentAndVerificationThePurchaseIsCreditedOnceAtTheNextStart) {
    Start();
    Buy();
    ASSERT_TRUE(StepUntil([&] { return Store().pending().size() == 1; }));
    EXPECT_EQ(BuyLog()["verifications"].size(), 0u);
    const std::string record = Stop();
    ASSERT_FALSE(record.empty());

    Start(record);
    ASSERT_TRUE(StepUntil([&] { return BoughtAndClosed(); }));
    engine_->Advance(5.0);
    const Json log = BuyLog();
    ASSERT_EQ(log["verifications"].size(), 1u);
    EXPECT_EQ(log["verifications"][0]["isReconsume"], true);  // delivered again by the store
    EXPECT_EQ(log["credited"], 1);
    EXPECT_EQ(ServerGold(), startGold_ + 100000);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), startGold_ + 100000);
    EXPECT_TRUE(Store().pending().empty());
}

TEST_F(PurchasePipelineTest, TornDownAfterTheCreditBeforeTheConfirmThePurchaseIsNotCreditedTwice) {
    Start();
    Api("POST", "/api/standin/buy/hold", {{"delayMs", 20000}});
    Buy();
    // The server credits and holds its answer; the app ends before it arrives.
    ASSERT_TRUE(StepUntil([&] { return Flow()->_processingProduct.has_value(); }));
    // (well within the server's hold of its answer; the stand-in's log is asked every 20th frame)
    int frame = 0;
    ASSERT_TRUE(StepUntil([&] { return frame++ % 20 == 0 && BuyLog()["credited"] == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(Store().CountOf("Confirm"), 0);
    const std::string record = Stop();
    ASSERT_FALSE(record.empty());

    // Delivered again, the purchase is refused as credited: the store transaction ends, nothing is added.
    Start(record);
    ASSERT_TRUE(StepUntil([&] { return Store().CountOf("Confirm") == 1 && Idle(); }));
    const Json log = BuyLog();
    EXPECT_EQ(log["verifications"].size(), 2u);
    EXPECT_EQ(log["credited"], 1);
    EXPECT_EQ(ServerGold(), startGold_ + 100000);
    EXPECT_TRUE(Store().pending().empty());
    // The second start took the delivered purchase before its start-up check timed out: one cancel only.
    ASSERT_TRUE(StepUntil([&] { return BuyLog()["cancels"].size() == 2; }));
    EXPECT_EQ(BuyLog()["cancels"][1], (Json{{"cancelMsg", "062.005"}, {"productId", "gold.100"}}));
    EXPECT_EQ(Alerts(), 1u);
}

// The daily bonus's gold mini-game: its button on the machine buys it, the server rolls and pays it with
// the purchase, and the purchase's success rolls that result on the machine; the app restarted before the
// result was collected shows the same roll again, and nothing is paid twice.
TEST_F(PurchasePipelineTest, ABoughtGoldMiniGameRollsOnTheDailyBonusMachineAndIsPaidOnceAcrossARestart) {
    const std::string uid = glix::integration::OwnTestPath("");
    const std::string machine = "LobbyCanvas/DailyBonusPanel/Machine/";
    auto shown = [&](const std::string& child) {
        platform::SceneObject* o = engine_->Find(machine + child);
        return o && o->activeInHierarchy();
    };
    auto text = [&](const std::string& child) {
        auto* t = engine_->FindComponent<platform::Text>(machine + child);
        return t ? t->text() : std::string();
    };
    auto reels = [&] { return text("Reel0") + text("Reel1") + text("Reel2"); };
    // the phone's stored records outlive the app
    dataPath_ = ::testing::TempDir() + uid;
    std::filesystem::remove_all(dataPath_);
    Start();
    glix::integration::Control("POST", "/__control/miniGame", {{"uid", uid}, {"winId", 2}});
    engine_->Find("LobbyCanvas/DailyBonusButton")->GetComponent<platform::Button>()->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return shown("BuyGoldButton"); }));
    EXPECT_EQ(text("BuyGoldButton/Label"), "Gold game US$2.99");  // the store's own price
    engine_->Find(machine + "BuyGoldButton")->GetComponent<platform::Button>()->onClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return BoughtAndClosed(); }));
    ASSERT_TRUE(StepUntil([&] { return shown("WinText"); }));
    EXPECT_EQ(reels(), "333");
    EXPECT_EQ(text("WinText"), "50,000");
    EXPECT_TRUE(shown("CollectButton"));
    Json rolls = glix::integration::Control("GET", "/__control/miniGame?uid=" + uid);
    EXPECT_EQ(rolls["goldRolls"], Json::array({2}));
    EXPECT_EQ(rolls["spins"].size(), 0u);  // the roll came with the purchase, not from a spin
    EXPECT_EQ(ServerGold(), startGold_ + 50000);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), startGold_ + 50000);
    EXPECT_EQ(BuyLog()["orders"][0]["productId"], "minigame.gold.a");

    // torn down before the roll was collected: the next start shows it again, paid once
    const std::string record = Stop();
    Start(record);
    ASSERT_TRUE(StepUntil([&] { return shown("WinText"); }));
    EXPECT_EQ(reels(), "333");
    EXPECT_EQ(text("WinText"), "50,000");
    engine_->Advance(3.0);
    rolls = glix::integration::Control("GET", "/__control/miniGame?uid=" + uid);
    EXPECT_EQ(rolls["goldRolls"], Json::array({2}));
    EXPECT_EQ(BuyLog()["credited"], 1);
    EXPECT_EQ(ServerGold(), startGold_ + 50000);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), startGold_ + 50000);
    engine_->Find(machine + "CollectButton")->GetComponent<platform::Button>()->onClick().Invoke();
    EXPECT_TRUE(PlayerPrefsUtility::LoadDataString(DailyBonusProxy::kSpinDataName).empty());
    Stop();
    std::filesystem::remove_all(dataPath_);
}

TEST_F(PurchasePipelineTest, AStoreCancelShowsNoAlertAndCancelsTheOrder) {
    Start();
    Store().Script("Purchase", StandInReply::Cancel());
    Buy();
    ASSERT_TRUE(StepUntil([&] { return BuyLog()["cancels"].size() == 2; }));
    engine_->Advance(3.0);
    const Json log = BuyLog();
    EXPECT_EQ(log["orders"].size(), 1u);
    EXPECT_EQ(log["cancels"][1], (Json{{"cancelMsg", ""}}));
    EXPECT_EQ(log["verifications"].size(), 0u);
    EXPECT_EQ(Alerts(), 0u);
    EXPECT_EQ(ServerGold(), startGold_);
    EXPECT_FALSE(engine_->Find("StoreCanvas/PurchaseWait")->activeSelf());
}

TEST_F(PurchasePipelineTest, AVerificationAskedToComeAgainIsResentThreeTimesThenAlertsAndStaysPending) {
    Start();
    glix::integration::Control(
        "POST", "/__control/fault",
        {{"path", MoneyFlow::kVerificationPath}, {"code", "062.023"}, {"message", "again"}, {"count", 4}});
    const size_t seen =
        glix::integration::Control("GET", std::string("/__control/requests?path=") + MoneyFlow::kVerificationPath)
            .size();
    Buy();
    ASSERT_TRUE(StepUntil([&] { return Alerts() == 1 && Idle(); }));
    const size_t sends =
        glix::integration::Control("GET", std::string("/__control/requests?path=") + MoneyFlow::kVerificationPath)
            .size() -
        seen;
    EXPECT_EQ(sends, 4u);
    EXPECT_EQ(Store().pending().size(), 1u);  // still the store's, to be delivered again
    EXPECT_EQ(Store().CountOf("Confirm"), 0);
    EXPECT_EQ(ServerGold(), startGold_);
}

TEST_F(PurchasePipelineTest, AConfirmListCodeEndsTheStoreTransactionWithoutACredit) {
    Start();
    glix::integration::Control("POST", "/__control/fault",
                               {{"path", MoneyFlow::kVerificationPath}, {"code", "062.010"}, {"message", "refused"}});
    Buy();
    ASSERT_TRUE(StepUntil([&] { return Store().CountOf("Confirm") == 1 && Idle() && Alerts() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return BuyLog()["cancels"].size() == 2; }));
    EXPECT_EQ(BuyLog()["cancels"][1], (Json{{"cancelMsg", "062.010"}, {"productId", "gold.100"}}));
    EXPECT_TRUE(Store().pending().empty());
    EXPECT_TRUE(MoneyFlow::PendingtransactionID.empty());
    EXPECT_EQ(ServerGold(), startGold_);
}

TEST_F(PurchasePipelineTest, TheLobbysDepositTabListsTheServersProductsAndItsFirstRowBuys) {
    Start();
    platform::testing::PointerHarness pointer(*engine_);
    ASSERT_TRUE(pointer.Tap("LobbyCanvas/StoreButton"));
    auto* tab = engine_->FindComponent<MainStoreUI_Despoit>("LobbyCanvas/MainStoreUI/MainStoreUI_Despoit");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(StepUntil([&] { return tab->_rows.size() == 3; }));
    std::vector<std::string> golds, prices, ids, names;
    for (const auto& row : tab->_rows) {
        auto shown = [&](const char* part) {
            return row->transform()->Find(part)->sceneObject()->GetComponent<platform::Text>()->text();
        };
        golds.push_back(shown("Gold"));
        prices.push_back(shown("Price"));
        ids.push_back(row->_IAPProduct);
        names.push_back(row->sceneObject()->name());
    }
    // the store's price for the product it knows, the server's with its currency code for the others
    EXPECT_EQ(golds, (std::vector<std::string>{"100,000 gold", "600,000 gold", "300,000 gold"}));
    EXPECT_EQ(prices, (std::vector<std::string>{"NT$30", "USD 150", "USD 90"}));
    EXPECT_EQ(ids, (std::vector<std::string>{"gold.100.a", "gold.500.a", "pack.starter.a"}));
    EXPECT_EQ(names,
              (std::vector<std::string>{"SampleItem_NormalBuy(Sample)(Clone)", "SampleItem_HotBuy(Sample)(Clone)",
                                        "SampleItem_NormalBuy(Sample)(Clone)"}));

    // The first row's gold is what the purchase adds: the balance, and the lobby's balance text, rise by it.
    const double rowGold = 100000;
    auto* balance = engine_->FindComponent<platform::Text>("LobbyCanvas/BalanceText");
    ASSERT_NE(balance, nullptr);
    ASSERT_TRUE(pointer.Tap(
        "LobbyCanvas/MainStoreUI/MainStoreUI_Despoit/ProductLayout/SampleItem_NormalBuy(Sample)(Clone)/BuyButton"));
    ASSERT_TRUE(StepUntil([&] { return BoughtAndClosed(); }));
    EXPECT_EQ(successTexts_.size(), 1u);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), startGold_ + rowGold);
    EXPECT_EQ(ServerGold(), startGold_ + rowGold);
    EXPECT_EQ(balance->text(), platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}",
                                                startGold_ + rowGold + PlayerProxy::Instance()->Chip()));
}

TEST_F(PurchasePipelineTest, ALuxurySaleSetsTheGoldToTheServersBalance) {
    Start();
    platform::SceneObject* object = platform::SceneObject::Create("LuxuryBoxProxy");
    scenes::BuildRpcRequester(*object);
    auto* proxy = object->AddComponent<LuxuryBoxProxy>();
    proxy->_RpcRequester = platform::Ref<RpcRequester>(object->GetComponent<RpcRequester>());
    int lists = 0;
    proxy->_OnLuxuryBoxMainDataEvent.AddListener([&](const LuxuryBoxMainData&) { ++lists; });
    proxy->Initialize();
    ASSERT_TRUE(StepUntil([&] { return lists == 1; }));
    ASSERT_FALSE(proxy->pbMain.LuxuryBoxElementDataList.empty());
    const LuxuryBoxElementData item = proxy->pbMain.LuxuryBoxElementDataList[0];
    std::vector<double> awards;
    proxy->_GetAwardValue.AddListener([&](double gold) { awards.push_back(gold); });
    proxy->SellLuxury(item);
    ASSERT_TRUE(StepUntil([&] { return !awards.empty(); }));
    EXPECT_EQ(awards[0], item.commonGold);
    EXPECT_EQ(ServerGold(), startGold_ + item.commonGold);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), ServerGold());
}

TEST_F(PurchasePipelineTest, APresentSaleSetsTheGoldToTheServersBalanceAndTheBoxListsWhatIsLeft) {
    Start();
    platform::SceneObject* object = platform::SceneObject::Create("PresentBoxProxy");
    scenes::BuildRpcRequester(*object);
    auto* proxy = object->AddComponent<PresentBoxProxy>();
    proxy->_RpcRequester = platform::Ref<RpcRequester>(object->GetComponent<RpcRequester>());
    std::vector<PresentBoxMainData> lists;
    proxy->_OnPresentBoxMainDataEvent.AddListener([&](const PresentBoxMainData& d) { lists.push_back(d); });
    proxy->Initialize();
    ASSERT_TRUE(StepUntil([&] { return lists.size() == 1; }));
    ASSERT_FALSE(lists[0].PresentBoxElementDataList.empty());
    const PresentBoxElementData item = lists[0].PresentBoxElementDataList[0];
    int sold = 0;
    proxy->_OnPresentSelled.AddListener([&] { ++sold; });
    proxy->SellPresent(item);
    ASSERT_TRUE(StepUntil([&] { return sold == 1; }));
    EXPECT_EQ(ServerGold(), startGold_ + item.commonGold);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), ServerGold());
    proxy->Initialize();
    ASSERT_TRUE(StepUntil([&] { return lists.size() == 2; }));
    ASSERT_FALSE(lists[1].PresentBoxElementDataList.empty());
    EXPECT_EQ(lists[1].PresentBoxElementDataList[0].amount, item.amount - 1);
}

}  // namespace
