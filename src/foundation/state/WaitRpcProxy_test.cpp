/*
 * Runs the wait service against a real barrier on the same scene object, with a small component
 * recording the events in the order they arrive. The set-up gives the barrier two triggers, the
 * login path and the bundle "lobbyBundle", and binds its finish to WaitEnd. The tests then set
 * triggers, advance time and read IsWaitEnd.
 */
#include "foundation/state/WaitRpcProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Barrier.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"

using platform::Ref;
using platform::SceneObject;

namespace {

// Stands for what the scene data binds to the wait's events.
class SceneStarter : public platform::Component {
  public:
    void Note(std::string what) { calls.push_back(std::move(what)); }
    std::vector<std::string> calls;
};

class WaitRpcProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            starter = SceneObject::Create("Starter")->AddComponent<SceneStarter>();
            SceneObject* o = SceneObject::Create("WaitRpcProxy");
            barrier = o->AddComponent<Barrier>();
            barrier->RegisterNewTrigger("/api/lobby/login");
            barrier->bundleTriggers.resize(1);
            barrier->bundleTriggers[0].Name = "lobbyBundle";
            barrier->bundleTriggers[0]._OnDownloadObject.AddPersistentListener(starter.get(), &SceneStarter::Note,
                                                                               std::string("download"));
            wait = o->AddComponent<WaitRpcProxy>();
            // _OnStart is raised in Awake, so this binding is heard only because Awake runs later
            // than the AddComponent call above.
            wait->_OnStart.AddPersistentListener(starter.get(), &SceneStarter::Note, std::string("start"));
            wait->_OnWaitEnd.AddPersistentListener(starter.get(), &SceneStarter::Note, std::string("wait end"));
            barrier->_OnAllFinish.AddPersistentListener(wait.get(), &WaitRpcProxy::WaitEnd);
        });
        Step();
    }

    Ref<SceneStarter> starter;
    Ref<Barrier> barrier;
    Ref<WaitRpcProxy> wait;
};

TEST_F(WaitRpcProxyTest, StartsTheBundlesAndEndsOnceEveryTriggerIsSet) {
    EXPECT_EQ(wait->Barrier(), barrier.get());  // found on its own object
    // Awake raises _OnStart before it starts the downloads, hence this order.
    EXPECT_EQ(starter->calls, (std::vector<std::string>{"start", "download"}));
    ASSERT_EQ(barrier->triggers.size(), 2u);

    wait->ChkWaitRpcInfo("/api/lobby/login");
    wait->ChkWaitRpcInfo("/api/unknown");  // not a trigger of the barrier: ignored
    // Time alone does not end the wait: one of the two triggers is still unset after two seconds.
    Advance(2);
    EXPECT_FALSE(wait->IsWaitEnd());

    // the scene's own wait after the last trigger
    barrier->_waitTime = 1.0f;
    barrier->SetTrigger("lobbyBundle");
    // The wait of 1.0 second starts with the last trigger: 0.9 is too early, 0.9 + 0.2 = 1.1 is
    // past it.
    Advance(0.9);
    EXPECT_FALSE(wait->IsWaitEnd());
    Advance(0.2);
    EXPECT_TRUE(wait->IsWaitEnd());
    EXPECT_EQ(starter->calls.back(), "wait end");
}

TEST_F(WaitRpcProxyTest, RegisteredTriggersHoldTheWaitBack) {
    wait->RegisterNewTrigger("/api/groupActivity/info");
    wait->ChkWaitRpcInfo("/api/lobby/login");
    barrier->SetTrigger("lobbyBundle");
    // Two of three triggers are set, so the added one alone holds the wait back.
    Advance(3);
    EXPECT_FALSE(wait->IsWaitEnd());
    wait->ChkWaitRpcInfo("/api/groupActivity/info");
    Advance(1.1);
    EXPECT_TRUE(wait->IsWaitEnd());
}

TEST_F(WaitRpcProxyTest, AnswersAfterTheSceneStartedAreNotCounted) {
    wait->SceneStart = true;
    wait->ChkWaitRpcInfo("/api/lobby/login");
    // The login path is one of the barrier's triggers, so only SceneStart can have kept it unset.
    EXPECT_FALSE(barrier->triggers[0].Value);
}

}  // namespace
