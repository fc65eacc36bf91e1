// The machine hall as the scenes hold it: the "MachineHall" scene of the sample game 9001 (its numbered
// machines ten to a page, kept current by the room's machine topic, each machine's information panel and
// the entry by number), the lobby's button to it, what every title scene carries of the hall (the machine
// change with its confirmation, the own machine's information panel, the greeting pictures, the seat row
// of the machine group with its emojis), and the grouped dart-board game 9006 ("SampleDartGame": the
// island panel, the board, its effects and its settlement).
#pragma once

#include <string_view>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace scenes {

struct SlotTitleScene;

inline constexpr std::string_view kMachineHall = "MachineHall";
inline constexpr std::string_view kMachineHallGameId = "9001";
inline constexpr std::string_view kSampleDartGame = "SampleDartGame";
inline constexpr std::string_view kSampleDartGameId = "9006";
inline constexpr const char* kMachineHallCanvas = "MachineHallCanvas";
inline constexpr const char* kMachineHallButton = "MachineHallButton";  // under "LobbyCanvas"
// The title's dispatcher of the pushed actions (all players, the player, the room), a root of its scene.
inline constexpr const char* kTitleActions = "ActionAllDataBaseProxy";

// The component of the root of that name in the scene of `any` (a scene being built announces no
// singletons until it runs); none when the scene has no such root.
template <class T>
T* HallRootComponent(const platform::SceneObject& any, std::string_view name) {
    platform::Scene* scene = any.scene();
    if (!scene) return nullptr;
    for (platform::SceneObject* root : scene->GetRootGameObjects())
        if (root->name() == name)
            if (T* found = root->GetComponent<T>()) return found;
    return nullptr;
}

// The lobby's button to the machine hall of 9001.
void BuildLobbyMachineHallButton(platform::SceneObject& lobbyCanvas);
// What a title scene carries of the hall, on its canvas.
void BuildTitleMachineHall(const SlotTitleScene& title);
void RegisterMachineHallScenes();

}  // namespace scenes
