// DrawLotsEvent: draws a key by weight and announces it later. Each entry is drawn with the chance of its
// weight in the total (an entry of weight 0 never); the running totals are rebuilt each time the
// component is enabled. DrawLot keeps the drawn key, SetKey raises it once. With a total weight of 0 or
// less nothing is drawn (-1). Draws come from the engine's random numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

struct DrawLotData {
    int32_t key = 0;
    int32_t probability = 0;  // a weight
};

class DrawLotsEvent : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<DrawLotData> _probabilitiesDrawLot;
    IntEvent _OnKey;
    std::vector<int32_t> _drawlotRange;  // running totals of the weights
    int32_t _totalProbability = 0;
    int32_t _tmpProbabilityKey = -1;  // the drawn key waiting to be announced; -1 when none

    // ---- operations ----
    void DrawLot();
    // Raises the kept key when there is one, and forgets it.
    void SetKey();

  protected:
    void OnEnable() override;
};
