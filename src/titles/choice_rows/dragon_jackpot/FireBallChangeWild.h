// FireBallChangeWild: a fire ball of the wild change, from ChangeWildPlayer's spawn point onto one wild
// cell. One frame after landing it leaves the wild-change effect on the cell, tells the player (found by
// the scene object name "ChangeWildPlayer") that it has landed, and goes back to its pool.
#pragma once

#include <string>

#include "titles/choice_rows/dragon_jackpot/FireBallFlight.h"

class AnimationEffect;
class ChangeWildPlayer;

class FireBallChangeWild : public FireBallFlight {
  public:
    std::string ChangeWild;  // pool name of the wild-change effect
    platform::Ref<::ChangeWildPlayer> ChangeWildPlayer;
    platform::Ref<::AnimationEffect> AnimationEffect;

    void Initialization() override;
    void Spawn();
    // The landing has been told to ChangeWildPlayer in this flight.
    bool LandingReported() const { return spawned_; }

  protected:
    void Land() override;

  private:
    platform::Routine SpawnNextFrame();
    bool spawned_ = false;  // the landing has been reported in this flight
};
