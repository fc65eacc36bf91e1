// The scenes of the VadovAdizi title (game 9213), on the slot title scene:
//
//   "VadovAdizi"            the main game; after the reels stop, VadovAdizi_ExpandPlayer grows the reels
//                           the first entry marks Wild_Expand ("Canvas/ExpandEffects") and redraws the
//                           window with the second entry before the pay; a spin that won feature 2 goes
//                           to the choice
//   "VadovAdizi_Select"     the choice: two buttons of the select controller ("Canvas/Select/Game1",
//                           "Game2"), the chosen number added to the feature's id names the bonus scene;
//                           an idle choice is made for the player after a while
//   "VadovAdizi_BonusGame"  the picture pick: twelve covered items ("Canvas/Items/Item0" ..), each pick a
//                           step of the bonus-game controller (the item as "selectItem", the game as
//                           "selectType"), revealed by its result; at the end the pictures left are dealt
//                           and the total is credited. A game the player left is rebuilt from the last roll.
#pragma once

namespace vadovadizi {

inline constexpr const char* kVadovAdizi = "VadovAdizi";
inline constexpr const char* kVadovAdiziSelect = "VadovAdizi_Select";
inline constexpr const char* kVadovAdiziBonusGame = "VadovAdizi_BonusGame";

void RegisterVadovAdiziScenes();

}  // namespace vadovadizi
