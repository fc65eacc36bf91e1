// Arriving in the lobby against the stand-in: a command deferred from a machine runs instead of the
// pop-ups, a pop-up pack's store holds the chain until it closes, the hall tutorial is rewarded once, a
// redeem code's premium days switch the premium badges on, and a pack's content is collected once after
// its purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LobbyClientTest.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "lobby/LobbyPanelOrderManager.h"
#include "lobby/NewbieManager.h"
#include "lobby/PlayerTutorialInfoProxy.h"
#include "platform/anim/Animator.h"
#include "platform/services/Purchases.h"
#include "platform/testing/PointerHarness.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyArrivalScene.h"
#include "scenes/LobbyStore.h"
#include "scenes/LobbyTickers.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/RewardDisplayScene.h"
#include "scenes/SampleMainGameScene.h"
#include "store/CheckStorePack.h"
#include "store/PopPackProxy.h"

namespace {

using glix::integration::Control;
using platform::Json;

class LobbyArrivalTest : public glix::integration::LobbyClientTest {
  protected:
    void TearDown() override {
        CallerProxy::_method.clear();
        LobbyClientTest::TearDown();
    }
    static std::string Lobby(const std::string& path) { return std::string(scenes::kLobbyCanvas) + "/" + path; }
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    static bool ChainEnded() {
        return LobbyPanelOrderManager::IsExist() && LobbyPanelOrderManager::Instance()->IsChainEnd();
    }
    Json Arrival() { return Control("GET", "/__control/lobbyArrival?uid=" + uid_); }
    // Closes the reward display once it shows.
    void CloseReward() {
        const std::string close = Lobby(std::string(scenes::kRewardPanel) + "/" + scenes::kRewardCloseButton);
        ASSERT_TRUE(StepUntil([&] { return Shown(close); }));
        ASSERT_TRUE(Tap(close));
    }
};

TEST_F(LobbyArrivalTest, AHallPathDeferredFromAMachineRunsOnArrivalInsteadOfThePopUps) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(StepUntil(ChainEnded));
    EXPECT_EQ(PlayerProxy::Instance()->BetLevel(), 0);
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    const size_t rankShows = http_->Of(LobbyPanelOrderManager::kLobbyEventPath).size();
    CallerProxy::Instance()->Analysis("/lobby/2");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
    ASSERT_TRUE(StepUntil([] { return PlayerProxy::Instance()->BetLevel() == 2; }));
    const auto changes = http_->Of("/api/room/change/v1");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].body["room"], 2);
    EXPECT_TRUE(ChainEnded());
    EXPECT_TRUE(CallerProxy::_method.empty());
    // the new hall's games rebuilt the list: the coming game is not in it
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("9001")) && !engine_->Find(TilePath("9002")); }));
    // the start-up rows went out, but none of the chain's steps ran
    EXPECT_EQ(http_->Of(LobbyPanelOrderManager::kLobbyEventPath).size(), rankShows + 1);
    EXPECT_TRUE(http_->Of(PopPackProxy::kPopUpPath).empty());
}

TEST_F(LobbyArrivalTest, APopUpPacksStoreHoldsTheChainUntilItCloses) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(StepUntil(ChainEnded));
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    // Away from the lobby: its record says the player had far more gold when leaving, and the server
    // offers the gold rule's pack.
    PopPackData record = PlayerPrefsUtility::LoadData<PopPackData>(PopPackProxy::kRecordName).value_or(PopPackData{});
    record.lobbyGoldRecord = 1e15;
    PlayerPrefsUtility::SaveData(record, PopPackProxy::kRecordName);
    Control("POST", "/__control/lobbyArrival", Json{{"uid", uid_}, {"popUpProducts", {"gold.500.a"}}});
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    const std::string page = Lobby(std::string(scenes::kSimpleStore) + "/" + scenes::kSimpleStorePremium);
    ASSERT_TRUE(StepUntil([&] { return Shown(page); }));
    const auto asked = http_->Of(PopPackProxy::kPopUpPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body["productIds"], Json::array({"gold.500.a"}));
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_FALSE(ChainEnded());
    ASSERT_TRUE(Tap(page + "/CloseButton"));
    ASSERT_TRUE(StepUntil(ChainEnded));
}

// In a slot game the cheque service asks for the player's cheques itself: one entrance per cheque, whose
// tap opens the cheque there.
TEST_F(LobbyArrivalTest, ASlotGameListsThePlayersChequesAndOpensOne) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(StepUntil(ChainEnded));
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    const std::string entrances = "Canvas/GameActivity/RightContent/ChequeEntrance";
    const std::string entrance = entrances + "/chequelobby(Clone)";
    ASSERT_TRUE(StepUntil([&] { return Shown(entrance); }));
    EXPECT_EQ(engine_->Find(entrances)->transform()->childCount(), 1);
    ASSERT_TRUE(Tap(entrance)) << [&] {
        auto at = platform::testing::PointerHarness::ScreenPositionOf(*engine_->Find(entrance));
        platform::SceneObject* hit = at ? platform::testing::PointerHarness::ObjectAt(*at) : nullptr;
        std::string path;
        for (platform::SceneObject* o = hit; o; o = o->parent()) path = o->name() + "/" + path;
        return path + (at ? " at " + std::to_string(at->x) + "," + std::to_string(at->y) : "");
    }();
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/ChequePanel/ProductButton"); }));
}

// A hall change plays the change animation of the new hall over the lobby.
TEST_F(LobbyArrivalTest, AHallChangePlaysTheNewHallsAnimation) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(Tap(Lobby(scenes::kLobbyHallButton)));
    const std::string hall = Lobby(std::string(scenes::kLobbyHallPanel) + "/Hall1");
    ASSERT_TRUE(StepUntil([&] { return Shown(hall); }));
    ASSERT_TRUE(Tap(hall));
    auto* change = engine_->FindComponent<platform::Animator>(Lobby("HallChange"));
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(StepUntil([&] { return change->GetCurrentAnimatorStateInfo(0).IsName("ChangeHall1"); }));
    EXPECT_EQ(PlayerProxy::Instance()->BetLevel(), 1);
}

TEST_F(LobbyArrivalTest, TheHallTutorialIsRewardedOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string offer = Lobby(scenes::kLobbyTutorialOffer);
    ASSERT_TRUE(StepUntil([&] { return Shown(offer); }));
    ASSERT_TRUE(StepUntil(ChainEnded));
    ASSERT_TRUE(Tap(offer));
    const std::string end = Lobby(std::string(scenes::kLobbyTutorialVideoPanel) + "/EndButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(end); }));  // the video has played through
    ASSERT_TRUE(Tap(end));
    ASSERT_NO_FATAL_FAILURE(CloseReward());
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 100000 + 20000);  // the server's balance with the reward
    EXPECT_TRUE(PlayerTutorialInfoProxy::GetEventIsStatus("2"));
    EXPECT_FALSE(PlayerTutorialInfoProxy::Instance()->isPlayerTutorialInfoProxyOpen());
    // finished: the offer is gone, and another end of the video claims nothing
    EXPECT_FALSE(Shown(offer));
    PlayerTutorialInfoProxy::Instance()->OpenTutorialVideo("2");
    PlayerTutorialInfoProxy::Instance()->GetTutorialReward();
    for (int i = 0; i < 10; ++i) engine_->Step();
    EXPECT_EQ(http_->Of(PlayerTutorialInfoProxy::kRewardPath).size(), 1u);
    EXPECT_EQ(Arrival()["tutorialRewards"], 1);
}

TEST_F(LobbyArrivalTest, ARedeemCodesPremiumDaysSwitchThePremiumBadgesOn) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(StepUntil(ChainEnded));
    const std::string badge = Lobby(scenes::kLobbyPremiumBadge);
    EXPECT_FALSE(Shown(badge));
    ASSERT_TRUE(Tap(Lobby(scenes::kLobbyRedeemButton)));
    const std::string panel = Lobby(scenes::kLobbyRedeemPanel);
    ASSERT_TRUE(StepUntil([&] { return Shown(panel + "/Input"); }));
    engine_->FindComponent<platform::InputField>(panel + "/Input")->setText("PREMIUM7");
    ASSERT_TRUE(Tap(panel + "/SendButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown(badge); }));
    EXPECT_TRUE(PlayerProxy::Instance()->Premium());
    EXPECT_EQ(engine_->FindComponent<platform::Text>(badge)->text(), "Premium 7 days");
    EXPECT_EQ(engine_->FindComponent<platform::Text>(panel + "/Message")->text(), "You got 7 premium days");
    EXPECT_EQ(engine_->FindComponent<platform::Text>(panel + "/PremiumStatus")->text(), "Premium: 7 days left");
    ASSERT_TRUE(Tap(panel + "/CloseButton"));
    // the hall panel's badge was told too, and shows with the panel
    ASSERT_TRUE(Tap(Lobby(scenes::kLobbyHallButton)));
    const std::string hallBadge = Lobby(std::string(scenes::kLobbyHallPanel) + "/" + scenes::kLobbyPremiumBadge);
    ASSERT_TRUE(StepUntil([&] { return Shown(hallBadge); }));
    EXPECT_EQ(engine_->FindComponent<platform::Text>(hallBadge)->text(), "Premium 7 days");
    EXPECT_TRUE(Shown(Lobby(std::string(scenes::kLobbyHallPanel) + "/PremiumNote")));
    ASSERT_TRUE(Tap(Lobby(std::string(scenes::kLobbyHallPanel) + "/CloseButton")));
    ASSERT_TRUE(Tap(Lobby(scenes::kLobbyRedeemButton)));
    ASSERT_TRUE(StepUntil([&] { return Shown(panel + "/Input"); }));
    // the same code again: the server's refusal shows as it comes
    engine_->FindComponent<platform::InputField>(panel + "/Input")->setText("PREMIUM7");
    ASSERT_TRUE(Tap(panel + "/SendButton"));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kAlertOkButton) != nullptr; }));
    EXPECT_EQ(Arrival()["redeemed"], Json::array({"PREMIUM7"}));
}

TEST_F(LobbyArrivalTest, APacksContentIsCollectedOnceAfterItsPurchase) {
    platform::services::PurchasesStandIn::Current().AddProduct("pack.starter", "NT$90", "TWD", 90);
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(StepUntil(ChainEnded));
    // the boot scene's entry checked once: nothing was waiting
    ASSERT_TRUE(StepUntil([&] { return http_->Of(CheckStorePack::kCheckPath).size() == 1; }));
    CallerProxy::Instance()->Analysis("/buy/starter/pack.starter.a");
    // the store's success display shows the pack (and a VIP level-up, when the purchase raised it)
    const std::string success = Lobby(scenes::kStoreBuySucceed);
    ASSERT_TRUE(StepUntil([&] { return Shown(success + "/OkButton"); }));
    ASSERT_TRUE(Tap(success + "/OkButton"));
    for (int i = 0; i < 5; ++i) engine_->Step();
    if (Shown(success + "/VipLevelUp/CloseButton")) ASSERT_TRUE(Tap(success + "/VipLevelUp/CloseButton"));
    // the next scene start collects the pack: its reward shows and the balance is the server's
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    ASSERT_NO_FATAL_FAILURE(CloseReward());
    ASSERT_EQ(http_->Of(CheckStorePack::kCollectPath).size(), 1u);
    EXPECT_EQ(Arrival()["packCollects"], 1);
    // nothing waits any more: the next scene start's check collects nothing
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_EQ(http_->Of(CheckStorePack::kCollectPath).size(), 1u);
    EXPECT_EQ(Arrival()["packCollects"], 1);
}

TEST_F(LobbyArrivalTest, ARookiesFirstMaskDarkensTheLobbyButTheListAndItsTapGoesOn) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(StepUntil(ChainEnded));
    // A new player's stage: the first tile's step opens as the list's mask control starts it.
    Control("POST", "/__control/lobbyArrival", Json{{"uid", uid_}, {"rookieStep", 2}});
    PlayerProxy::Instance()->RookieStep(2);
    platform::SceneObject* list = engine_->Find(Lobby("LobbyMiddleLayout"));
    ASSERT_TRUE(list && list->GetComponent<NewbieMaskControl>());
    list->GetComponent<NewbieMaskControl>()->Init();
    const std::string cover = Lobby(scenes::kLobbyNewbieCover);
    const std::string hole = Lobby("NewbieMask/Unmask");
    ASSERT_TRUE(StepUntil([&] { return Shown(cover) && Shown(hole); }));
    engine_->Step();  // the cover follows the hole from the next frame on
    {
        // the bubble plays its step's prompt and stands where the step places it (over the list)
        platform::SceneObject* bubble = engine_->Find(Lobby("NewbieMask/UnmaskText"));
        if (!bubble) bubble = engine_->Find(Lobby("NewbieText/UnmaskText"));
        ASSERT_NE(bubble, nullptr);
        auto* prompt = bubble->GetComponent<platform::Animator>();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->GetInteger("NewbiePrompt"), 1);
        EXPECT_TRUE(prompt->GetCurrentAnimatorStateInfo(0).IsName("Prompt1"));
        const platform::Vector3 at = platform::EnsureRectTransform(*bubble)->position();
        const platform::Vector3 listAt = platform::EnsureRectTransform(*list)->position();
        EXPECT_NEAR(at.y - listAt.y, 160.0f, 1.0f);
    }
    // the dark panels frame the hole: together with its part on the screen they fill the screen
    platform::RectTransform* coverRect = platform::EnsureRectTransform(*engine_->Find(cover));
    const auto corners = platform::EnsureRectTransform(*engine_->Find(hole))->GetWorldCorners();
    const platform::Vector3 low = coverRect->InverseTransformPoint(corners[0]);
    const platform::Vector3 high = coverRect->InverseTransformPoint(corners[2]);
    const float shownHole =
        (std::min(high.x, 640.0f) - std::max(low.x, -640.0f)) * (std::min(high.y, 360.0f) - std::max(low.y, -360.0f));
    EXPECT_GT(shownHole, 0.0f);
    float dark = 0;
    for (int i = 0; i < 4; ++i) {
        platform::SceneObject* panel = engine_->Find(cover + "/Dark" + std::to_string(i));
        ASSERT_TRUE(panel);
        const platform::Vector2 size = platform::EnsureRectTransform(*panel)->sizeDelta();
        dark += size.x * size.y;
    }
    EXPECT_GT(dark, 0.0f);
    EXPECT_NEAR(dark + shownHole, 1280.0f * 720.0f, 1.0f);
    ASSERT_TRUE(Tap(hole));
    ASSERT_TRUE(StepUntil([&] { return !Shown(cover); }));
    ASSERT_TRUE(StepUntil([&] { return !Arrival()["rookieUpdates"].empty(); }));
    EXPECT_EQ(Arrival()["rookieUpdates"], Json::array({{{"type", "rookieCurrentStep"}, {"step", 3}}}));
    EXPECT_FALSE(Shown(hole));
}

// The chain's last step opens the bulletin board on the banner bonus it found waiting, through the board's
// gate, whose bundle comes down at its first opening. The first opening after the account was made is
// skipped; once the bonus is collected the next arrival finds none.
TEST_F(LobbyArrivalTest, AWaitingBannerBonusOpensTheBulletinBoardFromTheChainUntilItIsCollected) {
    Control("POST", "/__control/bannerBonus", Json{{"uid", "*"}, {"ready", true}});
    const size_t fetched = Control("GET", "/__control/requests?path=/prod/bundles/" +
                                              std::string(scenes::kBulletinBoardBundle) + ".bundle")
                               .size();
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    Control("POST", "/__control/bannerBonus", Json{{"uid", "*"}, {"ready", false}});
    const std::string board = Lobby("BulletinBoard");
    const std::string collect = board + "/BannerBonus/CollectButton";
    const std::string announcement = Lobby("AnnouncementControl/Body/CloseButton");
    auto closeAnnouncement = [&] {
        if (Shown(announcement)) Tap(announcement);
    };
    auto fetches = [&] {
        return Control("GET", "/__control/requests?path=/prod/bundles/" + std::string(scenes::kBulletinBoardBundle) +
                                  ".bundle")
                   .size() -
               fetched;
    };
    ASSERT_TRUE(StepUntil([&] {
        closeAnnouncement();
        return ChainEnded();
    }));
    // the gate fetched the board's bundle, and the board let the new account's first opening go by
    EXPECT_FALSE(Shown(board));
    EXPECT_EQ(fetches(), 1u);
    EXPECT_EQ(http_->Of(LobbyPanelOrderManager::kPublicationPath).size(), 1u);

    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    ASSERT_TRUE(StepUntil(
        [&] {
            closeAnnouncement();
            return Shown(collect);
        },
        std::chrono::seconds(60)));
    EXPECT_FALSE(ChainEnded());
    EXPECT_EQ(fetches(), 1u);  // the bundle is in the device's cache
    // the board shows the chain's own answer: the arrival asked once
    EXPECT_EQ(http_->Of(LobbyPanelOrderManager::kPublicationPath).size(), 2u);
    ASSERT_TRUE(Tap(collect));
    ASSERT_TRUE(StepUntil([&] { return !Shown(collect); }));
    EXPECT_EQ(Control("GET", "/__control/lobbyWheels?uid=" + uid_)["bannerCollects"], 1);
    ASSERT_TRUE(Tap(board + "/CloseButton"));
    ASSERT_TRUE(StepUntil(ChainEnded));

    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    ASSERT_TRUE(StepUntil([&] {
        closeAnnouncement();
        return ChainEnded();
    }));
    EXPECT_FALSE(Shown(board));
    EXPECT_EQ(http_->Of(LobbyPanelOrderManager::kPublicationPath).size(), 3u);
}

}  // namespace
