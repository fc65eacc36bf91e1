// The bonus round controller of the lamp-ring titles: it starts the bonus from the spin result that won
// it (a new bonus response with the spin's result source and bet, the bonus counts of the game state)
// and fetches each bonus step through the framework's controller (BonusGameController): the game server's
// bonus spin or the stored steps on the server backend, the local engine on the local-engine backend.
//
// The three titles carry it under their own names: DozevUvoradBonusGameController,
// Radureride_BonusGameController, DodirAdad_BonusGameController.
#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/bonus/BonusGameController.h"

namespace platform {
class SceneObject;
}

namespace SlotModule {

class LampRingBonusGameController : public BonusGameController {
  public:
    platform::Ref<platform::SceneObject> Object;  // scene data; not read

    // The lamp ring asks for its first step as soon as it starts.
    LampRingBonusGameController() { _IsFirstApi = true; }
};

class DozevUvoradBonusGameController : public LampRingBonusGameController {};
class Radureride_BonusGameController : public LampRingBonusGameController {};
class DodirAdad_BonusGameController : public LampRingBonusGameController {};

}  // namespace SlotModule
