// The main scene of the RuZiz title (game 9212), "RuZiz": the slot title scene whose prize check hands
// the second script entry to the respin ("ReSpin", RuZiz_ReSpinEffectPlayer) before it is paid:
//
//   CheckPrizeDataPlayer next entry → ReSpin.Play → (respin) → pay table of that entry
//   _BeforeReSpinReelsStart: the entry's window ranks from its symbols; _WindowSymbolChange: drawn on the
//   machine under the respin reels
#pragma once

namespace ruziz {

inline constexpr const char* kRuZiz = "RuZiz";

void RegisterRuZizScenes();

}  // namespace ruziz
