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

inline constexpr const char* kDJPDragonA = "DJPDragonA";  // the overlays of King, Queen and Jack
inline constexpr const char* kDJPDragonB = "DJPDragonB";
inline constexpr const char* kDJPDragonC = "DJPDragonC";
inline constexpr const char* kDJPKindBanner = "DJPKindBanner";  // the all-plate banner (object pool)

// Adds every template under `poolParent` (the scene's effect pool object).
void AddDragonJackpotTemplates(platform::Transform* poolParent);
// The dragon overlays (effect pool, until their "Stop") and the all-plate banner (object pool).
void AddDragonJackpotShowTemplates(platform::Transform* effectPool, platform::Transform* objectPool);

}  // namespace dragon_jackpot
