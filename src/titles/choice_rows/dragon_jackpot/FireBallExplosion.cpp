/*
 * Ends a scatter ball's flight: Land raises the fire frame, leaves the explosion and gives the
 * ball back, while the public Spawn reports to the launcher but does not return the ball.
 */
#include "titles/choice_rows/dragon_jackpot/FireBallExplosion.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "titles/choice_rows/dragon_jackpot/FireFrame.h"
#include "titles/choice_rows/dragon_jackpot/ScatterLaunchPlayer.h"

void FireBallExplosion::Initialization() {
    if (auto* o = platform::SceneObject::Find("FireFrame")) FireFrame = o->GetComponent<::FireFrame>();
    if (auto* o = platform::SceneObject::Find("ScatterLaunchPlayer"))
        ScatterLaunch = o->GetComponent<::ScatterLaunchPlayer>();
    FireBallFlight::Initialization();
}

void FireBallExplosion::Land() {
    if (FireFrame) FireFrame->FrameLevelUp();
    // The explosion takes its place from the ball's transform, so it is spawned before the ball
    // goes back.
    SpawnAtBall(Explosion);
    ReturnToPool();
}

void FireBallExplosion::Spawn() {
    if (FireFrame) FireFrame->FrameLevelUp();
    SpawnAtBall(Explosion);
    if (ScatterLaunch) ScatterLaunch->EffectCountSubtract();
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("Stop");
    FlyStop();
}
