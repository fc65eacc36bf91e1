/*
 * Moves a ball in fixed steps to a target and then hands over to the subclass's Land.
 * Initialization measures the target in the parent's space and must run before FlyStart, because
 * it also clears the landed flag that makes Fly do nothing. Fly repeats by name, through the
 * message registered in the constructor, until FlyStop cancels it.
 */
#include "titles/choice_rows/dragon_jackpot/FireBallFlight.h"

#include <cmath>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

FireBallFlight::FireBallFlight() {
    RegisterMessage("Fly", [this] { Fly(); });
}

void FireBallFlight::Initialization() {
    landed_ = false;
    platform::Vector3 world = TargetPoint ? TargetPoint->position() : transform()->position();
    platform::Transform* parent = transform()->parent();
    platform::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    TargetV2 = {local.x, local.y};
    ChangeAngle();
}

void FireBallFlight::ChangeAngle() {
    platform::Vector3 ball = transform()->localPosition();
    // The factor turns radians into degrees: a target straight above the ball gives an atan2 of
    // 1.5708 and so 90.
    const float angle = std::atan2(TargetV2.y - ball.y, TargetV2.x - ball.x) * 57.29578f;
    transform()->setLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, angle));
}

void FireBallFlight::FlyStart() {
    flying_ = true;
    InvokeRepeating("Fly", kFireBallFlightStep, kFireBallFlightStep);
    Fly();
}

void FireBallFlight::FlyStop() {
    flying_ = false;
    CancelInvoke("Fly");
}

void FireBallFlight::Fly() {
    if (landed_) return;
    // a ball taken back to its pool in flight flies no further
    if (!isActiveAndEnabled()) {
        FlyStop();
        return;
    }
    platform::Vector3 ball = transform()->localPosition();
    // The distance is measured before the move, so arrival and landing are separate steps: 25
    // units at Speed 10 take three moves, and the fourth call lands.
    Distance = std::hypot(ball.x - TargetV2.x, ball.y - TargetV2.y);
    if (Distance <= 0.01f) {
        // Set before Land, so that a Fly still to come returns at once and Land runs once per
        // flight.
        landed_ = true;
        Land();
        return;
    }
    platform::Vector3 target{TargetV2.x, TargetV2.y, 0.0f};
    platform::Vector3 from{ball.x, ball.y, 0.0f};
    // without speed the ball could never arrive: it goes onto the target at once
    platform::Vector3 next = Speed > 0 ? platform::Vector3::MoveTowards(from, target, Speed) : target;
    transform()->setLocalPosition({next.x, next.y, 0.0f});
}

void FireBallFlight::ReturnToPool() {
    FlyStop();
    if (auto* effect = GetComponent<Effect>()) {
        effect->Despawn();
    } else {
        platform::Object::Destroy(sceneObject());
    }
}

Effect* FireBallFlight::SpawnAtBall(const std::string& name) {
    if (!EffectPool::IsExist()) return nullptr;
    Effect* effect =
        EffectPool::Instance()->GetEffect(name, transform()->position(), transform()->rotation(), EffectRoot.get());
    if (!effect) return nullptr;
    effect->transform()->setPosition(transform()->position());
    effect->Play();
    return effect;
}
