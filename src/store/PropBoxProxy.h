// PropBoxProxy: the player's prop box: the list of the props held and the sale of one prop back to the
// server for gold.
//
//   proxy->Initialize();          // GET /api/Prop/box, then _OnPropBoxMainDataEvent with a new list
//   proxy->SellProp(record);      // POST /api/Prop/sell {"propId"}, the new gold balance, _GetAwardValue
#pragma once

#include <optional>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "store/PropBoxElementData.h"

class PropBoxElement;
class RpcRequester;

struct PropBoxMainData {
    std::vector<PropBoxElementData> PropBoxElementDataList;
};
class PropBoxMainDataEvent : public Event<PropBoxMainData> {};

class PropBoxProxy : public MonoSingleton<PropBoxProxy> {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    PropBoxMainDataEvent _OnPropBoxMainDataEvent;
    DoubleEvent _GetAwardValue;  // the gold received for a sale
    Event<> _OnPropSelled;

    void Initialize();
    void SellProp(const PropBoxElementData& item);
    void SellProp(PropBoxElement* item);  // the row's prop; nothing for no row
    // A new list from a list answer; items that are no object are skipped.
    static PropBoxMainData AnalyzeApiData(const platform::Json& answer);
    static std::optional<PropBoxElementData> ReadProp(const platform::Json& item);
    // Applies a sale answer: the new balance, the gold paid and the analytics event "sell_prop_success". False (and
    // nothing changed) when the answer lacks the balance or the prop.
    bool ApplySale(const platform::Json& answer);
};
