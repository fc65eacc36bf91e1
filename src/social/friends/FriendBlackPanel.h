// FriendBlackPanel: the confirmation shown before a block. It keeps the id and nickname of the player
// about to be blocked and hands the id on once when confirmed.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class FriendBlackPanel : public platform::Component {
  public:
    StringEvent _OpenPanelEvent;
    Event<> _ClosePanelEvent;
    StringEvent _SendBlackIdEvent;

    std::string blackId;
    std::string blackNickName;

    void OpenPanel(const std::string& id, const std::string& nickName);
    void ClosePanel() { _ClosePanelEvent.Invoke(); }
    void SendBlackId();
};
