// The scenes of DeduzuRE (the character, the pig bank, the coin bonus and the gliding game jackpots) and
// DerarAdido (the big reel, the gold reels and the digit-reel gold win), each a slot title scene of the
// title kit (scenes/SlotTitleScene.h) on its own bundle, with a free-game scene "<Title>_FreeGame".
//
//   DeduzuRE    answer → character, bank and bonus data, the jackpot pause → stop → hints, the bank's
//               coins → pay → the coin bonus (twelve coins, picked by a timer when untouched) → the
//               bank's pick when it pays → booked
//   DerarAdido  stop → gold data, the strip change of gold reels, the big reel over the marked reels, its
//               symbol change → pay → the gold symbol change → the x3/x4 frame and the digit game, or the
//               all-gold game → booked
#pragma once

#include <string_view>

namespace big_reels {

inline constexpr std::string_view kDeduzuRE = "DeduzuRE";
inline constexpr std::string_view kDerarAdido = "DerarAdido";

void RegisterPigGoldScenes();

}  // namespace big_reels
