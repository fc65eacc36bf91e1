#include "services/social_network/FacebookChange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

class FacebookChangeTest : public platform::testing::EngineFixture {};

TEST_F(FacebookChangeTest, BothSidesShowTheirAccountWithTheVipTwiceAndNoDiamonds) {
    auto* panel = platform::SceneObject::Create("Change")->AddComponent<FacebookChange>();
    std::vector<std::string> seen;
    auto name = [&](const std::string& s) { seen.push_back(s); };
    auto vip = [&](const int32_t& v) { seen.push_back("vip" + std::to_string(v)); };
    auto bar = [&](const int32_t& v) { seen.push_back("bar" + std::to_string(v)); };
    auto coin = [&](const int32_t& v) { seen.push_back("p" + std::to_string(v)); };
    panel->_OnOldnickNameEvent.AddListener(name);
    panel->_OnOldVipEvent.AddListener(vip);
    panel->_OnOldVipBarEvent.AddListener(bar);
    panel->_OnOldpCoinEvent.AddListener(coin);
    panel->_OnNewnickNameEvent.AddListener(name);
    panel->_OnNewVipEvent.AddListener(vip);
    panel->_OnNewVipBarEvent.AddListener(bar);
    panel->_OnNewpCoinEvent.AddListener(coin);
    FacebookLoginChg change;
    change.oldData = {"Me", "", 3, 1, 10, 5, 99};
    change.newData = {"Other", "", 12, 4, 20, 6, 77};
    panel->Initialized(change);
    EXPECT_EQ(seen, (std::vector<std::string>{"Me", "p5", "vip1", "bar1", "Other", "p6", "vip4", "bar4"}));
}

}  // namespace
