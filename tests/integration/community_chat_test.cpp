// The community panel's chats against the stand-in: two players talk in private both ways (the push lights
// the dots, the conversation is listed, opened, answered and deleted after confirming), a GM conversation
// with an emoji and a phrase sent, a lobby line that arrives during a scene change shown afterwards (on
// the chat page's rows too, after the kept lines), a follow listed as an interaction (lighting the
// community button's dot), and the play of the community chats.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/widgets/DynamicScrollElement.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/CommunityChatScene.h"
#include "scenes/LobbyWindowsScene.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/chat/CommunityManager.h"
#include "social/friends/FriendBlackProxy.h"

namespace {

using platform::Json;

constexpr const char* kCommunityChatPanel = "LobbyCanvas/CommunityPanel";

class CommunityChatTest : public glix::integration::LobbyClientTest {
  protected:
    // A request of another player past the client, with that player's session; the decoded answer.
    Json As(const std::string& uid, const std::string& method, const std::string& path, const Json& body = Json()) {
        const Json session = glix::integration::Control("POST", "/__control/tokens", Json{{"uid", uid}});
        const std::string url = glix::integration::DevServer::Get().Url(path);
        auto request = method == "GET" ? platform::HttpRequest::Get(url)
                                       : platform::HttpRequest::Post(url, Json::to_msgpack(Json(body.dump())));
        request->SetRequestHeader("Authorization", "Bearer " + session.value("glixToken", ""));
        EXPECT_TRUE(glix::integration::SendAndAwait(*request)) << path;
        return Json::from_msgpack(request->downloadedData(), true, false);
    }
    // A private line of `from` to the player.
    void TellPlayer(const std::string& from, const std::string& text) {
        const Json topic = As(from, "GET", "/api/chat/topicId?uid=" + uid_);
        ASSERT_EQ(topic.value("code", ""), "200") << topic.dump();
        const Json sent = As(from, "POST", "/api/chat/send",
                             Json{{"uid", uid_},
                                  {"class1", "2"},
                                  {"topicId", topic.value("topicId", "")},
                                  {"message", text},
                                  {"type", "0"}});
        ASSERT_EQ(sent.value("code", ""), "200") << sent.dump();
    }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    void TapShown(const std::string& path) {
        ASSERT_TRUE(StepUntil([&] { return Shown(path); }, std::chrono::seconds(30))) << path;
        ASSERT_TRUE(Tap(path)) << path;
    }
    // The active rows under `path` whose message is `text`.
    size_t RowsSaying(const std::string& path, const std::string& text) {
        size_t n = 0;
        if (auto* rows = engine_->Find(path))
            for (auto* row : rows->GetComponentsInChildren<ChatRoomMessage>(false))
                if (row->chatRoomData().message == text) ++n;
        return n;
    }
    std::string TextOf(const std::string& path) {
        auto* text = engine_->FindComponent<platform::Text>(path);
        return text ? text->text() : "(none)";
    }
    void Type(const std::string& path, const std::string& text) {
        auto* input = engine_->FindComponent<platform::InputField>(path);
        ASSERT_NE(input, nullptr) << path;
        input->setText(text);
    }
    std::string P(const std::string& rest) { return std::string(kCommunityChatPanel) + "/" + rest; }
    // The lobby's dispatcher listens to the player's topic: a value listener of the same connection,
    // attached after it, has heard its value.
    void WaitForPushes() {
        ASSERT_TRUE(StepUntil([] {
            return ActionAllDataBaseProxy::IsExist() &&
                   static_cast<bool>(ActionAllDataBaseProxy::Instance()->ActionPlayerDB());
        }));
        auto root = platform::services::RealtimeDatabase::Current().GetReference(
            SharedInformationProxy::Instance()->RealtimeDbEndPoint());
        bool ready = false;
        const int id =
            root.Child("ready/" + uid_).AddValueChangedListener([&](const platform::services::DatabaseEvent&) {
                ready = true;
            });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
        platform::services::RealtimeDatabase::Current().Unlisten(id);
    }
    // What a tap at the object's place would hit.
    std::string Hit(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        auto at = o ? platform::testing::PointerHarness::ScreenPositionOf(*o) : std::nullopt;
        if (!at) return "no position";
        platform::SceneObject* hit = platform::testing::PointerHarness::ObjectAt(*at);
        std::string name;
        for (platform::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            name = t->sceneObject()->name() + "/" + name;
        return "hits " + name + " at " + std::to_string(at->x) + "," + std::to_string(at->y);
    }
    std::string Tree(const std::string& path) {
        std::string out;
        std::function<void(platform::SceneObject&, int)> walk = [&](platform::SceneObject& o, int depth) {
            out += std::string(depth * 2, ' ') + o.name() + (o.activeSelf() ? "" : " [off]") + "\n";
            for (int i = 0; i < o.transform()->childCount(); ++i)
                walk(*o.transform()->GetChild(i)->sceneObject(), depth + 1);
        };
        if (auto* o = engine_->Find(path)) walk(*o, 0);
        return out;
    }
};

TEST_F(CommunityChatTest, TwoPlayersTalkInPrivateBothWaysAndTheTalkIsDeletedAfterConfirming) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(WaitForPushes());
    const std::string other = glix::integration::OwnTestPath("community-", "-other");
    ASSERT_NO_FATAL_FAILURE(TellPlayer(other, "hi from the other side"));
    // the push lights the community button's and the talks tab's dots, and sounds
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/CommunityButton/RedDot"); }));
    auto* sound = engine_->FindComponent<platform::AudioSource>("CommunityServices/CommunityManager/NewMessageSound");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isPlaying());
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/CommunityButton"));
    EXPECT_TRUE(Shown(P("ChatListTab/RedDot")));
    ASSERT_NO_FATAL_FAILURE(TapShown(P("ChatListTab")));
    ASSERT_TRUE(StepUntil([&] { return Shown(P("ChatListPage/Rows/Row0/RedDot")); }));
    EXPECT_EQ(TextOf(P("ChatListPage/Rows/Row0/Message")), "hi from the other side");
    EXPECT_EQ(TextOf(P("ChatListPage/Rows/Row0/NickName")), "player " + other);

    // opened from its row: the other's line shows, the read mark clears the dots, the answer reaches him
    ASSERT_NO_FATAL_FAILURE(TapShown(P("ChatListPage/Rows/Row0/OpenButton")));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(P("PrivateChat/Rows"), "hi from the other side") == 1; }));
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/CommunityButton/RedDot"); }));
    ASSERT_NO_FATAL_FAILURE(Type(P("PrivateChat/Input"), "hello back"));
    ASSERT_TRUE(Tap(P("PrivateChat/SendButton")));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(P("PrivateChat/Rows"), "hello back") == 1; }));
    const Json theirs = As(other, "GET", "/api/chat/list");
    ASSERT_EQ(theirs.at("chatList").size(), 1u) << theirs.dump();
    EXPECT_EQ(theirs["chatList"][0].value("lastMessage", ""), "hello back");
    EXPECT_TRUE(theirs["chatList"][0].value("redDot", false));
    // his next line comes into the open window, and only once
    ASSERT_NO_FATAL_FAILURE(TellPlayer(other, "see you at the tables"));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(P("PrivateChat/Rows"), "see you at the tables") == 1; }));
    ASSERT_TRUE(http_->Of("/api/chat/readTo").size() >= 1u);

    // back on the list: the row is deleted after the player confirms
    ASSERT_TRUE(Tap(P("PrivateChat/CloseButton")));
    // the list is fetched again: its row shows the last line, read
    ASSERT_TRUE(StepUntil([&] { return TextOf(P("ChatListPage/Rows/Row0/Message")) == "see you at the tables"; }));
    EXPECT_FALSE(Shown(P("ChatListPage/Rows/Row0/RedDot")));
    int frames = 0;
    ASSERT_TRUE(StepUntil([&] { return ++frames > 5; }));  // the list lays its rows out
    ASSERT_TRUE(Tap(P("ChatListPage/Rows/Row0/DeleteButton"))) << Hit(P("ChatListPage/Rows/Row0/DeleteButton"));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("LoadingCanvas/Confirm(Clone)/ConfirmButton") != nullptr; }));
    EXPECT_NE(TextOf("LoadingCanvas/Confirm(Clone)/Content").find("player " + other), std::string::npos)
        << TextOf("LoadingCanvas/Confirm(Clone)/Content");
    ASSERT_TRUE(Tap("LoadingCanvas/Confirm(Clone)/ConfirmButton"));
    ASSERT_TRUE(StepUntil([&] { return !Shown(P("ChatListPage/Rows/Row0")); }));
    ASSERT_EQ(http_->Of("/api/chat/delete").size(), 1u);
    ASSERT_NO_FATAL_FAILURE(TapShown(P("ChatListTab")));
    ASSERT_TRUE(StepUntil([&] { return TextOf(P("ChatListPage/Empty")) == "No conversations yet"; }));
}

TEST_F(CommunityChatTest, AGMConversationWithAnEmojiAndAPhrase) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/CommunityButton"));
    ASSERT_NO_FATAL_FAILURE(TapShown(P("GMTab")));
    // the second GM is the one online: his conversation opens by itself
    ASSERT_TRUE(StepUntil([&] { return TextOf(P("GMPage/Conversation/Partner")) == "Ben (GM)"; }));
    EXPECT_EQ(TextOf(P("GMPage/Slots/Slot0/Status")), "Offline");
    EXPECT_EQ(TextOf(P("GMPage/Slots/Slot1/Status")), "Online");
    const std::string rows = P("GMPage/Conversation/Rows");
    ASSERT_NO_FATAL_FAILURE(Type(P("GMPage/Conversation/Input"), "my spins are slow"));
    ASSERT_TRUE(Tap(P("GMPage/Conversation/SendButton")));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, "Thank you, we are looking into it.") == 1; }));
    EXPECT_EQ(RowsSaying(rows, "my spins are slow"), 1u);

    // an owned emoji from the picker (the player's stamps are his owned emojis)
    ASSERT_NO_FATAL_FAILURE(TapShown(P("GMPage/Conversation/EmojiButton")));
    ASSERT_TRUE(StepUntil([&] { return Shown(P("EmojiPanel/Owned/Emoji_sea_sea_1")); })) << Tree(kCommunityChatPanel);
    EXPECT_FALSE(Shown(P("EmojiPanel/Owned/Emoji_sea_sea_4")));  // not owned
    EXPECT_FALSE(Shown(P("EmojiPanel/Owned/Emoji_sea_sea_1/Limit")));
    EXPECT_TRUE(Shown(P("EmojiPanel/Owned/Emoji_sky_sky_1/Limit")));  // the exclusive kind's mark
    EXPECT_EQ(TextOf(P("EmojiPanel/Free/Emoji_free_smile/Picture")), "smile");
    ASSERT_TRUE(Tap(P("EmojiPanel/Owned/Emoji_sea_sea_1")));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, "sea_sea_1") == 1; }));
    // the send closes the picker when its answer comes, which may be after the row shows
    EXPECT_TRUE(StepUntil([&] { return !Shown(P("EmojiPanel")); }));
    EXPECT_EQ(PlayerProxy::Instance()->ChatOftenEmoji().emojiInfo[0].textureId, "sea_1");
    // the next opening shows it among the often-used ones
    ASSERT_NO_FATAL_FAILURE(TapShown(P("GMPage/Conversation/EmojiButton")));
    ASSERT_TRUE(StepUntil([&] { return Shown(P("EmojiPanel/Often/Emoji_sea_sea_1")); }));
    ASSERT_TRUE(Tap(P("EmojiPanel/CloseButton")));

    // a phrase of the player's own, saved into slot 2 and sent
    ASSERT_NO_FATAL_FAILURE(TapShown(P("GMPage/Conversation/PhraseButton")));
    ASSERT_TRUE(StepUntil([&] { return Shown(P("PhrasePanel/Slot2/Input")); }));
    ASSERT_NO_FATAL_FAILURE(Type(P("PhrasePanel/Slot2/Input"), "thanks a lot"));
    ASSERT_TRUE(Tap(P("PhrasePanel/Slot2/SaveButton")));
    EXPECT_EQ(PlayerProxy::Instance()->PlayerPhrase().phraseInfo[2], "thanks a lot");
    // the GM's answer started the text's cool-down; the phrase picker's is its own
    ASSERT_TRUE(Tap(P("PhrasePanel/Slot2/SendButton")));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, "thanks a lot") == 1; }));
    const Json body = http_->Of("/api/chat/send").back().body;
    EXPECT_EQ(body.value("class1", ""), "1");
    EXPECT_EQ(body.value("uid", ""), "gm-2");
}

// Every line the room keeps is a row of the chat page: the newest at the bottom, a long one on more lines
// of a taller row, and the oldest reached by scrolling to the top (the rows far from the view not made).
TEST_F(CommunityChatTest, EveryKeptLobbyLineScrollsBackOnTheChatPageAndALongOneTakesARowOfMoreLines) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(
        StepUntil([] { return ChatRoomDataBaseProxy::IsExist() && ChatRoomDataBaseProxy::Instance()->RecvInit; }));
    const std::string other = glix::integration::OwnTestPath("community-", "-talker");
    const std::string longLine(300, 'w');
    const std::string last = "last of " + other;
    std::vector<std::string> lines;
    for (int i = 0; i < 16; ++i) lines.push_back("line " + std::to_string(i) + " of " + other);
    lines.push_back(longLine);
    lines.push_back(last);
    for (const auto& line : lines) {
        const Json sent =
            As(other, "POST", "/api/chat/send",
               Json{{"uid", nullptr}, {"class1", "0"}, {"topicId", "en"}, {"message", line}, {"type", "0"}});
        ASSERT_EQ(sent.value("code", ""), "200");
    }
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/CommunityButton"));
    const std::string rows = P("ChatRoomPage/Frame/Rows");
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, last) == 1; }));
    const auto& list = ChatRoomProxy::Instance()->ChatRoomDataList();
    auto rowAt = [&](size_t index) -> ChatRoomMessage* {
        for (auto* row : engine_->Find(rows)->GetComponentsInChildren<ChatRoomMessage>(false))
            if (static_cast<size_t>(row->GetComponent<DynamicScrollElement>()->Index()) == index) return row;
        return nullptr;
    };
    // the long line wraps onto a taller row than a line of one row
    ChatRoomMessage* wrapped = nullptr;
    for (auto* row : engine_->Find(rows)->GetComponentsInChildren<ChatRoomMessage>(false))
        if (row->chatRoomData().message == longLine) wrapped = row;
    ASSERT_NE(wrapped, nullptr);
    ChatRoomMessage* newest = rowAt(list.size() - 1);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->chatRoomData().message, last);
    const float oneLine = platform::RectTransform::Of(newest->sceneObject())->sizeDelta().y;
    EXPECT_GT(platform::RectTransform::Of(wrapped->sceneObject())->sizeDelta().y, oneLine * 1.5f);
    // 18 lines and more are more than the view and three rows above it: the oldest has no row yet
    EXPECT_EQ(rowAt(0), nullptr);
    auto* view = engine_->FindComponent<platform::ScrollRect>(P("ChatRoomPage/Frame"));
    ASSERT_NE(view, nullptr);
    view->setVerticalNormalizedPosition(1);
    ASSERT_TRUE(StepUntil([&] { return rowAt(0) != nullptr; }));
    EXPECT_EQ(rowAt(0)->chatRoomData().message, list[0].message);
    EXPECT_EQ(rowAt(list.size() - 1), nullptr);
}

// A private talk keeps every line on its recycling list: past the view's rows the oldest line has no row
// until the player scrolls back to it.
TEST_F(CommunityChatTest, EveryLineOfAPrivateTalkScrollsBack) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(WaitForPushes());
    const std::string other = glix::integration::OwnTestPath("community-", "-scroller");
    std::vector<std::string> lines;
    for (int i = 0; i < 16; ++i) lines.push_back("private line " + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(TellPlayer(other, lines[0]));
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/CommunityButton"));
    ASSERT_NO_FATAL_FAILURE(TapShown(P("ChatListTab")));
    ASSERT_NO_FATAL_FAILURE(TapShown(P("ChatListPage/Rows/Row0/OpenButton")));
    const std::string rows = P("PrivateChat/Rows");
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, lines[0]) == 1; }));
    for (size_t i = 1; i < lines.size(); ++i) ASSERT_NO_FATAL_FAILURE(TellPlayer(other, lines[i]));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, lines.back()) == 1; }));
    EXPECT_EQ(RowsSaying(rows, lines[0]), 0u);
    auto* view = engine_->FindComponent<platform::ScrollRect>(rows);
    ASSERT_NE(view, nullptr);
    view->setVerticalNormalizedPosition(1);
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, lines[0]) == 1; }));
    EXPECT_EQ(RowsSaying(rows, lines.back()), 0u);
}

TEST_F(CommunityChatTest, ALobbyLineDuringASceneChangeShowsAfterwards) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(
        StepUntil([] { return ChatRoomDataBaseProxy::IsExist() && ChatRoomDataBaseProxy::Instance()->RecvInit; }));
    const std::string other = glix::integration::OwnTestPath("community-", "-other");
    const Json before =
        As(other, "POST", "/api/chat/send",
           Json{{"uid", nullptr}, {"class1", "0"}, {"topicId", "en"}, {"message", "before the change"}, {"type", "0"}});
    ASSERT_EQ(before.value("code", ""), "200");
    ASSERT_TRUE(StepUntil([] {
        for (const auto& d : ChatRoomProxy::Instance()->ChatRoomDataList())
            if (d.message == "before the change") return true;
        return false;
    }));
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    // the way back: the line comes while the lobby loads
    ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    Tap(std::string("Canvas/") + scenes::kSlotTitleExitButton);
    ASSERT_TRUE(StepUntil([&] { return engine_->Find(scenes::kSlotLeaveConfirmButton) != nullptr; }));
    ASSERT_TRUE(Tap(scenes::kSlotLeaveConfirmButton));
    ASSERT_TRUE(StepUntil([] { return ChatRoomDataBaseProxy::Instance()->_isLoading; }));
    const Json during =
        As(other, "POST", "/api/chat/send",
           Json{{"uid", nullptr}, {"class1", "0"}, {"topicId", "en"}, {"message", "during the change"}, {"type", "0"}});
    ASSERT_EQ(during.value("code", ""), "200");
    ASSERT_TRUE(StepUntil([] { return glix::integration::ActiveSceneName() == "Lobby"; }));
    // the lobby's new chat room holds the kept line, then the new one, which also shows in the preview
    // (other tests talk on the same channel at the same time: only these two lines' order counts)
    ASSERT_TRUE(StepUntil([] {
        std::vector<std::string> lines;
        for (const auto& d : ChatRoomProxy::Instance()->ChatRoomDataList())
            if (d.message == "before the change" || d.message == "during the change") lines.push_back(d.message);
        return lines == std::vector<std::string>{"before the change", "during the change"};
    }));
    ASSERT_TRUE(StepUntil([&] {
        std::string all;
        if (auto* preview = engine_->Find(std::string("LobbyCanvas/") + scenes::kChatRoomLite))
            for (auto* t : preview->GetComponentsInChildren<platform::Text>(false)) all += t->text() + "\n";
        return all.find("during the change") != std::string::npos;
    }));
    // no page of the community panel is shown: the line lit the chat room's dot
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/CommunityButton/RedDot"); }));
    // the chat page's rows show the kept line and the new one again, each row the room's message of its
    // index, the newest at the bottom (the kept line while it is near the bottom: other tests talk on the
    // channel too)
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/CommunityButton"));
    const std::string rows = P("ChatRoomPage/Frame/Rows");
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, "during the change") == 1; }));
    const auto& list = ChatRoomProxy::Instance()->ChatRoomDataList();
    std::vector<int32_t> indexes;
    bool keptShown = false;
    for (auto* row : engine_->Find(rows)->GetComponentsInChildren<ChatRoomMessage>(false)) {
        const int32_t index = row->GetComponent<DynamicScrollElement>()->Index();
        ASSERT_LT(static_cast<size_t>(index), list.size());
        EXPECT_EQ(row->chatRoomData().message, list[static_cast<size_t>(index)].message) << index;
        keptShown = keptShown || row->chatRoomData().message == "before the change";
        indexes.push_back(index);
    }
    std::sort(indexes.begin(), indexes.end());
    ASSERT_FALSE(indexes.empty());
    EXPECT_EQ(static_cast<size_t>(indexes.back()), list.size() - 1);
    EXPECT_EQ(indexes.back() - indexes.front() + 1, static_cast<int32_t>(indexes.size()));  // no gap
    EXPECT_EQ(RowsSaying(rows, "before the change"), keptShown ? 1u : 0u);
}

TEST_F(CommunityChatTest, AFollowIsListedAsAnInteraction) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(WaitForPushes());
    const std::string other = glix::integration::OwnTestPath("community-", "-fan");
    As(other, "GET", "/api/chat/topicId?uid=" + uid_);  // the fan is a known player from now on
    const Json followed = As(other, "POST", "/api/friend", Json{{"action", "add"}, {"uid", uid_}});
    ASSERT_EQ(followed.value("code", ""), "200") << followed.dump();
    // the interaction lights the community button's dot, through the friends' unread state
    auto friendsUnread = [] {
        if (!CommunityManager::IsExist()) return false;
        const auto& status = CommunityManager::Instance()->DicStatus();
        auto at = status.find(eCommunityStatus::eFriendList);
        return at != status.end() && at->second;
    };
    ASSERT_TRUE(StepUntil([&] { return friendsUnread() && Shown("LobbyCanvas/CommunityButton/RedDot"); }));
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/CommunityButton"));
    // the push lights the interaction tab's dot
    ASSERT_TRUE(StepUntil([&] { return Shown(P("InteractionTab/RedDot")); }));
    ASSERT_NO_FATAL_FAILURE(TapShown(P("InteractionTab")));
    ASSERT_TRUE(StepUntil([&] { return Shown(P("InteractionPage/Rows/Row0")); }));
    EXPECT_EQ(TextOf(P("InteractionPage/Rows/Row0/Message")), "player " + other + " followed you");
    EXPECT_EQ(TextOf(P("InteractionPage/Rows/Row0/ActionButton/Label")), "Look");
    // the pinned notice comes in an answer of its own, which may follow the rows'
    ASSERT_TRUE(StepUntil([&] { return !TextOf(P("InteractionPage/Pinned")).empty(); }));
    EXPECT_EQ(TextOf(P("InteractionPage/Pinned")), "Who followed you and who played with you");
    ASSERT_TRUE(StepUntil([&] { return !Shown(P("InteractionTab/RedDot")); }));
    EXPECT_FALSE(friendsUnread());
    // the row's button opens the fan's profile
    ASSERT_TRUE(Tap(P("InteractionPage/Rows/Row0/ActionButton")));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/OtherProfilePanel"); }));
    EXPECT_NE(http_->Of("/api/player/info").back().url.find(other), std::string::npos);
}

TEST_F(CommunityChatTest, ThePlayOfTheCommunityChatsRuns) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/community-chats.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t from = text.find("tap LobbyCanvas/CommunityButton");
    ASSERT_NE(from, std::string::npos);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text.substr(from), error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(180)));
    EXPECT_FALSE(play.failed()) << play.failure();
}

TEST_F(CommunityChatTest, AnotherPlayersChatLineIsReportedAndItsSenderBlockedAfterTheConfirmation) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string other = glix::integration::OwnTestPath("community-", "-rude");
    As(other, "GET", "/api/chat/topicId?uid=" + uid_);  // a known player from now on
    const std::string line = "rude line of " + other;
    ASSERT_TRUE(
        StepUntil([] { return ChatRoomDataBaseProxy::IsExist() && ChatRoomDataBaseProxy::Instance()->RecvInit; }));
    const Json sent = As(other, "POST", "/api/chat/send",
                         Json{{"uid", nullptr}, {"class1", "0"}, {"topicId", "en"}, {"message", line}, {"type", "0"}});
    ASSERT_EQ(sent.value("code", ""), "200") << sent.dump();
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/CommunityButton"));
    const std::string rows = P("ChatRoomPage/Frame/Rows");
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(rows, line) == 1; }));
    std::string row;
    for (auto* r : engine_->Find(rows)->GetComponentsInChildren<ChatRoomMessage>(false))
        if (r->chatRoomData().message == line) row = rows + "/" + r->sceneObject()->name();
    ASSERT_FALSE(row.empty());
    const std::string nickname = engine_->Find(row)->GetComponent<ChatRoomMessage>()->chatRoomData().nickname;

    // the report: its panel names the sender, its button sends the report event
    const size_t events = platform::services::SocialAppEventsStandIn::Current().appEvents().size();
    ASSERT_NO_FATAL_FAILURE(TapShown(row + "/ReportButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/ReportPanel"); }));
    EXPECT_EQ(TextOf("LobbyCanvas/ReportPanel/Question"), "Report " + nickname + "?");
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/ReportPanel/ConfirmButton"));
    const auto& logged = platform::services::SocialAppEventsStandIn::Current().appEvents();
    ASSERT_EQ(logged.size(), events + 1);
    EXPECT_EQ(logged.back().name, "fb_report");
    EXPECT_FALSE(Shown("LobbyCanvas/ReportPanel"));

    // the block: asked first; cancelled, nothing is blocked; confirmed, the sender is blocked
    ASSERT_NO_FATAL_FAILURE(TapShown(row + "/BlockButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/FriendBlackPanel"); }));
    EXPECT_EQ(TextOf("LobbyCanvas/FriendBlackPanel/Question"), "Block " + nickname + "?");
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/FriendBlackPanel/CancelButton"));
    EXPECT_FALSE(Shown("LobbyCanvas/FriendBlackPanel"));
    ASSERT_NO_FATAL_FAILURE(TapShown(row + "/BlockButton"));
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/FriendBlackPanel/ConfirmButton"));
    ASSERT_TRUE(
        StepUntil([&] { return FriendBlackProxy::IsExist() && FriendBlackProxy::Instance()->IsBlackList(other); }));
    ASSERT_EQ(http_->Of("/api/blacklist").size(), 1u);
    EXPECT_EQ(http_->Of("/api/blacklist").back().body.value("uid", ""), other);
    // the own lines carry neither button
    for (auto* r : engine_->Find(rows)->GetComponentsInChildren<ChatRoomMessage>(false))
        if (r->chatRoomData().uid == uid_) {
            EXPECT_FALSE(r->transform()->Find("BlockButton")->sceneObject()->activeSelf());
            EXPECT_FALSE(r->transform()->Find("ReportButton")->sceneObject()->activeSelf());
        }
}

}  // namespace
