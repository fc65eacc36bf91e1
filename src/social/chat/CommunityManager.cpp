/*
 * Compares the page a chat push belongs to with the page now shown, _curStatus, and raises events
 * accordingly. The recv methods leave the stored unread flags alone: _dicStatus changes through
 * CheckRedDot and the header's setters, and of these CheckRedDot also announces the dots.
 */
#include "social/chat/CommunityManager.h"

void CommunityManager::SetCurPage(int32_t status) {
    // The range check comes before the cast: 3 becomes eChatList, while -1, 4 or 9 end as eNone.
    _curStatus = status >= 0 && status < static_cast<int32_t>(eCommunityStatus::eNone)
                     ? static_cast<eCommunityStatus>(status)
                     : eCommunityStatus::eNone;
}

void CommunityManager::recvPrivateMessage() {
    const bool listShown = _curStatus == eCommunityStatus::eChatList;
    if (listShown)
        _OnChatListUpdateEvent.Invoke(_curPreivateTopic);
    else
        _OnLightEvent.Invoke(kChatListKey);
    // An open private talk silences the sound, though the chat list's light has been raised all
    // the same.
    if (!listShown && !_isPrivateTalk) _OnAudioEvent.Invoke();
}

void CommunityManager::updatePrivateMessage() {
    if (_curStatus == eCommunityStatus::eChatList) _OnChatListUpdateEvent.Invoke(_curPreivateTopic);
}

void CommunityManager::recvGMMessage() {
    if (_curStatus == eCommunityStatus::eGM)
        _OnGMUpdateEvent.Invoke(_curGMTopic);
    else
        _OnLightEvent.Invoke(kGMListKey);
}

void CommunityManager::recvGMOnline() {
    if (_curStatus == eCommunityStatus::eGM) _OnGMOnlineEvent.Invoke();
}

void CommunityManager::recvMessage() {
    if (_curStatus != eCommunityStatus::eChatRoom) _OnLightEvent.Invoke(kChatRoomKey);
}

void CommunityManager::CheckRedDot(eCommunityStatus status, bool show) {
    _dicStatus[status] = show;
    switch (status) {
        case eCommunityStatus::eChatList:
            _OnChatListRedDotEvent.Invoke(show);
            break;
        case eCommunityStatus::eGM:
            _OnGMRedDotEvent.Invoke(show);
            break;
        case eCommunityStatus::eChatRoom:
            _OnChatRoomRedDotEvent.Invoke(show);
            break;
        default:
            break;
    }
    bool any = false;
    // A page not reported yet has no entry and counts as read. With eGM true and eChatRoom false
    // the overall dot stays lit until eGM is cleared.
    for (const auto& [page, unread] : _dicStatus) any = any || unread;
    _OnSocialRedDotEvent.Invoke(any);
}
