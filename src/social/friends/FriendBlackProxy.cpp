/*
 * Keeps the blocked uids twice, as list records and as a set for quick lookups, and changes both
 * before raising the change event. Initialize fills them from the server; AddBlackList and
 * RemoveBlackList then edit the local copies without a request.
 */
#include "social/friends/FriendBlackProxy.h"

#include <algorithm>

#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"

using platform::Json;

void FriendBlackProxy::Initialize() {
    // A load already under way is not doubled; each of the three endings below clears the flag.
    if (!_RpcRequester || _busy) return;
    _busy = true;
    platform::Ref<FriendBlackProxy> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kBlackListPath, "GET", Json(), Json(),
        [self](const Json& answer) {
            if (!self) return;
            self->_busy = false;
            self->ReadAnswer(answer);
        },
        [self](const ErrorInfo&) {
            if (!self) return;
            self->_busy = false;
            self->_IsInit = true;
        },
        // refused or settled without an answer: the first load ends all the same, as the chat sync waits
        [self] {
            if (!self) return;
            self->_busy = false;
            self->_IsInit = true;
        });
}

void FriendBlackProxy::ReadAnswer(const Json& answer) {
    // An answer of another code ends the first load as well: the chat sync waits for it.
    _IsInit = true;
    // An answer without code "200" leaves the old list and set in place and raises no event.
    if (!FriendAnswerIsOk(answer)) return;
    FriendListMain list;
    std::set<std::string> uids;
    // With code "200" but no array under "data", both copies become empty.
    if (auto it = answer.find("data"); it != answer.end() && it->is_array()) {
        for (const Json& uid : *it) {
            FriendData entry;
            // An element that is no text still adds a list record, with an empty uid, but never
            // enters the set.
            if (uid.is_string()) entry.uid = uid.get<std::string>();
            if (!entry.uid.empty()) uids.insert(entry.uid);
            list.FriendDataList.push_back(std::move(entry));
        }
    }
    _friendBlackListMain = std::move(list);
    _blackList = std::move(uids);
    _OnBlackListChanged.Invoke();
}

bool FriendBlackProxy::IsBlackList(const std::string& uid) const {
    return !uid.empty() && _blackList.count(uid) > 0;
}

void FriendBlackProxy::AddBlackList(const std::string& uid) {
    if (uid.empty() || IsBlackList(uid)) return;
    FriendData entry;
    entry.uid = uid;
    _friendBlackListMain.FriendDataList.push_back(std::move(entry));
    _blackList.insert(uid);
    _OnBlackListChanged.Invoke();
}

void FriendBlackProxy::RemoveBlackList(const std::string& uid) {
    auto& list = _friendBlackListMain.FriendDataList;
    auto it = std::find_if(list.begin(), list.end(), [&](const FriendData& f) { return f.uid == uid; });
    if (it != list.end()) list.erase(it);
    _blackList.erase(uid);
    // Raised even when the uid was not in the list.
    _OnBlackListChanged.Invoke();
}
