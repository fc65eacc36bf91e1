#include "slot/core/ReconnectProxy.h"

#include <gtest/gtest.h>

#include "slot/core/SlotCoreTestSupport.h"

namespace {

class ReconnectProxyTest : public slot_test::SlotCoreFixture {};

TEST_F(ReconnectProxyTest, TheSceneOfTheEnteredGameGetsItsLastRollOnce) {
    struct Case {
        const char* name;
        std::string keptFor;
        platform::Json lastRoll;
        int raised;
    };
    const platform::Json record = {{"symbolRecord", {{"sp", {{"rollState", 2}}}}}};
    const std::vector<Case> cases = {
        {"the machine's game", "9001", record, 1},
        {"another game's record", "9402", record, 0},
        {"no record", "9001", nullptr, 0},
        {"an empty record", "9001", platform::Json::object(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReconnectProxy::KeepLastRoll(c.keptFor, c.lastRoll);
        std::vector<platform::Json> got;
        BuildMachine([&](platform::Scene& s, SlotsMachine*) {
            auto* proxy = s.CreateObject("Reconnect")->AddComponent<ReconnectProxy>();
            proxy->_LastRollEvent.AddListener([&](const platform::Json& j) { got.push_back(j); });
        });
        Step();
        ASSERT_EQ(static_cast<int>(got.size()), c.raised);
        if (c.raised) EXPECT_EQ(got[0], record);
        // taken once: the next scene of the game starts afresh
        EXPECT_FALSE(ReconnectProxy::TakeLastRoll("9001"));
        ReconnectProxy::KeepLastRoll("", nullptr);
    }
}

}  // namespace
