// PresentBoxProxy: the player's present box: the list of the presents held and the sale of one present
// back to the server for gold. The mail box's gate asks for the list when it opens on "presentBox".
//
//   proxy->Initialize();          // GET /api/present/box, then _OnPresentBoxMainDataEvent with a new list
//   proxy->SellPresent(record);   // POST /api/present/sell {"presentId"}, the new gold balance, _GetAwardValue
#pragma once

#include <optional>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "store/PresentBoxElementData.h"

class PresentBoxElement;
class RpcRequester;

class PresentBoxProxy : public MonoSingleton<PresentBoxProxy> {
  public:
    static constexpr const char* kBoxPath = "/api/present/box";
    static constexpr const char* kSellPath = "/api/present/sell";

    platform::Ref<RpcRequester> _RpcRequester;  // the service state's requester when left empty
    PresentBoxMainDataEvent _OnPresentBoxMainDataEvent;
    DoubleEvent _GetAwardValue;  // the gold received for a sale
    Event<> _OnPresentSelled;

    // Requests the player's present box.
    void Initialize();
    void SellPresent(const PresentBoxElementData& item);
    void SellPresent(PresentBoxElement* item);  // the row's present; nothing for no row
    // A new list from a list answer; items that are no object are skipped.
    static PresentBoxMainData AnalyzeApiData(const platform::Json& answer);
    static std::optional<PresentBoxElementData> ReadPresent(const platform::Json& item);
    // Applies a sale answer: the new balance, the gold paid and the analytics event "sell_present_success".
    // False (and nothing changed) when the answer lacks the balance or the present.
    bool ApplySale(const platform::Json& answer);

  private:
    RpcRequester* Requester() const;
};
