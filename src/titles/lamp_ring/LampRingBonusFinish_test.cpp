/*
 * Tests the step player and the feature finish on one scene object, with a GameProxy whose spin
 * has won 700 and a scene table of two rows. The clock is moved to points before and after each
 * delay, so the checks cover the order of events as well as their outcome. DozevUvorad's finish
 * serves for the score clearing, while the plain one serves for the choice of scene.
 */
#include "titles/lamp_ring/LampRingBonusFinish.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "titles/lamp_ring/DozevUvoradDoubleGame.h"

namespace {

using namespace SlotModule;

class LampRingBonusFinishTest : public slot_test::SlotCoreFixture {
  protected:
    // Both finishes share one scene table, and the spin is created anew here, so features added or
    // cleared in one case do not reach the next.
    void Build() {
        BuildMachine([&](platform::Scene& s, SlotsMachine*) {
            proxy = s.CreateObject("Game")->AddComponent<GameProxy>();
            platform::SceneObject* o = s.CreateObject("Finish");
            next = o->AddComponent<DozevUvoradBonusNextPlayer>();
            finish = o->AddComponent<DozevUvoradFeatureGameFinish>();
            plain = o->AddComponent<DodirAdad_FeatureGameFinish>();
        });
        Step();
        spin = std::make_shared<SlotModule_SlotsResponse>();
        spin->TotalScore = 700;
        proxy->SlotModule_Response(spin);
        auto table = std::make_shared<SlotModule_PayTableParameter>(
            std::vector<SlotModule::PayLine>{}, std::vector<SlotModule::KindOfKindTable>{},
            std::vector<FeatureGameSceneTable>{{0, "First"}, {2, "Second"}});
        finish->_PayTableParameter = table;
        plain->_PayTableParameter = table;
    }
    GameProxy* proxy = nullptr;
    DozevUvoradBonusNextPlayer* next = nullptr;
    DozevUvoradFeatureGameFinish* finish = nullptr;
    DodirAdad_FeatureGameFinish* plain = nullptr;
    std::shared_ptr<SlotModule_SlotsResponse> spin;
};

TEST_F(LampRingBonusFinishTest, TheNextPlayerGoesOnWhileAStepFollowsAndLowersTheRoundCount) {
    struct Case {
        int32_t next;
        const char* went;
        int32_t countAfter;
    };
    // Next counts as a further step from 1 upwards. Only then does the round count fall from 4 to
    // 3; 0 and -1 both finish and leave it at 4.
    const Case cases[] = {{0, "finish", 4}, {1, "next", 3}, {3, "next", 3}, {-1, "finish", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        Build();
        proxy->BonusGameCurrentCount(4);
        next->_DelayTime = 0.5f;
        std::string went;
        next->_OnFinish.AddListener([&](const auto&) { went = "finish"; });
        next->_OnNext.AddListener([&](const auto&) { went = "next"; });
        auto bonus = std::make_shared<SlotModule_BonusResponse>();
        bonus->BonusChooseData.Next = c.next;
        next->Play(bonus);
        // 0.3 seconds is still inside the 0.5 second delay; the second advance brings the clock to
        // 0.6 and past it.
        Advance(0.3);
        EXPECT_EQ(went, "");  // the delay first
        Advance(0.3);
        EXPECT_EQ(went, c.went);
        EXPECT_EQ(proxy->BonusGameCurrentCount(), c.countAfter);
    }
}

TEST_F(LampRingBonusFinishTest, TheFinishTakesTheSecondSceneRowOnlyForAFreeGameAndBonusOutsideTheMainGame) {
    struct Case {
        const char* name;
        SlotType kind;
        std::vector<int32_t> features;
        const char* scene;
        bool cleared;
    };
    // Only the first case meets all conditions: outside the main game, exactly two features, and a
    // first feature with ID 1. Each other case breaks one or more of them and has to leave the
    // features as they were.
    const Case cases[] = {
        {"free game and bonus in the free game", SlotType::FreeGame, {1, 2}, "Second", true},
        {"the same in the main game", SlotType::MainGame, {1, 2}, "First", false},
        {"a bonus first", SlotType::BonusGame, {2, 1}, "First", false},
        {"one feature", SlotType::BonusGame, {1}, "First", false},
        {"three features", SlotType::BonusGame, {1, 2, 2}, "First", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        engine->GameSlotType(c.kind);
        for (int32_t id : c.features) {
            SlotModule_FeatureGameResult f;
            f.FeatureID = id;
            f.LineSymbolRanks = {SlotModule_SymbolRank::One};
            spin->FeatureGameResult.push_back(f);
        }
        std::string loaded;
        plain->_OnFinish.AddListener([&](const std::string& s) { loaded = s; });
        plain->Play();
        // 1.5 seconds covers the default _duration of 1 second. No transition effect is set, so
        // the scene name follows without a card ending.
        Advance(1.5);
        EXPECT_EQ(loaded, c.scene);
        // No case uses a feature ID of 0, so finding 0 with empty ranks proves that NextScene()
        // cleared the entry.
        EXPECT_EQ(spin->FeatureGameResult[0].FeatureID == 0 && spin->FeatureGameResult[0].LineSymbolRanks.empty(),
                  c.cleared);
    }
}

TEST_F(LampRingBonusFinishTest, DozevUvoradClearsTheScoresOnceInPlayAndLaterOnlyWhileItMayDouble) {
    Build();
    finish->_duration = 0.2f;
    std::vector<std::string> log;
    finish->_SetBetScoreZero.AddListener([&](double v) { log.push_back("bet " + std::to_string(int(v))); });
    finish->_SetScoreZero.AddListener([&](double v) { log.push_back("zero " + std::to_string(int(v))); });
    finish->_OnScoreEffect.AddListener([&](double v) { log.push_back("score " + std::to_string(int(v))); });
    finish->_OnPlayEffect.AddListener([&] { log.push_back("effect"); });
    finish->_OnFinish.AddListener([&](const std::string& s) { log.push_back("finish " + s); });
    finish->Play();
    // Half of the 0.2 second duration: the score events have been raised by now, but the play
    // effect and the finish have not.
    Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"bet 700", "zero 700", "score 700"}));
    Advance(0.2);
    Step(2);
    // no transition effect to wait for: the finish follows the card at once
    EXPECT_EQ(log.back(), "finish First");
    log.clear();
    // Play() has already used up its one free pass, so without a double-up game this call must
    // stay silent.
    finish->SetScoreZero();  // no double-up game in the scene
    EXPECT_TRUE(log.empty());
    auto* dice = finish->sceneObject()->AddComponent<DozevUvoradDoubleGame>();
    finish->_doubleGame = dice;
    dice->CanDouble(false);
    finish->SetScoreZero();
    EXPECT_TRUE(log.empty());
    // The same call now gets through, because CanDouble() is the one thing that changed.
    dice->CanDouble(true);
    finish->SetScoreZero();
    EXPECT_EQ(log, (std::vector<std::string>{"zero 700"}));
    // a total of 0 shows no score effect
    log.clear();
    spin->TotalScore = 0;
    finish->Play();
    // This again stops short of the duration, so the log holds only what Play() raises at its
    // start. The bet and score displays are still cleared for a total of 0.
    Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"bet 0", "zero 0"}));
}

}  // namespace
