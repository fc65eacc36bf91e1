// FriendBlackProxy: the player's block list, as the block-list request filled it.
#pragma once

#include <set>
#include <string>

#include "foundation/core/MonoSingleton.h"

class FriendBlackProxy : public MonoSingleton<FriendBlackProxy> {
  public:
    std::set<std::string> _blackList;  // blocked uids

    bool IsBlackList(const std::string& uid) const { return _blackList.count(uid) > 0; }
};
