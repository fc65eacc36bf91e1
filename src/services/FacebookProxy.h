// FacebookProxy: the wrapper around the social network's log-in. It keeps the social id and access key
// of the last log-in; logging out clears both.
#pragma once

#include <string>

#include "foundation/core/MonoSingleton.h"

class FacebookProxy : public MonoSingleton<FacebookProxy> {
  public:
    std::string _fbId;  // social user id of the last log-in; "" at start and after LogOut
    std::string _fbAk;  // its access key

    // Logs out of the social network and forgets the id and the access key.
    void LogOut();
};
