/*
 * Turns reward records, collect-all totals and free-spin grants into events that carry the text,
 * pictures and numbers to show. A chest sends its amounts and title, then takes one pooled view
 * per reward under its root and hands each record to that view's MailRewardItem. CreateReward only
 * adds views, so ResetElement has to return the old ones to the pool before the chest is filled
 * again. The free-spin view takes either a decoded answer, which is checked first, or a record
 * that is already typed.
 */
#include "social/mail/MailChest.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "platform/core/SceneObject.h"
#include "social/mail/FreeSpinBoxItem.h"
#include "social/mail/MailProxy.h"

// ---- MailRewardItem ----

MailRewardItem::eMailRewardType MailRewardItem::MailRewardType() const {
    // Before a kind has been selected _current is -1, and the answer is eTexture rather than an
    // index outside the list.
    return _current >= 0 ? _OnStateEvents[static_cast<size_t>(_current)].State : eMailRewardType::eTexture;
}

// Selects by the State of each entry, not by its position, so the list may be in another order
// than the enum. The first match wins, and a kind without an entry leaves the earlier selection as
// it was.
void MailRewardItem::MailRewardType(eMailRewardType type) {
    for (size_t i = 0; i < _OnStateEvents.size(); ++i) {
        if (_OnStateEvents[i].State == type) {
            _current = static_cast<int>(i);
            return;
        }
    }
}

void MailRewardItem::Init(const MailRewardData& data) {
    _OnInitializeEvent.Invoke();
    // A table that is not assigned gives a null picture, so the icon event below still goes out.
    auto lookup = [](const std::shared_ptr<const SpriteParameter>& table, const std::string& key) {
        return table ? table->GetSpriteFromSpriteList(key) : nullptr;
    };
    std::shared_ptr<platform::Sprite> picture;
    if (data.rewardType == "texture") {
        MailRewardType(eMailRewardType::eTexture);
        // Stamp textures need both ids for their key: Id "12" and Id2 "3" are looked up as "12/3".
        picture = lookup(_emojiparameter, data.Id + "/" + data.Id2);
    } else if (data.rewardType == "present") {
        MailRewardType(eMailRewardType::ePresent);
        picture = lookup(_presentItemParameter, data.Id);
    } else if (data.rewardType == "prop") {
        MailRewardType(eMailRewardType::eProp);
        picture = lookup(_propIconParameter, data.Id);
    } else if (data.rewardType == "luxury") {
        MailRewardType(eMailRewardType::eLuxury);
        picture = lookup(_luxuryIconParameter, data.Id);
    }
    // The check keeps -1 from being cast to size_t, where it would become a huge index.
    if (_current >= 0) {
        auto& state = _OnStateEvents[static_cast<size_t>(_current)];
        state.OnLayoutEvent.Invoke();
        state.OnIconEvent.Invoke(picture);
    }
    _OnIsPremium.Invoke(data.isPremiumOnly);
    _OnIsActivity.Invoke(data.isActivityOnly);
    _OnName.Invoke(data.name);
    _OnPrizeCount.Invoke(data.amount);
    // Only "common" selects entry 1; an empty or unknown level selects entry 0. A list too short
    // for the entry sends nothing.
    const size_t level = data.prizeLevel == "common" ? 1 : 0;
    if (level < _OnPrizeLevel.size()) _OnPrizeLevel[level].Invoke();
}

// ---- MailChest ----

void MailChest::SetPresent(const MailRewardTotalData& data) {
    // The reset has to come first. An amount of zero or less sends no event, so after a chest with
    // 500 gold, one with none relies on this reset to clear the 500.
    _OnReset.Invoke();
    if (data.gold > 0) _OnGold.Invoke(data.gold);
    if (data.chip > 0) _OnChip.Invoke(data.chip);
    if (data.ticket > 0) _OnDiamod.Invoke(data.ticket);
    if (data.EPoint > 0) _OnEPoint.Invoke(data.EPoint);
    if (data.gem > 0) _OnGemEvent.Invoke(data.gem);
    std::string title;
    if (MailProxy::IsExist()) {
        int32_t index = MailProxy::Instance()->IndexOf(data.id);
        // The title comes from the mail list, not from the reward data. An id without a mail there
        // leaves it empty, and the empty title is still sent so that it replaces the previous one.
        if (const MailData* mail = MailProxy::Instance()->MailAt(index)) title = mail->title;
    }
    _OnTitle.Invoke(title);
    CreateReward(data._rewardData);
}

void MailChest::CreateReward(const std::vector<MailRewardData>& rewardList) {
    if (rewardList.empty()) {
        _OnNoPresentTexture.Invoke();
        return;
    }
    // Sent before the pool and root are checked, so the chest's picture does not depend on item
    // views being available.
    _OnPresentTexture.Invoke();
    if (!_prefabObjectPool || !_root) return;
    for (const MailRewardData& data : rewardList) {
        platform::SceneObject* view =
            _prefabObjectPool->GetGameObject(_sampleItemName, _root->transform(), _root->transform());
        if (!view) continue;
        // Filled before it is activated, so a view that comes inactive from the pool has its
        // content when it appears.
        if (auto* item = view->GetComponent<MailRewardItem>()) item->Init(data);
        view->SetActive(true);
    }
}

void MailChest::ResetElement() {
    if (!_prefabObjectPool || !_root) return;
    // The views are gathered first and released afterwards, because a release inside the loop
    // could change the root's children while they are being walked by index. Children without a
    // MailRewardItem are left in place.
    std::vector<platform::SceneObject*> views;
    platform::Transform* root = _root->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        platform::SceneObject* child = root->GetChild(i)->sceneObject();
        if (child->GetComponent<MailRewardItem>()) views.push_back(child);
    }
    for (platform::SceneObject* view : views) _prefabObjectPool->DesGameObject(view, 0);
}

// ---- MailCollectAllPanel ----

void MailCollectAllPanel::SetReceiveData(const platform::Json& dic) {
    _OnReceiveAll.Invoke();
    // an amount that is missing or does not read is none
    auto amount = [&dic](const char* key) { return AnswerValue::Read<double>(dic, key).value_or(0); };
    _OnReceiveChip.Invoke(amount("chip"));
    _OnReceiveGold.Invoke(amount("gold"));
    _OnReceiveDiamond.Invoke(AnswerValueHeld<int64_t>(amount("diamond")));
    _OnReceiveFreeSpin.Invoke(AnswerValueHeld<int64_t>(amount("freeSpin")));
}

// ---- MailFreeSpin ----

void MailFreeSpin::SetFreeSpinData(const platform::Json& data) {
    if (!data.is_object()) return;
    try {
        // a grant is shown whole or not at all
        const std::optional<int32_t> room = AnswerValue::Read<int32_t>(data, "roomId");
        const std::optional<int32_t> remaining = AnswerValue::Read<int32_t>(data, "remaining");
        const std::optional<int32_t> total = AnswerValue::Read<int32_t>(data, "total");
        // All three numbers are tested before the first event: a grant with a room and a total but
        // no remaining count changes nothing on screen.
        if (!room || !remaining || !total) {
            Debug::LogError("[MailFreeSpin] the grant's numbers do not read: " + data.dump());
            return;
        }
        // The parameter table is keyed by text, so room 3 is looked up as "3".
        _OnRoomTypeSprite.Invoke(_RoomParameter ? _RoomParameter->GetSpite(std::to_string(*room)) : nullptr);
        _OnGameTypeSprite.Invoke(_GameParameter ? _GameParameter->GetSpite(JsonValueCheck::GetString(data, "gameId"))
                                                : nullptr);
        _OnCurTime.Invoke(*remaining);
        _OnMaxTime.Invoke(*total);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[MailFreeSpin] the grant does not read: ") + e.what());
    }
}

void MailFreeSpin::SetFreeSpinData(const FreeSpinPlayInfo& data) {
    _OnFreeSpinTypeReset.Invoke();
    // One event per box type, after the reset has cleared the previous one. TypeOf has to give 0
    // to 3, since operator[] on the four entries does not check its index.
    _OnFreeSpinType[static_cast<size_t>(FreeSpinBoxItem::TypeOf(data))].Invoke();
    _OnGameTypeSprite.Invoke(_spriteParameter ? _spriteParameter->GetSpriteFromSpriteList(data.gameType) : nullptr);
    _OnRoomTypeName.Invoke(data.roomType);
    _OnCurTime.Invoke(data.remaining);
    _OnMaxTime.Invoke(data.total);
}

// Two lookups: the hall number, as text, gives a language key, and that key gives the text.
// Without the table the result is empty.
std::string MailFreeSpin::GetHallType(int32_t hallType) const {
    if (!_HallParameter) return {};
    return MultilanguageManager::GetMultiLanguageData(_HallParameter->GetValue(std::to_string(hallType)));
}
