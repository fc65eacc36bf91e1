// The effect templates of the Rideru Zezedov title, put into a scene's effect pool: each plays a timed
// animation (begin, end after its length, then back to the pool). The fire balls fly until they land.
#pragma once

#include <string>

namespace platform {
class Transform;
}

namespace dragon_jackpot {

inline constexpr const char* kDJPChange = "DJPChange";                    // fish to dragon change, six bools
inline constexpr const char* kDJPLogo = "DJPLogo";                        // the dragon jackpot logo
inline constexpr const char* kDJPTip = "DJPTip";                          // the tip on a landed scatter
inline constexpr const char* kDJPScatterFireBall = "DJPScatterFireBall";  // scatter to fire frame
inline constexpr const char* kDJPExplosion = "DJPExplosion";              // where a scatter ball lands
inline constexpr const char* kDJPFireBall = "DJPFireBall";                // spawn point to wild cell
inline constexpr const char* kDJPChangeWild = "DJPChangeWild";            // left on a wild cell

// Adds every template under `poolParent` (the scene's effect pool object).
void AddDragonJackpotTemplates(platform::Transform* poolParent);

}  // namespace dragon_jackpot
