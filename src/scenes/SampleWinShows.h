// The sample title's other win shows and meters:
//
//   SampleMainGame  "Players/AttachPlayer" between the wins and the prize check: a jackpot won through the
//                   attachment cells of the window (markers 1, the premium jackpot, and 2, the game's)
//                   plays its cells' hit effects and the card "Canvas/EffectRoot/GameJackpotEffect(Clone)"
//                   (or "PremiumJackpotEffect"), which counts the win until the player collects it
//                   ("…/Card/CollectButton"); the dart of a machine group's board plays there too.
//                   The tier and team games (9004, 9007) put the same player there, for their
//                   activities' collect objects.
//                   "Canvas/InfoBar/LevelBar": the level's experience (ProgressBarManager), filled by the
//                   platform data's experience events, its level in "…/LevelBar/Level".
//   SampleFreeGame  LinePayResultsAndWinPlayer → ScatterPayResultsPlayer → EntireLinePayResultPlayer (the
//                   "5 OF A KIND" card "Canvas/FiveOfKind(Clone)", its text through
//                   GameAllOfKindMultilanguageTransform) → SymbolGroupEffectPlayer, in place of the line and
//                   win players; "Canvas/FreeGameBar": the series' games left on three segments.
//   SampleLocalGame LineOnlyPayResultsPlayer in place of the line player.
#pragma once

#include <memory>
#include <vector>

#include "slot/core/SlotModule_SymbolRank.h"

namespace scenes {

struct SlotTitleScene;
struct SlotTitleSceneSetup;
struct SampleWinShowPlayers;

// Joins the attachment player between the wins and the prize check.
std::shared_ptr<SampleWinShowPlayers> JoinSampleAttach(SlotTitleSceneSetup& setup);
// Its roots, cards, attachment ranks and platform data, and the level bar.
void BuildSampleAttachAndLevel(SlotTitleScene& title, const std::shared_ptr<SampleWinShowPlayers>& players);
// Only its roots, cards, attachment ranks and platform data; the machine-group activities' collect
// objects (`objectRanks`) are marked on the reels by their ranks' numbers.
void BuildSampleAttach(SlotTitleScene& title, const std::shared_ptr<SampleWinShowPlayers>& players,
                       const std::vector<SlotModule::SlotModule_SymbolRank>& objectRanks);

// Joins the free game's win players between the pay table and the prize check.
std::shared_ptr<SampleWinShowPlayers> JoinSampleFreeGameWins(SlotTitleSceneSetup& setup);
void BuildSampleFreeGameWins(SlotTitleScene& title, const std::shared_ptr<SampleWinShowPlayers>& players);

// Joins the line-only player between the pay table and the prize check.
std::shared_ptr<SampleWinShowPlayers> JoinSampleLineOnly(SlotTitleSceneSetup& setup);
void BuildSampleLineOnly(SlotTitleScene& title, const std::shared_ptr<SampleWinShowPlayers>& players);

}  // namespace scenes
