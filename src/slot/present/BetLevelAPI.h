// BetLevelAPI: the slot screen's bet panel. Within the room the player sits in, it offers the room's
// bets (one SubBetSample per bet, made once under Layout), keeps the chosen sub-bet index and a
// remembered one in the player record, clamps them to the room's bet list, re-selects the server's bet
// after a reconnect and switches to the lowest or highest bet while a free-spin voucher plays.
//
// SubBetSample: one bet item of the panel: shows its amount and reports its index when chosen.
//
//   api->CreateBetItem();          // the table, the remembered index and the items
//   api->ChangeSubBetLevel(2);     // chosen from an item: remembered, applied, panel closed
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "slot/core/BetArray.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
class ServerPlatformBackend;

class SubBetSample : public platform::Component {
  public:
    DoubleEvent _OnBet;          // shows the amount
    IntEvent SubBetLevel;        // the item was chosen
    BoolEvent BetShowDart_;      // the dart board's marker
    BoolEvent BetShowMoneyBag_;  // the money bag's marker
    int32_t _SubLevel = 0;

    double CurrentBet() const { return _bet; }
    void SetBetValue(double bet);
    void SetBetIndex(int32_t index) { _SubLevel = index; }
    void Click();
    void BetShowDart(bool show) { BetShowDart_.Invoke(show); }
    void BetShowMechInfo(double bet);
    void BetShowMoneyBag(bool show) { BetShowMoneyBag_.Invoke(show); }

  private:
    double _bet = 0;
};

class BetLevelAPI : public platform::Component {
  public:
    // ---- scene data ----
    DoubleEvent _OnBet;                              // the current bet, whenever the sub-bet index is applied
    bool forceUpdateChildLevel = false;              // apply the index even when it is unchanged
    platform::Ref<platform::SceneObject> BetSample;  // the bet item's template
    platform::Ref<platform::Transform> Layout;       // lines the items up
    platform::Ref<platform::SceneObject> BetPanel;   // the drop-down panel of items
    platform::Ref<ServerPlatformBackend> ServerPlatformBackend;
    // the room's highest sub-bet index where the scene has no bet table
    int32_t _maxSubBetLevel = 0;

    // ---- run-time ----
    std::vector<BetArray> _Bets;
    int32_t _tmpSubBetLevel = 0;  // the index kept while a free-spin voucher forces a bet
    bool isCreateBet = false;
    bool _IsInitialize = false;
    bool active = false;

    // ---- levels (the player record's) ----
    int32_t BetLevel() const;
    int32_t SubBetLevel() const;
    void SubBetLevel(int32_t value);
    int32_t MemoryChildBetLevel() const;
    void MemoryChildBetLevel(int32_t value);
    // The bet at the current levels; -1 without a bet table or outside it.
    double GetCurrentSlotBet() const;

    // ---- operations ----
    void Initialize();
    void CreateBetItem();
    void ChangeSubBetLevel(int32_t index);
    void SwitchSubLevelActivie();
    void BetMax();
    void BetMin();
    void FreeSpinMinBet();
    void FreeSpinMaxBet();
    void ResetOriginalBet();
    // After a reconnect: the bet of the record ("bet", else "exp") becomes the current one when the room
    // lists it.
    void SetPlayerBetLevel(const platform::Json& result);
    void ShowBetMoneyBag(bool) {}

  private:
    // The current room's bets; empty when the room is outside the table.
    const std::vector<double>& RoomBets() const;
    int32_t LastIndex() const;
};
