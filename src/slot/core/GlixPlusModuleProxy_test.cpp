/*
 * Checks the hub through its events and two win displays, a normal and a free-spin one, each with
 * its own counter and flying-coin player. The fixture builds this small scene, with a free-spin
 * box and a coin pool, before each test. The tests flip the box's flag, call the hub and compare
 * what listeners, counters and coins report.
 */
#include "slot/core/GlixPlusModuleProxy.h"

#include <gtest/gtest.h>

#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"
#include "slot/present/effects/DynamicEffectPlayer.h"
#include "social/FreeSpinBoxProxy.h"

namespace {

class EventHubTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The coin's controller below names the behaviour type "EffectState", so the types are
        // registered before its text is read.
        RegisterEffectStateBehaviours();
        LoadScene([this](platform::Scene& s) {
            hub = s.CreateObject("Hub")->AddComponent<GlixPlusModuleProxy>();
            normal = s.CreateObject("ChipPool")->AddComponent<DoubleCounter>();
            freeSpin = s.CreateObject("FreeSpinChipPool")->AddComponent<DoubleCounter>();
            box = s.CreateObject("FreeSpinBox")->AddComponent<FreeSpinBoxProxy>();
            auto* pool = s.CreateObject("EffectPool");
            pool->AddComponent<EffectPool>();
            // a coin plays for a second
            std::string error;
            // Exit time 1 is the end of Fly; Rest has no transition, so a coin that has left Fly
            // stays out of it.
            auto flight = platform::AnimatorController::FromJsonText(
                R"({"name": "Coin", "parameters": [{"name": "Boost", "type": "Float", "default": 1}], "layers": [{"defaultState": "Fly", "states": [
                    {"name": "Fly", "length": 1, "behaviours": [{"type": "EffectState"}],
                     "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
                    {"name": "Rest", "length": 1, "loop": true}]}]})",
                &error);
            scenes::AddPoolTemplate(pool->transform(), "Coin", [flight](platform::SceneObject& root) {
                root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(flight);
                root.AddComponent<DynamicEffect>();
            });
            // Each player sits on a child of its counter, where GetComponentInChildren finds it
            // later; its effect name must equal the template's, "Coin".
            for (DoubleCounter* frame : {normal, freeSpin}) {
                auto* coins =
                    platform::SceneObject::Create("Coins", frame->transform())->AddComponent<DynamicEffectPlayer>();
                coins->_EffectName = "Coin";
                coins->_Transform = frame->transform();
            }
            hub->_ChipPoolFrame = normal->sceneObject();
            hub->_FreeSpinChipPoolFrame = freeSpin->sceneObject();
        });
        Step();
    }
    // Plain pointers into the scene, set anew by SetUp; the fixture does not own the objects.
    GlixPlusModuleProxy* hub = nullptr;
    DoubleCounter* normal = nullptr;
    DoubleCounter* freeSpin = nullptr;
    FreeSpinBoxProxy* box = nullptr;
};

TEST_F(EventHubTest, TheSameButtonStateTwiceAlsoAsksForARefresh) {
    std::vector<std::string> states;
    int refreshes = 0;
    hub->_ButtonSwitcherState.AddListener([&](const std::string& s) { states.push_back(s); });
    hub->_RefreshButtonSwitcherState.AddListener([&] { ++refreshes; });
    hub->SetButtonSwitcherState("Spin");
    hub->SetButtonSwitcherState("Spin");
    hub->SetButtonSwitcherState("Stop");
    EXPECT_EQ(states, (std::vector<std::string>{"Spin", "Spin", "Stop"}));
    // Of the three sets only the second repeats its predecessor, so one refresh is due, while the
    // state event still fires three times.
    EXPECT_EQ(refreshes, 1);
    // skip flags raise on every set, changed or not
    int skips = 0;
    hub->OnSlotsMachineSkip.AddListener([&](bool) { ++skips; });
    hub->SlotsMachineSkip(true);
    hub->SlotsMachineSkip(true);
    EXPECT_EQ(skips, 2);
}

TEST_F(EventHubTest, TheWinDisplayInUseIsTheFreeSpinOneWhileAVoucherIsInUse) {
    platform::SceneObject* shown = nullptr;
    hub->_SetChipPoolFrame.AddListener([&](platform::SceneObject* o) { shown = o; });
    hub->SetChipPoolFrame();
    EXPECT_EQ(shown, normal->sceneObject());
    // From here on the 30 belongs to the free-spin counter; the normal one's 0 at the end shows it
    // was not added to both.
    box->isUseFreeSpin = true;
    hub->DoubleCounterPlayAdd(30);
    hub->SetChipPoolFrame();
    EXPECT_EQ(shown, freeSpin->sceneObject());
    Step(600);
    EXPECT_EQ(freeSpin->Value(), 30);
    EXPECT_EQ(normal->Value(), 0);
}

TEST_F(EventHubTest, TheFlyingCoinsOfTheWinDisplayInUsePlayAndASkipEndsThemAll) {
    std::vector<std::string> played;
    for (auto [frame, name] : {std::pair{normal, "normal"}, std::pair{freeSpin, "free"}}) {
        auto* coins = frame->GetComponentInChildren<DynamicEffectPlayer>();
        // The name is copied because the listener outlives this loop pass; `played` is held by
        // reference and must outlive the calls below.
        coins->_Play.AddListener([&played, name = std::string(name)](double v) {
            played.push_back(name + " " + std::to_string(static_cast<int>(v)));
        });
    }
    hub->DynamicEffectPlayerPlay(40);
    box->isUseFreeSpin = true;
    hub->DynamicEffectPlayerPlay(50);
    EXPECT_EQ(played, (std::vector<std::string>{"normal 40", "free 50"}));
    // This coin started before the switch, on the display no longer in use, so the skip has to
    // reach beyond the current display.
    auto* normalCoins = normal->GetComponentInChildren<DynamicEffectPlayer>();
    ASSERT_EQ(normalCoins->_EffectsList.size(), 1u);
    platform::Ref<DynamicEffect> flying = normalCoins->_EffectsList[0];
    ASSERT_TRUE(flying);
    Step();
    // Without this check a coin that never started would pass the last expectation too.
    EXPECT_EQ(flying->Status(), EffectStatus::Play);
    int skips = 0;
    hub->_OnSkipAnimation.AddListener([&] { ++skips; });
    hub->SkipAnimation();
    EXPECT_EQ(skips, 1);
    EXPECT_NE(flying->Status(), EffectStatus::Play);
}

}  // namespace
