// Physics2D: the plane's settings and the queries on the live colliders (enabled, on active objects),
// wherever their objects stand at the moment of the query. Results come lowest z first (nearest to a
// camera looking along +z), colliders at the same z in the order they were enabled; triggers are found
// too. A tap on the screen becomes a point query at the world point under it.
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Collider2D;

// One collider met by a cast: where along the cast the moving shape first touches it.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    float distance = 0;  // world units from the cast's origin
    Vector2 centroid;    // the moving shape's centre at that moment
};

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
    static std::vector<Collider2D*> OverlapCapsuleAll(Vector2 center, Vector2 size, bool horizontal,
                                                      float angleDegrees);

    // A circle (or a turned box) moved from `origin` along `direction` over `distance`: every collider it
    // touches on the way, in the order it meets them (those touched at the start first).
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angleDegrees, Vector2 direction,
                                                float distance);
};

}  // namespace platform
