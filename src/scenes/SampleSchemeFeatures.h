// The scheme features of the sample title's main scene "SampleMainGame": what a result's per-cell flags
// show, between the reels' stop and the pay, and the whole-window win's card.
//
//   spin start      the wild columns' reels (every cell Wild_Row) are held in their loop (stop type
//                   NormalStop), the others stop by themselves; the cells marked Symbol_Change or
//                   Symbol_Row land on the reel data's own window (the record's window too), the server's
//                   symbols being what they become; the expanding symbol ("sp" "obj") is set
//   loop            SlotFlow/SpinPlayer: ReelListenWildPlayer (two wild columns or more speed every reel
//                   up), then SlotFlow/SpinPlayer/GiveWildReelPlayer_V2 (an effect "WildReel" over each wild
//                   column; its stop stops the column's reels, which land under it)
//   reels stopped   SchemeFeatures/: SchemeEntrancePlayer (All_Same: the entrance "AllSameEntrance") →
//                   GiveWildPlayer ("WildRandom" per Wild_Rand cell, GiveWildController's "WildBanner") →
//                   WildExpandPlayer ("WildExpand" on each WildAll of a Wild_Expand spin) →
//                   GiveSymbolChangePlayer ("SymbolChange", the server's rank into the record; the window
//                   redrawn from it; SymbolPositionEffectPlayer's "ChangeFlash" per cell) → SymbolRowPlayer
//                   ("SymbolRow", likewise) → SymbolExpandPlayer ("SymbolExpand") → the pay table
//   pay result      ReelFullPlayer (every cell of a reel scoring: its overlay "Canvas/ReelFulls/ReelFull<i>"
//                   and "ReelFullHit"; "ReelFullWin" when the wins show) → SymbolPayResultPlayer (the
//                   expanding symbol's "win" into CurrentScore) → SymbolWinPlayer → AllKindTypeSwitcher
//                   (kind 2 mixed, 1 to 254 normal) → KindOfKindHitPlayer → KindOfKindPayResultPlayer (the
//                   kind's prize, its cycles and its card; SymbolHintPlayer's ScatterA hints meanwhile)
//                   → the pay lines
//   the card        KindOfKindEffectControl places "KindOfKindEffect" from "Canvas/SlotObjectPool" at the
//                   canvas: "Canvas/KindOfKindEffect(Clone)/Card/Title" and ".../Card/Score"
//
// The scatter hints also go through an IrregularHintPlayer, whose cells get a "ScatterFrame".
#pragma once

#include <memory>

namespace scenes {

struct SlotTitleScene;
struct SlotTitleSceneSetup;
struct SampleSchemePlayers;

// Which wild players the scheme features take: the sample machine's (GiveWildReelPlayer_V2 during the
// spin, GiveWildPlayer after it), or the second set (GiveWildReelPlayer during the spin; GiveWildPlayer_V2
// on its own cell layout, its effects regrouped by row by ReSetSiblingIndexPlayer, then
// AddRibbonsWildEffect's "WildRibbon" over each reel).
enum class SampleWilds { First, Second };

// Joins the scheme players into the setup's spin chain (its spin-to-pay and pay-to-lines hooks); the
// players are made when the chain is built and completed by BuildSampleSchemeFeatures.
std::shared_ptr<SampleSchemePlayers> JoinSampleSchemeFeatures(SlotTitleSceneSetup& setup,
                                                              SampleWilds wilds = SampleWilds::First);
// Their effect roots, templates, overlays, card and sounds, on the built scene.
void BuildSampleSchemeFeatures(SlotTitleScene& title, const std::shared_ptr<SampleSchemePlayers>& players);

}  // namespace scenes
