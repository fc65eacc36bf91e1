/*
 * Turns collider components into world-space shapes and tests those shapes for overlap. Each
 * WorldShape calls Place for the centre, rotation and scale, then adds its own kind and
 * dimensions. The resulting Shape2D is a plain value, so Bounds, Contains and Overlap need no
 * scene access. A capsule is handled as a core segment with a radius, which reduces its tests to
 * distances. Distances stay squared to avoid roots, and shapes that just touch count as
 * overlapping. Enabling and disabling a collider adds it to and removes it from the shared
 * PhysicsState.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

// ---- shapes ----

namespace detail {

// The box is axis-aligned. For a capsule only the core turns, and the radius is added on both
// axes: half.x 1.5 and radius 0.5 give extents 2 by 0.5 unturned, and 0.5 by 2 after a quarter
// turn.
Bounds2D Shape2D::Bounds() const {
    if (kind == Kind::Capsule) {
        float ex = std::fabs(cos) * half.x + radius, ey = std::fabs(sin) * half.x + radius;
        return {{center.x - ex, center.y - ey}, {center.x + ex, center.y + ey}};
    }
    if (kind == Kind::Circle) return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    float ex = std::fabs(cos) * half.x + std::fabs(sin) * half.y;
    float ey = std::fabs(sin) * half.x + std::fabs(cos) * half.y;
    return {{center.x - ex, center.y - ey}, {center.x + ex, center.y + ey}};
}

namespace {
// `p` in the frame of a box: along its turned x and y axes, from its centre.
Vector2 ToBox(const Shape2D& box, Vector2 p) {
    // Multiplies by the inverse rotation, so the box becomes axis-aligned around the origin and
    // plain range checks suffice.
    float dx = p.x - box.center.x, dy = p.y - box.center.y;
    return {box.cos * dx + box.sin * dy, -box.sin * dx + box.cos * dy};
}

bool BoxCircle(const Shape2D& box, const Shape2D& circle) {
    Vector2 local = ToBox(box, circle.center);
    // Clamping gives the point of the box nearest to the circle's centre. A centre inside the box
    // is its own nearest point, so the distance is 0 and the shapes overlap.
    float nx = std::clamp(local.x, -box.half.x, box.half.x);
    float ny = std::clamp(local.y, -box.half.y, box.half.y);
    float dx = local.x - nx, dy = local.y - ny;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

// Separating axes: the two boxes overlap unless some edge direction of either separates them.
bool BoxBox(const Shape2D& a, const Shape2D& b) {
    // Opposite edges are parallel, so two directions per box are enough. They are unit vectors,
    // which lets projections be compared as lengths.
    const Vector2 axes[4] = {{a.cos, a.sin}, {-a.sin, a.cos}, {b.cos, b.sin}, {-b.sin, b.cos}};
    Vector2 d{b.center.x - a.center.x, b.center.y - a.center.y};
    // Half the length of the box's shadow on `u`.
    auto reach = [](const Shape2D& s, Vector2 u) {
        return s.half.x * std::fabs(u.x * s.cos + u.y * s.sin) + s.half.y * std::fabs(-u.x * s.sin + u.y * s.cos);
    };
    for (const Vector2& u : axes) {
        // Strictly greater, so boxes that share only an edge still overlap.
        if (std::fabs(u.x * d.x + u.y * d.y) > reach(a, u) + reach(b, u)) return false;
    }
    return true;
}
// The ends of a capsule's core segment.
void CapsuleEnds(const Shape2D& c, Vector2& a, Vector2& b) {
    a = {c.center.x - c.cos * c.half.x, c.center.y - c.sin * c.half.x};
    b = {c.center.x + c.cos * c.half.x, c.center.y + c.sin * c.half.x};
}

// `t` is the position of the nearest point along the segment, held to 0..1 so that it stays
// between the ends. A segment of zero length, as in a capsule that is as wide as it is long, uses
// `a` and avoids dividing by zero.
float SegmentPointDistance2(Vector2 a, Vector2 b, Vector2 p) {
    float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return qx * qx + qy * qy;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Segments cross when each one has its ends on different sides of the other's line. Collinear
// segments give false; where they overlap, the end point distances still come to 0.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

float SegmentSegmentDistance2(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    if (SegmentsCross(a, b, c, d)) return 0;
    // When segments do not cross, the shortest distance always involves an end point of one of
    // them, so four point tests cover it.
    return std::min({SegmentPointDistance2(a, b, c), SegmentPointDistance2(a, b, d), SegmentPointDistance2(c, d, a),
                     SegmentPointDistance2(c, d, b)});
}

// The squared distance between a capsule's core segment and a box (0 when they meet).
float SegmentBoxDistance2(const Shape2D& capsule, const Shape2D& box) {
    // The core is treated as a box of no height. This catches a core wholly inside the box, whose
    // distance to the edges would be above 0.
    Shape2D core = capsule;
    core.kind = Shape2D::Kind::Box;
    core.half = {capsule.half.x, 0};
    if (BoxBox(core, box)) return 0;
    Vector2 a, b;
    CapsuleEnds(capsule, a, b);
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of `i` selects the right side and bit 1 the upper one, in the box's own frame.
        float lx = (i & 1) ? box.half.x : -box.half.x, ly = (i & 2) ? box.half.y : -box.half.y;
        corners[i] = {box.center.x + box.cos * lx - box.sin * ly, box.center.y + box.sin * lx + box.cos * ly};
    }
    // Follows the outline through corners 0, 1, 3, 2; plain counting order would include the
    // diagonals.
    const int edges[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    float best = std::numeric_limits<float>::max();
    for (const auto& e : edges) best = std::min(best, SegmentSegmentDistance2(a, b, corners[e[0]], corners[e[1]]));
    return best;
}

// The radii are added and compared with the distance between cores. A circle of radius 0.5 whose
// centre is 0.9 from the core of a capsule of radius 0.5 overlaps it, as 0.81 <= 1. A box has no
// radius of its own.
bool CapsuleOverlap(const Shape2D& capsule, const Shape2D& other) {
    Vector2 a, b;
    CapsuleEnds(capsule, a, b);
    using K = Shape2D::Kind;
    if (other.kind == K::Circle) {
        float r = capsule.radius + other.radius;
        return SegmentPointDistance2(a, b, other.center) <= r * r;
    }
    if (other.kind == K::Capsule) {
        Vector2 c, d;
        CapsuleEnds(other, c, d);
        float r = capsule.radius + other.radius;
        return SegmentSegmentDistance2(a, b, c, d) <= r * r;
    }
    return SegmentBoxDistance2(capsule, other) <= capsule.radius * capsule.radius;
}
}  // namespace

bool Shape2D::Contains(Vector2 p) const {
    if (kind == Kind::Capsule) {
        Vector2 a, b;
        CapsuleEnds(*this, a, b);
        return SegmentPointDistance2(a, b, p) <= radius * radius;
    }
    if (kind == Kind::Circle) {
        float dx = p.x - center.x, dy = p.y - center.y;
        return dx * dx + dy * dy <= radius * radius;
    }
    Vector2 local = ToBox(*this, p);
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y;
}

// Capsules are dealt with first, whichever side they are on. The last line relies on this: by then
// exactly one shape is a box and the other a circle.
bool Overlap(const Shape2D& a, const Shape2D& b) {
    using K = Shape2D::Kind;
    if (a.kind == K::Capsule) return CapsuleOverlap(a, b);
    if (b.kind == K::Capsule) return CapsuleOverlap(b, a);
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
    // A collider with a negative slot_ has nothing to remove, and the state itself may already be
    // gone.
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

// Fills in centre and rotation and hands back the scale; the caller must still set the kind and
// its dimensions.
void Collider2D::Place(detail::Shape2D& shape, Vector2& scale) const {
    Transform* t = transform();
    Vector3 p = t->position();
    Vector3 s = t->lossyScale();
    float angle = t->eulerAngles().z * Mathf::Deg2Rad;
    float c = std::cos(angle), sn = std::sin(angle);
    // The offset keeps the sign of the scale, so a mirrored object mirrors its offset too, while
    // the scale handed back is absolute. An offset of 1 at scale -2 moves by -2, and sizes are
    // multiplied by 2.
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
    // size_ is the full width and height, while the shape stores halves: size 1 at scale 2 gives a
    // half extent of 1.
    shape.half = {size_.x * 0.5f * scale.x, size_.y * 0.5f * scale.y};
    return shape;
}

detail::Shape2D CircleCollider2D::WorldShape() const {
    detail::Shape2D shape;
    Vector2 scale;
    Place(shape, scale);
    shape.kind = detail::Shape2D::Kind::Circle;
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale 2 by 3
    // becomes 1.5.
    shape.radius = radius_ * std::max(scale.x, scale.y);
    return shape;
}

std::string BoxCollider2D::DebugState() const {
    char text[64];
    // snprintf cuts the text to the buffer and still terminates it.
    std::snprintf(text, sizeof text, "box %gx%g%s", size_.x, size_.y, isTrigger() ? " trigger" : "");
    return text;
}

std::string CircleCollider2D::DebugState() const {
    char text[64];
    std::snprintf(text, sizeof text, "circle r%g%s", radius_, isTrigger() ? " trigger" : "");
    return text;
}

}  // namespace platform

namespace platform {

detail::Shape2D CapsuleCollider2D::WorldShape() const {
    detail::Shape2D shape;
    Vector2 scale;
    Place(shape, scale);
    shape.kind = detail::Shape2D::Kind::Capsule;
    bool horizontal = direction_ == CapsuleDirection2D::Horizontal;
    // Length runs along the chosen direction and width across it, each with the scale of its own
    // axis.
    float length = (horizontal ? size_.x * scale.x : size_.y * scale.y);
    float width = (horizontal ? size_.y * scale.y : size_.x * scale.x);
    shape.radius = width * 0.5f;
    // The round ends take one radius each from the length: 4 by 1 gives radius 0.5 and a half core
    // of 1.5. When the width exceeds the length the core would be negative, so it becomes 0 and
    // the shape is a circle.
    shape.half = {std::max(0.0f, length * 0.5f - shape.radius), 0};
    if (!horizontal) {
        // The core runs along the turned y axis: turn the frame a quarter further.
        float c = shape.cos, s = shape.sin;
        // Adding 90 degrees maps (cos, sin) to (-sin, cos), so an unturned (1, 0) becomes (0, 1).
        // The copies are needed because the first assignment overwrites the cosine that the second
        // one uses.
        shape.cos = -s;
        shape.sin = c;
    }
    return shape;
}

std::string CapsuleCollider2D::DebugState() const {
    char text[64];
    std::snprintf(text, sizeof text, "capsule %gx%g%s", size_.x, size_.y, isTrigger() ? " trigger" : "");
    return text;
}

}  // namespace platform
