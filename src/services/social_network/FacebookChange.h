// FacebookChange: the panel that shows the old and the new account side by side when the server answers a
// social log-in with an account change. The diamonds are not shown.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "services/social_network/FacebookLoginInfo.h"

class FacebookChange : public platform::Component {
  public:
    struct Side {
        StringEvent _OnnickNameEvent;
        StringEvent _OnPicEvent;
        IntEvent _OnpCoinEvent;
        DoubleEvent _OnChipEvent;
        IntEvent _OnLvEvent;
        IntEvent _OnVipEvent;
        IntEvent _OnVipBarEvent;
    };
    Side _Old;
    Side _New;

    void Initialized(const FacebookLoginChg& change) {
        Show(_Old, change.oldData);
        Show(_New, change.newData);
    }

  private:
    static void Show(Side& side, const FacebookChangeInfo& info) {
        side._OnnickNameEvent.Invoke(info.nickName);
        side._OnPicEvent.Invoke(info.pic);
        side._OnpCoinEvent.Invoke(info.pCoin);
        side._OnChipEvent.Invoke(info.chip);
        side._OnLvEvent.Invoke(info.lv);
        side._OnVipEvent.Invoke(info.vip);
        side._OnVipBarEvent.Invoke(info.vip);
    }
};
