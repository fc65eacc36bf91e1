// SlotModule_ChoiceManager: the pick that opens a series of free games. The special symbol is the
// server's (the first script entry's "sp"."obj", SetSpObj); the tap only chooses which covered item shows
// it, and the other items show the remaining symbols of _symbolTable in random order. The symbol is kept
// on the phone under "ChoiceSymbol" (per player), so that later games of the series and a restarted scene
// show it again without a pick (CheckTotalTimes).
//
//   CheckTotalTimes({"fgTotalTimes", "fgRemainder"}) → equal: _OnShow (the pick); else _OnSymbol, _OnReturn
//   item tapped → ChoiceItem(i): the item's Choice effect (its end raises _OnEnd), the others' NoChoice
//
// A symbol table shorter than the items leaves the items past it without a symbol (skipped).
//
// SlotModule_ChoiceItem: one covered item; its button raises _OnClick(_itemIndex).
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
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_TitleParameters.h"

class SlotModule_ChoiceItem;

class SlotModule_ChoiceManager : public MonoSingleton<SlotModule_ChoiceManager> {
  public:
    using Rank = SlotModule::SlotModule_SymbolRank;

    // ---- scene data ----
    std::vector<platform::Ref<SlotModule_ChoiceItem>> _choiceItems;
    std::shared_ptr<const SlotModule::ChoiceManagerParameter> _parameter;
    std::vector<Rank> _symbolTable;
    Event<> _OnShow;
    Event<> _OnEnd;
    SpriteEvent _OnSymbol;
    SlotModule::SlotModule_SymbolRankEvent _OnReturn;
    SlotModule::SlotModule_SymbolRankEvent _GotSpecialSymbolRankEvent;

    // ---- state ----
    Rank _choiceSymbol{};

    // ---- operations ----
    Rank ChoiceSymbol();
    void SetSpObj(const std::string& rawData);
    // The same on an answer already decoded.
    void SetSpObj(const platform::Json& answer);
    void CheckTotalTimes(const platform::Json& result);
    void Initialized() { _OnShow.Invoke(); }
    void ChoiceItem(int32_t index);
    void TimeStopChoiceItem();
    void End() { _OnEnd.Invoke(); }
    std::vector<Rank> GetRandomSequence(Rank result) const;

  private:
    SlotModule::ChoiceSymbolData Choice(Rank rank) const;
};

class SlotModule_ChoiceItem : public platform::Component {
  public:
    int32_t _itemIndex = 0;
    platform::Ref<platform::Transform> _effectRoot;
    Event<> _OnStart;
    Event<> _OnAudio;
    IntEvent _OnClick;

    void ItemClick() { _OnClick.Invoke(_itemIndex); }
    void ChoiceAni(const std::string& name, bool show);
};
