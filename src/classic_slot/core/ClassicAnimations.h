// The animation data of the older layer's reels and cell effects, shared by its scenes and tests.
#pragma once

#include <memory>

namespace platform {
class AnimatorController;
}

// A classic reel: the states "ReelStartSpin", "ReelKeepSpin" (one loop moves the column one slot),
// "ReelStopSpin", "StopReelTopDown" and "StopReelDownTop" with the reel's state behaviour, the triggers
// that lead there and the speed "Boost".
std::shared_ptr<platform::AnimatorController> ClassicReelController();
// A cell effect: begun and ended by its one state (0.4 s at speed 1), then at rest until taken again.
std::shared_ptr<platform::AnimatorController> ClassicCellEffectController();
// A pay line's light: lit, and one flash on the trigger "Flash".
std::shared_ptr<platform::AnimatorController> ClassicLineLightController();
