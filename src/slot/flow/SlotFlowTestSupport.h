// Shared helpers of the spin-flow and pay tests: the slot core's 5 × 3 machine with five reels on the
// sample title's reel controller (views: one above the window, three in it, one below, each with an
// attachment view), an effect pool whose templates "hit0" .. "hit13" (the identities' hit effects) and
// "frame" play for half a second at Boost 1, and result records built from reel-major lists.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/PackagedResources.h"
#include "platform/ui/Image.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace slot_flow_test {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// One state that begins the effect on entry and ends it when it is left after `length` seconds.
inline std::shared_ptr<platform::AnimatorController> HalfSecondEffectController() {
    const char* json = R"({
      "name": "Hit",
      "parameters": [{"name": "Boost", "type": "Float", "default": 1},
                     {"name": "WinCount", "type": "Int", "default": 0}],
      "layers": [{
        "name": "Base Layer", "defaultState": "Show",
        "states": [
          {"name": "Show", "length": 0.5, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
           "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
          {"name": "Done", "length": 1, "loop": true}
        ]
      }]
    })";
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(json, &error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

inline std::shared_ptr<platform::AnimatorController> SampleReelController() {
    auto text = platform::PackagedResources::ReadText("aa/bundles/SampleMainGame.bundle");
    EXPECT_TRUE(text);
    if (!text) return {};
    std::string error;
    auto bundle = platform::AssetBundle::Parse(*text, error);
    EXPECT_TRUE(bundle) << error;
    if (!bundle) return {};
    return std::dynamic_pointer_cast<platform::AnimatorController>(
        bundle->LoadAsset<platform::RuntimeAnimatorController>("ReelBasic", error));
}

// A whole-window list of one value (15 cells).
inline std::vector<int32_t> Cells(int32_t value) {
    return std::vector<int32_t>(15, value);
}

// A result with one script entry per (scheme, symbol) pair, reel-major.
inline Response MakeResponse(const std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>>& entries) {
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    for (const auto& [scheme, symbol] : entries) {
        SlotModule::SCRIPT_DATA_ST e;
        e.scheme = scheme;
        e.symbol = symbol;
        r->SCRIPT_DATA_ST.push_back(std::move(e));
    }
    return r;
}

class SlotFlowFixture : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        RegisterReelStateBehaviour();
        RegisterEffectStateBehaviours();
        reelController = SampleReelController();
        effectController = HalfSecondEffectController();
    }

    // The machine with its reels (NormalStop, order index = reel index) and the effect pool; `more` adds
    // the players under test. One frame is stepped so that the scene starts.
    void BuildSlot(std::function<void(platform::Scene&, SlotsMachine*)> more = {}) {
        BuildMachine([this, more](platform::Scene& s, SlotsMachine* m) {
            for (int r = 0; r < 5; ++r) {
                auto* reelObject = platform::SceneObject::Create("Reel" + std::to_string(r), m->transform());
                reelObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(reelController);
                auto* reel = reelObject->AddComponent<SlotModule_Reel>();
                reel->_OrderIndex = r;
                reel->_StopType = ReelStopType::NormalStop;
                for (int v = 0; v < 5; ++v) {
                    auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                    view->AddComponent<platform::Image>();
                    auto* symbol = view->AddComponent<SlotModule_Symbol>();
                    auto* over = platform::SceneObject::Create("A", view->transform());
                    over->AddComponent<platform::Image>();
                    symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
                }
            }
            auto* poolObject = platform::SceneObject::Create("EffectPool");
            pool = poolObject->AddComponent<EffectPool>();
            auto controller = effectController;
            std::vector<std::string> names = {"frame"};
            for (int bit = 0; bit < 14; ++bit) names.push_back("hit" + std::to_string(bit));
            for (const auto& name : names) {
                scenes::AddPoolTemplate(poolObject->transform(), name, [controller](platform::SceneObject& root) {
                    root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
                    root.AddComponent<AnimationEffect>();
                });
            }
            if (more) more(s, m);
        });
        Step();
        // a known window: every cell shows rank One (engine number 2)
        std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> window(
            15, {SlotModule::SlotModule_SymbolRank::One, {}});
        machine->SlotModule_Initialize(window);
    }

    SlotModule_Reel* ReelAt(int r) const { return machine->SlotModule_Reels.at(static_cast<size_t>(r)).get(); }

    // For a `more` of BuildSlot: an out-of-frame set beside the machine, its machine's next, with five
    // reels of its own (order index = place, the reel controller, no views) put in `reels`.
    SlotsMachineOutFrame* AddOutFrame(platform::Scene& s, SlotsMachine* m, std::vector<SlotModule_Reel*>& reels) {
        auto* frame = s.CreateObject("OutFrame")->AddComponent<SlotsMachineOutFrame>();
        for (int r = 0; r < 5; ++r) {
            auto* reelObject = platform::SceneObject::Create("OutReel" + std::to_string(r), frame->transform());
            reelObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(reelController);
            auto* reel = reelObject->AddComponent<SlotModule_Reel>();
            reel->_OrderIndex = r;
            reels.push_back(reel);
        }
        m->_SlotsMachineOutFrameInfo.push_back({frame});
        return frame;
    }

    std::shared_ptr<platform::AnimatorController> reelController;
    std::shared_ptr<platform::AnimatorController> effectController;
    platform::Ref<EffectPool> pool;
};

}  // namespace slot_flow_test
