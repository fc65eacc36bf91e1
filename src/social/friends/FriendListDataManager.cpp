/*
 * Loads the friend list for uid lookups and announces each accepted load. CheckIsFreiend reads
 * only the stored copy, so before the first accepted answer it says false for everyone.
 */
#include "social/friends/FriendListDataManager.h"

#include <algorithm>

#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "social/friends/FriendListProxy.h"

using platform::Json;

void FriendListDataManager::rpcGetFriendList() {
    // Asks made during a running request are dropped, not queued.
    if (!_RpcRequester || _busy) return;
    _busy = true;
    platform::Ref<FriendListDataManager> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), FriendListProxy::kListPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            if (!self) return;
            self->_busy = false;
            self->ReadListAnswer(answer);
        },
        [self](const ErrorInfo&) {
            if (self) self->_busy = false;
        },
        // refused or settled without an answer: the next ask goes out
        [self] {
            if (self) self->_busy = false;
        });
}

void FriendListDataManager::ReadListAnswer(const Json& answer) {
    // Any other code keeps the previous list, so lookups go on with the older data.
    if (!FriendAnswerIsOk(answer)) return;
    _friendListMain.FriendDataList = ReadFriendEntries(answer, true);
    _OnFriendListMainEvent.Invoke(_friendListMain);
}

bool FriendListDataManager::CheckIsFreiend(const std::string& uid) const {
    const auto& list = _friendListMain.FriendDataList;
    // A linear search by exact uid.
    return std::any_of(list.begin(), list.end(), [&](const FriendData& f) { return f.uid == uid; });
}
