// The store window's piggy bank tab: the piggies of the player (GET "/api/pig/list", one per room), the one
// of the player's room shown with its price, gold, fill state, premium requirement and expiry, broken by
// buying its product through the purchase pipeline. A verified piggy purchase plays the break animation;
// when its presentation ends the pipeline is freed for the next purchase and the extra rewards show.
//
//   piggy->OpenPanel();          // the list request; the scene then shows the player's room (RoomIndexType)
//   piggy->ClickIndex(room);     // MoneyFlowInit::Instance()->StartBuyInit(<that piggy's product>, "")
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "store/StoreTabRequest.h"
#include "store/VipLevelUpData.h"

class RpcRequester;
namespace platform {
class Animator;
}

struct PiggyBankObject {
    double _price = 0;
    std::string _productId;
    double _gold = 0;
    bool _isFull = false;
    int64_t _expiration = 0;  // Unix seconds; 0: none
    bool _bePremium = false;  // only premium players may break it
    double _percent = 0;

    // One piggy of the answer; nothing (and a log) for one of the wrong shape.
    static std::optional<PiggyBankObject> FromAnswer(const platform::Json& piggy);
};

// An editor row, one per piggy index.
struct PiggyBankEvent {
    std::string _IAPProduct;  // filled from the piggy
    StringEvent _onInitialEvent, _IsoCodeEvent, _priceStrEvent;
    DoubleEvent _goldEvnet;
    BoolEvent _isFullEvent, _bePremiumEvent;
    LongEvent _expirationEvent;
    DoubleEvent _percent;
};

class MainStoreUI_PiggyBank : public platform::Component {
  public:
    static constexpr const char* kPigListPath = "/api/pig/list";

    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    std::vector<PiggyBankObject> _PiggyBankObjectList;
    std::vector<PiggyBankEvent> _PiggyBankEventList;
    platform::Ref<platform::Animator> _PlayPiggyCoinEffect;
    platform::Ref<platform::Animator> _BuyPiggyBank;  // the break animation
    Event<> _OpenPanel, _ClosePanel, _StartCallApi;
    DictionaryEvent _EndCallApi;  // the whole answer
    IntEvent _PiggyBackIndex;
    DoubleEvent _PiggyGold;
    int32_t _percentThreshold = 100;
    VipLevelUpData vipLevelUpData;   // the last piggy purchase
    float _BreakPresentSeconds = 2;  // how long the break presentation runs without a break animation
    static constexpr const char* kBreakEndState = "BreakEnd";  // the break animation's state after its end
    Event<> _OnBreakEnd;             // the break presentation has ended

    void OpenPanel();
    void ClosePanel();
    void CloseFestival();
    void ReloadPiggyBank();
    // Shows the piggy of the player's bet level.
    void RoomIndexType();
    void RoomIndexType(int32_t room);
    void InitialPiggyObject();
    void InitialPiggyObject(int32_t index);
    void ClickIndex(int32_t index);
    void DelayShow();
    void PlayPiggyCoinEffect();
    void OpenDepositSucceed(const VipLevelUpData& data);
    void CheckShowChestProxy();
    bool IsLoading() const { return _request.loading; }
    bool IsBreaking() const { return _breaking; }

    // The break animation's piggy and the analytics price text of a piggy product.
    struct BreakRow {
        int32_t piggyId;
        const char* price;
    };
    static BreakRow BreakRowOf(const std::string& productId);

  protected:
    void OnDisable() override;

  private:
    void Request();
    platform::Routine BreakPresentation();
    void EndBreak();
    bool _breaking = false;
    StoreTabRequest _request;
    platform::Coroutine _breakRoutine;
};

// Turns a piggy's expiry into four display stages: 0 full, 1 hint, 2 warning, 3 dead line.
class MainStoreUI_PiggyBankTimer : public platform::Component {
  public:
    int32_t _HintTime = 129600;
    int32_t _WarningTime = 43200;
    int32_t _DeadLineTime = 60;
    Event<> _OnInitial;
    IntEvent _TimerStart, _InFullStateEvent, _InHintStateEvent, _InWaringStateEvent, _InDeadLineStateEvent;
    int32_t originStage = -1;
    int32_t currentStage = -1;

    void OnInitial(int64_t expiration);
    // A tick of the count-down with the seconds left.
    void Run(int32_t remainTime);
    void TestCountDownTimer();
};
