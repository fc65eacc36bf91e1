/*
 * Checks the small effect components on a scene whose game proxy holds a main response with a bet
 * of 100. Tests change that shared response in place, its bet or its feature list, and then call a
 * component, so the expectations hold only if the component reads the response anew at each call.
 * Listeners append to local logs that are mostly compared whole, so an extra or misplaced event
 * fails just as a missing one does. The last test builds its own animated object and uses none of
 * the fixture's components.
 */
#include "slot/present/effects/PlayEffectObject.h"

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/GameProxy.h"
#include "slot/core/Line.h"
#include "slot/present/effects/LineLightController.h"

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

class SlotEffectsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            steps = s.CreateObject("Steps")->AddComponent<ScoreTimesPlayer>();
            transition = s.CreateObject("Transition")->AddComponent<PlayEffectObject>();
            lines = s.CreateObject("Lines")->AddComponent<WinLineManager>();
        });
        Step();
        auto main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        // With a bet of 100 the multiple of a win is easy to read: 1200 is 12 times the bet.
        main->Bet = 100;
        game->SlotModule_Response(main);
    }
    GameProxy* game = nullptr;
    ScoreTimesPlayer* steps = nullptr;
    PlayEffectObject* transition = nullptr;
    WinLineManager* lines = nullptr;
};

TEST_F(SlotEffectsTest, AWinRaisesTheHighestStepItReaches) {
    std::vector<double> raised;
    steps->_scoreTimesAndEvents.resize(3);
    const double tiers[] = {5, 10, 20};
    for (size_t k = 0; k < 3; ++k) {
        steps->_scoreTimesAndEvents[k].ScoreTimes = tiers[k];
        // k is copied because the loop variable is gone when a win is played; raised and tiers are
        // locals that outlive the Play() calls of this test.
        steps->_scoreTimesAndEvents[k].ScoreTimesEvent.AddListener(
            [&raised, k, &tiers] { raised.push_back(tiers[k]); });
    }
    // The multiples are 12, 20, 4, 5 and 1e10. 12 passes the steps 5 and 10 but raises only 10;
    // exactly 20 and exactly 5 count as reached; 4 is below the first step, and 1e10 stays at the
    // last. A step of 0.0 marks a win that raises nothing.
    for (auto [win, step] : {std::pair{1200.0, 10.0}, {2000.0, 20.0}, {400.0, 0.0}, {500.0, 5.0}, {1e12, 20.0}}) {
        SCOPED_TRACE(win);
        raised.clear();
        steps->Play(win);
        EXPECT_EQ(raised, step > 0 ? std::vector<double>{step} : std::vector<double>{});
    }
    // no bet: no multiple
    game->SlotModule_Response()->Bet = 0;
    raised.clear();
    // At a bet of 100 this win would reach the top step, so the empty list is due to the bet of 0.
    // The argument must be a double: the int32_t and float overloads of Play() are empty, and with
    // them the check would pass without testing anything.
    steps->Play(5000.0);
    EXPECT_TRUE(raised.empty());
}

TEST_F(SlotEffectsTest, TheTransitionFollowsTheCurrentFeature) {
    std::vector<std::string> log;
    transition->OnPlayFreeGameTrans.AddListener([&] { log.push_back("free"); });
    transition->_StopFreeGameEffect.AddListener([&] { log.push_back("free stop"); });
    transition->OnPlayBonusGameTrans.AddListener([&] { log.push_back("bonus"); });
    transition->_OnPass.AddListener([&] { log.push_back("pass"); });
    auto& main = *game->SlotModule_Response();
    // Each id is paired with its exact sequence. Id 1 raises the start and the stop within one
    // Play() call, as no frame runs before the comparison; id 7 has neither transition and falls
    // to the pass.
    for (auto [id, expected] : {std::pair{1, std::vector<std::string>{"free", "free stop"}},
                                {2, std::vector<std::string>{"bonus"}},
                                {7, std::vector<std::string>{"pass"}}}) {
        SCOPED_TRACE(id);
        log.clear();
        // The list is replaced, not extended, so the feature of the previous case cannot decide
        // this one.
        main.FeatureGameResult = {SlotModule::SlotModule_FeatureGameResult{}};
        main.FeatureGameResult[0].FeatureID = id;
        transition->Play();
        EXPECT_EQ(log, expected);
    }
    // a named transition missing from the pool ends after its bound
    int ended = 0;
    // Set before the call and far below the default of 15, so that the 1.2 s advanced below
    // outlast the whole wait.
    transition->_MaxWaitSeconds = 1;
    transition->_StopBonusGameEffect.AddListener([&] { ++ended; });
    transition->PlayEffectName("NoSuchEffect");
    Advance(1.2);
    EXPECT_EQ(ended, 1);
}

TEST_F(SlotEffectsTest, LinesLightAsTheyShowAndTheManagerFlashesThemByRegistration) {
    std::vector<LineLightController*> controllers;
    for (int number : {3, 7}) {
        auto* object = platform::SceneObject::Create("Line" + std::to_string(number));
        // Kept inactive until the manager and the lights are assigned, because activation is what
        // lights a line and registers it.
        object->SetActive(false);
        object->AddComponent<Line>()->_Index = number;
        auto* lights = object->AddComponent<LineLightController>();
        lights->_winLineManager = lines;
        for (int k = 0; k < 2; ++k) lights->_lights.emplace_back(object->CreateChild("Light" + std::to_string(k)));
        controllers.push_back(lights);
    }
    for (auto* c : controllers) c->sceneObject()->SetActive(true);  // shown in this order
    ASSERT_EQ(lines->_winLines.size(), 2u);
    EXPECT_EQ(lines->_winLines[1]->_Index, 7);
    // Activation has already lit both lines; they are switched off here so that a light found on
    // below can only come from the flash.
    for (auto* c : controllers) c->LightSwitch(false);
    lines->PlayWinLineFlashAnimationAlone(1);
    lines->PlayWinLineFlashAnimationAlone(5);  // no such position
    EXPECT_FALSE(controllers[0]->_lights[0]->activeSelf());
    EXPECT_TRUE(controllers[1]->_lights[0]->activeSelf());
    lines->CloseAllLineLight();
    EXPECT_FALSE(controllers[1]->_lights[0]->activeSelf());
    lines->PlayWinLineFlashAnimtion();  // nothing left to flash
    EXPECT_FALSE(controllers[1]->_lights[0]->activeSelf());
    // a controller without a manager lights its line and registers nothing
    controllers[0]->_winLineManager = platform::Ref<WinLineManager>();
    controllers[0]->sceneObject()->SetActive(false);
    controllers[0]->sceneObject()->SetActive(true);
    EXPECT_TRUE(controllers[0]->_lights[1]->activeSelf());
    EXPECT_TRUE(lines->_winLines.empty());
}

// Counts the messages the state relay sends to the animated object.
class SlotEffectsMessages : public platform::Component {
  public:
    SlotEffectsMessages() {
        // The animated object has no AnimatorStateEventController, so the relay falls back to
        // these messages.
        RegisterMessage("Begin", [this] { log.push_back("Begin"); });
        RegisterMessage("Exit", [this] { log.push_back("Exit"); });
        RegisterMessage("AnimationUpdate", [this] { log.push_back("AnimationUpdate"); });
    }
    std::vector<std::string> log;
};

TEST_F(SlotEffectsTest, AStateThatLoopsThreeTimesSendsOneUpdatePerLoop) {
    // Must come before the controller text is parsed, since the text names the behaviour by its
    // type.
    StateMachineAllState::Register();
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(R"({
      "name": "Relay", "parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"defaultState": "Loop", "states": [
        {"name": "Loop", "length": 0.5, "loop": true, "behaviours": [{"type": "StateMachineAllState"}],
         "transitions": [{"to": "Rest", "conditions": [{"parameter": "Go"}]}]},
        {"name": "Rest", "length": 1, "loop": true}
      ]}]
    })",
                                                                 &error);
    ASSERT_TRUE(controller) << error;
    auto* object = platform::SceneObject::Create("Animated");
    auto* messages = object->AddComponent<SlotEffectsMessages>();
    auto* animator = object->AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(controller);
    // A loop of 0.5 s completes at 0.5, 1.0 and 1.5 s, which gives three updates. The fourth would
    // come at 2.0 s, well after the trigger and the two frames below. The state Rest carries no
    // behaviour and adds nothing to the log.
    Advance(1.6);
    animator->SetTrigger("Go");
    Step();
    Step();
    EXPECT_EQ(messages->log,
              (std::vector<std::string>{"Begin", "AnimationUpdate", "AnimationUpdate", "AnimationUpdate", "Exit"}));
}

}  // namespace
