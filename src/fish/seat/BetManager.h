// BetManager: the table's bet list. It turns a click on the own seat's bet buttons into "change_bet"
// (the seat's bet changes only when the server's update comes back) and the server's bet update of any
// seat into a bet record for the table state and the seats.
#pragma once

#include <cstdint>
#include <vector>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachinePlayerInfo.h"
#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class BetManager : public platform::Component {
  public:
    std::vector<int64_t> _betList;  // the table's bets in the server's order
    PlayerBetUpdateEvent _OnBetUpdate;
    Event<> _OnPowerBetUpdate;

    // Takes "betList" of an answer that holds one; otherwise the list stays.
    void BetListSet(const platform::Json& result);
    void BetInit(int32_t seat, const UseBetData& data) { _OnBetUpdate.Invoke(seat, data); }
    void BetValueChange(int32_t seat, const UseBetData& data, bool isAdd);
    // The next bet of the list (the first after the last or an unknown bet), and the previous one (the
    // last before the first or an unknown bet); a record that holds only the new bet.
    UseBetData BetIncrease(const UseBetData& data) const;
    UseBetData BetDecrease(const UseBetData& data) const;
    void ReceiveBetUpdate(const platform::Json& result);
    void UpdateBetView();
    void BetInitToServer(int32_t, const UseBetData&) {}

  private:
    int32_t IndexOf(int64_t bet) const;
};

// Announces a scene change whenever it is enabled.
class ChangeControlManager : public platform::Component {
  public:
    Event<> _OnChangeScene;

  protected:
    void OnEnable() override { _OnChangeScene.Invoke(); }
};
