// FriendListProxy: the friend panel's model. It loads the followed players ("/api/friend/list"), asks a
// friend for a present, invites players to play and follows a player by id or nickname, each through its
// own requester, one request at a time. A failed request shows the error's message in an alert and leaves
// the list as it was.
#pragma once

#include <functional>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/friends/FriendData.h"

class RpcRequester;
class ErrorInfo;

class FriendListProxy : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/friend/list";
    static constexpr const char* kPresentAskPath = "/api/present/ask";
    static constexpr const char* kPlayWithMePath = "/api/player/playWithMe";
    static constexpr const char* kFriendPath = "/api/friend";

    platform::Ref<RpcRequester> _RpcRequester;
    FriendListMainEvent _OnFriendListMainEvent;
    Event<> _OnFriendActionBackEvent;
    BoolEvent _OnUIShowEvent;
    BoolEvent _OnUINoFollowEvent;
    Event<> _OnInviteEvent;
    Event<> _OnCheckPresentAskEvent;
    Event<> _OnPresentAskEvent;

    // Run after a successful load.
    std::function<void()> RunEvent;

    bool PresentAskCD() const { return _presentAskCD; }
    void PresentAskCD(bool value) { _presentAskCD = value; }
    bool IsRequesting() const { return _busy; }
    const ::FriendListMain& FriendListMain() const { return _friendListMain; }

    void Initialize();
    void Close();
    void UploadList();
    void rpcGetFriendList(std::function<void()> runEvent);
    void rpcPresentAsk(const std::string& uid);
    void PresentAskCDMsg(int32_t sec);
    void rpcInviteRand() { rpcInvitePlayer(""); }
    void rpcInvitePlayer(const std::string& uid);
    void rpcFriendAction(const FriendAddorRemoveData& data);

    // The bodies the requests carry.
    static platform::Json FriendActionBody(const FriendAddorRemoveData& data);
    static platform::Json InviteBody(const std::string& uid);
    // Reads a list answer into the model and raises the events; false (nothing changed) without code 200.
    bool ReadListAnswer(const platform::Json& answer);

  private:
    void Send(const char* path, const char* verb, const platform::Json& body,
              std::function<void(const platform::Json&)> success);
    void ShowError(const ErrorInfo& error);

    bool _presentAskCD = false;
    bool _busy = false;
    ::FriendListMain _friendListMain;
};
