// The scenes of ZazOzirUzerizev (9531: main game, free game, bonus games 1 and 2), Dezur (9532: main
// game, door bonus) and VarurIzoru (9533: main game, click bonus, diamond train), on the slot title kit.
// A main game that wins a pick bonus loads the bonus scene; each bonus scene asks the server for each
// pick's round, shows it, and goes back to its main game with the win when the round ends the bonus.
#pragma once

namespace small_titles {

inline constexpr const char* kZazOzirUzerizev = "ZazOzirUzerizev";
inline constexpr const char* kZazOzirUzerizevFreeGame = "ZazOzirUzerizev_FreeGame";
inline constexpr const char* kZazOzirUzerizevBonusGame = "ZazOzirUzerizev_BonusGame";
inline constexpr const char* kZazOzirUzerizevBonusGame2 = "ZazOzirUzerizev_BonusGame2";
inline constexpr const char* kDezur = "Dezur";
inline constexpr const char* kDezurBonusGame = "Dezur_BonusGame";
inline constexpr const char* kVarurIzoru = "VarurIzoru";
inline constexpr const char* kVarurIzoruBonusGame = "VarurIzoru_BonusGame";
inline constexpr const char* kVarurIzoruTrainGame = "VarurIzoru_TrainGame";

void RegisterSmallTitleScenes();

}  // namespace small_titles
