// CommunityManager: which page of the community panel is shown, which private and GM conversations are
// open, and which pages hold unread content. It turns the servers' chat pushes into the right reaction:
// refresh the page that is shown, or light the red dot of a page that is not (and play the new-message
// sound for a private message the player does not see), and keeps the community button's overall dot.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

enum class eCommunityStatus : int32_t { eChatRoom = 0, eGM = 1, eFriendList = 2, eChatList = 3, eNone = 4 };

class CommunityManager : public MonoSingleton<CommunityManager> {
  public:
    // the red-dot keys raised through _OnLightEvent
    static constexpr const char* kChatListKey = "chatList";
    static constexpr const char* kGMListKey = "gmList";
    static constexpr const char* kChatRoomKey = "chatRoom";

    BoolEvent _OnChatListRedDotEvent, _OnGMRedDotEvent, _OnChatRoomRedDotEvent;
    BoolEvent _OnSocialRedDotEvent;
    StringEvent _OnChatListUpdateEvent;
    StringEvent _OnGMUpdateEvent;
    Event<> _OnGMOnlineEvent;
    StringEvent _OnLightEvent;
    Event<> _OnAudioEvent;

    const std::string& CurPreivateTopic() const { return _curPreivateTopic; }
    void CurPreivateTopic(const std::string& topic) { _curPreivateTopic = topic; }
    const std::string& CurGMTopic() const { return _curGMTopic; }
    void CurGMTopic(const std::string& topic) { _curGMTopic = topic; }
    bool IsPrivateTalk() const { return _isPrivateTalk; }
    void IsPrivateTalk(bool value) { _isPrivateTalk = value; }
    const std::map<eCommunityStatus, bool>& DicStatus() const { return _dicStatus; }
    eCommunityStatus CurStatus() const { return _curStatus; }

    // The page now shown, as its number; a number outside the pages means none.
    void SetCurPage(int32_t status);
    void ResetPage() { _curStatus = eCommunityStatus::eNone; }

    void recvPrivateMessage();
    void updatePrivateMessage();
    void recvGMMessage();
    void recvGMOnline();
    void recvMessage();

    void CheckRedDot(eCommunityStatus status, bool show);
    void ShowCurPageRedDot(bool show) { CheckRedDot(_curStatus, show); }
    void ShowPageRedDot(eCommunityStatus status, bool show) { CheckRedDot(status, show); }
    void SocialStatus(bool show) { _dicStatus[eCommunityStatus::eChatRoom] = show; }
    void GMChatStatus(bool show) { _dicStatus[eCommunityStatus::eGM] = show; }
    void PrivateChatStatus(bool show) { _dicStatus[eCommunityStatus::eChatList] = show; }

  private:
    eCommunityStatus _curStatus = eCommunityStatus::eNone;
    std::string _curPreivateTopic;
    std::string _curGMTopic;
    bool _isPrivateTalk = false;
    std::map<eCommunityStatus, bool> _dicStatus;
};
