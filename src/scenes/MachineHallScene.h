// The machine hall as the scenes hold it: the "MachineHall" scene of the sample game 9001 (its numbered
// machines ten to a page, kept current by the room's machine topic, each machine's information panel and
// the entry by number), the lobby's button to it, what every title scene carries of the hall (the machine
// change with its confirmation, the own machine's information panel, the greeting pictures, the seat row
// of the machine group with its emojis), and the grouped dart-board game 9006 ("SampleDartGame": the
// island panel, the board, its effects and its settlement).
#pragma once

#include <string_view>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

struct SlotTitleScene;

inline constexpr std::string_view kMachineHall = "MachineHall";
inline constexpr std::string_view kMachineHallGameId = "9001";
inline constexpr std::string_view kSampleDartGame = "SampleDartGame";
inline constexpr std::string_view kSampleDartGameId = "9006";
inline constexpr const char* kMachineHallCanvas = "MachineHallCanvas";
inline constexpr const char* kMachineHallButton = "MachineHallButton";  // under "LobbyCanvas"

// The lobby's button to the machine hall of 9001.
void BuildLobbyMachineHallButton(platform::SceneObject& lobbyCanvas);
// What a title scene carries of the hall, on its canvas.
void BuildTitleMachineHall(const SlotTitleScene& title);
void RegisterMachineHallScenes();

}  // namespace scenes
