// RoroveZuridi's bonus selection: a won bonus is played as the game the player chooses. The controller
// takes one button effect per choice from the pool, labels it with its choice's title and dispatches a
// click to the choice's event; the choice's number is added to the won feature's kind, and the pay
// table's feature-scene table names the scene of the resulting kind. The choice is not sent anywhere.
//
//   OnInitial → buttons;  button click → Click(title) → indexEvent (BonusID, ButtonClick, GoToScene)
//   → OnCommon;  RandButtomClick: the automatic choice
//
// GoToScene adds BonusID to the results' kinds once per choice: a second call for the same choice (a
// double tap) changes nothing and loads the scene found the first time.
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
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class Effect;
namespace platform {
class Transform;
}

namespace RoroveZuridi {

class RoroveZuridi_BonusGameSelectController : public MonoSingleton<RoroveZuridi_BonusGameSelectController> {
  public:
    struct BonusSelectEvent {
        std::string indexTitle;
        std::shared_ptr<Event<>> indexEvent = std::make_shared<Event<>>();
    };
    std::vector<std::string> _buttonEffectName;
    platform::Ref<platform::Transform> _effectRoot;
    Event<> OnInit, OnCommon;
    std::vector<BonusSelectEvent> bonusSelectEvent;
    std::vector<platform::Ref<Effect>> bonusSelectEffects;

    void OnInitial();
    void Click(const std::string& title);
};

class RoroveZuridi_BonusSelectGame : public platform::Component {
  public:
    int32_t _bonusID = 0;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> _PayTableParameter;
    StringEvent _GoToFeatureScene;

    int32_t BonusID() const { return _bonusID; }
    void BonusID(int32_t v) { _bonusID = v; }
    void GoToScene();
    // The scene of the first result from `FeatureGameResultIndex` whose kind + `bonusID` has one, each
    // result passed over having `bonusID` added; "" when none.
    static std::string ChosenScene(SlotModule::SlotModule_SlotsResponse& response, int32_t bonusID,
                                   const SlotModule::SlotModule_PayTableParameter& payTable);
    void RandButtomClick();
    void ButtonClick(int32_t index);
#ifdef GLIX_TESTER_TOOLS
    // The current response's features become one result of kind 2.
    void TestFeatureBounsID();
#endif

  private:
    bool chosen_ = false;
    std::string scene_;
};

class RoroveZuridi_BonusSelectLayoutInit : public platform::Component {
  public:
    Event<> _OnTimer;
    DoubleEvent _OnBet, _OnTotalWin;

    void Init();
    void Init(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response);
};

}  // namespace RoroveZuridi
