// The pick-bonus titles' scenes: Rezarezid (its keys, the scene change and the two-stage pick in
// "Rezarezid_BonusGame") and ZoruZurirev (the duck in the spin chain, the duck counter and the pick in
// "ZoruZurirev_BonusGame").
#pragma once

namespace scenes {

inline constexpr const char* kRezarezidScene = "Rezarezid";
inline constexpr const char* kRezarezidBonusScene = "Rezarezid_BonusGame";
inline constexpr const char* kZoruZurirevScene = "ZoruZurirev";
inline constexpr const char* kZoruZurirevBonusScene = "ZoruZurirev_BonusGame";
inline constexpr int kRezarezidItems = 9;
inline constexpr int kZoruZurirevItems = 12;

void RegisterPickBonusScenes();

}  // namespace scenes
