// The scenes of the prize-row titles: "ZazIvurez" and "RIraVedaz" (main games) and their free games
// "ZazIvurez_FreeGame" and "RIraVedaz_FreeGame", each a slot title scene with the special prize row above
// the reels and the row's pay step between the reels' stop and the line pay.
//
//   spin stop → row: SetInitialized, SetFinalSymbolInitialized, StopSpin; stored sp; pay step Play
//   pay step OnStop / OnPass → line pay (PayTableProducer.GenerateWindowPrizes), standing ice wilds
//   pay step _SymbolAndAttachementRanksEvent → ChangeRank
//   reconnect _LastRollEvent (the machine entry's last roll) → row ServerInitializd, pay step
//   ReconnectIceWildEffect
#pragma once

namespace scenes {

// The objects bear their component's name: "<title>_SpecialReelPlayer" under "Canvas" and
// "<title>_FeaturePayResultPlayer", a root.
inline constexpr const char* kPrizeRowSpecialReel = "_SpecialReelPlayer";
inline constexpr const char* kPrizeRowPayStep = "_FeaturePayResultPlayer";
inline constexpr const char* kPrizeRowIceRoot = "SpecialIceEffectWildRoot";  // under "Canvas"

void RegisterPrizeRowScenes();

}  // namespace scenes
