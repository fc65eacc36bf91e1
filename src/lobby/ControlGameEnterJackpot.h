// ControlGameEnterJackpot: the jackpot tickers of a game tile, which follow the bet tier (0 to 3) the tile
// is given. Once started (Stop() sets _IsStart) it gathers the tickers under its object with the listed
// ones; a new bet tier is handed to every ticker once they are gathered.
// LobbyUnderControl: the bet-tier marks of the lobby's lower bar.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class JackpotProxy;
namespace platform {
class Animator;
class Image;
}  // namespace platform

class ControlGameEnterJackpot : public platform::Component {
  public:
    std::vector<platform::Ref<JackpotProxy>> _JackpotProxy;
    std::vector<platform::Ref<platform::Image>> _ImageControl;
    std::vector<platform::Ref<platform::Animator>> _Animators;
    int32_t _BetLevel = -1;
    bool _CanChange = false;
    bool _IsStart = false;

    int32_t BetLevel() const { return _BetLevel; }
    // Clamped to 0..3; an unchanged value does nothing.
    void BetLevel(int32_t value);
    void Stop() { _IsStart = true; }

  protected:
    void Start() override;

  private:
    platform::Routine Gather();
    platform::Routine ApplyBetLevel(int32_t value);
};

class LobbyUnderControl : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Image>> _ChangeBetLevelImages;
    Event<> PremiumBetLevel;
    Event<> NormalBetLevel;
    std::vector<Event<>> HallBetLevel;  // one per room

    // Raises the room's mark; a room without one does nothing.
    void ChangeBetLevel(int32_t betLevel);
};
