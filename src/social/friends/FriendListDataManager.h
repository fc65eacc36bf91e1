// FriendListDataManager: the scene-wide copy of the friend list, for lookups by uid. It reads the same
// answer as the panel's proxy, keeps the shorter records and ignores errors.
#pragma once

#include <string>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "social/friends/FriendData.h"

class RpcRequester;

class FriendListDataManager : public MonoSingleton<FriendListDataManager> {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    FriendListMainEvent _OnFriendListMainEvent;
    Event<> _OnFriendActionBackEvent;  // never raised

    const ::FriendListMain& FriendListMain() const { return _friendListMain; }

    void Initialize() { rpcGetFriendList(); }
    void rpcGetFriendList();
    bool CheckIsFreiend(const std::string& uid) const;
    // Reads a list answer (code "200") into the list and raises the list event.
    void ReadListAnswer(const platform::Json& answer);

  private:
    ::FriendListMain _friendListMain;
    bool _busy = false;
};
