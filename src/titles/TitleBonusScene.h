// What the titles' bonus scenes share: the bonus-game controller's steps joined to the game server
// (each request through the backend, its answer through the engine service, a failed request ending the
// step), and the end of the scene: the balance of the last answer shown, the game state's bonus counts
// and the spin's feature cleared, and the title's main scene loaded `seconds` later (the prize shows
// meanwhile).
#pragma once

#include <string>

namespace platform {
class Component;
}
class BonusGameController;
class RandEngineProxy;
class ServerPlatformBackend;
class ServerSlotsMachineBackend;

void JoinTitleBonusSteps(BonusGameController& controller, ServerSlotsMachineBackend& backend, RandEngineProxy& engine);

void EndTitleBonus(platform::Component& host, ServerPlatformBackend* platformData, std::string mainScene,
                   float seconds);
