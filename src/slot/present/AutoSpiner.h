// AutoSpiner: the auto-spin controller of a slot scene. While auto spin runs, the app counts the slot as
// spinning, also between two spins.
#pragma once

#include "foundation/core/MonoSingleton.h"

class AutoSpiner : public MonoSingleton<AutoSpiner> {
  public:
    bool isInAutoSpinState = false;  // auto spin is running
};
