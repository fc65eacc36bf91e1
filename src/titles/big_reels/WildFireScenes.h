// The scenes of Zidoriz (random wilds that spread sideways, and their frames) and VuzudOrirudo (the fire
// wild that burns into its neighbours, and the fire of listening and feature games), each a slot title
// scene of the title kit (scenes/SlotTitleScene.h) on its own bundle.
//
//   Zidoriz       spin → its wild centres, then their wings, while the reels turn → stop → the frames of
//                 the random-wild cells → pay
//   VuzudOrirudo  spin (the fire starts at the listen) → stop → the change on the fire wilds, the next
//                 entry's window → the feature cells written back → pay; a later entry takes its own window
#pragma once

#include <string_view>

namespace big_reels {

inline constexpr std::string_view kZidoriz = "Zidoriz";
inline constexpr std::string_view kVuzudOrirudo = "VuzudOrirudo";

void RegisterWildFireScenes();

}  // namespace big_reels
