// The main scene of the sample title 9001, "SampleMainGame": a 5 × 3 machine whose reels stop themselves
// at their stop positions, spun by the game server (the server backend, the event hub's requester) from
// its spin button; the game state gives it its window at start and keeps every answered spin; a text
// shows the player's credit. It is a plain title scene (SlotTitleScene.h) of the title's bundle
// "SampleMainGame". Its jackpots roll under "Canvas/InGameJackpot/Jp1/Score" to "Jp4".
#pragma once

#include <string_view>

#include "scenes/SlotTitleScene.h"

namespace scenes {

inline constexpr std::string_view kSampleMainGame = "SampleMainGame";
// 9011, the sample machine on the client's own local engine, with four jackpots that grow by themselves
inline constexpr std::string_view kSampleLocalGame = "SampleLocalGame";
inline constexpr std::string_view kSamplePachiGame = "SamplePachiGame";  // by --scene: the pachi-slot sample
inline constexpr std::string_view kSampleLocalGameId = "9011";
inline constexpr const char* kSampleSpinButton = kSlotTitleSpinButton;  // under "Canvas"

SlotTitleAssets LoadSampleTitleAssets();

void RegisterSampleMainGameScene();

}  // namespace scenes
