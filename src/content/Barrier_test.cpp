/*
 * Drives a Barrier by hand and counts how often its finish event is raised as frames pass. The
 * tests cover repeated, unknown and re-registered names, the order in which bundle triggers are
 * registered, and the wait before the finish. The fixture sets the wait to zero; the last test
 * uses its own engine so that the default wait is tested too.
 */
#include "content/Barrier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/TestEngine.h"

using platform::Ref;
using platform::SceneObject;

namespace {

class BarrierTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            barrier = SceneObject::Create("Barrier")->AddComponent<Barrier>();
            barrier->_waitTime = 0;
        });
        barrier->_OnAllFinish.AddListener([this] { ++finishes; });
        Step();
    }
    // An empty list also counts as clear, so the number of triggers is worth checking beside it.
    bool AllClear() const {
        for (const auto& t : barrier->triggers)
            if (t.Value) return false;
        return true;
    }

    Ref<Barrier> barrier;
    int finishes = 0;
};

TEST_F(BarrierTest, FinishesOnceOnALaterFrameAndClearsItsTriggers) {
    barrier->RegisterNewTrigger("A");
    barrier->RegisterNewTrigger("B");
    barrier->SetTrigger("A");
    barrier->SetTrigger("A");
    // Neither the repeated "A" nor the unknown name completes the set, because "B" is still clear.
    barrier->SetTrigger("Unknown");
    EXPECT_FALSE(barrier->finishPending());
    barrier->SetTrigger("B");
    EXPECT_EQ(finishes, 0);  // not within the call that set the last trigger
    EXPECT_TRUE(barrier->finishPending());
    // A trigger registered while the finish is pending does not stop it, and is cleared with the rest.
    barrier->RegisterNewTrigger("C");
    Step(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(AllClear());
    EXPECT_EQ(barrier->triggers.size(), 3u);
}

TEST_F(BarrierTest, RegisteringASetTriggerAgainClearsIt) {
    barrier->RegisterNewTrigger("A");
    barrier->RegisterNewTrigger("B");
    barrier->SetTrigger("A");
    // Clears "A" again, so setting "B" leaves one trigger open and no finish follows until "A" is
    // set a second time.
    barrier->RegisterNewTrigger("A");
    barrier->SetTrigger("B");
    Step(3);
    EXPECT_EQ(finishes, 0);
    barrier->SetTrigger("A");
    Step(3);
    EXPECT_EQ(finishes, 1);
}

TEST_F(BarrierTest, BundleTriggersAreRegisteredBeforeTheirDownloadsReport) {
    barrier->bundleTriggers.resize(2);
    barrier->bundleTriggers[0].Name = "one";
    barrier->bundleTriggers[1].Name = "two";
    std::vector<size_t> seen;
    for (auto& b : barrier->bundleTriggers)
        b._OnDownloadObject.AddListener([&] { seen.push_back(barrier->triggers.size()); });
    barrier->StartDownloadBundleTrigger();
    // Each listener records the list's size at its own event. Registration and event alternate,
    // giving 1 then 2; registering all names first would give 2 and 2.
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2}));
    // Set in the reverse of the registration order, which makes no difference to the finish.
    barrier->SetTrigger("two");
    barrier->SetTrigger("one");
    Step(2);
    EXPECT_EQ(finishes, 1);
}

// Without a wait of the scene's own the finish comes on the next frame; a scene's own wait holds it back.
TEST(BarrierWaitTest, TheFinishWaitsNothingByDefaultAndTheScenesOwnWaitWhereItSetsOne) {
    platform::testing::TestEngine engine;
    engine.LoadScene([](platform::Scene&) {});
    std::vector<std::string> order;
    // Its _waitTime is left alone on purpose, since this barrier stands for the default.
    auto* plain = SceneObject::Create("Plain")->AddComponent<Barrier>();
    auto* own = SceneObject::Create("Own")->AddComponent<Barrier>();
    own->_waitTime = 0.5f;
    plain->_OnAllFinish.AddListener([&] { order.push_back("plain"); });
    own->_OnAllFinish.AddListener([&] { order.push_back("own"); });
    engine.Step();
    for (Barrier* b : {plain, own}) {
        b->RegisterNewTrigger("Load");
        b->SetTrigger("Load");
    }
    EXPECT_TRUE(order.empty());  // not within the call that set the last trigger
    engine.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"plain"}));
    // 0.4 seconds fall short of the 0.5 second wait; the further 0.2 bring the total to 0.6 and
    // pass it.
    engine.Advance(0.4);
    EXPECT_EQ(order.size(), 1u);
    engine.Advance(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "own"}));
}

}  // namespace
