/*
 * Shows one activity's data through events and turns a tap into a ranking request. SetItmData has
 * to run before ButtonClick, which sends the id stored there; until then the id is "0".
 */
#include "events/boards/activities/GameActivityItem.h"

#include "events/boards/activities/GameActivityProxy.h"
#include "foundation/assets/SpriteParameter.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"

void GameActivityItem::Awake() {
    // Lets an animation end the button's life by message, without a direct call.
    RegisterMessage("Despawn", [this] { Despawn(); });
}

void GameActivityItem::SetItmData(const GameActivityProxy::GameEventInfo& info) {
    eventId = info.eventId;
    type = info.type;
    provider = info.provider;
    // A type without a picture raises no event, so the picture already set stays.
    if (_gameActivityEventsParameter) {
        if (auto sprite = _gameActivityEventsParameter->GetSpriteFromSpriteList(type)) _OnSprite.Invoke(sprite);
    }
    // A threshold of 0 means no goal: the bar is switched off, and the score is still sent below.
    if (info.threshold != 0) {
        _OnBar.Invoke();
        _OnMax.Invoke(static_cast<double>(info.threshold));
        _OnValue.Invoke(info.value);
    } else {
        _OnNoBar.Invoke();
    }
    _OnScoreEvent.Invoke(info.value);
}

void GameActivityItem::ButtonClick() {
    ChampionshipRpcData data;
    data.eventId = eventId;
    // Without a player the request still goes out, with game and room at their defaults.
    if (PlayerProxy::IsExist()) {
        const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
        data.gameId = machine.GameId;
        data.room = machine.Room;
    }
    _OnClickChampionshipEvent.Invoke(data);
}

void GameActivityItem::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}

void GameActivityItem::ActivitOpenPlay() {
    Trigger(kOpenTrigger);
}
void GameActivityItem::ActivityStartPlay() {
    Trigger(kActionTrigger);
}
void GameActivityItem::ActivityEndPlay() {
    Trigger(kEndTrigger);
}

void GameActivityItem::EnterButtonActive(bool active) {
    if (_EnterButtonActive) _EnterButtonActive->setInteractable(active);
    if (_ScoreActive) _ScoreActive->SetActive(active);
}

void GameActivityItem::Despawn() {
    PrefabPool::Despawn(sceneObject(), 0);
}
