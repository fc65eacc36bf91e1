// The end of a title's bonus scene: the balance of the last answer shown, the game state's bonus counts
// and the spin's feature cleared, and the title's main scene loaded `seconds` later (the prize shows
// meanwhile).
#pragma once

#include <string>

namespace platform {
class Component;
}
class ServerPlatformBackend;

void EndTitleBonus(platform::Component& host, ServerPlatformBackend* platformData, std::string mainScene,
                   float seconds);
