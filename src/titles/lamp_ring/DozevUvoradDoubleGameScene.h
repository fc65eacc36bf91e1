// The scene part of DozevUvorad's dice double-up in the title's main scene: the offer after a win
// ("Canvas/DoubleGameOffer" with "DoubleButton" and "CollectButton"), the game
// ("Canvas/DozevUvoradDoubleGame": the characters, "BetPoints/BetPoint0" to "BetPoint2", "Dice", the
// history row, the result row with "WinDisplay" (collect) and "StakeDisplay" (double again), the fade)
// and its wiring to the spin chain's end and to the server backend's double-game request.
#pragma once

#include <string>

#include "scenes/SlotTitleScene.h"

namespace titles {

inline constexpr const char* kDoubleUpOffer = "DoubleGameOffer";
inline constexpr const char* kDoubleUpDoubleButton = "DoubleButton";
inline constexpr const char* kDoubleUpCollectButton = "CollectButton";
inline constexpr const char* kDoubleUpGame = "DozevUvoradDoubleGame";
inline constexpr const char* kDoubleUpHighScoreEffectRoot = "HighScoreEffectRoot";  // under "Canvas": the big win
inline constexpr const char* kDoubleUpWinDisplay = "WinDisplay";
inline constexpr const char* kDoubleUpStakeDisplay = "StakeDisplay";
inline constexpr const char* kDoubleUpChoosePrompt = "ChoosePrompt";  // shown while a field may be chosen

// `bonusScene`: the title's bonus scene; a spin that won the bonus goes there and is not offered.
void BuildDozevUvoradDoubleUp(const scenes::SlotTitleScene& title, const std::string& bonusScene);

}  // namespace titles
