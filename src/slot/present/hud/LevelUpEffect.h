// LevelUpEffect: the level-up panel of a slot scene. Play announces the level reached and the reward's
// gold, chip and diamonds through its events (the panel's texts bind to them) and shows the panel, the
// object it sits on; OK hides it. A reward member that is missing or no whole number is announced as -1.
//
//   effect->Play(12, {{"gold", 5000}, {"chip", 0}});   // _OnGold(5000), _OnChip(0), _OnDimond(-1)
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

class LevelUpEffect : public platform::Component {
  public:
    IntEvent _OnLevel;        // the level reached
    BoolEvent _OnShowDimond;  // the reward holds diamonds
    LongEvent _OnDimond;      // the reward's diamonds
    LongEvent _OnGold;        // the reward's gold
    LongEvent _OnChip;        // the reward's chip

    void Play(int32_t level, const platform::Json& reward);
    void OK();
};
