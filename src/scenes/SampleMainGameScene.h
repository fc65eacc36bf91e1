// The main scene of the sample title 9001, "SampleMainGame": a 5 × 3 machine whose reels stop themselves
// at their stop positions. Its parameter assets are the title's packaged files (slots/9001/), read by
// name when the scene is built.
#pragma once

#include <memory>
#include <string_view>

#include "slot/core/RandEngineProxy.h"

namespace platform {
class AnimatorController;
}

namespace scenes {

inline constexpr std::string_view kSampleMainGame = "SampleMainGame";

// The title's parameter assets; a file that is missing or no JSON leaves its member null.
struct SampleTitleAssets {
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> machine;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> symbolRanks;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> payTable;
    std::shared_ptr<platform::AnimatorController> reelController;
};
SampleTitleAssets LoadSampleTitleAssets();

void RegisterSampleMainGameScene();

}  // namespace scenes
