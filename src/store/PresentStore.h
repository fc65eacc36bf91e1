// The present store: a player buys a present with gold and sends it to another player. It opens for
// one recipient, lists the presents on offer with their price, how many more may be bought and how many
// the player holds ("/api/present/list"), confirms the chosen present and sends it
// ("/api/present/send" {"uid", "presentId"}): the gold is taken and the present lands once in the
// recipient's present box.
//
//   gate->_presentStorePlayerData = {uid, name}; gate->Initialize();   // the proxy's list, for that player
//   proxy->_OnPresentStoreMainDataEvent -> layout->Initialize -> content->Initialize
//   row->_OnPresentStoreElementEvent -> prompt->ShowPrompt; prompt->_OnPresentStoreElementEvent -> proxy->BuyPresent
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "store/PresentStorePlayerData.h"

class RpcRequester;
class PrefabObjectPool;
class PresentItemParameter;
class PresentStoreElement;
namespace platform {
class Sprite;
}

struct PresentStoreElementData {
    std::string presentId;
    double gold = 0;
    int64_t amount = 0;
    int64_t canBuyAmount = 0;
    int64_t holdAmount = 0;
    std::string status, name, type, title;
    int32_t isPremium = 0;
    int32_t isLimit = 0;
    int64_t premiumGold = 0;
    int64_t commonGold = 0;

    // Both counts come from the answer: a difference beyond 64 bits leaves nothing to buy.
    int64_t LeftToBuy() const {
        int64_t left = 0;
        return __builtin_sub_overflow(canBuyAmount, amount, &left) ? 0 : left;
    }
};
struct PresentStoreMainData {
    PresentStorePlayerData player;
    std::vector<PresentStoreElementData> PresentStoreElementDataList;
};
class PresentStoreElementDataEvent : public Event<PresentStoreElementData> {};
class PresentStoreMainDataEvent : public Event<PresentStoreMainData> {};
class PresentStoreElementEvent : public Event<PresentStoreElement*> {};

class PresentStoreProxy : public platform::Component {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    PresentStoreMainDataEvent _OnPresentStoreMainDataEvent;
    Event<> _OnSendGiftEvent;

    const PresentStorePlayerData& Recipient() const { return _presentStorePlayerData; }
    void Initialize(const PresentStorePlayerData& player);
    void BuyPresent(PresentStoreElement* item);
    void BuyPresent(const std::string& presentId);
    // The list of a "data" array: one record per object (missing numbers -1, missing texts "").
    static PresentStoreMainData ReadList(const PresentStorePlayerData& player, const platform::Json& data);

  private:
    PresentStorePlayerData _presentStorePlayerData;
};

class PresentStoreDownloadCtrl : public SystemDownloadCtrl {
  public:
    platform::Ref<PresentStoreProxy> _systamProxy;
    PresentStorePlayerData _presentStorePlayerData;

    void PresentStorePlayerData(const ::PresentStorePlayerData& player) { _presentStorePlayerData = player; }
    // Opens the store for the gate's recipient (once the bundle is there).
    void Initialize() override;
};

class PresentStoreLayout : public platform::Component {
  public:
    BoolEvent _OnLayoutEvent;
    StringEvent _OnNicknameEvent;
    PresentStoreMainDataEvent _OnPresentStoreMainData;
    Event<> _OnCloseEvent;

    void Initialize(const PresentStoreMainData& data);
    void Close();
};

class PresentStoreContent : public platform::Component {
  public:
    platform::Ref<PrefabObjectPool> _prefabObjectPool;
    std::string _objectName;

    void Initialize(const PresentStoreMainData& data);
    void Despawn();
};

class PresentStoreElement : public platform::Component {
  public:
    enum class ePresentStoreType { Available = 0, NoAvailable = 1 };
    struct PresentStatus {
        std::string Status;
        Event<> OnLayout;
    };
    struct PresentType {
        std::string Type;
        Event<> OnLayout;
    };
    struct PresentStoreTypeEvent {
        ePresentStoreType Status = ePresentStoreType::Available;
        Event<> OnLayout;
    };
    using SpriteEvent = Event<std::shared_ptr<platform::Sprite>>;

    std::shared_ptr<const PresentItemParameter> _presentItemParameter;
    std::vector<PresentStatus> _presentStatuses;
    std::vector<PresentType> _presentTypes;
    std::vector<PresentStoreTypeEvent> _OnStateEvents;
    Event<> _OnInitialize;
    StringEvent _OnTitle;
    DoubleEvent _OnGoldEvent;
    BoolEvent _OnGoldEnoughEvent;
    LongEvent _OnAmountEvent, _OnHoldAmount;
    SpriteEvent _OnSpriteEvent;
    BoolEvent _OnPremiumStatusEvent, _OnLimitEvent;
    PresentStoreElementEvent _OnPresentStoreElementEvent;

    const PresentStoreElementData& presentStoreElementData() const { return _presentStoreElementData; }
    const std::string& PresentId() const { return _presentStoreElementData.presentId; }
    // Takes the first entry of that status as the one in force (none when no entry has it).
    void Status(ePresentStoreType status);

    void Initialize(const PresentStoreElementData& data);
    void CheckGoldEnough();
    void ShowHoldAmount() { _OnHoldAmount.Invoke(_presentStoreElementData.holdAmount); }
    void ClickBuy() { _OnPresentStoreElementEvent.Invoke(this); }
    void Despawn();

  private:
    PresentStoreElementData _presentStoreElementData;
    int32_t _currentPresentStatus = -1, _currentPresentType = -1, _OnCurrentStatus = -1;
};

class PresentStoreSentPrompt : public platform::Component {
  public:
    std::shared_ptr<const PresentItemParameter> _presentItemParameter;
    std::vector<PresentStoreElement::PresentType> _presentTypes;
    BoolEvent _OnLayoutEvent;
    StringEvent _OnTitle;
    DoubleEvent _OnGoldEvent;
    LongEvent _OnSellGoldEvent, _OnSellPremiumGoldEvent;
    PresentStoreElement::SpriteEvent _OnSpriteEvent;
    BoolEvent _OnPremiumStatusEvent, _OnLimitEvent;
    PresentStoreElementEvent _OnPresentStoreElementEvent;

    PresentStoreElement* presentStoreElement() const { return _presentStoreElement.get(); }
    void ShowPrompt(PresentStoreElement* row);
    void ClickSent();
    void Close();

  private:
    platform::Ref<PresentStoreElement> _presentStoreElement;
    int32_t _currentPresentType = -1;
};
