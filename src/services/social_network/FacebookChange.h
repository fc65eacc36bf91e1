// FacebookChange: the panel that shows the old and the new account side by side when the server answers a
// social log-in with an account change. The diamonds are not shown.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "services/social_network/FacebookLoginInfo.h"

class FacebookChange : public platform::Component {
  public:
    // The old account's shows.
    StringEvent _OnOldnickNameEvent;
    StringEvent _OnOldPicEvent;
    IntEvent _OnOldpCoinEvent;
    DoubleEvent _OnOldChipEvent;
    IntEvent _OnOldLvEvent;
    IntEvent _OnOldVipEvent;
    IntEvent _OnOldVipBarEvent;
    // The new account's, in the same order.
    StringEvent _OnNewnickNameEvent;
    StringEvent _OnNewPicEvent;
    IntEvent _OnNewpCoinEvent;
    DoubleEvent _OnNewChipEvent;
    IntEvent _OnNewLvEvent;
    IntEvent _OnNewVipEvent;
    IntEvent _OnNewVipBarEvent;

    void Initialized(const FacebookLoginChg& change) {
        _OnOldnickNameEvent.Invoke(change.oldData.nickName);
        _OnOldPicEvent.Invoke(change.oldData.pic);
        _OnOldpCoinEvent.Invoke(change.oldData.pCoin);
        _OnOldChipEvent.Invoke(change.oldData.chip);
        _OnOldLvEvent.Invoke(change.oldData.lv);
        _OnOldVipEvent.Invoke(change.oldData.vip);
        _OnOldVipBarEvent.Invoke(change.oldData.vip);
        _OnNewnickNameEvent.Invoke(change.newData.nickName);
        _OnNewPicEvent.Invoke(change.newData.pic);
        _OnNewpCoinEvent.Invoke(change.newData.pCoin);
        _OnNewChipEvent.Invoke(change.newData.chip);
        _OnNewLvEvent.Invoke(change.newData.lv);
        _OnNewVipEvent.Invoke(change.newData.vip);
        _OnNewVipBarEvent.Invoke(change.newData.vip);
    }
};
