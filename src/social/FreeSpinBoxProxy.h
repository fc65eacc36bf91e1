// FreeSpinBoxProxy: the free-spin box. While it is using a free spin, the spins it plays are the box's,
// which the kept free-spin play of the player state records, and the scene's slot machine spins free.
#pragma once

#include "foundation/core/MonoSingleton.h"

class FreeSpinBoxProxy : public MonoSingleton<FreeSpinBoxProxy> {
  public:
    bool isUseFreeSpin = false;  // the box is using a free spin

    bool IsUseFreeSpin() const { return isUseFreeSpin; }
    // Stores the flag and hands it to the scene's slot machine, whose spins then cost nothing.
    void IsUseFreeSpin(bool use);
};
