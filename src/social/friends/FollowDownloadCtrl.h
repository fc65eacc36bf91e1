// FollowDownloadCtrl: the friend panel's download gate. Once the panel's content is there, an opening
// loads the friend list and shows the panel; Close hides it.
#pragma once

#include "content/SystemDownloadCtrl.h"
#include "platform/core/Object.h"

class FriendListProxy;

class FollowDownloadCtrl : public SystemDownloadCtrl {
  public:
    // The panel's proxy, found among the content's children on first use.
    FriendListProxy* friendListProxy();
    void Close();

  protected:
    void Initialize() override;

  private:
    platform::Ref<FriendListProxy> _systamProxy;
};
