/*
 * Passes a cloud message's text to the scene and then raises the show event. For an invitation it
 * also keeps the data, from which OnJoinGame later builds the entry text.
 */
#include "services/links/MessagePrompts.h"

void InviteMessagePrompt::Initialize(const CloudMessageInvite& invite) {
    // Stored before the events, so a listener that joins at once finds this invitation.
    _cloudMessageInvite = invite;
    _OnMessageEvent.Invoke(invite.message);
    _OnShowEvent.Invoke();
}

void InviteMessagePrompt::Initialize() {
    CloudMessageInvite invite;
    invite.gameId = "1001";
    invite.groupId = "1001_0_1";
    invite.message = "Test";
    invite.number = "1";
    invite.room = "0";
    Initialize(invite);
}

void InviteMessagePrompt::OnJoinGame() {
    const CloudMessageInvite& i = _cloudMessageInvite;
    // The entry side checks the parts (an unknown machine is answered as such); the prompt only joins them.
    if (i.gameType == "fish") {
        _OnJoinFishGameEvent.Invoke(i.gameId + "_" + i.room);
    } else {
        _OnJoinGameEvent.Invoke(i.number + "/" + i.gameId + "/" + i.room + "/" + i.groupId);
    }
}

void PresentMessagePrompt::Initialize(const CloudMessageSendPresent& present) {
    _OnMessageEvent.Invoke(present.message);
    _OnShowEvent.Invoke();
}
