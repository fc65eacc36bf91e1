// ZarezudOR's feature pick in its main scene, its wheel bonus scene "ZarezudOR_WheelGame" and its free-game
// scene "ZarezudOR_FreeGame".
#pragma once

#include <memory>

#include "scenes/SlotTitleScene.h"

namespace SlotModule {
class ZuzuvoZidovController;
class ZuzuvoZidovPayTableProducer;
class ZuzuvoZidovScorePlayer;
}  // namespace SlotModule
class ZuzuvoZidovReconnect;
class WheelRewardPlayer;

namespace scenes {

inline constexpr const char* kZarezudORWheelScene = "ZarezudOR_WheelGame";
inline constexpr const char* kZarezudORFreeScene = "ZarezudOR_FreeGame";
inline constexpr int32_t kZarezudORWheelGameNo = 1;  // the feature's game number of the wheel bonus

// The choice items over the window's choice symbols, the reveal and the bonus plates; a won bonus goes on
// in its scene when the pick ends.
void AddZarezudORPick(SlotTitleScene& title);
void RegisterZarezudORWheelScene();
inline constexpr int32_t kZuzuvoZidovSlots = 5;      // the face-down row's card slots
inline constexpr int32_t kZuzuvoZidovPositions = 5;  // the score board's positions, the last one locked
// The card bonus on screen: each step record of `reader` goes through the round and swap steps (the
// face-down cards and the golden offer's answers are buttons), the board, the deck and the announcer, then
// to `score` and on to the controller; the reconnect's board and used cards are shown again.
void AddZuzuvoZidovCards(SlotTitleScene& title, platform::SceneObject& bonus,
                         SlotModule::ZuzuvoZidovController& controller, SlotModule::ZuzuvoZidovPayTableProducer& reader,
                         SlotModule::ZuzuvoZidovScorePlayer& score, ZuzuvoZidovReconnect& reconnect);
// The free games: each spin's sent and changed wilds before its pay, the spins it adds after.
void RegisterZarezudORFreeScene();
#ifdef GLIX_TESTER_TOOLS
// The tester's aid of a bonus scene on "Canvas/BackDoor" (opened by "Canvas/BackDoorButton"): with the
// card bonus's `cards` controller its two card fields and its check, which the controller also asks for
// while its test result is on; without, the wheel bonus's inner kinds and outer number, and the
// `reward` player's shows of made-up wheels ("WheelShow" picks one, "ShowReward" plays it).
void BuildZarezudORTestResult(SlotTitleScene& title, SlotModule::ZuzuvoZidovController* cards,
                              WheelRewardPlayer* reward = nullptr);
#endif

}  // namespace scenes
