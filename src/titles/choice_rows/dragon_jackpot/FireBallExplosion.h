// FireBallExplosion: the fire ball a landed scatter launches into the fire frame. On landing the frame's
// fire value rises by one, an explosion plays where the ball arrived and the ball goes back to its pool.
// Initialization finds the scene objects named "FireFrame" and "ScatterLaunchPlayer".
#pragma once

#include <string>

#include "titles/choice_rows/dragon_jackpot/FireBallFlight.h"

class FireFrame;
class ScatterLaunchPlayer;

class FireBallExplosion : public FireBallFlight {
  public:
    std::string Explosion;  // pool name of the explosion effect
    platform::Ref<::FireFrame> FireFrame;
    platform::Ref<::ScatterLaunchPlayer> ScatterLaunch;

    void Initialization() override;
    // For scene or animation events: the landing without the ball's return, the launcher's count lowered,
    // trigger "Stop", the flight cancelled.
    void Spawn();

  protected:
    void Land() override;
};
