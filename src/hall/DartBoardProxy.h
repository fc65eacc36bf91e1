// DartBoardProxy: the dart board of a machine group, in the form the activity hub and the group's seat
// service need of it: the board's opening bet, its remaining time, the group's player changes and its end,
// which asks the activity hub to reload the scene with the text of the activity that follows.
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/SimpleChatPlayerStatus.h"

class DartBoardProxy : public MonoSingleton<DartBoardProxy> {
  public:
    // ---- fields ----
    int64_t _minBetLimit = -1;  // the opening bet; -1 until the board's answer names one
    IntEvent _RemainingEvent;
    SimpleChatPlayerStatusEvent _OnPlayerStatus;  // a player change of the group reached the board
    Event<> _OnDartBoardEnd;
    bool _isDartFinish = false;  // the spin's dart data says the board's game is finished

    // ---- properties ----
    int64_t OpenBetValue() const { return _minBetLimit; }
    void OpenBetValue(int64_t value) { _minBetLimit = value; }

    // ---- operations ----
    void SetDartRemainingTime(int32_t seconds) { _RemainingEvent.Invoke(seconds); }
    void PlayerDataUpdate(const SimpleChatPlayerStatus& status) { _OnPlayerStatus.Invoke(status); }
    // The board has ended: the activity hub reloads the scene.
    void DartBoardEnd();
};
