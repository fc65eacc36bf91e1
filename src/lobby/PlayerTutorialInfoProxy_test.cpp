#include "lobby/PlayerTutorialInfoProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

class PlayerTutorialInfoProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            proxy_ = platform::SceneObject::Create("Tutorial")->AddComponent<PlayerTutorialInfoProxy>();
        });
        Step();
    }
    platform::Ref<PlayerTutorialInfoProxy> proxy_;
};

TEST_F(PlayerTutorialInfoProxyTest, TheFinishedListReadsFlagsNumbersAndTexts) {
    Json datas;
    ASSERT_TRUE(platform::TryParseJson(
        R"({"1": true, "2": false, "3": 1, "4": 0, "5": "True", "6": "no", "7": null})", datas));
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(datas);
    ASSERT_EQ(PlayerTutorialInfoProxy::PlayerTutorialInfoDatas().size(), 7u);
    struct Case {
        const char* tId;
        bool finished;
    };
    for (Case c : std::vector<Case>{{"1", true}, {"2", false}, {"3", true}, {"4", false}, {"5", true},
                                    {"6", false}, {"7", false}, {"unlisted", true}}) {
        SCOPED_TRACE(c.tId);
        EXPECT_EQ(PlayerTutorialInfoProxy::GetEventIsStatus(c.tId), c.finished);
    }
    // A new list replaces the old one; something that is not an object empties it.
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json{{"9", false}});
    EXPECT_FALSE(PlayerTutorialInfoProxy::GetEventStatus("1").has_value());
    PlayerTutorialInfoProxy::SetPlayerTutorialInfoDatas(Json::array({1, 2}));
    EXPECT_TRUE(PlayerTutorialInfoProxy::PlayerTutorialInfoDatas().empty());
}

TEST_F(PlayerTutorialInfoProxyTest, OpeningATutorialMakesItCurrentAndRaisesItsDescriptionKey) {
    proxy_->_BasicSpriteParameter = BasicSpriteParameter::FromJson(
        Json{{"_sprites", Json::array({Json{{"_key", "3"}, {"DescriptionKey", "tutorialSlot"}}})}});
    std::vector<std::string> opened, current;
    proxy_->_OpenPanelEvent.AddListener([&](const std::string& key) { opened.push_back(key); });
    proxy_->_SetCurrentTIdEvent.AddListener([&](const std::string& id) { current.push_back(id); });
    proxy_->loadVideoErrorCount = 2;
    proxy_->OpenTutorialVideo("3", [] {});
    EXPECT_EQ(proxy_->CurrentTId(), "3");
    EXPECT_EQ(proxy_->loadVideoErrorCount, 0);
    EXPECT_FALSE(proxy_->isPlayerTutorialInfoProxyOpen());
    proxy_->OpenTutorialVideo("8");  // no description: an empty key
    EXPECT_TRUE(proxy_->isPlayerTutorialInfoProxyOpen());
    EXPECT_EQ(opened, (std::vector<std::string>{"tutorialSlot", ""}));
    EXPECT_EQ(current, (std::vector<std::string>{"3", "8"}));
}

}  // namespace
