// Profiles and friends through the client against the stand-in: the friend page follows a rival by his
// nickname, his profile unfollows, blocks and unblocks him, each seen in the friend list, the block list
// and the lobby chat; the own profile changes its nickname (a taken one refused) and its avatar at the
// stand-in; the game, purchase, diamond and lucky-time records list a purchase and spins; and the play of
// profiles and friends runs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "foundation/dialogs/NotificationProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/core/Time.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Gallery.h"
#include "platform/services/Purchases.h"
#include "platform/text/Base64.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/pictures/PhotoSticker.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/friends/FriendBlackProxy.h"
#include "social/friends/FriendListDataManager.h"
#include "social/profile/ProfileRecordTabs.h"
#include "store/MainStoreUI.h"
#include "store/MoneyFlow.h"

namespace {

using glix::integration::Control;
using glix::integration::DevServer;
using platform::Json;

// Scene paths start at the canvas; the tests append child names to these to reach a button, label
// or row.
constexpr const char* kFriendPage = "LobbyCanvas/CommunityPanel/FriendPage";
constexpr const char* kOther = "LobbyCanvas/OtherProfilePanel";
constexpr const char* kOwn = "LobbyCanvas/PlayerProfilePanel";
// TapWhenClear looks for this object before it taps: as long as it is found, a notice still covers
// the screen.
constexpr const char* kPrompt = "LoadingCanvas/Prompt(Clone)";

// Adds path-based helpers to the lobby fixture. The ASSERT macros in the void helpers end only the
// helper itself, so after a failed helper the test goes on to its next statement; the waits that
// follow in the tests then fail in their turn.
class ProfilesFriendsTest : public glix::integration::LobbyClientTest {
  protected:
    void SetUp() override {
        LobbyClientTest::SetUp();
        // The records test buys through a path naming gold.100.a, while the store knows the
        // product as gold.100, so it has to be registered before that path is run.
        platform::services::PurchasesStandIn::Current().AddProduct("gold.100", "NT$30", "TWD", 30);
    }
    // A missing object and one hidden by itself or by a parent both count as not shown, so !Shown
    // holds whether a panel was destroyed or only closed.
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    // A wrong path, or an object without a Text component, gives "(none)" instead of a null
    // dereference, so a failed comparison prints something readable.
    std::string TextOf(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        auto* text = o ? o->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // Taps once the notices that close by themselves are gone (they lie over everything).
    void TapWhenClear(const std::string& path) {
        // Both conditions must hold in the same frame, and the tap follows with no step in
        // between, so a notice cannot open between the check and the tap.
        ASSERT_TRUE(StepUntil([&] { return Shown(path) && !engine_->Find(kPrompt); }, std::chrono::seconds(30)))
            << path;
        ASSERT_TRUE(Tap(path)) << path;
    }
    // Sets the field's text directly instead of sending keys. It only needs the field to be
    // visible: a notice lying over it does not matter, as nothing is tapped.
    void Type(const std::string& path, const std::string& text) {
        ASSERT_TRUE(StepUntil([&] { return Shown(path); }, std::chrono::seconds(30))) << path;
        engine_->FindComponent<platform::InputField>(path)->setText(text);
    }
    bool WaitText(const std::string& path, const std::string& text) {
        return StepUntil([&] { return TextOf(path) == text; }, std::chrono::seconds(30));
    }
    Json ServerProfile() { return Control("GET", "/__control/profile?uid=" + uid_); }
    // A nickname no other run has: the stand-in refuses taken ones.
    static std::string OwnNickname(const char* head) { return head + std::to_string(::getpid() % 1000000); }

    void OpenFriendPage() {
        TapWhenClear("LobbyCanvas/CommunityButton");  // the panel opens on its chat page
        TapWhenClear("LobbyCanvas/CommunityPanel/FriendTab");
        // The input belongs to the friend page's form, so seeing it proves that the tab switch has
        // finished.
        ASSERT_TRUE(StepUntil([&] { return Shown(std::string(kFriendPage) + "/AddForm/Input"); }));
    }
    // Picks the nickname mode before typing. It returns right after the tap on the add button,
    // without waiting for an answer, so callers wait for the row to appear.
    void FollowByNickname(const std::string& nickname) {
        TapWhenClear(std::string(kFriendPage) + "/AddForm/NickNameButton");
        Type(std::string(kFriendPage) + "/AddForm/Input", nickname);
        TapWhenClear(std::string(kFriendPage) + "/AddForm/AddButton");
    }
    // Searches the proxy's stored lines for an exact match, not the chat panel's labels, so the
    // chat page need not be open.
    static bool ChatShows(const std::string& text) {
        for (const ChatRoomData& d : ChatRoomProxy::Instance()->ChatRoomDataList())
            if (d.message == text) return true;
        return false;
    }
    // Hands the line straight to the proxy's receive method, with no server involved. The result
    // can therefore be checked at once, without stepping frames.
    static void ChatLineOf(const std::string& uid, const std::string& text) {
        ChatRoomData line;
        line.uid = uid;
        line.nickname = uid;
        line.message = text;
        line.type = "0";
        ChatRoomProxy::Instance()->recvChatRoomMessage(line);
    }
};

// One player goes through followed, blocked, unblocked and unfollowed in turn. Each part starts
// from the state the last one left, so the parts cannot be reordered or run alone.
TEST_F(ProfilesFriendsTest, FollowByNicknameUnfollowBlockAndUnblockShowInBothListsAndTheChat) {
    BootToLobby();
    OpenFriendPage();
    FollowByNickname("Rival 2");
    const std::string row = std::string(kFriendPage) + "/Rows/Row0";
    ASSERT_TRUE(WaitText(row + "/Nickname", "Rival 2"));
    const auto follows = http_->Of("/api/friend");
    // Calling back() on an empty list is undefined, so an absent request has to stop the test
    // here.
    ASSERT_FALSE(follows.empty());
    EXPECT_EQ(follows.back().body, (Json{{"action", "add"}, {"nickName", "Rival 2"}}));
    // The lookup list is asked by id, while the row above was matched by nickname. It is waited
    // for separately, since the row's appearance does not prove this list is filled.
    ASSERT_TRUE(StepUntil([] { return FriendListDataManager::Instance()->CheckIsFreiend("rival-2"); }));

    // his profile, from his row: followed
    TapWhenClear(row + "/InfoButton");
    ASSERT_TRUE(WaitText(std::string(kOther) + "/FriendMark", "Following"));
    EXPECT_EQ(TextOf(std::string(kOther) + "/NickName"), "Rival 2");
    // his avatar id shows its packaged picture in his row and his profile
    for (const std::string& at : {row + "/Avatar", std::string(kOther) + "/AvatarPicture"}) {
        auto* avatar = engine_->FindComponent<PhotoSticker>(at);
        ASSERT_NE(avatar, nullptr) << at;
        EXPECT_EQ(avatar->shown(), "1") << at;
    }

    // his id goes to the clipboard from its copy button
    const std::string uid = TextOf(std::string(kOther) + "/Uid");
    EXPECT_FALSE(uid.empty());
    // Replaces whatever an earlier step left there, so the match below has to come from the copy
    // button.
    platform::Clipboard::setText("");
    TapWhenClear(std::string(kOther) + "/CopyIdButton");
    EXPECT_EQ(platform::Clipboard::text(), uid);

    // blocked, once confirmed: in the block list, marked in the friend list, his chat lines dropped
    TapWhenClear(std::string(kOther) + "/BlockButton");
    // The question must name the right player before the confirm button is tapped.
    ASSERT_TRUE(WaitText("LobbyCanvas/FriendBlackPanel/Question", "Block Rival 2?"));
    TapWhenClear("LobbyCanvas/FriendBlackPanel/ConfirmButton");
    ASSERT_TRUE(WaitText(std::string(kOther) + "/BlockedMark", "Blocked"));
    EXPECT_TRUE(FriendBlackProxy::Instance()->IsBlackList("rival-2"));
    // The row belongs to the friend page and not to the profile, so its mark gets a wait of its
    // own.
    ASSERT_TRUE(WaitText(row + "/Blocked", "Blocked"));
    // The whole array is compared, so a duplicate or an additional entry would fail too.
    EXPECT_EQ(ServerProfile()["blocked"], Json::array({"rival-2"}));
    ChatLineOf("rival-2", "while blocked");
    EXPECT_FALSE(ChatShows("while blocked"));

    // unblocked: out of both lists, his lines shown again
    TapWhenClear(std::string(kOther) + "/BlockButton");
    // The same button now unblocks, and no question is answered this time.
    ASSERT_TRUE(WaitText(std::string(kOther) + "/BlockedMark", ""));
    EXPECT_FALSE(FriendBlackProxy::Instance()->IsBlackList("rival-2"));
    ASSERT_TRUE(WaitText(row + "/Blocked", ""));
    EXPECT_EQ(ServerProfile()["blocked"], Json::array());
    // Uses a different text from the blocked line, so a blocked line turning up late could not
    // satisfy this check.
    ChatLineOf("rival-2", "after the unblock");
    EXPECT_TRUE(ChatShows("after the unblock"));

    // unfollowed, once confirmed: his row is gone and the lookup list forgets him
    TapWhenClear(std::string(kOther) + "/FollowButton");
    // Unfollowing is confirmed in the dialog on the loading canvas, not in the block panel used
    // above.
    TapWhenClear("LoadingCanvas/Confirm(Clone)/ConfirmButton");
    ASSERT_TRUE(WaitText(std::string(kOther) + "/FriendMark", ""));
    // Waits until the path finds nothing: the row has to leave the list, and hiding it would not
    // be enough.
    ASSERT_TRUE(StepUntil([&] { return !engine_->Find(row); }));
    EXPECT_EQ(TextOf(std::string(kFriendPage) + "/NoFollow"), "You follow nobody yet");
    ASSERT_TRUE(StepUntil([] { return !FriendListDataManager::Instance()->CheckIsFreiend("rival-2"); }));
    EXPECT_EQ(ServerProfile()["following"], Json::array());
}

TEST_F(ProfilesFriendsTest, AFriendsRowAndHisProfileOpenThePresentStoreForHim) {
    BootToLobby();
    OpenFriendPage();
    FollowByNickname("Rival 2");
    const std::string row = std::string(kFriendPage) + "/Rows/Row0";
    ASSERT_TRUE(WaitText(row + "/Nickname", "Rival 2"));
    // Rows are clones made at run time, so a visible buy button means that the store's list has
    // been built.
    const std::string present = "LobbyCanvas/PresentStore/List/PresentStoreRow(Clone)/BuyButton";

    // his row's gift: the present store for him, its list asked for
    TapWhenClear(row + "/GiftButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(present); }, std::chrono::seconds(30)));
    EXPECT_EQ(TextOf("LobbyCanvas/PresentStore/Nickname"), "Rival 2");
    TapWhenClear("LobbyCanvas/PresentStore/CloseButton");
    // The store must be gone before the second opening; otherwise the button and nickname left
    // from the first would satisfy the later checks at once.
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/PresentStore"); }));

    // and his profile's
    TapWhenClear(row + "/InfoButton");
    ASSERT_TRUE(WaitText(std::string(kOther) + "/NickName", "Rival 2"));
    TapWhenClear(std::string(kOther) + "/GiftButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(present); }, std::chrono::seconds(30)));
    EXPECT_EQ(TextOf("LobbyCanvas/PresentStore/Nickname"), "Rival 2");
}

TEST_F(ProfilesFriendsTest, ANicknameAndAnAvatarChangeAtTheStandInAndATakenNameIsRefused) {
    BootToLobby();
    const std::string before = ServerProfile()["nickname"].get<std::string>();
    TapWhenClear("LobbyCanvas/ProfileButton");
    const std::string info = std::string(kOwn) + "/Account/Info";
    Type(info + "/NicknameInput", "Rival 3");
    TapWhenClear(info + "/NicknameButton");
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(kAlertOkButton) != nullptr; }));
    EXPECT_EQ(engine_->FindComponent<platform::InputField>(info + "/NicknameInput")->text(), before);
    EXPECT_EQ(ServerProfile()["nickname"], before);
    // The alert is closed before the second attempt, which taps the same page again.
    ASSERT_TRUE(Tap(kAlertOkButton));

    const std::string name = OwnNickname("Ann");
    Type(info + "/NicknameInput", name);
    TapWhenClear(info + "/NicknameButton");
    ASSERT_TRUE(WaitText(info + "/Name", name));
    EXPECT_EQ(ServerProfile()["nickname"], name);
    EXPECT_EQ(PlayerProxy::Instance()->Name(), name);

    // a wide picture from the gallery becomes a 128 by 128 JPEG at the stand-in
    auto picked = platform::Picture::Create("picked", 300, 200);
    // At 300 by 200 the source is not square and is larger than the target, so a 128 by 128 result
    // cannot be the picture passed through unchanged.
    picked->Fill({200, 40, 40, 255});
    // Offered before the avatar button is tapped, so the picture is ready when the gallery is
    // asked for one.
    platform::services::GalleryStandIn::Current().Offer(*picked, "wide.png");
    TapWhenClear(info + "/AvatarButton");
    const std::string prefix = "data:image/jpeg;base64,";
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // starts-with test.
    ASSERT_TRUE(StepUntil([&] { return PlayerProxy::Instance()->Pic().rfind(prefix, 0) == 0; }));
    const std::string avatar = ServerProfile()["avatar"].get<std::string>();
    EXPECT_EQ(avatar, PlayerProxy::Instance()->Pic());
    // Drops the 23 characters of the prefix, leaving pure Base64 to decode into the JPEG's bytes.
    const std::string bytes = platform::FromBase64(avatar.substr(prefix.size()));
    auto sent = platform::Picture::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->width(), 128);
    EXPECT_EQ(sent->height(), 128);
}

TEST_F(ProfilesFriendsTest, EachRecordListShowsAPurchaseAndSpins) {
    BootToLobby();
    // a purchase, its success display closed
    CallerProxy::Instance()->Analysis("/buy/pack-7/gold.100.a");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/MainStoreUI_BuySucceed/Panel"); }));
    engine_->FindComponent<MainStoreUI_BuySucceed>("LobbyCanvas/MainStoreUI_BuySucceed")->OKPanel();
    // The success display holds the purchase open until it is closed, so this waits for the flow
    // to end before a machine is entered.
    ASSERT_TRUE(StepUntil([] { return !MoneyFlow::Instance()->IsPurchasing; }));
    // two spins of the sample machine
    EnterByTile("9001", "SampleMainGame");
    SpinAndSettle();
    SpinAndSettle();
    BackToLobby();
    Control("POST", "/__control/luckyTime", Json{{"uid", uid_}, {"name", "Lucky 9001"}, {"luckyId", "7"}});

    TapWhenClear("LobbyCanvas/ProfileButton");
    TapWhenClear(std::string(kOwn) + "/GameRecordBtn");
    const std::string games = std::string(kOwn) + "/GameRecord/List/Content/";
    // Waits for the second of the two rows, one for each spin, so the check that there is no third
    // is not made on a half-filled list.
    ASSERT_TRUE(StepUntil([&] { return Shown(games + "Row1"); }));
    EXPECT_FALSE(engine_->Find(games + "Row2"));
    EXPECT_NE(TextOf(games + "Row0/Name").find("9001"), std::string::npos) << TextOf(games + "Row0/Name");
    EXPECT_NE(TextOf(games + "Row0/Bet"), "");
    // the tab holds the rows it shows, and hands them back to the pool when it closes
    auto* history = engine_->FindComponent<ProfileGameRecord>(std::string(kOwn) + "/GameRecord");
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->_gameRecordObjects.size(), 2u);
    // Taken while the path still finds the row. After the tab closes, a reference still set to an
    // inactive object tells a row returned to the pool from a destroyed one.
    platform::Ref<platform::SceneObject> firstRow(engine_->Find(games + "Row0"));
    TapWhenClear(std::string(kOwn) + "/AccountBtn");
    // Checked right after the tap with no further wait, so closing the tab must empty the list
    // promptly.
    EXPECT_TRUE(history->_gameRecordObjects.empty());
    ASSERT_TRUE(firstRow);
    EXPECT_FALSE(firstRow->activeSelf());
    // opened again, it shows the records afresh
    TapWhenClear(std::string(kOwn) + "/GameRecordBtn");
    ASSERT_TRUE(StepUntil([&] { return Shown(games + "Row1"); }));
    // Still two and not four: reopening must not add to the rows of the first opening.
    EXPECT_EQ(history->_gameRecordObjects.size(), 2u);
    EXPECT_NE(TextOf(games + "Row0/Name").find("9001"), std::string::npos) << TextOf(games + "Row0/Name");

    TapWhenClear(std::string(kOwn) + "/DepositRecordBtn");
    const std::string deposits = std::string(kOwn) + "/DepositRecord/Rows/";
    ASSERT_TRUE(WaitText(deposits + "Row0/Gold", "100000"));
    EXPECT_EQ(TextOf(deposits + "Row0/Platform"), "google");
    EXPECT_FALSE(engine_->Find(deposits + "Row1"));

    TapWhenClear(std::string(kOwn) + "/DiamondRecordBtn");
    const std::string diamonds = std::string(kOwn) + "/DiamondRecord/Rows/";
    ASSERT_TRUE(WaitText(diamonds + "Row0/Detail", "Gift by mail"));
    EXPECT_EQ(TextOf(diamonds + "Row0/Get"), "20");

    // the lucky-time tab, opened twice, lists its one win once
    const std::string lucky = std::string(kOwn) + "/LuckyTimeRecord/Rows/";
    for (int opening = 0; opening < 2; ++opening) {
        TapWhenClear(std::string(kOwn) + "/LuckyTimeRecordBtn");
        ASSERT_TRUE(StepUntil([&] { return TextOf(lucky + "Row0/Name") == "Lucky 9001"; }));
        // A duplicate row might arrive a few frames after the first, so some frames pass before
        // its absence is checked.
        for (int i = 0; i < 5; ++i) engine_->Step();
        EXPECT_FALSE(engine_->Find(lucky + "Row1")) << "opening " << opening;
    }
}

#ifdef GLIX_TESTER_TOOLS
// The profile's tester button queues the game-unlock notice (kind 13), without a picture.
TEST_F(ProfilesFriendsTest, TheProfilesTesterButtonQueuesTheGameUnlockNotice) {
    BootToLobby();
    TapWhenClear("LobbyCanvas/ProfileButton");
    // The queue and the current notice are static and may hold notices from the boot; clearing
    // them makes the one entry below the button's own.
    NotificationProxy::_NotificationDatas.clear();
    NotificationProxy::notificationInfo.reset();
    TapWhenClear(std::string(kOwn) + "/TestGameUnlockButton");
    // Must stop the test if the queue is empty, as the next lines call front().
    ASSERT_EQ(NotificationProxy::_NotificationDatas.size(), 1u);
    EXPECT_EQ(NotificationProxy::_NotificationDatas.front().class1, 13);
    EXPECT_FALSE(NotificationProxy::_NotificationDatas.front().sprite);
    EXPECT_EQ(NotificationProxy::TemplateName(NotificationProxy::_NotificationDatas.front()), "GameUnlock");
}
#endif

TEST_F(ProfilesFriendsTest, ThePlayOfProfilesAndFriendsRuns) {
    BootToLobby();
    std::ifstream file(std::string(DevServer::SourceDir()) + "/scripts/plays/profiles-friends.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t from = text.find("tap LobbyCanvas/CommunityButton");
    // Also catches a play file that could not be opened: the text is then empty, the search gives
    // npos, and substr would throw.
    ASSERT_NE(from, std::string::npos);
    // Drops the play's steps before this tap, since BootToLobby has already brought the client to
    // the lobby.
    text = text.substr(from);
    // the play's new nickname, made this run's own
    const std::string name = OwnNickname("Lucky");
    // The 9 replaced below is the length of "Lucky Ann". The search resumes after the inserted
    // name: with Lucky54321, ten characters long, a match at 40 continues at 50, so inserted text
    // is not scanned again.
    for (size_t at = 0; (at = text.find("Lucky Ann", at)) != std::string::npos; at += name.size())
        text.replace(at, 9, name);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text, error)) << error;
    // Step returns false once the play has ended, which does not by itself mean success, so
    // failed() is checked afterwards.
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(120)));
    EXPECT_FALSE(play.failed()) << play.failure();
    const Json server = ServerProfile();
    EXPECT_EQ(server["nickname"], name);
    EXPECT_EQ(server["following"], Json::array({"rival-1"}));
}

}  // namespace
