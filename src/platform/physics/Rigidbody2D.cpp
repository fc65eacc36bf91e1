/*
 * Keeps no pose of its own: position and rotation are read from and written to the transform, and
 * Simulate turns velocities and pending moves into transform changes. Enabling adds the body to
 * the engine's PhysicsState, disabling withdraws it.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsState.h"

namespace platform {

Rigidbody2D::~Rigidbody2D() {
    if (slot_ >= 0) {
        if (auto* st = detail::PhysicsState::Find()) st->Remove(this);
    }
}

void Rigidbody2D::OnEnable() {
    if (auto* st = detail::PhysicsState::Find()) st->Add(this);
}

void Rigidbody2D::OnDisable() {
    if (slot_ < 0) return;
    if (auto* st = detail::PhysicsState::Find()) st->Remove(this);
}

Vector2 Rigidbody2D::position() const {
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::setPosition(Vector2 value) {
    Vector3 p = transform()->position();
    transform()->setPosition({value.x, value.y, p.z});
}

float Rigidbody2D::rotation() const {
    return transform()->eulerAngles().z;
}

void Rigidbody2D::setRotation(float degrees) {
    Vector3 e = transform()->eulerAngles();
    transform()->setEulerAngles({e.x, e.y, degrees});
}

void Rigidbody2D::Simulate(float dt, Vector2 gravity) {
    if (!simulated_ || bodyType_ == RigidbodyType2D::Static) {
        // Pending moves are dropped, not kept, so a body simulated again later does not jump to an
        // old target.
        movePosition_.reset();
        moveRotation_.reset();
        return;
    }
    // Gravity goes in before the move, so this step already uses it: from rest, with -9.81, scale
    // 1 and dt 0.02, velocity y becomes -0.1962 and the body drops 0.003924.
    if (bodyType_ == RigidbodyType2D::Dynamic) velocity_ += gravity * (gravityScale_ * dt);
    if (movePosition_) {
        setPosition(*movePosition_);
        movePosition_.reset();
    } else if (velocity_.x != 0 || velocity_.y != 0) {
        setPosition(position() + velocity_ * dt);
    }
    if (moveRotation_) {
        setRotation(*moveRotation_);
        moveRotation_.reset();
    } else if (angularVelocity_ != 0) {
        setRotation(rotation() + angularVelocity_ * dt);
    }
}

}  // namespace platform
