// The free-spin box of a slot scene: the box with its list request, the game side that shows the entry in
// use and sets its bet, the side button that opens the box on the player's room, the box's window with a
// row per entry of the page, and the count of the entry in use.
//
// The list is asked for when the scene starts; once it is back, an entry that was in use when the player
// left a machine is resumed. A row's use button plays its entry: every spin is then free and its answer
// refills the box. When a spin's chain has ended with no spin left on the entry, auto spin stops, the
// player is told, and the machine goes back to the bet chosen before.
#pragma once

namespace platform {
class SceneObject;
}
class AutoSpiner;
class CheckPrizeDataPlayer;

namespace scenes {

inline constexpr const char* kSlotFreeSpinBox = "FreeSpinBoxProxy";             // at the scene root
inline constexpr const char* kSlotFreeSpinGame = "FreeSpinGameProxy";           // at the scene root
inline constexpr const char* kSlotFreeSpinLeftControl = "FreeSpinLeftControl";  // under "Canvas"
inline constexpr const char* kSlotFreeSpinButton = "FreeSpinButton";            // under the side control
inline constexpr const char* kSlotFreeSpinPanel = "FreeSpinBoxPanel";           // under "Canvas"
inline constexpr const char* kSlotFreeSpinUseButton = "UseButton";              // under a row "Item<n>"
inline constexpr const char* kSlotFreeSpinCloseButton = "CloseButton";          // under the panel
inline constexpr const char* kSlotFreeSpinCount = "FreeSpinCount";              // under "Canvas"
inline constexpr int kSlotFreeSpinRows = 4;

// Builds the box under `canvas` and the scene root; `chainEnd` (may be null) ends a spin's chain, after
// which the entry's count is checked; `autoSpiner` (may be null) stops when no spin is left.
void BuildSlotFreeSpin(platform::SceneObject& canvas, CheckPrizeDataPlayer* chainEnd, AutoSpiner* autoSpiner);

}  // namespace scenes
