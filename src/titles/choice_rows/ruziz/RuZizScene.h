// The main scene of the RuZiz title (game 9212), "RuZiz": the slot title scene whose prize check hands
// the second script entry to the respin ("ReSpin", RuZiz_ReSpinEffectPlayer) before it is paid:
//
//   CheckPrizeDataPlayer next entry → ReSpin.Play → (respin) → pay table of that entry
//   _BeforeReSpinReelsStart: the entry's window ranks from its symbols; _WindowSymbolChange: drawn on the
//   machine under the respin reels
//
// Beside it the reels' hints ("HintEffects", RuZiz_HintSpecialEffectPlayer, on each reel's stop) and their
// light rows ("Canvas/HintLights/Top" for the jacks, "Bottom" for the queens), the listen on two or more
// whole wild columns (RuZiz_ReelListenWildPlayer on the spin player), and once the reels are at rest a
// wild on each whole wild column with its own variant ("WildEffects", RuZiz_RandomGiveWildPlayer) and,
// over three or more, one large wild centred on the middle one (RuZiz_Wild3ChangeRoot). A spin that won
// feature 2 goes to the pick bonus "RuZiz_BonusGame" once its chain has ended: twelve items
// ("Canvas/Items/Item0" ..), three picks to start, each pick a step of the bonus-game controller (the
// item's number sent as "selectItem"), and at the end the items left shown and the prize; an idle board
// picks for the player after a while. A game stored on the server (the entry's "lastRoll") is rebuilt.
#pragma once

namespace ruziz {

inline constexpr const char* kRuZiz = "RuZiz";
inline constexpr const char* kRuZizBonusGame = "RuZiz_BonusGame";

void RegisterRuZizScenes();

}  // namespace ruziz
