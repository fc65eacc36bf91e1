// The store window and the department store against the stand-in, played through the lobby as a player
// would: a novice pack is credited once and shows its banner; a piggy break pays out the piggy's gold and
// frees the purchase pipeline once its presentation ends; a virtual trade takes its balances from the
// server's answer (and one without enough gold changes nothing); the mall lists its categories under their
// labels; a news page's link runs as a router path.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "lobby/LobbyNewsPanelUIControl.h"
#include "platform/anim/Animator.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/Purchases.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "store/DepartmentStoreLayOut.h"
#include "store/MainStoreUI.h"
#include "store/MoneyFlow.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

constexpr const char* kStoreWindowSuccess = "LobbyCanvas/MainStoreUI_BuySucceed";
constexpr const char* kStoreWindowTabs = "LobbyCanvas/MainStoreUI/Tabs/";
constexpr const char* kStoreWindowMall = "LobbyCanvas/DepartmentStore";

class StoreWindowClientTest : public glix::integration::LobbyClientTest {
  protected:
    void SetUp() override {
        LobbyClientTest::SetUp();
        // the phone's store sells what the stand-in's store window offers
        auto& store = platform::services::PurchasesStandIn::Current();
        store.AddProduct("gold.100", "NT$30", "TWD", 30);
        for (const char* id : {"com.rozirerazu.zqv20.novice199", "com.rozirerazu.zqv20.period499",
                               "com.rozirerazu.zqv20.cycle099", "com.rozirerazu.zqv20.999c_1"})
            store.AddProduct(id, "US$1.99", "USD", 1.99);
        for (const char* id :
             {"com.rozirerazu.zqv20.299piggy", "com.rozirerazu.zqv20.599piggy", "com.rozirerazu.zqv20.2999piggy",
              "com.rozirerazu.zqv20.299piggy2", "com.rozirerazu.zqv20.599piggy2", "com.rozirerazu.zqv20.2999piggy2"})
            store.AddProduct(id, "US$2.99", "USD", 2.99);
    }
    // An API request of the test's player outside the engine's frames; the answer's "data".
    Json Api(const std::string& path) {
        std::unique_ptr<platform::HttpRequest> request = platform::HttpRequest::Get(DevServer::Get().Url(path));
        request->SetRequestHeader("Authorization", "Bearer " + SystemProxy::Instance()->_GlixToken());
        EXPECT_TRUE(glix::integration::SendAndAwait(*request)) << path;
        Json answer = Json::from_msgpack(request->downloadedData(), true, false);
        return answer.is_object() ? answer.value("data", Json::object()) : Json::object();
    }
    double ServerGold() { return Api("/api/me/profile")["gold"].get<double>(); }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    bool WaitShown(const std::string& path) {
        return StepUntil([&] { return Shown(path); }, std::chrono::seconds(30));
    }
    bool WaitGone(const std::string& path) {
        return StepUntil([&] { return !Shown(path); }, std::chrono::seconds(30));
    }
    std::string TextOf(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        auto* text = o ? o->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    bool PipelineFree() { return !MoneyFlow::Instance()->IsPurchasing && !MoneyFlow::Instance()->_processingProduct; }
    void OpenStore() {
        ASSERT_TRUE(Tap("LobbyCanvas/StoreButton"));
        ASSERT_TRUE(WaitShown(
            "LobbyCanvas/MainStoreUI/MainStoreUI_Despoit/ProductLayout/SampleItem_NormalBuy(Sample)(Clone)/BuyButton"));
    }
    void OpenMall() {
        ASSERT_TRUE(Tap(std::string("LobbyCanvas/MallButton")));
        ASSERT_TRUE(
            WaitShown(std::string(kStoreWindowMall) + "/Viewport/Content/VirtualCard(Sample)(Clone)/BuyButton"));
        ASSERT_TRUE(WaitGone(std::string(kStoreWindowMall) + "/Waiting"));
    }
    // The list's labels (their text keys) and items in order: "card", "soon".
    std::vector<std::string> MallList() {
        std::vector<std::string> out;
        platform::SceneObject* content = engine_->Find(std::string(kStoreWindowMall) + "/Viewport/Content");
        for (int i = 0; content && i < content->childCount(); ++i) {
            platform::SceneObject* o = content->child(i);
            if (!o->activeSelf()) continue;
            if (auto* label = o->GetComponent<DepartmentStoreLabel>())
                out.push_back(label->LabelType);
            else
                out.push_back(o->name().rfind("CommingSoon", 0) == 0 ? "soon" : "card");
        }
        return out;
    }
};

TEST_F(StoreWindowClientTest, ANovicePackIsCreditedOnceAndShowsItsBanner) {
    BootToLobby();
    const double gold = ServerGold();
    OpenStore();
    ASSERT_TRUE(Tap(std::string(kStoreWindowTabs) + "Novice"));
    // the recommended pack offers itself once; the player declines it
    ASSERT_TRUE(WaitShown("LobbyCanvas/MainStoreUI/RecommendPack/CloseButton"));
    EXPECT_EQ(TextOf("LobbyCanvas/MainStoreUI/RecommendPack/Banner"), "Starter pack");
    ASSERT_TRUE(Tap("LobbyCanvas/MainStoreUI/RecommendPack/CloseButton"));
    ASSERT_TRUE(Tap("LobbyCanvas/MainStoreUI/MainStoreUI_Novice/BuyButton"));
    ASSERT_TRUE(WaitShown(std::string(kStoreWindowSuccess) + "/NewBanner"));
    EXPECT_EQ(TextOf(std::string(kStoreWindowSuccess) + "/NewBanner/Banner"), "Starter pack");
    EXPECT_FALSE(Shown(std::string(kStoreWindowSuccess) + "/Panel"));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold + 400000);
    EXPECT_TRUE(MoneyFlow::Instance()->IsPurchasing);  // held while the success shows
    int valuesShown = 0;
    engine_->FindComponent<VipLevelUpControl>(std::string(kStoreWindowSuccess) + "/VipLevelUp")
        ->_OnShowUserValue.AddListener([&valuesShown] { ++valuesShown; });
    ASSERT_TRUE(Tap(std::string(kStoreWindowSuccess) + "/OkButton"));
    EXPECT_TRUE(PipelineFree());
    // the first purchase raised the VIP level, shown after the success; its animation's end shows the values
    ASSERT_TRUE(WaitShown(std::string(kStoreWindowSuccess) + "/VipLevelUp"));
    EXPECT_EQ(TextOf(std::string(kStoreWindowSuccess) + "/VipLevelUp/Levels"), "VIP 1");
    EXPECT_EQ(valuesShown, 0);
    engine_->Advance(1.5);
    EXPECT_EQ(valuesShown, 1);
    ASSERT_TRUE(Tap(std::string(kStoreWindowSuccess) + "/VipLevelUp/CloseButton"));
    engine_->Advance(5);
    const Json log = Api("/api/standin/buy/log");
    EXPECT_EQ(log["credited"], 1);
    ASSERT_EQ(log["orders"].size(), 1u);
    EXPECT_EQ(log["orders"][0]["packListId"], "novice-1");
    EXPECT_EQ(ServerGold(), gold + 400000);
    EXPECT_FALSE(Shown(kStoreWindowSuccess));
}

// The deposit tab's rows show what each product brings beside its gold, and the store level's badge plays
// the store bonus.
TEST_F(StoreWindowClientTest, TheDepositRowsShowTheirBonusesAndTheStoreLevelItsBonus) {
    BootToLobby();
    OpenStore();
    const std::string tab = "LobbyCanvas/MainStoreUI/MainStoreUI_Despoit";
    const std::string plain = tab + "/ProductLayout/SampleItem_NormalBuy(Sample)(Clone)";
    const std::string hot = tab + "/ProductLayout/SampleItem_HotBuy(Sample)(Clone)";
    ASSERT_TRUE(WaitShown(hot + "/BuyButton"));
    EXPECT_EQ(TextOf(tab + "/StoreLevel/Level"), "Store level 1");
    EXPECT_EQ(TextOf(tab + "/StoreLevel/Bonus"), "+10% bonus");
    auto* badge = engine_->FindComponent<platform::Animator>(tab + "/StoreLevel");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(StepUntil([&] { return badge->GetCurrentAnimatorStateInfo(0).IsName("Bonus"); }));
    // the first product has no bonus; the hot one (600,000 gold of a base 500,000) shows its bonus,
    // diamonds and VIP points, and plays its level-up
    EXPECT_FALSE(Shown(plain + "/GoldBonus"));
    EXPECT_TRUE(Shown(hot + "/GoldBonus"));
    EXPECT_TRUE(Shown(hot + "/TicketObject"));
    EXPECT_TRUE(Shown(hot + "/Hot"));
    EXPECT_EQ(TextOf(hot + "/Bonus"), "+100,000 bonus");
    EXPECT_EQ(TextOf(hot + "/Extra"), "5 diamonds, 150 VIP points");
    auto* row = engine_->FindComponent<platform::Animator>(hot);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetBool("IsLevelUp"));
    EXPECT_TRUE(StepUntil([&] { return row->GetCurrentAnimatorStateInfo(0).IsName("LevelUp"); }));
}

TEST_F(StoreWindowClientTest, APiggyBreakPaysOutItsGoldAndFreesThePipelineWhenItEnds) {
    BootToLobby();
    const double gold = ServerGold();
    OpenStore();
    ASSERT_TRUE(Tap(std::string(kStoreWindowTabs) + "PiggyBank"));
    const std::string tab = "LobbyCanvas/MainStoreUI/MainStoreUI_PiggyBank";
    ASSERT_TRUE(WaitGone(tab + "/LoadingWaitPanel"));
    const int32_t room = PlayerProxy::Instance()->BetLevel();
    const double piggy = 500000.0 * (room + 1);
    EXPECT_EQ(TextOf(tab + "/Gold"), platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", piggy));
    // the coins dropped in as the piggies came; a piggy of the player's room needs no membership
    auto* coins = engine_->FindComponent<platform::Animator>(tab + "/PiggyCoins");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(StepUntil([&] { return coins->GetCurrentAnimatorStateInfo(0).IsName("PiggyCoinIn"); }));
    ASSERT_TRUE(Tap(tab + "/BuyButton"));
    ASSERT_TRUE(WaitShown(tab + "/Break"));
    // the break animation of the piggy bought plays; its end ends the break
    auto* breaking = engine_->FindComponent<platform::Animator>(tab + "/Break");
    ASSERT_NE(breaking, nullptr);
    ASSERT_TRUE(StepUntil([&] {
        return breaking->GetCurrentAnimatorStateInfo(0).IsName("Break0") ||
               breaking->GetCurrentAnimatorStateInfo(0).IsName("Break1") ||
               breaking->GetCurrentAnimatorStateInfo(0).IsName("Break2");
    }));
    EXPECT_EQ(breaking->GetInteger("PiggyID"), room % 3);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold + piggy);
    EXPECT_TRUE(MoneyFlow::Instance()->IsPurchasing);  // the break holds the pipeline
    EXPECT_FALSE(Shown(kStoreWindowSuccess));          // a piggy's success is the tab's break, not the window's
    ASSERT_TRUE(WaitGone(tab + "/Break"));
    EXPECT_TRUE(PipelineFree());
    // the piggy starts again empty, and the next purchase goes through
    ASSERT_TRUE(WaitGone(tab + "/LoadingWaitPanel"));
    ASSERT_TRUE(StepUntil([&] { return TextOf(tab + "/Gold") == "0"; }));
    EXPECT_EQ(ServerGold(), gold + piggy);
    ASSERT_TRUE(Tap(std::string(kStoreWindowTabs) + "Deposit"));
    ASSERT_TRUE(WaitShown(
        "LobbyCanvas/MainStoreUI/MainStoreUI_Despoit/ProductLayout/SampleItem_NormalBuy(Sample)(Clone)/BuyButton"));
    ASSERT_TRUE(
        Tap("LobbyCanvas/MainStoreUI/MainStoreUI_Despoit/ProductLayout/SampleItem_NormalBuy(Sample)(Clone)/BuyButton"));
    ASSERT_TRUE(WaitShown(std::string(kStoreWindowSuccess) + "/Panel"));
    EXPECT_EQ(TextOf(std::string(kStoreWindowSuccess) + "/Panel/Gold"), "100,000");
    EXPECT_EQ(Api("/api/standin/buy/log")["credited"], 2);
}

TEST_F(StoreWindowClientTest, AVirtualTradeTakesItsBalancesFromTheAnswerAndAShortOneChangesNothing) {
    BootToLobby();
    OpenMall();
    EXPECT_EQ(TextOf(std::string(kStoreWindowMall) + "/Header/Gold"), "100,000 gold");
    ASSERT_TRUE(Tap(std::string(kStoreWindowMall) + "/Viewport/Content/VirtualCard(Sample)(Clone)/BuyButton"));
    ASSERT_TRUE(WaitShown(std::string(kStoreWindowSuccess) + "/VirtualNote"));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 80000);
    EXPECT_EQ(PlayerProxy::Instance()->Gem(), 50);
    const Json profile = Api("/api/me/profile");
    EXPECT_EQ(profile["gold"], 80000);
    EXPECT_EQ(profile["gem"], 50);
    ASSERT_TRUE(Tap(std::string(kStoreWindowSuccess) + "/OkButton"));
    ASSERT_TRUE(WaitGone(std::string(kStoreWindowMall) + "/Waiting"));

    // with too little gold the server refuses, and the balances stay what they were
    glix::integration::Control("POST", "/__control/game/balance", Json{{"uid", uid_}, {"gold", 10}});
    ASSERT_TRUE(Tap(std::string(kStoreWindowMall) + "/Viewport/Content/VirtualCard(Sample)(Clone)/BuyButton"));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kAlertOkButton) != nullptr; }));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 80000);
    EXPECT_EQ(PlayerProxy::Instance()->Gem(), 50);
    EXPECT_EQ(Api("/api/me/profile")["gem"], 50);
    ASSERT_TRUE(Tap(kAlertOkButton));
}

// The mall's cards show beside title, price and amount what their products hold and their marks, and their
// animator plays a gold pack's bonus and a recommended pack.
TEST_F(StoreWindowClientTest, TheMallCardsShowWhatTheirProductsHoldAndTheirMarks) {
    BootToLobby();
    OpenMall();
    const std::string content = std::string(kStoreWindowMall) + "/Viewport/Content/";
    const std::string pack = content + "PackCard(Sample)(Clone)";  // the starter pack of the event category
    const std::string marks = TextOf(pack + "/Marks");
    for (const char* mark : {"HOT", "Recommended", "x2", "left"})
        EXPECT_NE(marks.find(mark), std::string::npos) << marks;
    EXPECT_EQ(TextOf(pack + "/Includes"), "bonus +400,000 gold");
    auto* packLooks = engine_->FindComponent<platform::Animator>(pack);
    ASSERT_NE(packLooks, nullptr);
    EXPECT_TRUE(packLooks->GetBool("Recommend"));
    EXPECT_TRUE(StepUntil([&] { return packLooks->GetCurrentAnimatorStateInfo(0).IsName("Recommend"); }));
    const std::string common = content + "CommonCard(Sample)(Clone)";  // 100,000 gold of a base 80,000
    EXPECT_EQ(TextOf(common + "/Currency"), "gold");
    EXPECT_EQ(TextOf(common + "/Includes"), "+30 VIP");
    auto* commonLooks = engine_->FindComponent<platform::Animator>(common);
    ASSERT_NE(commonLooks, nullptr);
    EXPECT_TRUE(commonLooks->GetBool("IsLevelUp"));
}

TEST_F(StoreWindowClientTest, TheMallListsItsCategoriesUnderTheirLabels) {
    BootToLobby();
    OpenMall();
    // the event category's sold-out pack is left out; the empty gem category is coming soon
    EXPECT_EQ(MallList(), (std::vector<std::string>{"mallEvent", "card", "mallLimit", "card", "card", "mallVip", "card",
                                                    "card", "mallGem", "soon", "mallPrivilege", "card"}));
    EXPECT_EQ(TextOf(std::string(kStoreWindowMall) + "/SoldOutText"), "");
    ASSERT_TRUE(Tap(std::string(kStoreWindowMall) + "/Header/PremiumButton"));
    ASSERT_TRUE(WaitShown(std::string(kStoreWindowMall) + "/PremiumPromo/Card"));
    EXPECT_EQ(TextOf(std::string(kStoreWindowMall) + "/PremiumPromo/Card/Title"), "Premium");
}

TEST_F(StoreWindowClientTest, ANewsPagesLinkRunsAsARouterPath) {
    BootToLobby();
    const std::string carousel = std::string("LobbyCanvas/LobbyNewsPanel/Carousel");
    ASSERT_TRUE(WaitShown(carousel + "/Viewport/PageRoot/NewsPage(Sample)(Clone)"));
    auto* control = engine_->Find(carousel)->GetComponent<LobbyNewsPanelUIControl>();
    ASSERT_TRUE(control);
    ASSERT_EQ(control->PageGird.size(), 3u);  // the items with a news picture
    EXPECT_EQ(control->PageGird[control->Page()].url, "/buyChip/vip");
    ASSERT_TRUE(Tap(carousel + "/Viewport"));
    // "/buyChip/vip" opens the mall, which moves to its VIP category once listed
    ASSERT_TRUE(WaitShown(std::string(kStoreWindowMall) + "/Viewport/Content/Label(Sample)(Clone)"));
    auto* list =
        engine_->Find(std::string(kStoreWindowMall) + "/Viewport/Content")->GetComponent<DepartmentStoreAllProduct>();
    ASSERT_TRUE(StepUntil([&] { return list->currentLabel() == 2 && !list->IsMoving(); }));
}

}  // namespace
