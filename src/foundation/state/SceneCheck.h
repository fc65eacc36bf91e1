// SceneCheck: whether the player is inside a game, which kind of game, and whether a slot spin is running,
// answered from the player's seat record and from the slot and fish services of the current scene. Many
// features ask before they open a panel, send a heartbeat, take a purchase receipt or leave a scene.
#pragma once

#include "platform/core/Component.h"

class SceneCheck : public platform::Component {
  public:
    // Set by the slot control panel (through its scene-bound IsSlotSpinningState) while a slot spin
    // runs; lives for the whole run of the app.
    inline static bool isSlotSpinningState = false;

    // The player sits at a machine or table (a non-empty game id).
    static bool CheckInGame();
    // In a game with a machine number above 0 whose kind is a slot game (any kind without the router).
    static bool CheckInSlotGame();
    // In a game with a table id whose kind is a fish game (any kind without the router).
    static bool CheckInFishGame();
    // In a slot game and a spin is running: the current result's in-spin flag; with checkAutoSpin also
    // between the spins of a running auto spin (or while the control panel says a spin runs).
    static bool CheckIsSlotSpinningState(bool checkAutoSpin);
    // In a slot game and a spin really runs: the control panel's spinning flag (set from the spin's tap to
    // its end), or with checkAutoSpin a running auto spin. A result's in-spin flag is never cleared once its
    // spin ends, so what waits for a spin's end asks this instead.
    static bool IsSlotSpinRunning(bool checkAutoSpin);
    // The fish table still counts the player's flying coins into the score.
    static bool CheckIsFishFlyingCoin();
    // No fish table, or none of the player's bullets and special-weapon icons are left on it.
    static bool CheckIsSelfCanLeaveFishScene();
};
