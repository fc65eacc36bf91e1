// The prompts of the two cloud messages: a friend's invitation to join the slot machine or fish table the
// friend plays (its join turns the invitation into the entry text of the hall's direct entries), and a
// present notice.
#pragma once

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "services/push/CloudMessageData.h"

class InviteMessagePrompt : public platform::Component {
  public:
    CloudMessageInvite _cloudMessageInvite;
    Event<> _OnShowEvent;
    Event<> _OnCloseEvent;
    StringEvent _OnMessageEvent;
    StringEvent _OnJoinGameEvent;      // "number/gameId/room/groupId", for the slot machine's entry
    StringEvent _OnJoinFishGameEvent;  // "gameId_room", for the fish table's entry

    void Initialize(const CloudMessageInvite& invite);
    // A test fill: machine 1 of game 1001, room 0.
    void Initialize();
    void Show() { _OnShowEvent.Invoke(); }
    void Close() { _OnCloseEvent.Invoke(); }
    void OnJoinGame();
};

class PresentMessagePrompt : public platform::Component {
  public:
    Event<> _OnShowEvent;
    StringEvent _OnMessageEvent;

    void Initialize(const CloudMessageSendPresent& present);
    void Show() { _OnShowEvent.Invoke(); }
};
