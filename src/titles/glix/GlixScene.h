// The sister platform's title "GlixSlot" (tile 9521) on the slot title kit: its line wins shown by symbol
// group (GlixPayResultPlayer as the line step), its all-word and all-mix checks before them, the group's
// side effects and the score's sounds.
#pragma once

#include <string_view>

namespace glix {

inline constexpr std::string_view kGlixSlot = "GlixSlot";

void RegisterGlixScenes();

}  // namespace glix
