// The classic titles, entered from their lobby tiles; each is the title kit's machine scene with the older
// slot layer beside it, spinning on the same server answers:
//   "Rovuzizi" (game 1004): a line machine. Steps: spin, lines, scatters, all-of-a-kind, mixed-kind, wins,
//       feature triggers.
//   "Classic1001" (game 1001, on Rovuzizi's bundle): an all-ways machine that gives wild reels. Steps:
//       give-wild spin (the spin step when no wild is given), the wilds' expand and final window, all-ways
//       pays, scatters, all-of-a-kind, mixed-kind, all-ways wins, feature triggers.
//   "Rovuzizi_BonusGame" (game 1004's wheel, opened by a Rovuzizi spin that wins wheel rounds and back to
//       "Rovuzizi" at its end): a ring of 24 lamp grids ("Canvas/Ring/Grid0" ...) whose lights
//       ("Canvas/Ring/Lights/WheelLight(Clone)") run round a one-cell small slot ("Canvas/ClassicMachine", its symbol
//       in "Canvas/SmallSlotText"); "Canvas/WheelRounds" shows the rounds won, "Canvas/WheelPrize" the last prize shown
//       and "Canvas/WheelWin" what the wheel has booked.
//   "Classic1009" (game 1009, on Rovuzizi's bundle): a line machine like Rovuzizi whose spins may win the
//       wheel "Classic1009_BonusGame": the same ring and texts round a three-reel small slot that spins once
//       a round; a round whose lamp is the all-wild grid then runs its own light
//       ("Canvas/Ring/FreeLights/FreeWheelLight(Clone)") up to three times to the server's lamps
//       ("Canvas/FreeWheelText" counts them), each free spin paying its prize.
//   "Classic1001_BonusGame" (Classic1001's wheel, the same as 1009's without the free spins).
//   "VadavIrav" (game 1002, on Rovuzizi's bundle): a line machine of the Casino kind. Steps: spin, pairs,
//       the Casino pay step (lines and scatters), the rank change, all-of-a-kind, mixed-kind, the Casino win
//       step, a second pass (changed faces, or a given symbol with its own pays, line effects and wins),
//       jackpot, feature triggers, the free-game score. Its spins may win the pick
//       "VadavIrav_BonusGame": three items ("Canvas/Item0" ...) with their clocks ("Canvas/Clock0" ...);
//       the picked item's prizes show in "Canvas/PickWin", and the title comes back at the exit.
//   "VadovAdizi_ClickSelect" (a click-select bonus, opened by a VadavIrav spin whose feature names it):
//       six positions ("Canvas/Board/Choice0" ...); the first pick asks the server ("game.spin") for the
//       picks, each pick reveals its item and pays it into "Canvas/PickWin" (the jackpot on
//       "Canvas/Jackpot"); the exit item ends it, the banner shows the total and the title comes back.
//   "VarurIzoru_Lanes" (a lane bonus, opened the same way): three lanes ("Canvas/Lane0" ...) with their totals
//       ("Canvas/LaneScore0" ...); the lane tapped is sent as the choice, the lanes open their cells, the
//       chosen lane's total times its multiplier is paid ("Canvas/PickWin") and the title comes back.
// "Canvas/ClassicMachine" holds the classic reels ("Reel0" ...), "ClassicFlow" the chain's steps, and
// "Canvas/ClassicWin" the number of the prizes the steps have announced in the current spin (0 at first).
#pragma once

namespace classic_titles {

inline constexpr const char* kRovuzizi = "Rovuzizi";
inline constexpr const char* kRovuzizeGameId = "1004";
inline constexpr const char* kClassic1001 = "Classic1001";
inline constexpr const char* kClassic1001GameId = "1001";
inline constexpr const char* kVadavIrav = "VadavIrav";
inline constexpr const char* kVadavIravGameId = "1002";
inline constexpr const char* kVadavIravBonusGame = "VadavIrav_BonusGame";
inline constexpr const char* kVadovAdiziClickSelect = "VadovAdizi_ClickSelect";
inline constexpr const char* kVarurIzoruLanes = "VarurIzoru_Lanes";
inline constexpr const char* kClassicMachine = "ClassicMachine";  // under "Canvas"
inline constexpr const char* kClassicWin = "ClassicWin";          // under "Canvas"
inline constexpr const char* kClassicFlow = "ClassicFlow";
inline constexpr const char* kRovuziziBonusGame = "Rovuzizi_BonusGame";
inline constexpr const char* kWheelRing = "Ring";                // under "Canvas"
inline constexpr const char* kWheelRounds = "WheelRounds";       // under "Canvas"
inline constexpr const char* kWheelPrize = "WheelPrize";         // under "Canvas"
inline constexpr const char* kWheelWin = "WheelWin";             // under "Canvas"
inline constexpr const char* kWheelSmallSlot = "SmallSlotText";  // under "Canvas"
// the wheel of game 1009 and its title, and the wheel of Classic1001
inline constexpr const char* kClassic1009 = "Classic1009";
inline constexpr const char* kClassic1009GameId = "1009";
inline constexpr const char* kClassic1009BonusGame = "Classic1009_BonusGame";
inline constexpr const char* kClassic1001BonusGame = "Classic1001_BonusGame";
inline constexpr const char* kWheelLights = "Lights";              // under "Canvas/Ring": the grids' lights
inline constexpr const char* kWheelPrizeEffects = "PrizeEffects";  // under "Canvas/Ring": the prizes' icons
inline constexpr const char* kWheelFreeLight = "FreeLights";       // under "Canvas/Ring": the free spins' lights
inline constexpr const char* kWheelFreeSpins = "FreeWheelText";    // under "Canvas"

void RegisterClassicTitleScenes();

}  // namespace classic_titles
