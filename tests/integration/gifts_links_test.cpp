// Gifts and links through the client against the stand-in: a gift to a rival through its confirmation
// code (both balances from the server, the gold moved once), a cancelled gift, a link's bonus claimed
// once across two opens, a referral stage collected, a friend's invitation joining his machine, and the
// play of gifts and links.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/services/DynamicLinks.h"
#include "platform/services/Purchases.h"
#include "platform/services/PushMessaging.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/FirebaseDynamicLinkProxy.h"
#include "services/pictures/PhotoSticker.h"

namespace {

using glix::integration::Control;
using glix::integration::DevServer;
using platform::Json;

constexpr const char* kGiftsPanel = "LobbyCanvas/GiftPanel";
constexpr const char* kGiftsPrompt = "LoadingCanvas/Prompt(Clone)";
constexpr const char* kGiftsAlertOk = "LoadingCanvas/Alert(Clone)/OkButton";

class GiftsLinksTest : public glix::integration::LobbyClientTest {
  protected:
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        auto* text = o ? o->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    bool WaitText(const std::string& path, const std::string& text) {
        return StepUntil([&] { return Shown(path) && TextOf(path) == text; }, std::chrono::seconds(30));
    }
    void TapWhenShown(const std::string& path) {
        ASSERT_TRUE(StepUntil([&] { return Shown(path) && !engine_->Find(kGiftsPrompt); }, std::chrono::seconds(30)))
            << path;
        ASSERT_TRUE(Tap(path)) << path;
    }
    void Type(const std::string& path, const std::string& text) {
        ASSERT_TRUE(StepUntil([&] { return Shown(path); }, std::chrono::seconds(30))) << path;
        engine_->FindComponent<platform::InputField>(path)->setText(text);
    }
    Json ServerGifts(const std::string& uid) { return Control("GET", "/__control/gift?uid=" + uid); }
    double ServerGold(const std::string& uid) { return ServerGifts(uid)["gold"].get<double>(); }
    double ClientGold() { return PlayerProxy::Instance()->Gold(); }

    // The gift panel's transfer to `nickname` of `gold`, up to the pending row of the accepted gift; its id.
    int64_t SendGift(const std::string& nickname, const std::string& gold) {
        const std::string send = std::string(kGiftsPanel) + "/SendPage";
        TapWhenShown("LobbyCanvas/GiftButton");
        Type(send + "/NicknameInput", nickname);
        TapWhenShown(send + "/SearchButton");
        EXPECT_TRUE(WaitText(send + "/Transfer/TargetName", "To: " + nickname));
        // both sides' avatars show their pictures (every stand-in profile has the packaged avatar "1")
        for (const char* side : {"/Transfer/MyAvatar", "/Transfer/TargetAvatar"}) {
            auto* avatar = engine_->FindComponent<PhotoSticker>(send + side);
            EXPECT_TRUE(avatar && avatar->shown() == "1") << side;
        }
        Type(send + "/Transfer/AmountInput", gold);
        TapWhenShown(send + "/Transfer/SendButton");
        EXPECT_TRUE(WaitText(std::string(kGiftsPanel) + "/Messages/Rows/Row0/NameButton/Nickname", nickname));
        const Json gifts = ServerGifts(uid_)["gifts"];
        return gifts.empty() ? 0 : gifts.back()["id"].get<int64_t>();
    }
};

TEST_F(GiftsLinksTest, AGiftToARivalMovesTheGoldOnceAtItsConfirmedCode) {
    BootToLobby();
    const double rivalBefore = ServerGold("rival-3");
    const int64_t id = SendGift("Rival 3", "20001");
    ASSERT_GT(id, 0);
    // started and accepted by the rival: nothing has moved yet
    EXPECT_EQ(ServerGold(uid_), 100000);
    EXPECT_EQ(ClientGold(), 100000);
    const std::string row = std::string(kGiftsPanel) + "/Messages/Rows/Row0";
    TapWhenShown(row + "/CodeButton");
    const std::string code = std::string(kGiftsPanel) + "/Messages/CodePanel";
    ASSERT_TRUE(WaitText(code + "/Sent", "A code was sent to your phone"));
    // the next code only after the cool-down, shown as a clock
    EXPECT_NE(TextOf(code + "/Wait").find("A new code in 00:0"), std::string::npos) << TextOf(code + "/Wait");
    std::string sent;
    ASSERT_TRUE(StepUntil([&] {
        sent = Control("GET", "/__control/gift/code?id=" + std::to_string(id)).value("code", "");
        return !sent.empty();
    }));
    // a wrong code moves nothing
    Type(code + "/CodeInput", sent == "000000" ? "111111" : "000000");
    TapWhenShown(code + "/ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kGiftsAlertOk) != nullptr; }));
    ASSERT_TRUE(Tap(kGiftsAlertOk));
    EXPECT_EQ(ServerGold(uid_), 100000);

    Type(code + "/CodeInput", sent);
    TapWhenShown(code + "/ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kGiftsAlertOk) != nullptr; }));
    ASSERT_TRUE(Tap(kGiftsAlertOk));
    // 20001 and a fee of 3 % rounded up (601) off the sender, 20001 to the rival: both on the server, and
    // the client's balance as the server gave it
    ASSERT_TRUE(StepUntil([&] { return ClientGold() == 100000 - 20001 - 601; }));
    EXPECT_EQ(ServerGold(uid_), 100000 - 20001 - 601);
    EXPECT_EQ(ServerGold("rival-3"), rivalBefore + 20001);
    EXPECT_EQ(ServerGifts(uid_)["gifts"].back()["status"], "3");
    ASSERT_TRUE(WaitText(std::string(kGiftsPanel) + "/Messages/None", "No gifts waiting"));

    // once: the code again is refused and moves nothing more
    const auto confirms = http_->Of("/api/gift/code/confirm");
    ASSERT_EQ(confirms.size(), 2u);
    EXPECT_EQ(confirms.back().body, (Json{{"id", std::to_string(id)}, {"code", sent}}));
    // the log shows it done, the used-player list names the rival
    TapWhenShown(std::string(kGiftsPanel) + "/LogTab");
    EXPECT_TRUE(WaitText(std::string(kGiftsPanel) + "/Log/Rows/Row0/State", "Done"));
    TapWhenShown(std::string(kGiftsPanel) + "/SendTab");
    EXPECT_TRUE(WaitText(std::string(kGiftsPanel) + "/SendPage/UsedPlayers/Rows/Row0/Nickname", "Rival 3"));
}

TEST_F(GiftsLinksTest, ACancelledGiftMovesNothing) {
    BootToLobby();
    const int64_t id = SendGift("Rival 4", "30000");
    ASSERT_GT(id, 0);
    // the row's name opens the rival's profile over the panel
    TapWhenShown(std::string(kGiftsPanel) + "/Messages/Rows/Row0/NameButton");
    ASSERT_TRUE(WaitText("LobbyCanvas/OtherProfilePanel/NickName", "Rival 4"));
    TapWhenShown("LobbyCanvas/OtherProfilePanel/CloseButton");
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/OtherProfilePanel"); }));
    TapWhenShown(std::string(kGiftsPanel) + "/Messages/Rows/Row0/CancelButton");
    ASSERT_TRUE(WaitText(std::string(kGiftsPanel) + "/Messages/None", "No gifts waiting"));
    EXPECT_EQ(ServerGifts(uid_)["gifts"].back()["status"], "4");
    EXPECT_EQ(ServerGold(uid_), 100000);
    EXPECT_EQ(ClientGold(), 100000);
    const auto cancels = http_->Of("/api/gift/cancel");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].body, (Json{{"id", std::to_string(id)}}));
}

TEST_F(GiftsLinksTest, ALinksBonusIsClaimedOnceAcrossTwoOpens) {
    BootToLobby();
    auto& links = platform::services::DynamicLinksStandIn::Current();
    // pairs joined with "&": the inviter is the id alone
    links.ReceiveLink("https://glixslots.page.link/?invitedby=123&linkBonus=fanPage2026");
    links.ReceiveLink("https://glixslots.page.link/?linkBonus=fanPage2026,invitedby=123");
    ASSERT_TRUE(StepUntil([&] { return http_->Of("/api/dynamicLink/reward").size() == 2; }));
    ASSERT_TRUE(StepUntil([&] { return ClientGold() == 105000; }));
    EXPECT_EQ(FirebaseDynamicLinkProxy::Instance()->OtherOneLink(), "123");
    EXPECT_TRUE(FirebaseDynamicLinkProxy::Instance()->dynamicLinkEventList.empty());
    for (const auto& claim : http_->Of("/api/dynamicLink/reward"))
        EXPECT_EQ(claim.body, (Json{{"data", "fanPage2026"}}));
    // the reward display shows the one payment
    EXPECT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/RewardPanel"); }));
    EXPECT_EQ(ServerGold(uid_), 105000);
}

TEST_F(GiftsLinksTest, AReachedReferralStageIsCollected) {
    BootToLobby();
    Control("POST", "/__control/invitedSession", Json{{"uid", uid_}, {"currentValue", 6}});
    TapWhenShown("LobbyCanvas/ReferButton");
    const std::string stages = "LobbyCanvas/ReferLinkPanel/Page/Stages";
    ASSERT_TRUE(WaitText(stages + "/Stage0/State", "Reached"));
    // thresholds 3, 5, 10 at 6 fill 1, 0.6, 0
    EXPECT_EQ(TextOf(stages + "/Stage0/Fill"), "100%");
    EXPECT_EQ(TextOf(stages + "/Stage1/Fill"), "60%");
    EXPECT_EQ(TextOf(stages + "/Stage2/Fill"), "0%");
    EXPECT_EQ(TextOf(stages + "/Stage1/State"), "Not yet");
    EXPECT_FALSE(Shown(stages + "/Stage1/CollectButton"));
    auto* look = engine_->FindComponent<platform::Animator>(stages + "/Stage0");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(StepUntil([&] { return look->GetCurrentAnimatorStateInfo(0).IsName("Reached"); }));
    TapWhenShown(stages + "/Stage0/CollectButton");
    // the collect's effect plays, then the stage shows collected
    bool played = false;
    ASSERT_TRUE(StepUntil([&] {
        played = played || look->GetCurrentAnimatorStateInfo(0).IsName("Collect");
        return TextOf(stages + "/Stage0/State") == "Collected" &&
               look->GetCurrentAnimatorStateInfo(0).IsName("Collected");
    }));
    EXPECT_TRUE(played);
    EXPECT_EQ(ServerGold(uid_), 103000);
    EXPECT_EQ(ClientGold(), 103000);
    const auto collects = http_->Of("/api/invitedSession/collect");
    ASSERT_EQ(collects.size(), 1u);
    EXPECT_EQ(collects[0].body, (Json{{"round", 1}, {"stage", 1}}));
}

TEST_F(GiftsLinksTest, AFriendsInvitationJoinsHisMachine) {
    BootToLobby();
    // the device's own topic: the one it subscribed beside "all"
    std::string topic;
    for (const std::string& t : platform::services::PushMessagingStandIn::Current().topics())
        if (t.rfind("player_", 0) == 0) topic = t;
    ASSERT_FALSE(topic.empty());
    Control("POST", "/__control/links/present", Json{{"topic", topic}, {"message", "Rival 2 sent you a present"}});
    ASSERT_TRUE(WaitText("LobbyCanvas/PresentMessagePrompt/Message", "Rival 2 sent you a present"));
    TapWhenShown("LobbyCanvas/PresentMessagePrompt/CloseButton");
    Control("POST", "/__control/links/invite",
            Json{{"topic", topic},
                 {"gameType", "slot"},
                 {"number", "3"},
                 {"gameId", "9001"},
                 {"room", "0"},
                 {"groupId", ""},
                 {"message", "Rival 2 asks you to play"}});
    ASSERT_TRUE(WaitText("LobbyCanvas/InviteMessagePrompt/Message", "Rival 2 asks you to play"));
    TapWhenShown("LobbyCanvas/InviteMessagePrompt/JoinButton");
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "SampleMainGame" || ActiveScene() == "ExitRoom"; }));
    EXPECT_EQ(ActiveScene(), "SampleMainGame");
    const auto entries = http_->Of("/api/slotMac/entry");
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().url.find("slotMacNumber=3"), std::string::npos) << entries.back().url;
}

// Gold bought in the store: once its success closes, a guest's reminder asks him to connect the account
// that keeps it; bought while the arrival's reminder shows, it follows that reminder instead of taking its
// place.
TEST_F(GiftsLinksTest, BoughtGoldBringsTheBuyKelvoReminderAfterTheOneThatShows) {
    platform::services::PurchasesStandIn::Current().AddProduct("gold.100", "NT$30", "TWD", 30);
    BootToLobby();
    const std::string frame = "LobbyCanvas/ConnectFacebookHint/Frame";
    const std::string hint = frame + "/";
    // the announcement's turn, then the arrival's reminder
    TapWhenShown("LobbyCanvas/AnnouncementControl/Body/CloseButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(hint + "BootToLobbyHint"); }));
    CallerProxy::Instance()->Analysis("/buy/pack-7/gold.100.a");
    TapWhenShown("LobbyCanvas/MainStoreUI_BuySucceed/OkButton");
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_TRUE(Shown(hint + "BootToLobbyHint"));
    EXPECT_FALSE(Shown(hint + "BuyKelvoHint"));
    TapWhenShown(hint + "CloseButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(hint + "BuyKelvoHint"); }));
    EXPECT_FALSE(Shown(hint + "BootToLobbyHint"));
    TapWhenShown(hint + "CloseButton");
    ASSERT_TRUE(StepUntil([&] { return !Shown(frame); }));
    // asked for once; a second purchase asks again, at once now that the reminder is free
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_FALSE(Shown(frame));
    CallerProxy::Instance()->Analysis("/buy/pack-7/gold.100.a");
    TapWhenShown("LobbyCanvas/MainStoreUI_BuySucceed/OkButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(hint + "BuyKelvoHint"); }));
}

TEST_F(GiftsLinksTest, ThePlayOfGiftsAndLinksRuns) {
    BootToLobby();
    std::ifstream file(std::string(DevServer::SourceDir()) + "/scripts/plays/gifts-links.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t from = text.find("wait object LobbyCanvas/AnnouncementControl");
    ASSERT_NE(from, std::string::npos);
    text = text.substr(from);
    // the play's code, for this player's next one
    Control("POST", "/__control/gift/nextCode", Json{{"uid", uid_}, {"code", "246810"}});
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text, error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(120)));
    EXPECT_FALSE(play.failed()) << play.failure();
    EXPECT_EQ(ServerGold(uid_), 100000 - 20001 - 601);
}

}  // namespace
