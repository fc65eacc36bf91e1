// FireBallFlight: the flight shared by the two fire balls of the Rideru Zezedov title (FireBallExplosion
// from a landed scatter into the fire frame, FireBallChangeWild from the spawn point onto a wild cell).
// The launching player sets TargetPoint, EffectRoot and Speed, calls Initialization and FlyStart; the ball
// then steps every 0.02 s straight towards its target and lands once it stands on it.
//
// The target is measured and the ball moved in one coordinate space, the local space of the ball's
// parent (the target's world position taken into it), so a target under another parent is reached too.
// A ball with no speed goes onto its target at its first step. On landing the flight stops and the
// ball's scene object goes back to its pool.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}

class FireBallFlight : public platform::Component {
  public:
    static constexpr float kFireBallFlightStep = 0.02f;  // seconds between two flight steps

    FireBallFlight();

    // ---- set by the launching player ----
    float Speed = 0;                                 // layout units per flight step
    platform::Ref<platform::Transform> TargetPoint;  // where the ball lands
    platform::Ref<platform::Transform> EffectRoot;   // parent of the effect spawned on landing
    // ---- flight state ----
    platform::Vector2 TargetV2;  // the target in the ball's parent space, taken at Initialization
    float Distance = 0;          // to the target at the last flight step

    // ---- flight ----
    virtual void Initialization();
    void ChangeAngle();
    void FlyStart();
    void FlyStop();
    void Fly();
    // True from the landing until the next Initialization.
    bool Landed() const { return landed_; }
    bool Flying() const { return flying_; }

  protected:
    // What the ball does when it stands on its target (once per flight).
    virtual void Land() = 0;
    // The ball's scene object back to its pool (or destroyed when it came from none).
    void ReturnToPool();
    // An effect from the pool under EffectRoot at the ball's world position, played; null when none.
    class Effect* SpawnAtBall(const std::string& name);
    bool landed_ = false;
    bool flying_ = false;
};
