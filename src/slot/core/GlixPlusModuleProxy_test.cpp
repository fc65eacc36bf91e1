#include "slot/core/GlixPlusModuleProxy.h"

#include <gtest/gtest.h>

#include "foundation/effects/DoubleCounter.h"
#include "platform/testing/EngineFixture.h"
#include "social/FreeSpinBoxProxy.h"

namespace {

class EventHubTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            hub = s.CreateObject("Hub")->AddComponent<GlixPlusModuleProxy>();
            normal = s.CreateObject("ChipPool")->AddComponent<DoubleCounter>();
            freeSpin = s.CreateObject("FreeSpinChipPool")->AddComponent<DoubleCounter>();
            box = s.CreateObject("FreeSpinBox")->AddComponent<FreeSpinBoxProxy>();
            hub->_ChipPoolFrame = normal->sceneObject();
            hub->_FreeSpinChipPoolFrame = freeSpin->sceneObject();
        });
        Step();
    }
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
    box->isUseFreeSpin = true;
    hub->DoubleCounterPlayAdd(30);
    hub->SetChipPoolFrame();
    EXPECT_EQ(shown, freeSpin->sceneObject());
    Step(600);
    EXPECT_EQ(freeSpin->Value(), 30);
    EXPECT_EQ(normal->Value(), 0);
}

}  // namespace
