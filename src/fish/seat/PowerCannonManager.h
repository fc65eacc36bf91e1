// PowerCannonManager: the own seat's power cannon. What the table state needs of it so far: the weight
// the power cannon multiplies the bet by.
#pragma once

#include <cstdint>

#include "foundation/core/MonoSingleton.h"

class PowerCannonManager : public MonoSingleton<PowerCannonManager> {
  public:
    int32_t powerBetValue = 1;
};
