// PachiSlotsMachine: the pachi-slot machine. Its class-wide choice state selects where a reel's final
// window starts: whether the machine has a choice state at all, and which of its three states (0, 1, 2)
// it is in.
#pragma once

#include <cstdint>

#include "slot/core/SlotsMachine.h"

class PachiSlotsMachine : public SlotsMachine {
  public:
    static inline bool HasChooseState = false;
    static inline int32_t choiceState = 0;
};
