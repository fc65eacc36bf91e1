// HandHeldShakeTool: the table scene's vibration service. One pulse when the player's vibration switch is
// on; nothing otherwise.
#pragma once

#include "foundation/core/MonoSingleton.h"

class HandHeldShakeTool : public MonoSingleton<HandHeldShakeTool> {
  public:
    void DoHandShakeOnce();
#ifdef GLIX_TESTER_TOOLS
    void Test() {
        DoHandShakeOnce();
    }
#endif
};
