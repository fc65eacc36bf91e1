/*
 * Fills a pooled banner by raising one scene event per piece of the notice, then plays its
 * animation. The sprites and the win type's name are looked up in parameter tables, each of which
 * may be unset. Destroy closes the show by setting the flag that NoticeProxy polls and returning
 * the banner to its pool, so one object goes through Initialize and Destroy many times.
 */
#include "lobby/NoticeObject.h"

#include "foundation/assets/GameIconSpriteParameter.h"
#include "foundation/assets/GameWinTypeParameter.h"
#include "foundation/assets/RoomSpriteParameter.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/PrefabPool.h"
#include "lobby/CallerProxy.h"
#include "platform/core/SceneObject.h"
#include "social/profile/MedalItemData.h"

namespace {

void NoticeObjectRaiseLayout(std::vector<NoticeObject::TriggerStruct>& table, const std::string& key) {
    // The first entry with the key wins and later duplicates are not raised. An unknown or empty
    // key raises nothing.
    if (table.empty() || key.empty()) return;
    for (auto& entry : table) {
        if (entry.key == key) {
            entry.layoutEvent.Invoke();
            return;
        }
    }
}

std::shared_ptr<platform::Sprite> NoticeObjectIcon(const std::shared_ptr<const GameIconSpriteParameter>& table,
                                                   const std::string& gameId) {
    if (!table || gameId.empty()) return nullptr;
    return table->GetSpite(gameId);
}

}  // namespace

void NoticeObject::Initialize(const NoticeObjectData& data) {
    // A reused banner still carries true from its last show. Left so, NoticeProxy::Update would
    // let go of it in the next frame and start another banner.
    _isOver = false;
    // Kept as a copy because RunRedirectEvent reads the redirect when a tap comes, after this call
    // has returned.
    _noticeObjectData = data;
    _OnInitial.Invoke();
    NoticeObjectRaiseLayout(_TypeTriggerStructs, data.type);
    NoticeObjectRaiseLayout(_NameTriggerStructs, data.name);
    _OnAvatarEvent.Invoke(data.avatar);
    _OnNicknameEvent.Invoke(data.nickname);
    _OnScoreEvent.Invoke(data.score);
    _OnMessageEvent.Invoke(data.message);
    std::string winType = _gameWinTypeParameter ? _gameWinTypeParameter->GetWinTypeName(data.times) : std::string();
    // An empty win type or game id raises no event, unlike the icons below, which are raised even
    // with a null sprite. Listeners of a reused banner thus hear that there is no icon.
    if (!winType.empty()) _OnWinTypeEvent.Invoke(winType);
    _WinTimes.Invoke(data.times);
    if (!data.gameId.empty()) _OnGameNameEvent.Invoke(data.gameId);
    _OnGameSmallIconEvent.Invoke(NoticeObjectIcon(_gameSmallIconParameter, data.gameId));
    _OnGameIconEvent.Invoke(NoticeObjectIcon(_gameIconParameter, data.gameId));
    _OnGameLogoEvent.Invoke(NoticeObjectIcon(_gameLogoParameter, data.gameId));
    MedalItemData medal;
    medal.iconId = data.medelIndex;
    medal.gameId = data.gameId;
    medal.room = data.room;
    _OnMedalEvent.Invoke(medal);
    _OnRoomEvent.Invoke(_roomSpriteParameter ? _roomSpriteParameter->GetSpite(std::to_string(data.room)) : nullptr);
    if (AnimationEffect* effect = Effect()) {
        // the animation's end ends the show (the scene binds Destroy to it)
        effect->Play();
    } else {
        // a banner template without its animation would hold the queue for good: it goes at once
        Debug::LogError("[NoticeObject] the banner " + sceneObject()->name() + " has no animation to show");
        Destroy();
    }
}

void NoticeObject::RunRedirectEvent() {
    if (_noticeObjectData.redirect.empty() || !CallerProxy::IsExist()) return;
    CallerProxy::Instance()->Analysis(_noticeObjectData.redirect);
}

void NoticeObject::Destroy() {
    _isOver = true;
    PrefabPool::Despawn(sceneObject(), 0);
}

AnimationEffect* NoticeObject::Effect() {
    // Looked up on first use and then kept. While the component is missing, each call looks again.
    if (!_effect) _effect = platform::Ref<AnimationEffect>(sceneObject()->GetComponent<AnimationEffect>());
    return _effect.get();
}

