/*
 * Finds the friend list proxy in the downloaded content and passes opening and closing on to it.
 */
#include "social/friends/FollowDownloadCtrl.h"

#include "platform/core/SceneObject.h"
#include "social/friends/FriendListProxy.h"

FriendListProxy* FollowDownloadCtrl::friendListProxy() {
    // Searched again on each call until found; without content the result is null.
    if (!_systamProxy && _object) _systamProxy = _object->GetComponentInChildren<FriendListProxy>(true);
    return _systamProxy.get();
}

void FollowDownloadCtrl::Initialize() {
    if (FriendListProxy* proxy = friendListProxy()) proxy->Initialize();
}

void FollowDownloadCtrl::Close() {
    if (FriendListProxy* proxy = friendListProxy()) proxy->Close();
}
