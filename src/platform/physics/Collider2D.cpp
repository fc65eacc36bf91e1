#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

// ---- shapes ----

namespace detail {

Bounds2D Shape2D::Bounds() const {
    if (kind == Kind::Circle) return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    float ex = std::fabs(cos) * half.x + std::fabs(sin) * half.y;
    float ey = std::fabs(sin) * half.x + std::fabs(cos) * half.y;
    return {{center.x - ex, center.y - ey}, {center.x + ex, center.y + ey}};
}

namespace {
// `p` in the frame of a box: along its turned x and y axes, from its centre.
Vector2 ToBox(const Shape2D& box, Vector2 p) {
    float dx = p.x - box.center.x, dy = p.y - box.center.y;
    return {box.cos * dx + box.sin * dy, -box.sin * dx + box.cos * dy};
}

bool BoxCircle(const Shape2D& box, const Shape2D& circle) {
    Vector2 local = ToBox(box, circle.center);
    float nx = std::clamp(local.x, -box.half.x, box.half.x);
    float ny = std::clamp(local.y, -box.half.y, box.half.y);
    float dx = local.x - nx, dy = local.y - ny;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

// Separating axes: the two boxes overlap unless some edge direction of either separates them.
bool BoxBox(const Shape2D& a, const Shape2D& b) {
    const Vector2 axes[4] = {{a.cos, a.sin}, {-a.sin, a.cos}, {b.cos, b.sin}, {-b.sin, b.cos}};
    Vector2 d{b.center.x - a.center.x, b.center.y - a.center.y};
    auto reach = [](const Shape2D& s, Vector2 u) {
        return s.half.x * std::fabs(u.x * s.cos + u.y * s.sin) + s.half.y * std::fabs(-u.x * s.sin + u.y * s.cos);
    };
    for (const Vector2& u : axes) {
        if (std::fabs(u.x * d.x + u.y * d.y) > reach(a, u) + reach(b, u)) return false;
    }
    return true;
}
}  // namespace

bool Shape2D::Contains(Vector2 p) const {
    if (kind == Kind::Circle) {
        float dx = p.x - center.x, dy = p.y - center.y;
        return dx * dx + dy * dy <= radius * radius;
    }
    Vector2 local = ToBox(*this, p);
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        float dx = a.center.x - b.center.x, dy = a.center.y - b.center.y, r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    return a.kind == K::Box ? BoxCircle(a, b) : BoxCircle(b, a);
}

}  // namespace detail

// ---- collider ----

Collider2D::~Collider2D() {
    if (slot_ >= 0) {
        if (auto* st = detail::PhysicsState::Find()) st->Remove(this);
    }
}

void Collider2D::OnEnable() {
    if (auto* st = detail::PhysicsState::Find()) st->Add(this);
}

void Collider2D::OnDisable() {
    if (slot_ < 0) return;
    if (auto* st = detail::PhysicsState::Find()) st->Remove(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody2D>(true);
}

const std::string& Collider2D::tag() const {
    return sceneObject()->tag();
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return sceneObject()->CompareTag(tag);
}

void Collider2D::Place(detail::Shape2D& shape, Vector2& scale) const {
    Transform* t = transform();
    Vector3 p = t->position();
    Vector3 s = t->lossyScale();
    float angle = t->eulerAngles().z * Mathf::Deg2Rad;
    float c = std::cos(angle), sn = std::sin(angle);
    Vector2 off{offset_.x * s.x, offset_.y * s.y};
    shape.center = {p.x + c * off.x - sn * off.y, p.y + sn * off.x + c * off.y};
    shape.cos = c;
    shape.sin = sn;
    scale = {std::fabs(s.x), std::fabs(s.y)};
}

detail::Shape2D BoxCollider2D::WorldShape() const {
    detail::Shape2D shape;
    Vector2 scale;
    Place(shape, scale);
    shape.kind = detail::Shape2D::Kind::Box;
    shape.half = {size_.x * 0.5f * scale.x, size_.y * 0.5f * scale.y};
    return shape;
}

detail::Shape2D CircleCollider2D::WorldShape() const {
    detail::Shape2D shape;
    Vector2 scale;
    Place(shape, scale);
    shape.kind = detail::Shape2D::Kind::Circle;
    shape.radius = radius_ * std::max(scale.x, scale.y);
    return shape;
}

std::string BoxCollider2D::DebugState() const {
    char text[64];
    std::snprintf(text, sizeof text, "box %gx%g%s", size_.x, size_.y, isTrigger() ? " trigger" : "");
    return text;
}

std::string CircleCollider2D::DebugState() const {
    char text[64];
    std::snprintf(text, sizeof text, "circle r%g%s", radius_, isTrigger() ? " trigger" : "");
    return text;
}

}  // namespace platform
