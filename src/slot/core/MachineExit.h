// MachineExit: leaving the slot machine for the lobby. While a scene loads the player is told that the
// machine cannot be left now; otherwise a running machine-group activity first asks the player to confirm
// (its change-machine text), and the exit goes on with _ExitToLobby, which the scene binds to the change of
// scene. CheckLeaveToLobby is the exit button's first question: the activity's leave confirmation.
#pragma once

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"

class MachineExit : public MonoSingleton<MachineExit> {
  public:
    Event<> _ExitToLobby;  // the exit goes on: the scene changes to the lobby

    void ExitMachineToLobby();
    void CheckLeaveToLobby();
};
