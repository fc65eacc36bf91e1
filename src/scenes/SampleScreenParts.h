// The small parts around the sample machine's reels: the top panel (its state, the game's small icon and
// the player's VIP level), the information menu with its help links, the guide finger that slides to the
// spin button until the first spin, the control panel's background taps (a tap during a spin hurries its
// reels, a tap after it ends the win's count) and the hall panel of the machine's rooms (one button per
// room, opened in order by the player's level).
#pragma once

#include <string>

namespace scenes {

struct SlotTitleScene;

inline constexpr const char* kSampleTopPanel = "TopPanel";  // under "Canvas": "State", "GameIcon", "VIP"
inline constexpr const char* kSampleInfoButton = "InfoButton";
inline constexpr const char* kSampleInfoMenu = "InfoMenu";  // "FAQ" and "Messenger"
inline constexpr const char* kSampleGuideFinger = "GuideFinger";
inline constexpr const char* kSampleBackground = "Background";  // the reels' tap area, under the buttons
inline constexpr const char* kSampleHallButton = "HallButton";  // shows the current hall's name
inline constexpr const char* kSampleHallPanel = "HallPanel";    // "Room1" .. "Room6"

// Builds them on the title's canvas, after the bet controls (the hall panel drives their bet chooser).
void BuildSampleScreenParts(SlotTitleScene& title, const std::string& gameId);

}  // namespace scenes
