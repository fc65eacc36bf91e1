// PowerCannonManager: the table's power-cannon button. It owns the weight that switching the power cannon
// on asks of the server (the bet is multiplied by it) and turns the button's clicks into the events that
// the scene binds to the own seat's power-cannon switch.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class PowerCannonManager : public MonoSingleton<PowerCannonManager> {
  public:
    // The bet weight that switching the power cannon on asks for; 1 is the normal cannon's own weight,
    // so the power cannon starts at 2.
    int32_t powerBetValue = 2;
    BoolEvent _OnPowerCannonUsingInit;
    Event<> _OnPowerCannonClickOn, _OnPowerCannonClickOff;

    int32_t PowerBetValue() const { return powerBetValue; }
    // A click on the button; ignored while the own seat has special-weapon icons waiting.
    void ClickBtnPowerCannon(bool isOn);
    // The seat's weight at table entry: above 1 the button starts switched on.
    void PowerCannonInit(int32_t powerCannonBet) { _OnPowerCannonUsingInit.Invoke(powerCannonBet > 1); }
};
