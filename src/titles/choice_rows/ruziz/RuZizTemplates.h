// The effect templates of the RuZiz respin, put into a scene's effect pool: the intro, the two respin
// reels (ten symbol views each, views 1 .. 3 being the window), the column frame (shown until its "Stop")
// and the symbol frame; the hint effects of the two hint ranks, the wild of a whole wild column and the
// large wild over three or more of them (each with the integer "WinCount"), the light rows' and the pick
// items' state machines.
#pragma once

#include <memory>

namespace platform {
class AnimatorController;
class Transform;
}  // namespace platform

namespace ruziz {

inline constexpr const char* kRuZizFadein = "RuZizFadein";
inline constexpr const char* kRuZizReReel0 = "RuZizReReel0";
inline constexpr const char* kRuZizReReel1 = "RuZizReReel1";  // shown upside down
inline constexpr const char* kRuZizReReelFrame = "RuZizReReelFrame";
inline constexpr const char* kRuZizSymbolFrame = "RuZizSymbolFrame";
inline constexpr int kRuZizReReelViews = 10;
inline constexpr const char* kRuZizHint = "RuZizHint";
inline constexpr const char* kRuZizWildReel = "RuZizWildReel";
inline constexpr const char* kRuZizWild3 = "RuZizWild3";

void AddRuZizTemplates(platform::Transform* poolParent);
// A hint light: "Stay" (off) until "Start" (lit) or "Into" (the row's second look); "Stay" again puts
// it out.
std::shared_ptr<platform::AnimatorController> RuZizLightController();
// A pick item: covered until "Select" or "NonSelect", whose reveal reports "EffectStop" when it ends.
std::shared_ptr<platform::AnimatorController> RuZizItemController();

}  // namespace ruziz
