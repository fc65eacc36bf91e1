/*
 * Loads the presents on offer, shows them as rows and sends a chosen one to the player whose
 * record the store was opened with. The download control hands that record to the proxy, which
 * raises each list it receives for the layout, the content and the rows to show. The prompt holds
 * one row until it is sent or closed, and raises it when the player confirms. A purchase takes its
 * uid from the record kept with the last list answer, so a list has to arrive before a present is
 * bought.
 */
#include "store/PresentStore.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "services/FirebaseAnalyticsManager.h"
#include "store/InventoryBoxCommon.h"
#include "store/InventoryIconParameter.h"

namespace {

using platform::Json;

// A number of the row, -1 when it has none; false (logged) when it carries one its field cannot hold.
template <class T>
bool PresentStoreNumber(const Json& item, const char* key, T& out) {
    if (AnswerValue::ReadOr(item, key, static_cast<T>(-1), out)) return true;
    Debug::LogError(std::string("[PresentStoreProxy] \"") + key + "\" is no number its field can hold");
    return false;
}

// Turns whatever the key holds into text: absent or null gives an empty string, a string is taken
// as it is, and other values are written as JSON, so a numeric presentId of 42 becomes "42".
std::string PresentStoreText(const Json& item, const char* key) {
    auto it = item.find(key);
    if (it == item.end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Raises the layout of the first entry whose field equals the key and gives its index, or -1 with
// nothing raised. The member pointer lets one search serve entries matched by Status and entries
// matched by Type.
template <class Entries>
int32_t PresentStoreLayoutOf(Entries& entries, const std::string& key, std::string Entries::value_type::*field) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].*field == key) {
            entries[i].OnLayout.Invoke();
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

std::shared_ptr<platform::Sprite> PresentStoreIcon(const std::shared_ptr<const PresentItemParameter>& table,
                                                   const std::string& id) {
    // Without an icon table the sprite event is still raised, with null.
    return table ? table->GetSpite(id) : nullptr;
}

}  // namespace

// ---- PresentStoreProxy ----

PresentStoreMainData PresentStoreProxy::ReadList(const PresentStorePlayerData& player, const Json& data) {
    PresentStoreMainData list;
    // Set before the shape test, so even an empty list carries the player and the layout can show
    // the name.
    list.player = player;
    if (!data.is_array()) return list;
    for (const Json& item : data) {
        if (!item.is_object()) {
            Debug::LogError("[PresentStoreProxy] a present that is no object is skipped");
            continue;
        }
        PresentStoreElementData record;
        record.presentId = PresentStoreText(item, "presentId");
        bool whole = PresentStoreNumber(item, "gold", record.gold);
        // The read stands before `&& whole`, so each number is tried and each bad one is logged
        // even after an earlier failure. With the operands swapped, the first failure would skip
        // the remaining reads.
        whole = PresentStoreNumber(item, "amount", record.amount) && whole;
        whole = PresentStoreNumber(item, "canBuyAmount", record.canBuyAmount) && whole;
        whole = PresentStoreNumber(item, "holdAmount", record.holdAmount) && whole;
        record.status = PresentStoreText(item, "status");
        record.name = PresentStoreText(item, "name");
        record.type = PresentStoreText(item, "type");
        record.title = PresentStoreText(item, "title");
        whole = PresentStoreNumber(item, "isPremium", record.isPremium) && whole;
        whole = PresentStoreNumber(item, "isLimit", record.isLimit) && whole;
        whole = PresentStoreNumber(item, "premiumGold", record.premiumGold) && whole;
        whole = PresentStoreNumber(item, "commonGold", record.commonGold) && whole;
        if (!whole) {
            Debug::LogError("[PresentStoreProxy] a present with a number beyond its field is skipped");
            continue;
        }
        list.PresentStoreElementDataList.push_back(std::move(record));
    }
    return list;
}

void PresentStoreProxy::Initialize(const PresentStorePlayerData& player) {
    if (!_RpcRequester) return;
    platform::Ref<PresentStoreProxy> self(this);
    _RpcRequester->Request(
        "/api/present/list", "GET", Json(), Json(),
        [self, player](const Json& answer) {
            if (!self) return;
            // Stored when the answer arrives and not when it is requested, so the uid used for a
            // purchase belongs to the last list received. After a failed request the former player
            // stays in force.
            self->_presentStorePlayerData = player;
            // An answer that is no object or has no data becomes an empty list, so the event is
            // raised for it as well.
            auto data = answer.is_object() ? answer.find("data") : answer.end();
            self->_OnPresentStoreMainDataEvent.Invoke(
                ReadList(player, answer.is_object() && data != answer.end() ? *data : Json()));
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(error.Message);
        });
}

void PresentStoreProxy::BuyPresent(PresentStoreElement* item) {
    // A null row sends nothing; the prompt raises null when it is confirmed while holding no row.
    if (item) BuyPresent(item->PresentId());
}

void PresentStoreProxy::BuyPresent(const std::string& presentId) {
    if (!_RpcRequester) return;
    // The answer can outlive the proxy, so the callback keeps a Ref and checks it first.
    platform::Ref<PresentStoreProxy> self(this);
    _RpcRequester->Request(
        "/api/present/send", "POST", Json{{"uid", _presentStorePlayerData.uid}, {"presentId", presentId}}, Json(),
        [self](const Json& answer) {
            if (!self || !answer.is_object()) return;
            auto player = answer.find("playerData");
            // The balance is optional: without a numeric gold the list, the gift event and the
            // message are still handled. `contains` stands before the lookup so that an absent key
            // is never indexed.
            if (player != answer.end() && player->is_object() && player->contains("gold") &&
                (*player)["gold"].is_number() && PlayerProxy::IsExist())
                AnswerValue::Take<double>(*player, "gold", [](double gold) { PlayerProxy::Instance()->Gold(gold); });
            auto data = answer.find("data");
            // The purchase answer brings its own list, read for the same player, so the rows can
            // be refreshed without a second request.
            self->_OnPresentStoreMainDataEvent.Invoke(
                ReadList(self->_presentStorePlayerData, data != answer.end() ? *data : Json()));
            self->_OnSendGiftEvent.Invoke();
            auto message = answer.find("returnMsg");
            if (message != answer.end() && message->is_object() && WindowManager::IsExist())
                WindowManager::Instance()->Alert(PresentStoreText(*message, "content"), "", {},
                                                 PresentStoreText(*message, "title"));
            FirebaseAnalyticsManager::SendOrderedLogEvent("send_present_success", {{"send_success", "None"}});
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        });
}

// ---- PresentStoreDownloadCtrl ----

void PresentStoreDownloadCtrl::Initialize() {
    // A proxy set beforehand wins. Otherwise the search starts at _object, or at this component's
    // own object when that is empty, and includes inactive children; the result is kept, so later
    // calls skip the search.
    if (!_systamProxy) {
        platform::SceneObject* feature = _object ? _object.get() : sceneObject();
        if (auto* proxy = feature->GetComponentInChildren<PresentStoreProxy>(true))
            _systamProxy = platform::Ref<PresentStoreProxy>(proxy);
    }
    if (_systamProxy) _systamProxy->Initialize(_presentStorePlayerData);
}

// ---- PresentStoreLayout, PresentStoreContent ----

void PresentStoreLayout::Initialize(const PresentStoreMainData& data) {
    _OnLayoutEvent.Invoke(true);
    _OnNicknameEvent.Invoke(data.player.name);
    _OnPresentStoreMainData.Invoke(data);
}

void PresentStoreLayout::Close() {
    _OnLayoutEvent.Invoke(false);
    _OnCloseEvent.Invoke();
}

void PresentStoreContent::Initialize(const PresentStoreMainData& data) {
    InventoryBoxFillRows<PresentStoreElement>(data.PresentStoreElementDataList, _objectName, transform(), transform(),
                                              _prefabObjectPool.get(), "PresentStoreContent");
}

void PresentStoreContent::Despawn() {
    for (PresentStoreElement* row : InventoryBoxRowsBelow<PresentStoreElement>(*transform())) row->Despawn();
}

// ---- PresentStoreElement ----

void PresentStoreElement::Status(ePresentStoreType status) {
    // Records the index of the matching entry and raises no layout.
    _OnCurrentStatus = InventoryBoxStateIndex(_OnStateEvents, status);
}

void PresentStoreElement::Initialize(const PresentStoreElementData& data) {
    _OnInitialize.Invoke();
    // The row keeps its own copy, as CheckGoldEnough and the prompt read it after the list that
    // filled the row may be gone.
    _presentStoreElementData = data;
    // a status or a kind that no entry names lays nothing out
    _currentPresentStatus = PresentStoreLayoutOf(_presentStatuses, data.status, &PresentStatus::Status);
    _currentPresentType = PresentStoreLayoutOf(_presentTypes, data.type, &PresentType::Type);
    _OnAmountEvent.Invoke(data.LeftToBuy());
    _OnTitle.Invoke(data.title);
    // Only 1 counts as set, so the -1 stored for an absent number reads as false, here and for the
    // limit.
    _OnPremiumStatusEvent.Invoke(data.isPremium == 1);
    _OnLimitEvent.Invoke(data.isLimit == 1);
    _OnGoldEvent.Invoke(data.gold);
    _OnSpriteEvent.Invoke(PresentStoreIcon(_presentItemParameter, data.presentId));
}

void PresentStoreElement::CheckGoldEnough() {
    const double gold = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Gold() : 0;
    // Raises true when the gold falls short: 50 gold against a price of 80 raises true, 80 against
    // 80 raises false. Without a player the balance counts as 0.
    _OnGoldEnoughEvent.Invoke(gold < _presentStoreElementData.gold);
}

void PresentStoreElement::Despawn() {
    PrefabPool::Despawn(sceneObject(), 0);
}

// ---- PresentStoreSentPrompt ----

void PresentStoreSentPrompt::ShowPrompt(PresentStoreElement* row) {
    _OnLayoutEvent.Invoke(true);
    // Held as a Ref because the row belongs to the list and may go away while the prompt is open.
    _presentStoreElement = platform::Ref<PresentStoreElement>(row);
    // Without a row the prompt is open, but no text, price or picture is raised for it.
    if (!row) return;
    const PresentStoreElementData& data = row->presentStoreElementData();
    _currentPresentType = PresentStoreLayoutOf(_presentTypes, data.type, &PresentStoreElement::PresentType::Type);
    _OnTitle.Invoke(data.title);
    _OnPremiumStatusEvent.Invoke(data.isPremium == 1);
    _OnLimitEvent.Invoke(data.isLimit == 1);
    _OnGoldEvent.Invoke(data.gold);
    _OnSellGoldEvent.Invoke(data.commonGold);
    _OnSellPremiumGoldEvent.Invoke(data.premiumGold);
    _OnSpriteEvent.Invoke(PresentStoreIcon(_presentItemParameter, data.presentId));
}

void PresentStoreSentPrompt::ClickSent() {
    // Raised before Close, which lets go of the row; in the other order the listeners would
    // receive null.
    _OnPresentStoreElementEvent.Invoke(_presentStoreElement.get());
    Close();
}

void PresentStoreSentPrompt::Close() {
    // Dropping the row keeps a repeated click from sending the same present again, since ClickSent
    // then raises null.
    _presentStoreElement = platform::Ref<PresentStoreElement>();
    _OnLayoutEvent.Invoke(false);
}
