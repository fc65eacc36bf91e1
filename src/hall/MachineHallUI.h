// MachineHallUI and GameTypeSwitch: the machine hall's header (the logo of the player's game and its
// room) and the per-game hooks run when the machine list is opened.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpriteParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
}

class MachineHallUI : public platform::Component {
  public:
    SpriteEvent _SetGameSprite;
    std::shared_ptr<const SpriteParameter> _GameLogoSpriteParameter;  // logos by game id
    IntEvent _betLevelEvent;

    void SetBetLevel(int32_t room) { _betLevelEvent.Invoke(room); }

  protected:
    void Start() override;
};

class GameTypeSwitch : public MonoSingleton<GameTypeSwitch> {
  public:
    struct GameIdNoneTypeEvent {
        int32_t _GameId = 0;
        Event<> _OnCallAPI;
    };

    platform::Ref<platform::SceneObject> MachineListObject;
    Event<> _OnGetMachineList;
    std::vector<GameIdNoneTypeEvent> _GameIdNoneTypeEvents;

    void GetMachineList();
    void SetJpClassType() { RunGameHook(); }
    void MachineObjectSetActive(bool active);

  private:
    void RunGameHook();
};
