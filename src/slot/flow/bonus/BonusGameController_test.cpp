#include "slot/flow/bonus/BonusGameController.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "scenes/SampleFeatureScenes.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/flow/bonus/FeatureGameFinishEffect.h"

namespace {

using platform::Json;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

// One controller with a two-second answer limit, bound to the engine's choose data. The
// GetBonusSpinAPI listener only counts, so a server step ends by the test's own hand or at the
// limit.
class BonusGameControllerTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        StandInRandEngine::Reset();
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            s.CreateObject("Game")->AddComponent<GameProxy>();
            storage = s.CreateObject("Storage")->AddComponent<GameProxyStorage>();
            controller = s.CreateObject("Controller")->AddComponent<BonusGameController>();
            auto table = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
            // Nine lines give a bet per line that is easy to check: MakeBonus's 900 / 9 = 100,
            // read back as bet_per_line in the first test.
            table->PayLines(std::vector<SlotModule::PayLine>(9));
            controller->_PayTableParameter = table;
            controller->_AnswerTimeout = 2;
        });
        Step();
        engine->_GameSlotType = SlotModule::SlotType::BonusGame;
        engine->_libRandEngineClassName = StandInRandEngine::kClassName;
        engine->RandomEngine.max_line_num = 9;
        engine->_OnChooseData.AddListener([this](const ChooseResult& d) { controller->ChooseData(d); });
        // Win is read from the response, not from the controller, so an entry also shows that the
        // answer was copied in before _OnPlay.
        controller->_OnPlay.AddListener([this](const Bonus& b) { played.push_back(b->BonusChooseData.Win); });
        controller->_OnFail.AddListener([this](const Bonus&) { ++failed; });
        controller->GetBonusSpinAPI.AddListener([this](const Bonus&) { ++serverAsks; });
    }
    void TearDown() override {
        StandInRandEngine::Reset();
        slot_test::SlotCoreFixture::TearDown();
    }
    static Bonus MakeBonus(BackendType type, double bet = 900) {
        auto b = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        b->_ResponseType = type;
        b->Bet = bet;
        b->CurrentScore = 5;
        return b;
    }

    BonusGameController* controller = nullptr;
    GameProxyStorage* storage = nullptr;
    std::vector<int32_t> played;
    int failed = 0, serverAsks = 0;
};

TEST_F(BonusGameControllerTest, EachResultSourceHandsItsStepOnOrFailsWithinTheLimit) {
    // the local engine: asked at the bet per line, its step handed on
    StandInRandEngine::Queue("Rand_GetBonusGameResult", R"({"bg_script": {"win": 70, "times": 1}})");
    Bonus dll = MakeBonus(BackendType::Dll);
    controller->NextRoundResult(dll);
    Step();
    EXPECT_EQ(played, std::vector<int32_t>{70});
    EXPECT_EQ(dll->CurrentScore, 0);
    EXPECT_EQ(Json::parse(StandInRandEngine::Inputs("Rand_GetBonusGameResult").at(0))["bet_per_line"], 100.0);

    // the stored steps, one after the other; none left is a failure at once
    storage->SetBonusGameData(R"([{"win": 11}, {"win": 12}])");
    controller->_BonusGameToServer = false;
    // Two steps are stored and three are asked for: 11, 12, then a failure, with the index still
    // at 2.
    for (int i = 0; i < 3; ++i) {
        controller->NextRoundResult(MakeBonus(BackendType::Server));
        Step();
    }
    EXPECT_EQ(played, (std::vector<int32_t>{70, 11, 12}));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(storage->BonusGameIndex(), 2);

    // the game server: asked through the event; a step that never comes fails after the limit
    controller->_BonusGameToServer = true;
    controller->NextRoundResult(MakeBonus(BackendType::Server));
    EXPECT_EQ(serverAsks, 1);
    // 1.5 s is inside the two-second limit and 2.5 s is past it, so failed goes from the 1 left by
    // the stored steps to 2.
    Advance(1.5);
    EXPECT_EQ(failed, 1);
    Advance(1.0);
    EXPECT_EQ(failed, 2);
    // ... and one whose request failed fails at once
    controller->NextRoundResult(MakeBonus(BackendType::Server));
    controller->BonusAnswerFailed();
    Step();
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(BonusGameControllerTest, AStepIsDoneOnlyOnceItsOwnAnswerIsInNeverOnTheLastOne) {
    // This first step leaves IsApiDone true and Win 11 behind, which a later step must not take
    // for its own answer.
    storage->SetBonusGameData(R"([{"win": 11}])");
    controller->_BonusGameToServer = false;
    controller->NextRoundResult(MakeBonus(BackendType::Server));
    Step();
    ASSERT_TRUE(controller->IsApiDone());
    ASSERT_EQ(played, std::vector<int32_t>{11});

    // the server is asked: the step waits for the scene to mark the answer in, here apart from its data
    controller->_BonusGameToServer = true;
    controller->NextRoundResult(MakeBonus(BackendType::Server));
    EXPECT_FALSE(controller->IsApiDone());
    Advance(1.0);
    EXPECT_EQ(played.size(), 1u);
    ChooseResult answer;
    answer.Win = 33;
    // Written straight to the field, since the ChooseData call would mark the step done as well;
    // 33 goes out only through the flag set next.
    controller->_ChooseData = answer;
    controller->IsApiDone(true);
    Step();
    EXPECT_EQ(played, (std::vector<int32_t>{11, 33}));

    // a record of the client's random window asks for nothing: it ends at the time limit, without the
    // answer of the step before
    controller->NextRoundResult(MakeBonus(BackendType::Clinet));
    Step();
    EXPECT_EQ(played.size(), 2u);
    // Nothing has failed in this test so far, so the 1 is this step's own time limit; a reused 33
    // would have made played grow to 3.
    Advance(2.5);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(BonusGameControllerTest, TheFinishCardStopsOnceAtItsExitAnimationsEnd) {
    for (bool animated : {true, false}) {
        SCOPED_TRACE(animated ? "the exit animation ends it" : "no animator: it ends at once");
        auto* object = platform::SceneObject::Create(animated ? "Finish" : "BareFinish");
        // Starts inactive, so that activeSelf below proves Play switched the card on.
        object->SetActive(false);
        platform::Animator* animator = nullptr;
        if (animated) {
            animator = object->AddComponent<platform::Animator>();
            animator->setRuntimeAnimatorController(scenes::FeatureGameFinishCardController());
        }
        auto* finish = object->AddComponent<FeatureGameFinishEffect>();
        std::vector<std::string> seen;
        finish->_OnStringKey.AddListener([&](const std::string& t) { seen.push_back(t); });
        finish->_TotalWin.AddListener([&](double v) { seen.push_back(std::to_string(static_cast<int>(v))); });
        int stops = 0;
        finish->OnEffectStop().AddListener([&] { ++stops; });
        finish->Play(1234, "Bonus");
        EXPECT_EQ(seen, (std::vector<std::string>{"Bonus", "1234"}));
        EXPECT_TRUE(object->activeSelf());
        if (!animated) {
            EXPECT_EQ(stops, 1);
            continue;
        }
        EXPECT_TRUE(animator->GetTrigger("Exit"));
        Advance(0.1);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Exit"));
        // 2.2 s in all, still short of the animation's end; 0.3 s more brings the one stop, and
        // the three seconds after that must not bring a second.
        Advance(2.1);  // past the three seconds the card once stood for is not what ends it
        EXPECT_EQ(stops, 0);
        Advance(0.3);
        EXPECT_EQ(stops, 1);
        Advance(3);
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(BonusGameControllerTest, TheStagedDriverStepsByTheRoundJustShownAndHoldsItsRequestUntilReleased) {
    auto* staged = platform::SceneObject::Create("Staged")->AddComponent<BonusGameChooseDataController>();
    staged->_BonusGameToServer = false;
    staged->_nextRoundDelay = 0.5f;
    staged->_AnswerTimeout = 2;
    engine->_OnChooseData.AddListener([staged](const ChooseResult& d) { staged->ChooseData(d); });
    std::vector<std::string> seen;
    for (auto [event, name] : {std::pair{&staged->_OnNextStage, "stage"},
                               {&staged->_OnNextRound, "next"},
                               {&staged->_OnFinish, "finish"},
                               {&staged->_OnWaitBeforeCallAPI, "hold"}})
        event->AddListener([&seen, name = std::string(name)](const Bonus&) { seen.push_back(name); });
    staged->_OnPlay.AddListener(
        [&](const Bonus& b) { seen.push_back("play " + std::to_string(b->BonusChooseData.Win)); });
    // The wins number the requests: the table below uses 1 to 3 and the released hold uses 4, so a
    // request made where none is due would shift the later numbers.
    storage->SetBonusGameData(R"([{"win": 1}, {"win": 2}, {"win": 3}, {"win": 4}])");
    struct Case {
        const char* name;
        int32_t state, next, exit;
        double advance;
        std::vector<std::string> seen;
    };
    // The rows share one driver and must keep their order: the second lifts _currentState from 0
    // to 2, so state 2 in the third is no longer a higher stage.
    const Case cases[] = {
        {"a fresh record is asked at once", 0, 0, 0, 0, {"play 1"}},
        {"a higher stage asks for nothing", 2, 1, 0, 0.6, {"stage"}},
        {"the same stage again goes on to the next round, after its delay", 2, 1, 0, 0.6, {"next", "play 2"}},
        {"next and exit together: a next round", 2, 1, 1, 0.6, {"next", "play 3"}},
        {"an exit ends the game", 2, 0, 1, 0.6, {"finish"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        Bonus b = MakeBonus(BackendType::Server);
        b->BonusChooseData.State = c.state;
        b->BonusChooseData.Next = c.next;
        b->BonusChooseData.Exit = c.exit;
        staged->NextRoundResult(b);
        Step();
        if (c.advance > 0) {
            // 0.3 s is inside the 0.5 s round delay, where only the first event may be in; 0.6 s
            // is past it and lets the play follow.
            Advance(0.3);
            if (c.seen.size() > 1) EXPECT_EQ(seen.size(), 1u);  // still in the delay
            Advance(c.advance - 0.3);
        }
        Step();
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(b->CurrentScore, 0);
    }
    EXPECT_EQ(staged->_currentState, 2);

    // a held request goes out only when released; one never released goes out after the limit
    staged->_waitBeforeCallApi = true;
    staged->_MaxHoldSeconds = 5;
    seen.clear();
    // With state, next and exit all 0 the record raises no stage, next round or finish and goes
    // straight to the hold.
    staged->NextRoundResult(MakeBonus(BackendType::Server));
    Advance(1);
    EXPECT_EQ(seen, std::vector<std::string>{"hold"});
    staged->EndWait();
    Step();
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"hold", "play 4"}));
    seen.clear();
    staged->NextRoundResult(MakeBonus(BackendType::Server));
    Advance(4.5);
    EXPECT_EQ(seen, std::vector<std::string>{"hold"});
    // 5.5 s is past the five-second hold. The four stored steps are used up by now, so the late
    // request finds none and the routine ends without a play.
    Advance(1);
    Step();
    EXPECT_FALSE(staged->Running());
    EXPECT_EQ(failed, 0);  // the staged driver's own failure listeners are not the fixture's
}

}  // namespace
