#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/effects/AnimatorState.h"
#include "foundation/effects/AnimatorStateEventController.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"

using platform::Animator;
using platform::AnimatorController;
using platform::Ref;
using platform::SceneObject;

namespace {

using StateEventLog = std::vector<std::string>;

// Idle (not in the tables) -Go-> Run (half a second) -> Done (not in the tables); every state passes its
// callbacks on through AnimatorInfoState, and the layer runs the inverse-kinematics pass.
const char* kRunnerController = R"({
  "name": "Runner",
  "parameters": [{"name": "Go", "type": "Trigger"}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle", "ikPass": true,
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "behaviours": [{"type": "AnimatorInfoState"}],
       "transitions": [{"to": "Run", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
      {"name": "Run", "length": 0.5, "behaviours": [{"type": "AnimatorInfoState"}],
       "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Done", "length": 1, "loop": true, "behaviours": [{"type": "AnimatorInfoState"}]}
    ]
  }]
})";

class AnimatorStateEventsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        RegisterEffectStateBehaviours();
        std::string error;
        controller = AnimatorController::FromJsonText(kRunnerController, &error);
        ASSERT_TRUE(controller) << error;
    }

    // An object with the runner's machine and a table component of type T whose entries are `entries`
    // (name, layer, label); every event of an entry writes "<label> <event>".
    template <class T>
    T* Build(const std::vector<std::tuple<std::string, int, std::string>>& entries) {
        Ref<T> table;
        LoadScene([&](platform::Scene&) {
            SceneObject* runner = SceneObject::Create("Runner");
            animator = runner->AddComponent<Animator>();
            animator->setRuntimeAnimatorController(controller);
            table = runner->AddComponent<T>();
        });
        for (const auto& [name, layer, label] : entries) {
            AnimatorStateEventTable::AnimationStateEvent e;
            e.AnimatorStateName = name;
            e.Layer = layer;
            std::string l = label;
            e.Enter->AddListener([this, l] { log.push_back(l + " enter"); });
            e.Exit->AddListener([this, l] { log.push_back(l + " exit"); });
            e.Update->AddListener([this, l] { log.push_back(l + " update"); });
            e.Move->AddListener([this, l] { log.push_back(l + " move"); });
            e.IK->AddListener([this, l] { log.push_back(l + " ik"); });
            table->_animationStateEvents.push_back(e);
        }
        return table.get();
    }

    StateEventLog Taken() { return std::exchange(log, {}); }

    std::shared_ptr<AnimatorController> controller;
    Ref<Animator> animator;
    StateEventLog log;
};

TEST_F(AnimatorStateEventsTest, StateCallbacksRaiseTheFirstMatchingEntryAndExitFindsTheEnteredOne) {
    struct Case {
        const char* name;
        std::string runName;  // how the table names the state "Run"
    };
    const Case cases[] = {{"short name", "Run"}, {"full path", "Base Layer.Run"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second entry repeats the first's state and is never raised; the third names "Idle" on a layer
        // the machine does not have.
        AnimatorState* table =
            Build<AnimatorState>({{c.runName, 0, "run"}, {c.runName, 0, "again"}, {"Idle", 1, "idle"}});
        ASSERT_EQ(table->_animator.get(), animator.get());  // found on its own object

        Step();
        EXPECT_EQ(Taken(), StateEventLog{});
        EXPECT_EQ(table->_currentAnimatorStateName, "");

        animator->SetTrigger("Go");
        Step();
        // Leaving Idle: the entry of Run is found (it is running now) but none was entered, so no exit.
        EXPECT_EQ(Taken(), (StateEventLog{"run enter", "run update", "run move", "run ik"}));
        EXPECT_EQ(table->_currentAnimatorStateName, c.runName);

        // Run is left for Done: the entry is found by the name last entered.
        Advance(0.5);
        StateEventLog raised = Taken();
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), "run exit");
        EXPECT_EQ(table->_currentAnimatorStateName, "");

        Step(3);
        EXPECT_EQ(Taken(), StateEventLog{});
        // An exit with no entry entered raises nothing.
        table->sceneObject()->SendMessage("Exit");
        EXPECT_EQ(Taken(), StateEventLog{});
    }
}

TEST_F(AnimatorStateEventsTest, ControllerTakesTheStateDescriptionByNameHash) {
    AnimatorStateEventController* table =
        Build<AnimatorStateEventController>({{"Done", 0, "done"}, {"Run", 0, "run"}, {"Run", 0, "again"}});
    Step();
    animator->SetTrigger("Go");
    Step();
    EXPECT_EQ(Taken(), (StateEventLog{"run enter", "run update", "run move", "run ik"}));
    ASSERT_EQ(table->_currentAnimatorStateName, "Run");

    platform::AnimatorStateInfo run = animator->GetCurrentAnimatorStateInfo(0);
    table->Begin(run, 5);
    table->Exit(run, 5);
    EXPECT_EQ(Taken(), (StateEventLog{"run enter", "run exit"}));
    EXPECT_EQ(table->_currentAnimatorStateName, "Run");

    // A state that the table does not name raises nothing and leaves the current entry.
    platform::AnimatorStateInfo idle;
    idle.shortNameHash = Animator::StringToHash("Idle");
    table->Begin(idle, 0);
    table->Exit(idle, 0);
    EXPECT_EQ(Taken(), StateEventLog{});
    EXPECT_EQ(table->_currentAnimatorStateName, "Run");
}

TEST_F(AnimatorStateEventsTest, CopyMovesTheOlderTableOverSharingItsEvents) {
    Ref<AnimatorState> older;
    Ref<AnimatorStateEventController> newer;
    LoadScene([&](platform::Scene&) {
        SceneObject* runner = SceneObject::Create("Runner");
        runner->AddComponent<Animator>()->setRuntimeAnimatorController(controller);
        older = runner->AddComponent<AnimatorState>();
        newer = runner->AddComponent<AnimatorStateEventController>();
    });
    older->_animationStateEvents.resize(2);
    older->_animationStateEvents[0].AnimatorStateName = "Run";
    older->_animationStateEvents[1].AnimatorStateName = "Glow";
    older->_animationStateEvents[1].Layer = 1;
    newer->_animationStateEvents.resize(5);

    newer->Copy();
    ASSERT_EQ(newer->_oldScritp.get(), older.get());
    ASSERT_EQ(newer->_animationStateEvents.size(), 2u);
    EXPECT_EQ(newer->_animationStateEvents[1].AnimatorStateName, "Glow");
    EXPECT_EQ(newer->_animationStateEvents[1].Layer, 1);

    // A listener added to the older table's event is reached through the newer one.
    int entered = 0;
    older->_animationStateEvents[0].Enter->AddListener([&] { ++entered; });
    platform::AnimatorStateInfo run;
    run.shortNameHash = Animator::StringToHash("Run");
    newer->Begin(run, 0);
    EXPECT_EQ(entered, 1);
}

}  // namespace
