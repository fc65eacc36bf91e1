// The scenes of the wild-line titles: Dizo ("Dizo", "Dizo_FreeGame": its wild columns locked or moving
// in the free game, its character, its layout by orientation), Vorar ("Vorar": its horizontal wild rows)
// and Razorudi ("Razorudi": the all-kind beat and the reels' listen and skip sounds).
#pragma once

namespace scenes {

void RegisterWildLineScenes();

}  // namespace scenes
