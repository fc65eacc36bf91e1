/*
 * Checks the jackpot manager through the events it raises: a fixture turns them into lines of text
 * in one shared log, and a single test drives the room choice, meter updates and collect answer in
 * turn. Comparing the whole log pins the order of events and fails on an extra one as well as on a
 * missing one.
 */
#include "lobby/JackpotManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

class JackpotManagerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        manager = platform::SceneObject::Create("JackpotManager")->AddComponent<JackpotManager>();
        manager->_OnPremiumJackpotEvent.AddListener([this](bool b) { log.push_back(b ? "premium" : "no premium"); });
        manager->_OnDiamondJpMaxEvent.AddListener([this](int64_t v) { log.push_back("max " + std::to_string(v)); });
        manager->_OnDiamondJpCurEvent.AddListener([this](int64_t v) { log.push_back("cur " + std::to_string(v)); });
        manager->_OnDiamondJpCurInitEvent.AddListener(
            [this](int64_t v) { log.push_back("init " + std::to_string(v)); });
        manager->_OnDiamondJpClearEvent.AddListener([this](int64_t v) { log.push_back("clear " + std::to_string(v)); });
        manager->_OnDiamondJpModifyEvent.AddListener([this] { log.push_back("modify"); });
        manager->_OnDiamondJpInitFullEvent.AddListener([this] { log.push_back("full"); });
        manager->_OnDiamondJpCollectBtnEvent.AddListener([this](bool b) { log.push_back(b ? "button" : "no button"); });
    }
    JackpotManager* manager = nullptr;
    std::vector<std::string> log;
};

TEST_F(JackpotManagerTest, TheRoomPicksLogoOrPremiumAndTheMeterReportsItsChanges) {
    for (const auto& [room, premium] :
         std::vector<std::pair<int32_t, bool>>{{0, false}, {1, false}, {2, true}, {5, true}}) {
        // Starts each room with an empty log; rooms 1 and 2 lie on either side of the default
        // _premiumRoom of 2.
        log.clear();
        manager->Initializ(room);
        EXPECT_EQ(log, std::vector<std::string>{premium ? "premium" : "no premium"}) << room;
    }
    log.clear();
    // Five billion does not fit in 32 bits, so the amounts must stay 64-bit all the way to the
    // listeners. A meter that starts full raises the full event after its initial amount.
    manager->InitDiamondJackpotUpdate({5'000'000'000, 5'000'000'000});
    manager->DiamondJackpotUpdate({5'000'000'000, 5'000'000'000});  // unchanged: no modify
    // A changed amount raises modify ahead of the new values: modify, max 30, cur 10.
    manager->DiamondJackpotUpdate({30, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"no button", "max 5000000000", "init 5000000000", "full", "max 5000000000",
                                             "cur 5000000000", "modify", "max 30", "cur 10"}));
    log.clear();
    CollectJackpotEffectData paid;
    manager->_OnCollectJackpotEffectDataEvent.AddListener([&](const CollectJackpotEffectData& d) { paid = d; });
    // The answer is handed over directly, so no request is needed. It has no level, and since
    // paid.level starts at 0, the -1 below must come from the handler.
    manager->OnCollectJackpot({{"gold", 7'000'000'000}, {"jpDiamonds", 0}, {"jpDiamondsBase", 30}});
    EXPECT_EQ(paid.gold, 7'000'000'000);
    EXPECT_EQ(paid.level, -1);  // no level: no icon of the table
    EXPECT_EQ(log, (std::vector<std::string>{"max 30", "clear 0", "no button"}));
}

}  // namespace
