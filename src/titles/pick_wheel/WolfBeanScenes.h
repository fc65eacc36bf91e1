// The scenes of DezUdur (9607) and Vadavirav (9608).
//
// DezUdur: the main game "DezUdur" with its mini free game (the dark backdrop "Canvas/DezUdurBackdrop/Dark"
// and the counter "Canvas/DezUdurFreeSpins/Counter" while it runs; its spins follow one another by
// themselves), the free game of houses "DezUdur_FreeGame", bonus A "DezUdur_BonusGameA" (the baskets
// "Canvas/Baskets/Basket0".."Basket4") and bonus B "DezUdur_BonusGameB" (the wolf wheel, its rounds
// playing by themselves).
//
// Vadavirav: the main game "Vadavirav", whose bonus spin grows the bean on the third reel, raises the vine
// and brings Jack on, then opens the doors "Canvas/BonusSelect/Door0".."Door2"; the door chosen opens the
// treasure game "Vadavirav_TreasureGame" (boxes "Canvas/Treasures/Box0".."Box2"), the door game
// "Vadavirav_DoorGame" (doors "Canvas/Doors/Door0".."Door4") or the cloth game "Vadavirav_ClothGame"
// (cloths "Canvas/Cloths/Cloth0".."Cloth6"). Each bonus ends on its total "Canvas/BonusTotal" and goes
// back to its main game.
#pragma once

namespace scenes {

inline constexpr const char* kDezUdurScene = "DezUdur";
inline constexpr const char* kDezUdurFreeGameScene = "DezUdur_FreeGame";
inline constexpr const char* kDezUdurBonusAScene = "DezUdur_BonusGameA";
inline constexpr const char* kDezUdurBonusBScene = "DezUdur_BonusGameB";
inline constexpr const char* kVadaviravScene = "Vadavirav";
inline constexpr const char* kVadaviravTreasureScene = "Vadavirav_TreasureGame";
inline constexpr const char* kVadaviravDoorScene = "Vadavirav_DoorGame";
inline constexpr const char* kVadaviravClothScene = "Vadavirav_ClothGame";
inline constexpr const char* kWolfBeanBonusTotal = "BonusTotal";  // under "Canvas"

void RegisterWolfBeanScenes();

}  // namespace scenes
