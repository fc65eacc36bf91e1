// NoticeObject: one banner of the lobby's notice area, the component of a pooled banner template (one
// template per push action, named after it). Initialize fills the banner from the notice's record and
// plays its animation, whose end (Destroy, bound to it) ends the show: the banner goes back to its pool and
// reads IsOver. A banner without an animation is taken down at once (logged). A tap follows the
// notice's in-app path through the path router's table only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "lobby/NoticeObjectData.h"
#include "platform/core/Component.h"

class GameIconSpriteParameter;
class RoomSpriteParameter;
class GameWinTypeParameter;
class AnimationEffect;
struct MedalItemData;
namespace platform {
class Sprite;
}

class NoticeObjectDataEvent : public Event<NoticeObjectData> {};

class NoticeObject : public platform::Component {
  public:
    struct TriggerStruct {
        std::string key;
        Event<> layoutEvent;
    };
    using SpriteEvent = Event<std::shared_ptr<platform::Sprite>>;

    // ---- scene data ----
    std::vector<TriggerStruct> _TypeTriggerStructs;  // layouts by notice type
    std::vector<TriggerStruct> _NameTriggerStructs;  // layouts by notice name
    std::shared_ptr<const GameIconSpriteParameter> _gameSmallIconParameter, _gameIconParameter, _gameLogoParameter;
    std::shared_ptr<const RoomSpriteParameter> _roomSpriteParameter;
    std::shared_ptr<const GameWinTypeParameter> _gameWinTypeParameter;
    Event<> _OnInitial;
    StringEvent _OnMessageEvent;
    DoubleEvent _OnScoreEvent;
    StringEvent _OnNicknameEvent, _OnAvatarEvent;
    DoubleEvent _WinTimes;
    StringEvent _OnWinTypeEvent;
    StringEvent _OnGameNameEvent;
    SpriteEvent _OnGameSmallIconEvent, _OnGameIconEvent, _OnGameLogoEvent;
    Event<MedalItemData> _OnMedalEvent;
    SpriteEvent _OnRoomEvent;

    // ---- state ----
    bool IsOver() const { return _isOver; }
    void IsOver(bool value) { _isOver = value; }
    const NoticeObjectData& noticeObjectData() const { return _noticeObjectData; }

    // ---- operations ----
    void Initialize(const NoticeObjectData& data);
    // Hands `redirect` to the path router; nothing for an empty path or without a router.
    void RunRedirectEvent();
    // Ends the show: IsOver, and the banner back to its pool.
    void Destroy();

  private:
    AnimationEffect* Effect();

    platform::Ref<AnimationEffect> _effect;
    bool _isOver = false;
    NoticeObjectData _noticeObjectData;
};
