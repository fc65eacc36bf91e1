// What a slot title scene does around its spins to leave and re-enter a machine: the game entry sent once
// the scene's starter has the profile (its last roll goes to the reconnect service, which restores the
// window of the last spin and tells what it won), the platform data's presentation steps at the end of
// each spin, the level-up panel, and the exit button, which tells the server the player leaves the game
// and frees the seat before the lobby is loaded.
#pragma once

#include <memory>

namespace platform {
class SceneObject;
}
namespace SlotModule {
class SlotModule_SlotsMachineParameter;
class SlotModule_SymbolRankParameter;
}  // namespace SlotModule
class CheckPrizeDataPlayer;
class GameEntryProxy;
class GameStarter;
class MachineExit;
class ReconnectProxy;
class ServerPlatformBackend;
class SlotsMachine;

namespace scenes {

inline constexpr const char* kSlotLevelUpEffect = "LevelUpEffect";  // under "Canvas"
// The button that confirms the exit's question ("leave the machine?").
inline constexpr const char* kSlotLeaveConfirmButton = "LoadingCanvas/Confirm(Clone)/ConfirmButton";

struct SlotReconnectParts {
    platform::SceneObject* canvas = nullptr;
    GameStarter* starter = nullptr;
    SlotsMachine* machine = nullptr;
    ServerPlatformBackend* platformData = nullptr;
    CheckPrizeDataPlayer* chainEnd = nullptr;
    platform::SceneObject* exitButton = nullptr;
    platform::SceneObject* spinButton = nullptr;  // held back until the game entry has answered
    // the title's main-game tables, for the last window in its free-game and bonus-game scenes
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> mainSymbolRanks;
    std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter> mainMachine;
};

struct SlotReconnect {
    GameEntryProxy* entry = nullptr;
    ReconnectProxy* reconnect = nullptr;  // titles bind their restore steps to its _LastRollEvent
    MachineExit* exit = nullptr;
};

SlotReconnect BuildSlotReconnect(const SlotReconnectParts& parts);

}  // namespace scenes
