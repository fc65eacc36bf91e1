// The effect templates of the RuZiz respin, put into a scene's effect pool: the intro, the two respin
// reels (ten symbol views each, views 1 .. 3 being the window), the column frame (shown until its "Stop")
// and the symbol frame.
#pragma once

namespace platform {
class Transform;
}

namespace ruziz {

inline constexpr const char* kRuZizFadein = "RuZizFadein";
inline constexpr const char* kRuZizReReel0 = "RuZizReReel0";
inline constexpr const char* kRuZizReReel1 = "RuZizReReel1";  // shown upside down
inline constexpr const char* kRuZizReReelFrame = "RuZizReReelFrame";
inline constexpr const char* kRuZizSymbolFrame = "RuZizSymbolFrame";
inline constexpr int kRuZizReReelViews = 10;

void AddRuZizTemplates(platform::Transform* poolParent);

}  // namespace ruziz
