// Physics2D: the plane's settings and the queries on the live colliders (enabled, on active objects),
// wherever their objects stand at the moment of the query. Results come lowest z first (nearest to a
// camera looking along +z), colliders at the same z in the order they were enabled; triggers are found
// too. A tap on the screen becomes a point query at the world point under it.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider2D;

class Physics2D {
  public:
    static Vector2 gravity();
    static void setGravity(Vector2 value);

    // The collider at `point` nearest the camera, or null.
    static Collider2D* OverlapPoint(Vector2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    static Collider2D* OverlapCircle(Vector2 center, float radius);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius);
    // A box of `size` centred at `center`, turned by `angleDegrees`.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees);
};

}  // namespace platform
