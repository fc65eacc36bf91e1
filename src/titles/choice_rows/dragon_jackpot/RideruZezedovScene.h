// The main scene of the Rideru Zezedov title (game 9211), "RideruZezedov": the slot title scene with the
// title's players between the reels' stop and the pay step,
//
//   SpinPlayer → ChangeWildPlayer → DragonJackpotChangePlayer → DragonJackpotLogoPlayer → pay table
//
// the fire frame around the reels ("FireFrame", following the server's "gameSpecial" levels of every spin
// answer and of the game entry's "lastRoll"), the scatter launcher ("ScatterLaunchPlayer", called by each
// reel as it stops) and the game entry sent when the machine starts.
#pragma once

namespace dragon_jackpot {

inline constexpr const char* kRideruZezedov = "RideruZezedov";

void RegisterRideruZezedovScenes();

}  // namespace dragon_jackpot
