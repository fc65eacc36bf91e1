// The older slot layer's records at their former place: the spin result and its records, and the
// machine and pay-table assets.
#pragma once

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/wheel/WheelResponse.h"
