/*
 * Shows the players of a machine group as a row of seats and offers the emojis they can send. The
 * layout hands entry i of a list to seat i. Later changes, emojis and win signs name a machine id,
 * which Seat() turns into the seat holding it, so they take effect only once Initialize has given
 * the seats their ids. A seat keeps its own record and tells its display about it through events.
 * The picker fills itself from the object pool when opened and passes an item's send on through
 * its own event.
 */
#include "hall/SimpleChatLayout.h"

#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/NewbieManager.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Sprite.h"

// ---- seat ----

void SimpleChatPlayer::Initialize(const SimpleChatMachineData& data) {
    _simpleChatMachineData = data;
    Refresh();
}

// An empty uid marks a free seat. Both branches raise the same four events, so a seat that changes
// hands keeps nothing of its former player on display.
void SimpleChatPlayer::Refresh() {
    const SimpleChatPlayerData& p = _simpleChatMachineData.simpleChatPlayerData;
    if (p.uid.empty()) {
        _HasPersionEvent.Invoke(false);
        _OnInviteEvent.Invoke(true);
        _OnPhotoEvent.Invoke("");
        _OnSelfItemEvent.Invoke(false);
        return;
    }
    _HasPersionEvent.Invoke(true);
    _OnInviteEvent.Invoke(false);
    _OnPhotoEvent.Invoke(p.avatar);
    _OnSelfItemEvent.Invoke(PlayerProxy::IsExist() && p.uid == PlayerProxy::Instance()->Id());
}

// Only "free" and "in" change the seat; any other status leaves it as it is.
void SimpleChatPlayer::UpdatePlayerInfo(const SimpleChatPlayerStatus& status) {
    if (status.status == "free") {
        Leave();
    } else if (status.status == "in") {
        _simpleChatMachineData.simpleChatPlayerData = status.simpleChatPlayerData;
        Refresh();
    }
}

void SimpleChatPlayer::Leave() {
    // Only the player is cleared. The slotMacId stays, so Seat() still finds this seat when a
    // later "in" arrives for the same machine.
    _simpleChatMachineData.simpleChatPlayerData = SimpleChatPlayerData{};
    _HasPersionEvent.Invoke(false);
    _OnInviteEvent.Invoke(true);
    _OnSelfItemEvent.Invoke(false);
}

platform::SceneObject* SimpleChatPlayer::EmojiMessage(const EmojiKeyInfo& key) {
    if (!GameObjectPool::IsExist()) return nullptr;
    GameObjectPool* pool = GameObjectPool::Instance();
    // The key {"SimpleChat", "3"} asks the pool for "SimpleChat_3".
    platform::SceneObject* emoji = pool->GetGameObject(key.Index + "_" + key.Key, transform(), transform());
    if (!emoji) return nullptr;
    emoji->SetActive(true);
    // The object goes back to the pool after kEmojiSeconds, so a caller should not hold on to the
    // returned pointer for longer.
    pool->DesGameObject(emoji, kEmojiSeconds);
    return emoji;
}

void SimpleChatPlayer::ShowWinTip(const std::string& status) {
    auto it = _winTips.find(status);
    // The child is searched for once per status. A null result is stored as well, so a seat
    // without that sign does not search again.
    if (it == _winTips.end()) {
        platform::Transform* found = transform()->Find("WinTips_" + status);
        it = _winTips.emplace(status, platform::Ref<platform::SceneObject>(found ? found->sceneObject() : nullptr))
                 .first;
    }
    if (it->second) it->second->SetActive(true);
}

// ---- seat row ----

void SimpleChatLayout::Initialize(const SimpleChatPlayerDataList& list) {
    _simpleChatPlayerDataList = list;
    _OnLayoutEvent.Invoke(true);
    const auto& entries = _simpleChatPlayerDataList.listSimpleChatPlayerData;
    // a list shorter than the row leaves the other seats empty
    for (size_t i = 0; i < _simpleChatPlayer.size(); ++i) {
        if (!_simpleChatPlayer[i]) continue;
        // The default record has an empty uid and an empty slotMacId: the seat shows as free, and
        // no machine id leads to it.
        _simpleChatPlayer[i]->Initialize(i < entries.size() ? entries[i] : SimpleChatMachineData{});
    }
    _OnEmojiGroupEvent.Invoke();
}

void SimpleChatLayout::SimplePlayerNewbieTutorial() {
    // Free seats have an empty uid, so an empty own id would match them in the loop below.
    if (!PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty()) return;
    const std::string& own = PlayerProxy::Instance()->Id();
    for (const auto& seat : _simpleChatPlayer) {
        if (!seat || seat->_simpleChatMachineData.simpleChatPlayerData.uid != own) continue;
        NewbieMaskControl* mask = seat->sceneObject()->GetComponentInChildren<NewbieMaskControl>(true);
        if (!mask) continue;
        // A trigger tutorial is never due by stage, so its mask would never open through Init: it opens
        // as long as the player has not finished it.
        if (!NewbieManager::IsTriggerCode(mask->_step)) {
            mask->Init();
        } else if (NewbieManager::IsExist() && !NewbieManager::Instance()->CheckNewbieStepFinish(mask->_step)) {
            mask->ForceInit();
        }
    }
}

SimpleChatPlayer* SimpleChatLayout::Seat(const std::string& slotMacId) const {
    // Seats beyond the list hold an empty id; without this check an empty id would find the first
    // of them.
    if (slotMacId.empty()) return nullptr;
    for (const auto& seat : _simpleChatPlayer)
        if (seat && seat->SlotMacId() == slotMacId) return seat.get();
    return nullptr;
}

void SimpleChatLayout::UpdateSimpleChatPlayer(const SimpleChatPlayerStatus& status) {
    if (SimpleChatPlayer* seat = Seat(status.slotMacId)) seat->UpdatePlayerInfo(status);
}

void SimpleChatLayout::SimpleChatMessage(const SimpleChatEmojiPlayerData& emoji) {
    if (SimpleChatPlayer* seat = Seat(emoji.slotMacId)) seat->EmojiMessage(emoji.emojiKeyInfo);
}

void SimpleChatLayout::ShowPlayerWinEvent(const SimpleChatPlayerStatus& status) {
    if (SimpleChatPlayer* seat = Seat(status.slotMacId)) seat->ShowWinTip(status.status);
}

void SimpleChatLayout::ShowPlayerMoneyBagEvent(const SimpleChatPlayerStatus& status) {
    SimpleChatPlayer* seat = Seat(status.slotMacId);
    if (!seat) return;
    seat->ShowMoneyBag();
    // The sign appears for whichever player got the bag, but the amount is announced only when
    // that player is the own one.
    if (PlayerProxy::IsExist() && status.simpleChatPlayerData.uid == PlayerProxy::Instance()->Id())
        _OnSelfMoneyBagEvent.Invoke(status.simpleChatPlayerData.amount);
}

#ifdef GLIX_TESTER_TOOLS
void SimpleChatLayout::TestShowBigWin() {
    if (_simpleChatPlayer.empty()) return;
    const auto& seat = _simpleChatPlayer[static_cast<size_t>(
        platform::Random::Range(0, static_cast<int32_t>(_simpleChatPlayer.size())))];
    if (seat) seat->ShowBigWin();
}
#endif

// ---- emoji picker ----

void SimpleChatEmojiItem::Initialize(const EmojiKeyInfo& key) {
    _keyInfo = key;
    // The sprite has the same name as the pooled object that EmojiMessage plays over a seat.
    _OnSpriteEvent.Invoke(platform::Sprite::Create(key.Index + "_" + key.Key, 64, 64));
}

void SimpleChatEmojiItem::Despawn() {
    if (GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
}

void SimpleChatEmojiContent::OpenSimpleChatEmoji() {
    _OpenSimpleChatEmojiEvent.Invoke();
    Initialize();
}

void SimpleChatEmojiContent::Initialize() {
    // Reopening a filled picker adds nothing. Without a pool the flag stays false, so the next
    // opening tries again.
    if (isInitial || !GameObjectPool::IsExist()) return;
    isInitial = true;
    platform::Ref<SimpleChatEmojiContent> self = this;
    for (int32_t i = 0; i < _simpleEmojiCount; ++i) {
        platform::SceneObject* object =
            GameObjectPool::Instance()->GetGameObject(_objectName, transform(), transform());
        if (!object) return;
        object->SetActive(true);
        auto* item = object->GetComponent<SimpleChatEmojiItem>();
        if (!item) continue;
        // Keys count from zero: a count of 3 gives "0", "1" and "2".
        item->Initialize({"SimpleChat", std::to_string(i), 0});
        item->_OnSendEmojiEvent.AddListener(this, [self](const EmojiKeyInfo& key) {
            if (self) self->_OnSendEmojiEvent.Invoke(key);
        });
    }
}

void SimpleChatEmojiContent::Despawn() {
    for (SimpleChatEmojiItem* item : sceneObject()->GetComponentsInChildren<SimpleChatEmojiItem>(true)) item->Despawn();
    // With the flag cleared, the next opening fills the picker anew.
    isInitial = false;
}
