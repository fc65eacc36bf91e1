// TopPanelStatus: the state of a screen's top panel (lobby, lucky wheel, main game, free game). Each
// state has a pair of scene events; Initialize selects the pair of _state and raises its event.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

enum class eTopPanelState : int32_t { eLobby = 0, eLuckyWheel = 1, eMainGame = 2, eFreeGame = 3 };

struct TopPanelStatusEvent {
    eTopPanelState State = eTopPanelState::eLobby;
    Event<> OnEvent;
};

class TopPanelStatus : public platform::Component {
  public:
    eTopPanelState _state = eTopPanelState::eLobby;
    std::vector<TopPanelStatusEvent> _OnStateEvents;

    // The current pair's state; eLobby before any pair was selected.
    eTopPanelState TopPanelState() const;
    // Selects the first pair of the state; a state no pair carries keeps the current pair.
    void TopPanelState(eTopPanelState state);
    void Initialize();

  private:
    int32_t _current = -1;
};
