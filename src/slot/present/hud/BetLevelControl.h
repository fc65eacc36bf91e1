// BetLevelControl: the bet chooser of a slot screen's control panel. It keeps the room (bet tier) and
// the sub-bet index within it, serves the plus, minus and maximum-bet buttons and reports the resulting
// bet, the room's SubBet entry at that index in the pay table's bet table. The player record holds the
// room and each room's chosen sub-bet index; storing a chosen index is the scene's wiring of
// _OnSubBetLevel.
//
// BetLevelManager: switches the room from a panel of halls and names the current hall.
//
//   control->Initialize();      // the table and the player's stored levels (clamped to the table)
//   control->BetLevelUp();      // the next sub-bet, capped at the room's last
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/BetArray.h"

namespace platform {
class Button;
}

namespace SlotModule {

class BetLevelControl : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Button> PlusButton;
    platform::Ref<platform::Button> MinusButton;
    platform::Ref<platform::Button> MaxBetButton;
    IntEvent _OnBetLevel;     // the room index, when it is applied
    IntEvent _OnSubBetLevel;  // the sub-bet index, when it is applied
    DoubleEvent _OnBet;       // the resulting bet
    std::vector<BetArray> _Bets;
    bool forceChange = false;  // apply a written level even when it equals the current one

    // ---- levels ----
    int32_t BetLevel() const { return _BetLevel; }
    void BetLevel(int32_t value);
    int32_t SubBetLevel() const { return _SubBetLevel; }
    void SubBetLevel(int32_t value);

    // ---- operations ----
    void Initialize();
    // Another room, at that room's remembered sub-bet index.
    void ChangeMainBet(int32_t betLevel);
    void BetLevelUp() { SubBetLevel(_SubBetLevel + 1); }
    void BetLevelDown() { SubBetLevel(_SubBetLevel - 1); }
    void BetMax();
    void BetLevelChk(bool needCheck);

  private:
    // The bet at the current levels; none when they lie outside the table.
    const double* CurrentBet() const;
    void ReportBet();
    int32_t _BetLevel = 0;
    int32_t _SubBetLevel = 0;
};

class BetLevelManager : public platform::Component {
  public:
    platform::Ref<BetLevelControl> betLevelControl;  // the first one loaded when unset
    std::vector<std::string> _Types;                 // hall names, one per room
    BoolEvent OnOpen;                                // show or hide the hall panel
    StringEvent OnText;                              // the current hall's name
    Event<> OnInit;                                  // a room change is complete

    void OpenBetPanel() { OnOpen.Invoke(true); }
    void ChangeBetType(int32_t type);
    // The four hall names of rooms 0 to 3.
    void SetType();

  protected:
    void Start() override;

  private:
    // The hall's name; "" for a room without one.
    std::string HallName(int32_t room) const;
};

}  // namespace SlotModule
