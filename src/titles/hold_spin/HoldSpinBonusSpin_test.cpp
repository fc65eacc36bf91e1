/*
 * Runs whole bonus spins on a fake scene and checks which cell reels start, which stop and in what
 * order, and which event ends the spin. BuildBonus wires the spin player, the stop player and 15
 * cell reels to listeners that write into started, stopped and ended; PlayToEnd then steps frames
 * until ended is set. BuildBonus has to run first in a test, since it fills the bonus and spin
 * pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "titles/hold_spin/ZORadav.h"

namespace {

using namespace SlotModule;

// The main 5 × 3 machine and a ZORadav bonus machine of one reel per cell whose scene lacks the cell
// reel of order `missing` (-1: none missing), with the bonus spin and stop players bound.
class HoldSpinBonusSpinTest : public slot_flow_test::SlotFlowFixture {
  protected:
    void BuildBonus(int32_t missing) {
        BuildSlot([this, missing](platform::Scene& s, SlotsMachine*) {
            auto* bonusObject = s.CreateObject("Bonus");
            bonus = bonusObject->AddComponent<ZORadav_BonusGameSlotsMachine>();
            // A copy, so that the 15 × 1 layout set here does not change the parameter the main
            // machine was built from.
            auto p = std::make_shared<SlotModule_SlotsMachineParameter>(*parameter);
            p->_ReelSymbolCount = 1;
            p->_ReelCount = 15;
            bonus->_SlotModule_SlotMachineParameter = p;
            for (int32_t order = 0; order < 15; ++order) {
                if (order == missing) continue;
                auto* reelObject =
                    platform::SceneObject::Create("Cell" + std::to_string(order), bonusObject->transform());
                reelObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(reelController);
                auto* reel = reelObject->AddComponent<SlotModule_Reel>();
                reel->_OrderIndex = order;
                reel->_StopType = ReelStopType::NormalStop;
                for (int v = 0; v < 3; ++v) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                    view->AddComponent<platform::Image>();
                    view->AddComponent<SlotModule_Symbol>();
                }
                reel->_OnFirstSpinStart.AddListener([this, order](int32_t) { started.push_back(order); });
                bonus->SlotModule_Reels.emplace_back(reel);
            }
            auto* players = s.CreateObject("Players");
            spin = players->AddComponent<ZORadav_BonusGameSpinPlayer>();
            spin->_LoopDuration = 0.3f;
            spin->_StopSpinDuration = 0.05f;
            spin->_WaitLimit = 2.0f;
            auto* stop = players->AddComponent<ZORadav_BonusGameSpinStopPlayer>();
            stop->_SpinPlayer = spin;
            // Without this binding no cell reel is told to stop, and the spin would end only after
            // _WaitLimit, with stopped left empty.
            spin->_OnReelStop.AddPersistentListener(stop, &ZORadav_BonusGameSpinStopPlayer::Play);
            stop->_ReelStop.AddListener([this](int32_t order) { stopped.push_back(order); });
            spin->_OnStop.AddListener([this](const auto&) { ended = "stop"; });
            spin->_OnPass.AddListener([this](const auto&) { ended = "pass"; });
        });
    }
    // A bonus result whose listed cells (reel-major) are held.
    static std::shared_ptr<SlotModule_SlotsResponse> Held(const std::vector<int32_t>& held) {
        std::vector<int32_t> scheme = slot_flow_test::Cells(64);
        // With one symbol per reel the cell index equals the reel's order index, so Held({0})
        // holds reel 0. An index must lie inside the scheme list.
        for (int32_t h : held) scheme[static_cast<size_t>(h)] = 0;
        return slot_flow_test::MakeResponse({{scheme, slot_flow_test::Cells(2)}});
    }
    void PlayToEnd(std::shared_ptr<SlotModule_SlotsResponse> r) {
        spin->Play(std::move(r));
        // The frame cap keeps a spin that never ends from hanging the test. ended must be empty on
        // entry, or no frame is stepped at all.
        for (int i = 0; i < 1200 && ended.empty(); ++i) Step();
    }

    ZORadav_BonusGameSlotsMachine* bonus = nullptr;
    ZORadav_BonusGameSpinPlayer* spin = nullptr;
    std::vector<int32_t> started, stopped;
    std::string ended;
};

TEST_F(HoldSpinBonusSpinTest, OnlyTheCellsThatAreNotHeldSpinAndTheyStopInOrder) {
    BuildBonus(-1);
    PlayToEnd(Held({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}));
    EXPECT_EQ(ended, "stop");
    EXPECT_EQ(started, (std::vector<int32_t>{13}));
    EXPECT_EQ(stopped, (std::vector<int32_t>{13}));

    // every cell held: nothing spins, the player passes at once
    ended.clear();
    started.clear();
    // Play raises _OnPass before it starts any routine, so no frame has to be stepped before the
    // check.
    spin->Play(Held({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(ended, "pass");
    EXPECT_TRUE(started.empty());
}

TEST_F(HoldSpinBonusSpinTest, ACellReelTheSceneLacksIsAnErrorAndTheOthersStillSpinAndStop) {
    BuildBonus(3);
    PlayToEnd(Held({0}));
    EXPECT_EQ(ended, "stop");
    EXPECT_TRUE(LoggedError("no reel has order index 3"));
    // 15 cells less the held reel 0 and the absent reel 3 leave 13.
    EXPECT_EQ(started.size(), 13u);
    EXPECT_EQ(stopped, (std::vector<int32_t>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    ClearLog();
}

}  // namespace
