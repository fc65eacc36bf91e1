// Red-dot badges. The server keeps one flag per badge and answers "/api/me/light" with all of them; the
// flags live in the player's red-dot record, and MeLightProxy raises one show-or-hide event per badge (and
// a few combined ones) after every change. Opening a feature clears its badge on the server
// (closeLight). RedDotProxy relays four chat-related badges.
//
// A "light" object that lacks one of its five required keys, or whose values are not flags, changes no
// flag.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

struct MeLightUpdateInfo {
    std::string name;  // the flag's key
    bool value = false;
};
class MeLightUpdateInfoEvent : public Event<MeLightUpdateInfo> {};

struct MeLightStatusEvent {
    std::string key;
    BoolEvent OnLightStatus;
};

class MeLightProxy : public MonoSingleton<MeLightProxy> {
  public:
    static constexpr const char* kLightPath = "/api/me/light";
    enum class eMenuType : int32_t { eLobby = 0, eMachineHall = 1, eGame = 2, eLuckyWheel = 3 };

    // ---- fields ----
    eMenuType _curType = eMenuType::eLobby;
    MeLightStatusEvent _meLightStatusEvent;  // not used
    platform::Ref<RpcRequester> _RpcRequester;
    BoolEvent _OnBoxEvent, _OnChatRoomEvent, _OnGiftLogEvent, _OnGiftMessageEvent, _OnChatListEvent, _OnGmListEvent,
        _OnAchievementEvent, _OnSocialEvent, _OnGiftEvent, _OnCollectEvent, _OnInteractiveEvent, _OnMenuEvent,
        _OnShowNewsRedDotEvent, _OnShowReferLinkRedDotEvent, _OnBingoRedDotEvent, _OnCollectionRedDotEvent,
        _OnMissionRedDotEvent, _OnMallRedDotEvent, _OnPrivilegeMallRedDotEvent;

    // ---- requests ----
    void getLight();
    void rpcUpdateLight(const MeLightUpdateInfo& info);
    // "chatRoom" is cleared here at once; any other key through the server's answer.
    void closeLight(const std::string& key);

    // ---- local changes ----
    void closeLightLocal(const std::string& key);
    void showLight(const std::string& key);
    void changeChatListState(bool chg);
    // The flag named key becomes status; a key that names no flag changes nothing. False for such a key.
    bool UpdateLight(const std::string& key, bool status);
    // Applies a "light" object; false (no flag changed) when it lacks a required key or a value is no flag.
    bool CheckPlayerLight(const platform::Json& light);
    // Raises every badge from the record.
    void RaiseBadges();
    // An answer of either request: its "light" when the code is "200".
    void OnLightAnswer(const platform::Json& answer);
};

class RedDotProxy : public MonoSingleton<RedDotProxy> {
  public:
    BoolEvent _OnSocialEvent, _OnChatRoomEvent, _OnGMChatEvent, _OnPrivateChatEvent;

    void Initialize(const platform::Json&) {}
    void ShowGMChatRedDot(bool ctrl) { _OnGMChatEvent.Invoke(ctrl); }
    void ShowSocialRedDot(bool ctrl) { _OnSocialEvent.Invoke(ctrl); }
    void ShowPrivateChatRedDot(bool ctrl) { _OnPrivateChatEvent.Invoke(ctrl); }
    void ShowChatRoomRedDot(bool ctrl) { _OnChatRoomEvent.Invoke(ctrl); }
};
