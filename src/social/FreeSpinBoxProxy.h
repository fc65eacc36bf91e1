// FreeSpinBoxProxy: the free-spin box. While it is using a free spin, the spins it plays are the box's,
// which the kept free-spin play of the player state records.
#pragma once

#include "foundation/core/MonoSingleton.h"

class FreeSpinBoxProxy : public MonoSingleton<FreeSpinBoxProxy> {
  public:
    bool IsUseFreeSpin = false;  // the box is using a free spin
};
