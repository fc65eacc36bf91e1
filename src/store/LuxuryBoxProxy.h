// LuxuryBoxProxy: the player's luxury box: the list of the luxury items held (with the box's total value)
// and the sale of one item back to the server for gold.
//
//   proxy->Initialize();           // GET /api/luxury/box, then _OnLuxuryBoxMainDataEvent
//   proxy->SellLuxury(record);     // POST /api/luxury/sell {"luxuryId"}, the new gold balance, _GetAwardValue
#pragma once

#include <optional>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "store/LuxuryBoxElementData.h"

class LuxuryBoxElement;
class RpcRequester;

struct LuxuryBoxMainData {
    std::vector<LuxuryBoxElementData> LuxuryBoxElementDataList;
};
class LuxuryBoxMainDataEvent : public Event<LuxuryBoxMainData> {};

class LuxuryBoxProxy : public MonoSingleton<LuxuryBoxProxy> {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    LuxuryBoxMainData pbMain;
    LuxuryBoxMainDataEvent _OnLuxuryBoxMainDataEvent;
    DoubleEvent _OnTotalGoldEvent;
    DoubleEvent _GetAwardValue;  // the gold received for a sale
    Event<> _OnLuxurySelled;

    void Initialize();
    void SellLuxury(const LuxuryBoxElementData& item);
    void SellLuxury(LuxuryBoxElement* item);  // the row's item; nothing for no row
    // Refills the list from a list answer.
    void AnalyzeApiData(const platform::Json& answer);
    // The record of one item object; nothing for a value that is no object.
    static std::optional<LuxuryBoxElementData> ReadLuxury(const platform::Json& item);
    // Applies a sale answer: the new balance, the gold paid and the analytics event "sell_luxury_success". False (and
    // nothing changed) when the answer lacks the balance or the item.
    bool ApplySale(const platform::Json& answer);
};
