// The main scene of the sample title 9001, "SampleMainGame": a 5 × 3 machine whose reels stop themselves
// at their stop positions, spun by the game server (the server backend, the event hub's requester) from
// its spin button; the game state gives it its window at start and keeps every answered spin; a text
// shows the player's credit. Its parameter assets are those of the title's bundle "SampleMainGame"
// (shipped in the app and listed in the catalogs with the scene), taken out by name when the scene is
// built.
#pragma once

#include <memory>
#include <string_view>

#include "slot/core/RandEngineProxy.h"

namespace platform {
class AnimatorController;
}

namespace scenes {

inline constexpr std::string_view kSampleMainGame = "SampleMainGame";
inline constexpr const char* kSampleSpinButton = "SpinButton";  // under "Canvas"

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
