#include "social/friends/FriendListDataManager.h"

#include <algorithm>

#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "social/friends/FriendListProxy.h"

using platform::Json;

void FriendListDataManager::rpcGetFriendList() {
    if (!_RpcRequester || _busy) return;
    _busy = true;
    platform::Ref<FriendListDataManager> self(this);
    const bool sent = _RpcRequester->Request(
        FriendListProxy::kListPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            if (!self) return;
            self->_busy = false;
            self->ReadListAnswer(answer);
        },
        [self](const ErrorInfo&) {
            if (self) self->_busy = false;
        });
    if (!sent) _busy = false;
}

void FriendListDataManager::ReadListAnswer(const Json& answer) {
    if (!FriendAnswerIsOk(answer)) return;
    _friendListMain.FriendDataList = ReadFriendEntries(answer, true);
    _OnFriendListMainEvent.Invoke(_friendListMain);
}

bool FriendListDataManager::CheckIsFreiend(const std::string& uid) const {
    const auto& list = _friendListMain.FriendDataList;
    return std::any_of(list.begin(), list.end(), [&](const FriendData& f) { return f.uid == uid; });
}
