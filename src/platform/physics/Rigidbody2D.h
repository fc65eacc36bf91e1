// Rigidbody2D: moves its scene object in the plane once per fixed step by its velocity (and turns it by
// its angular velocity); a dynamic body also falls by Physics2D::gravity times its gravity scale. Bodies
// do not push each other: contacts are reported through triggers only.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

namespace detail {
struct PhysicsState;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type) { bodyType_ = type; }
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // A body that is not simulated stays where it is.
    bool simulated() const { return simulated_; }
    void setSimulated(bool value) { simulated_ = value; }
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float value) { gravityScale_ = value; }

    // World units per second; degrees per second.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 value) { velocity_ = value; }
    float angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float value) { angularVelocity_ = value; }

    // The object's world position (x, y) and its turn about z in degrees.
    Vector2 position() const;
    void setPosition(Vector2 value);
    float rotation() const;
    void setRotation(float degrees);
    // Moves (turns) there in the next fixed step, in place of the velocity's move.
    void MovePosition(Vector2 position) { movePosition_ = position; }
    void MoveRotation(float degrees) { moveRotation_ = degrees; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct detail::PhysicsState;
    void Simulate(float dt, Vector2 gravity);

    Vector2 velocity_{};
    float angularVelocity_ = 0;
    float gravityScale_ = 1.0f;
    std::optional<Vector2> movePosition_;
    std::optional<float> moveRotation_;
    int32_t slot_ = -1;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
};

}  // namespace platform
