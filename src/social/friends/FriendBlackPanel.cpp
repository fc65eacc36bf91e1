/*
 * Holds the player awaiting a block, and forgets the id once sent so that a second confirmation
 * sends nothing.
 */
#include "social/friends/FriendBlackPanel.h"

void FriendBlackPanel::OpenPanel(const std::string& id, const std::string& nickName) {
    if (id.empty() || nickName.empty()) return;
    blackId = id;
    blackNickName = nickName;
    _OpenPanelEvent.Invoke(nickName);
}

void FriendBlackPanel::SendBlackId() {
    if (!blackId.empty()) _SendBlackIdEvent.Invoke(blackId);
    blackId.clear();
}
