// The scenes of the lamp-ring titles DozevUvorad, Radureride and DodirAdad: each title's main scene
// (named by its bundle name) and its bonus scene "<title>_BonusGame" with the lamp ring, the round
// controller and the end card. A main-game spin that wins the bonus (a feature result of kind 2) goes to
// the bonus scene of the title's feature-scene table once its chain has ended; the bonus scene goes back
// to the main scene when its end card has shown.
#pragma once

#include <string_view>

#include "slot/core/BackendType.h"

namespace titles {

inline constexpr std::string_view kDozevUvorad = "DozevUvorad";
inline constexpr std::string_view kRadureride = "Radureride";
inline constexpr std::string_view kDodirAdad = "DodirAdad";
inline constexpr const char* kLampRingRoot = "LampRing";  // the bonus scene's game, under "Canvas"
inline constexpr const char* kLampRingFinish = "FeatureGameFinish";
// DodirAdad's inner-win show in its bonus scene, under "Canvas/LampRing"
inline constexpr const char* kDodirAdadJpPayResult = "DodirAdad_JpPayResult";

// Registers the six scenes, and those of Zazer and Dorivav (zazer/ZazerScenes.h). `backend` is where the titles'
// results come from.
void RegisterLampRingScenes(BackendType backend = BackendType::Server);

}  // namespace titles
