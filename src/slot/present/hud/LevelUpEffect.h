// LevelUpEffect: the level-up panel of a slot scene. Play announces the level reached and the reward's
// gold, chip and diamonds through its events (the panel's texts bind to them) and shows the panel, the
// object it sits on.
//
//   effect->Play(12, {{"gold", 5000}, {"chip", 0}, {"diamond", 3}});
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class LevelUpEffect : public platform::Component {
  public:
    IntEvent OnLevel;        // the level reached
    BoolEvent OnShowDimond;  // the reward holds diamonds
    DoubleEvent OnDimond;    // the reward's diamonds
    DoubleEvent OnGold;      // the reward's gold
    DoubleEvent OnChip;      // the reward's chip

    // A reward member that is missing or no number counts as 0.
    void Play(int32_t level, const platform::Json& reward);
};
