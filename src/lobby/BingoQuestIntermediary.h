// BingoQuestIntermediary: the lobby's link to the bingo quest: the count of normal tasks ready.
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class BingoQuestIntermediary : public MonoSingleton<BingoQuestIntermediary> {
  public:
    IntEvent _OnNormalTaskCount;

    int32_t NormalTaskCount() const { return _normalTaskCount; }
    void NormalTaskCount(int32_t value) {
        _normalTaskCount = value;
        _OnNormalTaskCount.Invoke(value);
    }

  private:
    int32_t _normalTaskCount = 0;
};
