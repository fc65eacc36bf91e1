// AchievementRewardManager: the component of every reward item template. It shows one reward record by
// raising the events of the kinds the record holds (the scene binds them to the item's texts, icons and
// sub-views; one template may show any mix of kinds), and can credit a record's currencies to the player.
// Showing never changes a balance.
#pragma once

#include "events/rewards/StampAlbumTextureDataEvents.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "social/profile/ProfileRecordEvents.h"
#include "social/rewards/CollectRewardData.h"
#include "store/LuxuryBoxElementData.h"
#include "store/PresentBoxElementData.h"
#include "store/PropBoxElementData.h"

class AchievementRewardManager : public platform::Component {
  public:
    // ---- scene data ----
    Event<> _OnInitEvent;  // the item resets its look
    Event<> _OnShowEvent;
    Event<> _OnCloseEvent;
    DoubleEvent _OnEPointEvent;
    DoubleEvent _OnGoldEvent;
    DoubleEvent _OnGemEvent;
    DoubleEvent _OnTicketEvent;  // diamonds
    IntEvent _OnPremiumDayEvent;
    IntEvent _OnVipPointEvent;
    PresentBoxElementDataEvent _OnPresentDataEvent;
    StampAlbumTextureDataEvent _OnTextureDataEvent;
    LongEvent _OnSpecTextureAmountEvent;
    PropBoxElementDataEvent _OnPropDataEvent;
    LuxuryBoxElementDataEvent _OnLuxuryDataEvent;
    MedalItemDataEvent _OnMedalItemDataEvent;
    IntEvent _OnTreasureLevelEvent;
    IntEvent _OnTreasureDisplayEvent;

    // ---- operations ----
    // The init event, then one event per kind the record holds (numbers above 0, ids not empty), in a
    // fixed order: currencies and counts, present, stamp, prop, luxury item, medal, treasure chest. A
    // null record raises the init event only.
    void SetReward(const CollectRewardDataRef& reward);
    // Adds the record's gold, gems, diamonds and e-points to the player's balances, has the player state
    // ask the server for the premium state when it grants premium days, and sets the VIP level from
    // "vipPoint". Presents, stamps, props, luxury items, medals and chests are never credited here.
    void UpdatePlayerValue(const CollectRewardDataRef& reward);
    void Show() { _OnShowEvent.Invoke(); }
    void Close() { _OnCloseEvent.Invoke(); }
};
