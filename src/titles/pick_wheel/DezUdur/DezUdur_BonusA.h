// DezUdur's bonus A: a pick of baskets. Each turn the player picks a basket; the server's answer names
// the item in it ("result"), the pick's win and the ids of the baskets not picked ("remain_id"), which
// open in the dark. Item 3 lights the fire under the wolf's pot; the bonus data ("bg_script") gives the
// wolf's floor ("rounds") and the collect count ("item_collent", shown on a meter, complete above 2).
//
//   DezUdur_BonusGamePlayer.Play → OnStart → DezUdur_BonusAPlayer.Initial (row placed, baskets respond)
//   basket OnClick → ClickIndex → OnCallAPI (the round's request) … IsApiDone → baskets open → OnClickStop
//   → the turn's ShowFinish → OnPayResult → PayResult → OnPayResultStop → the turn's PayResultFinish
//   → OnStop → DezUdur_BonusNextPlayer.Play → OnNext (another turn) | OnFinish
//
// Every wait on an animation's report or on the answer ends after _MaxWaitSeconds. A win that differs
// from the answer's "collect_win" + "normal_win" is logged and the server's win is booked all the same;
// a short "remain_id" leaves the baskets it lacks as they are (logged); an item id without an interface
// animation changes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Animator;
class AudioClip;
class Button;
class Image;
class Sprite;
}  // namespace platform

struct DezUdur_SymbolIdentity {
    int32_t _resultID = 0;
    std::shared_ptr<platform::Sprite> _normalSprite, _lightSprite, _blackSprite;
    std::string BlackEffect, WinEffecrt;

    int32_t ResultID() const { return _resultID; }
    const std::shared_ptr<platform::Sprite>& NormalSprite() const { return _normalSprite; }
    const std::shared_ptr<platform::Sprite>& LightSprite() const { return _lightSprite; }
    const std::shared_ptr<platform::Sprite>& BlackSprite() const { return _blackSprite; }
};

struct DezUdur_BonusParameter {
    std::vector<DezUdur_SymbolIdentity> _symbols;
    const std::vector<DezUdur_SymbolIdentity>& Symbol() const { return _symbols; }
    // The first entry of that item id; null when there is none.
    const DezUdur_SymbolIdentity* Find(int32_t id) const;
};

class DezUdur_BonusASymbol : public platform::Component {
  public:
    int32_t _buttonIndex = 0;
    int32_t _itemId = -1;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Image> _itemImage;
    platform::Ref<platform::Animator> _animator;  // "Open", "Black", "Reset"
    IntEvent OnClick;
    bool _isOpen = false;

    DezUdur_BonusASymbol();
    void Click() { OnClick.Invoke(_buttonIndex); }
    void SetItemID(int32_t item, bool check);
    void OpenAni();
    void SHineOver();

  protected:
    void Awake() override;
};

class DezUdur_BonusAPlayer : public MonoSingleton<DezUdur_BonusAPlayer> {
  public:
    using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

    std::shared_ptr<const DezUdur_BonusParameter> dezUdur_BonusParameters;
    std::vector<platform::Ref<DezUdur_BonusASymbol>> dezUdur_BonusASymbols;  // collected at creation
    int32_t _clickIndex = -1;
    int32_t _gameState = 0;              // the floor ("rounds")
    int32_t _gameBackState = 0;          // _gameState + 1 at the end of the last pay step
    std::vector<int32_t> _collectIndex;  // "item_collent"; element 0 the collect count
    platform::Ref<platform::Animator> _selectRootAnimator, _wolfAnimator, _girlsAnimator, _potAnimator,
        _collectAnimator;
    std::vector<platform::Ref<platform::Animator>> _interfaceAnimator;  // one per item id
    std::vector<std::shared_ptr<platform::AudioClip>> _audioClips;      // 0 fire, 1 pot leaves, 2 prize
    AudioClipEvent _Audio;
    Bonus bonusAResponse;
    bool _isApiDone = false;
    bool isClick = false, isInit = false, isBasketSetFinish = false, isOpenFinish = false, isPayResultFinish = false,
         isPayResult = false, isFire = false;
    std::vector<int32_t> remainIds;
    std::vector<int32_t> boxOpenCount;
    std::string bonusJsonData;
    platform::Json _dic;
    float _MaxWaitSeconds = 10.0f;

    Event<> OnInit, OnBasketInit, OnCollectFin;
    SlotModule::SlotModule_BonusResponseEvent OnCallAPI, OnClickStart, OnClickStop, OnPayResultStop;
    DoubleEvent OnScore;

    // ---- a turn ----
    void Initial(Bonus response);
    int32_t ClickIndex() const { return _clickIndex; }
    void ClickIndex(int32_t n);
    void BasketClick(int32_t index);
    void RandButtonClick();
    bool IsApiDone() const { return _isApiDone; }
    void IsApiDone(bool v) { _isApiDone = v; }
    int32_t GameState() const { return _gameState; }
    int32_t GameBackState() const { return _gameBackState; }
    const std::vector<int32_t>& CollectIndex() const { return _collectIndex; }
    const std::string& BonusJsonData() const { return bonusJsonData; }
    void BonusJsonData(const std::string& text);
    const platform::Json& Dic() const { return _dic; }
    void Dic(const platform::Json& object);
    void ReconnectInitial(const platform::Json& lastRoll);
    void PayResult(Bonus response);

    // ---- animation reports ----
    void ButtonSetFinish() { isBasketSetFinish = true; }
    void FireFinish() { isFire = true; }
    void PayResultFinish() {
        if (isPayResult) isPayResultFinish = true;
    }

    // ---- single steps ----
    void WolfExit();
    void WolfReset();
    void WolfControl();
    void GirlControl(int32_t index, bool check);
    void PotControl(int32_t index, bool check);
    void InterfaceScore(int32_t index);
    void InterfaceReset(int32_t index);
    void CollectInfo();
    void InitButton();
    void InitButtonAni();
    void ButtonInteractable(bool check);
    void CheckBasket(int32_t buttonIndex);

  protected:
    void Awake() override;

  private:
    void DataSetRounds();
    DezUdur_BonusASymbol* Basket(int32_t buttonIndex) const;
    void PlayClip(size_t i);
    platform::Routine Prepare(Bonus response);
    platform::Routine Pick(int32_t n);
    platform::Routine Pay(Bonus response);
};

class DezUdur_BonusGamePlayer : public platform::Component {
  public:
    using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    SlotModule::SlotModule_BonusResponseEvent OnStart, OnPayResult, OnStop;
    bool _isShowFinish = false, _isPayResultFinish = false;
    float _MaxWaitSeconds = 30.0f;  // a turn's show and pay, the player's pick included, end after this

    void Play(Bonus response);
    void ShowFinish() { _isShowFinish = true; }
    void PayResultFinish() { _isPayResultFinish = true; }

  private:
    platform::Routine Turn(Bonus response);
};

class DezUdur_BonusNextPlayer : public platform::Component {
  public:
    using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    SlotModule::SlotModule_BonusResponseEvent OnNext, OnFinish;
    void Play(const Bonus& response);
};
