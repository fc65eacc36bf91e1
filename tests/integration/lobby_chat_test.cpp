// The lobby chat of a new guest against the stand-in server: the lobby loads the block list and then the
// channel's stored lines into the chat preview by itself, listens to the channel for new ones, and a line
// the player sends starts the send cool-down, during which a second line is refused.
#include <gtest/gtest.h>

#include <string>

#include "LobbyClientTest.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyWindowsScene.h"
#include "scenes/SocialScene.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "social/chat/ChatRoomProxy.h"

namespace {

using platform::Json;

class LobbyChatTest : public glix::integration::LobbyClientTest {
  protected:
    // A lobby line of another player, sent past the client with that player's session.
    void SayAs(const std::string& uid, const std::string& text) {
        const Json session = glix::integration::Control("POST", "/__control/tokens", Json{{"uid", uid}});
        const Json body{{"uid", nullptr}, {"class1", "0"}, {"topicId", "en"}, {"message", text}, {"type", "0"}};
        auto request = platform::HttpRequest::Post(glix::integration::DevServer::Get().Url("/api/chat/send"),
                                                   Json::to_msgpack(Json(body.dump())));
        request->SetRequestHeader("Authorization", "Bearer " + session.value("glixToken", ""));
        ASSERT_TRUE(glix::integration::SendAndAwait(*request));
        const Json answer = Json::from_msgpack(request->downloadedData(), true, false);
        ASSERT_EQ(answer.value("code", ""), "200") << answer.dump();
    }
    // The lines the lobby's chat preview shows.
    std::string Column() {
        std::string all;
        auto* preview = engine_->Find(std::string(scenes::kLobbyCanvas) + "/" + scenes::kChatRoomLite);
        if (!preview) return all;
        for (auto* line : preview->GetComponentsInChildren<platform::Text>(false)) all += line->text() + "\n";
        return all;
    }
    bool ColumnHas(const std::string& line) { return Column().find(line) != std::string::npos; }
};

TEST_F(LobbyChatTest, TheLobbyLoadsTheChannelsStoredLinesListensForNewOnesAndASecondLineWaitsOutTheCoolDown) {
    const std::string other = glix::integration::OwnTestPath("chat-", "-other");
    const std::string stored = "stored line of " + other;
    ASSERT_NO_FATAL_FAILURE(SayAs(other, stored));

    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(StepUntil([&] { return ColumnHas(stored); })) << Column();
    ASSERT_TRUE(StepUntil([] { return ChatRoomDataBaseProxy::Instance()->RecvInit; }));
    const std::string live = "live line of " + other;
    ASSERT_NO_FATAL_FAILURE(SayAs(other, live));
    ASSERT_TRUE(StepUntil([&] { return ColumnHas(live); })) << Column();

    ChatRoomProxy* room = ChatRoomProxy::Instance();
    int sent = 0;
    room->_OnSendMsgEvent.AddListener([&] { ++sent; });
    room->SendChatroomMessage("first line");
    ASSERT_TRUE(StepUntil([&] { return sent == 1; }));
    EXPECT_TRUE(room->IsCountingDown());
    const size_t sends = http_->Of("/api/chat/send").size();
    room->SendChatroomMessage("second line");
    engine_->Step(5);
    EXPECT_EQ(http_->Of("/api/chat/send").size(), sends);  // refused while the cool-down runs
    engine_->AdvanceRealtime(scenes::kChatSendCoolDownSeconds + 0.5);
    EXPECT_FALSE(room->IsCountingDown());
    room->SendChatroomMessage("third line");
    ASSERT_TRUE(StepUntil([&] { return sent == 2; }));
}

TEST_F(LobbyChatTest, ALineSentAsTheLobbyArrivesBeforeTheChannelListensShowsInTheSendersRows) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_TRUE(ChatRoomProxy::IsExist());
    ChatRoomProxy* room = ChatRoomProxy::Instance();
    const std::string early = "early line of " + uid_;
    room->SendChatroomMessage(early);
    auto shown = [&] {
        for (const auto& line : room->ChatRoomDataList())
            if (line.message == early) return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(shown)) << Column();
    ASSERT_FALSE(http_->Of("/api/chat/send").empty());
    EXPECT_EQ(http_->Of("/api/chat/send").front().body.value("topicId", ""), "en");
    // once, not again from the channel's stored lines
    engine_->Step(30);
    int times = 0;
    for (const auto& line : room->ChatRoomDataList()) times += line.message == early;
    EXPECT_EQ(times, 1);
}

}  // namespace
