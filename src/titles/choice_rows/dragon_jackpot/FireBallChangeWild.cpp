/*
 * Ends a wild-change flight: Land stops the steps and waits a frame, then Spawn leaves the effect,
 * reports to the player and returns the ball.
 */
#include "titles/choice_rows/dragon_jackpot/FireBallChangeWild.h"

#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "titles/choice_rows/dragon_jackpot/ChangeWildPlayer.h"

void FireBallChangeWild::Initialization() {
    AnimationEffect = GetComponent<::AnimationEffect>();
    if (auto* o = platform::SceneObject::Find("ChangeWildPlayer"))
        ChangeWildPlayer = o->GetComponent<::ChangeWildPlayer>();
    spawned_ = false;
    FireBallFlight::Initialization();
}

void FireBallChangeWild::Land() {
    FlyStop();
    StartCoroutine(SpawnNextFrame());
}

platform::Routine FireBallChangeWild::SpawnNextFrame() {
    co_await platform::NextFrame{};
    Spawn();
}

void FireBallChangeWild::Spawn() {
    // Spawn is public as well, so the flag keeps a second call in the same flight from lowering
    // the player's count twice; Initialization clears it for the next flight.
    if (spawned_) return;
    spawned_ = true;
    Effect* effect = SpawnAtBall(ChangeWild);
    if (ChangeWildPlayer) {
        if (effect) ChangeWildPlayer->EffectChangwWild.emplace_back(effect);
        ChangeWildPlayer->EffectCountSubtract();
    }
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("Stop");
    ReturnToPool();
}
