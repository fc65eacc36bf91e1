/*
 * Checks how "light" objects and local changes turn into flags and badge events, with no server
 * involved. The fixture records the last value of six events by name, and the tests feed lights
 * straight into CheckPlayerLight(). One test covers the badges derived from accepted lights; the
 * other covers refused lights, the keys that stay local and a key that names no flag.
 */
#include "lobby/MeLightProxy.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

class MeLightProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            // The player has to exist: without a PlayerProxy, CheckPlayerLight() returns false and
            // RaiseBadges() raises nothing.
            platform::SceneObject::Create("PlayerProxy")->AddComponent<PlayerProxy>();
            light_ = platform::SceneObject::Create("MeLightProxy")->AddComponent<MeLightProxy>();
            Watch(light_->_OnBoxEvent, "box");
            Watch(light_->_OnGiftEvent, "gift");
            Watch(light_->_OnMenuEvent, "menu");
            Watch(light_->_OnSocialEvent, "social");
            Watch(light_->_OnMallRedDotEvent, "mall");
            Watch(light_->_OnChatRoomEvent, "chatRoom");
        });
        Step();
    }
    // Keeps the last value the event carried. A badge whose event was not raised has no entry, so
    // at() throws instead of passing as false.
    void Watch(BoolEvent& event, const char* name) {
        event.AddListener([this, name](bool shown) { badges_[name] = shown; });
    }
    // Starts from the five required keys, all false, and lays the extra ones over them; an extra
    // with the same key replaces the default.
    static Json Light(Json extra) {
        Json light{
            {"box", false}, {"giftLog", false}, {"giftMessage", false}, {"achievement", false}, {"chatList", false}};
        for (auto& [k, v] : extra.items()) light[k] = v;
        return light;
    }

    platform::Ref<MeLightProxy> light_;
    std::map<std::string, bool> badges_;
};

TEST_F(MeLightProxyTest, BadgesFollowTheFlagsAndTheMenuTypeOfTheScene) {
    struct Case {
        const char* name;
        MeLightProxy::eMenuType menu;
        Json light;
        std::map<std::string, bool> badges;
    };
    const Case cases[] = {
        {"a gift in the lobby's menu",
         MeLightProxy::eMenuType::eLobby,
         Light({{"giftLog", true}}),
         {{"box", false}, {"gift", true}, {"menu", true}, {"social", false}, {"mall", false}}},
        {"a machine's menu follows the chat",
         MeLightProxy::eMenuType::eGame,
         Light({{"giftLog", true}}),
         {{"gift", true}, {"menu", false}, {"social", false}}},
        {"chat and mall",
         MeLightProxy::eMenuType::eGame,
         Light({{"chatList", true}, {"mall", true}}),
         {{"menu", true}, {"social", true}, {"mall", true}}},
        // a null counts as false; a missing optional key clears its badge
        {"null and absent",
         MeLightProxy::eMenuType::eLobby,
         Light({{"box", nullptr}}),
         {{"box", false}, {"mall", false}, {"menu", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        light_->_curType = c.menu;
        // Emptied so that a value left by the case before cannot satisfy this one.
        badges_.clear();
        ASSERT_TRUE(light_->CheckPlayerLight(c.light));
        for (const auto& [badge, shown] : c.badges) EXPECT_EQ(badges_.at(badge), shown) << badge;
    }
}

TEST_F(MeLightProxyTest, ALightOfTheWrongShapeChangesNoFlagAndLocalKeysStayLocal) {
    // One required and one optional flag start out true, so a refused light that wrote or cleared
    // either would show below.
    ASSERT_TRUE(light_->CheckPlayerLight(Light({{"box", true}, {"mall", true}})));
    auto& record = PlayerProxy::Instance()->PlayerRedDotData();
    // In turn: the required box is missing, a required flag is a string, an optional flag is a
    // number, and the whole is no object.
    for (const Json& bad : {Json{{"giftLog", true}, {"giftMessage", true}, {"achievement", true}, {"chatList", true}},
                            Light({{"box", "yes"}}), Light({{"mall", 1}}), Json::array()}) {
        SCOPED_TRACE(bad.dump());
        badges_.clear();
        EXPECT_FALSE(light_->CheckPlayerLight(bad));
        EXPECT_TRUE(record.box);
        EXPECT_TRUE(record.mall);
        EXPECT_TRUE(badges_.empty());
    }
    // gmList and chatRoom never come from the server's object
    record.chatRoom = true;
    ASSERT_TRUE(light_->CheckPlayerLight(Light({{"chatRoom", false}, {"gmList", true}})));
    EXPECT_TRUE(record.chatRoom);
    EXPECT_FALSE(record.gmList);
    // "chatRoom" is closed at once, without the server
    light_->closeLight("chatRoom");
    EXPECT_FALSE(record.chatRoom);
    EXPECT_FALSE(badges_.at("chatRoom"));
    // an unknown key changes nothing but raises the badges again
    badges_.clear();
    // A copy, since record is a reference and would follow the very change it is compared with.
    const auto before = record;
    light_->showLight("nothing");
    EXPECT_FALSE(badges_.empty());
    EXPECT_EQ(before.box, record.box);
    EXPECT_EQ(before.mall, record.mall);
}

}  // namespace
