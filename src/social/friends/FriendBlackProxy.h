// FriendBlackProxy: the uids of the players the player blocked, loaded from "/api/friend/blackList" and
// kept in step with the profile's block and unblock actions. The chats ask IsBlackList for each sender.
// IsInit is set once the first load has ended in any way (an answer of any code or an error), so that
// whatever waits for it goes on. A uid is kept once: blocking it again adds nothing, so one unblock frees it.
#pragma once

#include <set>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/friends/FriendData.h"

class RpcRequester;

class FriendBlackProxy : public MonoSingleton<FriendBlackProxy> {
  public:
    static constexpr const char* kBlackListPath = "/api/friend/blackList";

    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnBlackListChanged;  // the list was loaded, or a uid was added or removed

    const FriendListMain& FriendBlackListMain() const { return _friendBlackListMain; }
    bool IsInit() const { return _IsInit; }
    void IsInit(bool value) { _IsInit = value; }

    void Initialize();
    bool IsBlackList(const std::string& uid) const;
    void AddBlackList(const std::string& uid);
    void RemoveBlackList(const std::string& uid);
    // Takes in a load's answer (code "200": the list is replaced); every answer ends the first load.
    void ReadAnswer(const platform::Json& answer);

    // The blocked uids, kept in step with the list, for the lookups.
    std::set<std::string> _blackList;

  private:
    FriendListMain _friendBlackListMain;
    bool _IsInit = false;
    bool _busy = false;
};
