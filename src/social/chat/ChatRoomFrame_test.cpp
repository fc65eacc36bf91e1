#include "social/chat/ChatRoomPanels.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "social/chat/ChatRoomData.h"

namespace {

// The chat room's frame over a list whose rows hang from its top: a 400 by 300 view over 1000 units.
class ChatRoomFrameTest : public platform::testing::EngineFixture {
  protected:
    ChatRoomFrame* frame = nullptr;
    platform::ScrollRect* scroll = nullptr;
    platform::RectTransform* content = nullptr;

    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            platform::SceneObject::Create("PlayerProxy")->AddComponent<PlayerProxy>();
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            platform::Image* view = platform::testing::MakeImage(canvas->transform(), "Frame", {0, 0}, {400, 300});
            content = platform::testing::MakeRect(view->transform(), "Content", {0, 0}, {0, 1000});
            content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
            scroll = view->sceneObject()->AddComponent<platform::ScrollRect>();
            scroll->setContent(content);
            scroll->setHorizontal(false);
            frame = view->sceneObject()->AddComponent<ChatRoomFrame>();
            frame->_scrollControl = scroll;
            frame->_OnePageHeight = 60;  // a fifth of the view
        });
        Step();
    }
    ChatRoomData Line(const std::string& uid) {
        ChatRoomData data;
        data.uid = uid;
        data.message = "hello";
        return data;
    }
};

// The row of a message comes after the frame hears it, in the same frame: the view that follows the
// message lands at the bottom of the list with that row in it, not where the bottom was before.
TEST_F(ChatRoomFrameTest, TheViewFollowsAMessageToTheBottomOnceItsRowIsIn) {
    struct Case {
        const char* name;
        float from;  // where the view stands (0 at the bottom, 1 at the top)
        bool own;    // the player's own message
        bool follows;
    };
    const Case cases[] = {
        {"near the bottom", 0.1f, false, true},
        {"the player's own from the top", 1.0f, true, true},
        {"another's from the top", 1.0f, false, false},
    };
    PlayerProxy::Instance()->Id("me");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content->setSizeDelta({0, 1000});
        Step();
        scroll->setVerticalNormalizedPosition(c.from);
        Step();
        frame->recvChatRoomMessage(Line(c.own ? "me" : "other"));
        content->setSizeDelta({0, content->sizeDelta().y + 200});  // the row the list adds for it
        Step();
        if (c.follows)
            EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.01f);
        else
            EXPECT_GT(scroll->verticalNormalizedPosition(), 0.5f);
    }
}

}  // namespace
