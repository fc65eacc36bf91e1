#include "slot/core/GameEntryProxy.h"

#include <gtest/gtest.h>

#include <string>

#include "hall/MechActivityProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"

namespace {

class GameEntryProxyTest : public rpc_test::RpcFixture {};

// The game entry marks the activity hub as waiting for its activity object; an entry that ends without an
// answer (settled by the request layer, or its reading failed partway) frees the hub, so that the scene's
// start takes the stored activity instead of an entry that never comes. An answered entry's object stays.
TEST_F(GameEntryProxyTest, AnEntryThatEndsWithoutAnAnswerLeavesTheActivityHubWaitingForNothing) {
    SignIn();
    auto* hub = platform::SceneObject::Create("MechActivityProxy")->AddComponent<MechActivityProxy>();
    auto* entry = platform::SceneObject::Create("GameEntry")->AddComponent<GameEntryProxy>();
    entry->_RpcRequester = rpc_;
    Step();
    struct Case {
        std::string code;  // empty: an answer that does not decode
        bool waiting;      // what the hub is left with
    } cases[] = {{"", false}, {"406", false}, {"200", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        hub->_IsLoadingEntry = false;
        entry->GameEntry("https://game.test", "gameSpin");
        Step();
        ASSERT_TRUE(hub->IsLoadingEntry());
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, c.code.empty() ? std::string("not an envelope")
                                         : rpc_test::Envelope(c.code, d, GameEntryProxy::kEntryPath));
        Step(3);
        EXPECT_EQ(hub->IsLoadingEntry(), c.waiting);
    }
}

}  // namespace
