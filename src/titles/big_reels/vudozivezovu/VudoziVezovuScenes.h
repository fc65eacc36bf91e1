// The scenes of VudoziVezovu (game 9701):
//
// "VudoziVezovu", its main game: the title scene with the hint player between the reels' stop and the pay
// (a result whose "sp" "hint" is 1 shows its object as "Canvas/VudoziVezovu_Obj" for a moment), on each
// window cell the count plate of the bonus symbol (ScatterA: "<cell>/VudoziVezovu_Times" showing the
// spin's feature "times", with its hint, loop and win effects) and the loop of the wild. A spin that wins
// the bonus (feature 2) shows the plates' win effects and goes to the bonus scene once its chain has
// ended.
//
// "VudoziVezovu_BonusGame", its wheel bonus: the wheel bonus scene of the sample title on the title's own
// bundle; after each round's pay the Mari jackpot player plays the answer's jackpot ("spinData"
// "gsPrizeType", "gsWin") over the inner window's winning cells, shows it as
// "Canvas/VudoziVezovu_MariJackpot" and adds it to the round and to the game's total, once.
#pragma once

#include <string_view>

namespace titles {

inline constexpr std::string_view kVudoziVezovu = "VudoziVezovu";
inline constexpr std::string_view kVudoziVezovuBonusGame = "VudoziVezovu_BonusGame";
inline constexpr const char* kVudoziVezovuMariJackpot = "VudoziVezovu_MariJackpot";  // under "Canvas"
inline constexpr const char* kVudoziVezovuObj = "VudoziVezovu_Obj";                  // under "Canvas"
inline constexpr const char* kVudoziVezovuTimes = "VudoziVezovu_Times";              // under each cell

void RegisterVudoziVezovuScenes();

}  // namespace titles
