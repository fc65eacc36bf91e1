// The scenes of DidurArovid (a window of fifteen cell reels, its keeper's shots, rows and the all-same
// big reel, the give-scatter ball and the stadium lights) and RoroveZuridi (its expanding reels and
// scatter wait; the choice of its bonus in "RoroveZuridi_Select", the mirror pick "RoroveZuridi_BonusGame"
// and the good-or-bad pick "RoroveZuridi_BonusGame2").
#pragma once

namespace scenes {

inline constexpr const char* kDidurArovidScene = "DidurArovid";
inline constexpr const char* kRoroveZuridiScene = "RoroveZuridi";
inline constexpr const char* kRoroveZuridiSelectScene = "RoroveZuridi_Select";
inline constexpr const char* kRoroveZuridiMirrorScene = "RoroveZuridi_BonusGame";
inline constexpr const char* kRoroveZuridiGoodBadScene = "RoroveZuridi_BonusGame2";

void RegisterKeeperMirrorScenes();

}  // namespace scenes
