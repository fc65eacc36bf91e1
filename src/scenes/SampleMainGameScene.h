// The main scene of the sample title 9001, "SampleMainGame": a 5 × 3 machine whose reels stop themselves
// at their stop positions. Its parameter assets are those of the title's bundle "SampleMainGame"
// (shipped in the app), taken out by name when the scene is built.
#pragma once

#include <memory>
#include <string_view>

#include "slot/core/RandEngineProxy.h"

namespace platform {
class AnimatorController;
}

namespace scenes {

inline constexpr std::string_view kSampleMainGame = "SampleMainGame";

// The title's parameter assets; an asset that is missing or malformed leaves its member null.
struct SampleTitleAssets {
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> machine;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> symbolRanks;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> payTable;
    std::shared_ptr<platform::AnimatorController> reelController;
    std::shared_ptr<platform::AnimatorController> hitEffect;  // the symbols' hit effects
};
SampleTitleAssets LoadSampleTitleAssets();

void RegisterSampleMainGameScene();

}  // namespace scenes
