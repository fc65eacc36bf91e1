// ZarezudOR_ChoiceSymbolPlayer: the pick of ZarezudOR's feature on the window's choice symbols. Every cell
// of _choiceRank turns into a touchable item; the touched one reveals the feature the result holds (its
// "Select"), the others the features it does not ("NotSelect"), in table order. An instant prize (feature
// 255) is announced as "instant_pays_bet" × bet; a bonus game (2 or more) hands over to the bonus choice
// (_OnWaitSelectBonus → ZarezudOR_SelectBonus, whose _OnStop calls EndSelect).
//
// The waits on the scene (EndSelect, the touch, the reveals' stop) end after _waitLimit seconds, logged;
// an untouched pick falls to the first item then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;

struct ChoiceTypeAndEffectName {
    int32_t FeatureId = 0;
    std::string EffectName;
};

class ZarezudOR_ChoiceSymbolPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr int32_t kInstantPrizeFeature = 255;

    // ---- scene data ----
    SlotModule::SlotModule_SymbolRank _choiceRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    std::vector<ChoiceTypeAndEffectName> _choiceTypeAndEffectNames;
    platform::Ref<platform::Transform> _effectRoot;
    float _waitEndTime = 2.0f;
    float _showWait = 0.5f;
    std::string _choiceItemName;
    float _waitLimit = 30.0f;  // the longest wait on the scene or the player
    std::vector<platform::Ref<Effect>> _choiceItems;

    // ---- events ----
    DoubleEvent _OnPrize;  // the instant prize in credits
    Event<> _OnSelected;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop;
    Event<> _OnWaitSelect;
    SlotModule::SlotModule_SlotsResponseEvent _OnWaitSelectBonus;

    bool _waitSelect = false;
    int32_t _selectIndex = -1;

    // ---- flow ----
    void Play(const Response& response);
    void EndSelect() { _waitSelect = false; }
    void DespawnEffect() {}
    int32_t SelectIndex() const { return _selectIndex; }
    void SelectIndex(int32_t v) { _selectIndex = v; }

    // The reveal names: the won feature's, then every other record's name in table order. Items past
    // the list get no reveal.
    static std::vector<std::string> RevealNames(const std::vector<ChoiceTypeAndEffectName>& table, int32_t featureId);
    // The instant prize of a feature entry: "instant_pays_bet" × bet, 0 without one.
    static double InstantPrize(const SlotModule::SlotModule_FeatureGameResult& feature, double bet);
    bool IsPlaying() const { return routine_.isRunning(); }

  private:
    platform::Routine PlayRoutine(Response response);
    platform::Routine WaitSelect(const char* what);
    platform::Coroutine routine_;
    int32_t revealing_ = 0;  // reveals that have not reported their stop
};
