// 2D colliders: a box or a circle on a scene object, placed by its transform (position, the turn about z,
// the scale) and its own offset. The physics facility checks them once per fixed step: where two
// colliders meet and at least one is a trigger, the components of both objects that handle triggers
// (TriggerHandler2D) hear OnTriggerEnter2D, then OnTriggerStay2D in each later step while they overlap,
// and OnTriggerExit2D once they part or one of them is disabled or deactivated (both sides hear it; when
// one is destroyed the contact just ends). Contacts of one step are told in the order of the colliders'
// making, the one made first hearing first. Colliders move with their transforms however these are
// moved; a Rigidbody2D moves its object by a velocity, but none is needed for contacts. Colliders of one
// object, or under one body, never meet. Point and area queries are in Physics2D.
//
//   class Bullet : public Component, public TriggerHandler2D {
//       void OnTriggerEnter2D(Collider2D* other) override { if (other->CompareTag("Fish")) ... }
//   };
//   auto* c = bullet->AddComponent<CircleCollider2D>();
//   c->setRadius(0.2f);
//   c->setIsTrigger(true);
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

// Trigger callbacks; a component receives them by deriving from this as well as from Component. They
// reach every such component of the collider's object (and of its body's object), enabled or not.
class TriggerHandler2D {
  public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 min, max;
    Vector2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    Vector2 size() const { return {max.x - min.x, max.y - min.y}; }
    bool Intersects(const Bounds2D& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

namespace detail {
// A collider as placed in the world: a turned box (centre, half extents, turn), a circle, or a capsule
// (the points within `radius` of the segment of half length half.x along the turned x axis).
struct Shape2D {
    enum class Kind { Box, Circle, Capsule } kind = Kind::Box;
    Vector2 center;
    Vector2 half;            // box; capsule: half.x is the core segment's half length, half.y 0
    float cos = 1, sin = 0;  // box and capsule turn
    float radius = 0;        // circle and capsule
    Bounds2D Bounds() const;
    bool Contains(Vector2 p) const;
};
bool Overlap(const Shape2D& a, const Shape2D& b);
struct PhysicsState;
}  // namespace detail

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool value) { isTrigger_ = value; }
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 value) { offset_ = value; }

    // The body that moves it: a Rigidbody2D on its object or the nearest ancestor with one.
    Rigidbody2D* attachedRigidbody() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // ---- geometry, in world units, where the collider stands now ----
    Bounds2D bounds() const { return WorldShape().Bounds(); }
    bool OverlapPoint(Vector2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    bool IsTouching(const Collider2D& other) const { return detail::Overlap(WorldShape(), other.WorldShape()); }
    virtual detail::Shape2D WorldShape() const = 0;

  protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    // The offset turned and scaled by the transform, added to its position; the scale and turn.
    void Place(detail::Shape2D& shape, Vector2& scale) const;

  private:
    friend struct detail::PhysicsState;
    Vector2 offset_{};
    int32_t slot_ = -1;       // place in the engine's list of live colliders
    uint64_t enabledAt_ = 0;  // when it was last enabled, in the engine's count of enables
    bool isTrigger_ = false;
};

class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    Vector2 size() const { return size_; }
    void setSize(Vector2 value) { size_ = {value.x > 0 ? value.x : 0, value.y > 0 ? value.y : 0}; }
    detail::Shape2D WorldShape() const override;
    std::string DebugState() const override;

  private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    float radius() const { return radius_; }
    void setRadius(float value) { radius_ = value > 0 ? value : 0; }
    detail::Shape2D WorldShape() const override;
    std::string DebugState() const override;

  private:
    float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A capsule: `size` is its full extent (length along its direction, width across), the round ends
// taking half the width; a capsule narrower than wide along its direction is a circle.
class CapsuleCollider2D : public Collider2D {
  public:
    CapsuleCollider2D() = default;
    Vector2 size() const { return size_; }
    void setSize(Vector2 value) { size_ = {value.x > 0 ? value.x : 0, value.y > 0 ? value.y : 0}; }
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D value) { direction_ = value; }
    detail::Shape2D WorldShape() const override;
    std::string DebugState() const override;

  private:
    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace platform
