// ZazIvurez_FeatureEffectPlayer: the archer's shot before the ZazIvurez payout. When the first result
// entry shows the trigger symbol (_rank), the step runs once per spin result: in a main game it waits for
// the shot (ShootStart) and for the archer's special animation to end (StopFeatureEffect, or a skip), then
// plays one arrow per reel whose final symbols hold the trigger symbol (Zorder the reel, "Boost"
// _EffectSpeed), waits until all have landed, sets _SpecialTrigger on the won specials and hands on. A
// skip in a main game leaves the arrows out; the free game's arrows always fly. The archer's lead-in and
// the arrows' flight each end after at most kZazIvurezArrowWaitLimit seconds.
// The result gate, ShootStart/StopFeatureEffect and StopAnimation are PrizeRowFeatureEffectPlayer's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "titles/choice_rows/prize_row/PrizeRowFeatureEffectPlayer.h"

namespace SlotModule {

class ZazIvurez_SpecialReelPlayer;

class ZazIvurez_FeatureEffectPlayer : public PrizeRowFeatureEffectPlayer {
  public:
    static constexpr float kZazIvurezArrowWaitLimit = 10.0f;  // seconds

    // ---- scene data ----
    platform::Ref<ZazIvurez_SpecialReelPlayer> _SpecialReelPlayer;

  private:
    platform::Routine _Play(Response response) override;
    int32_t arrows_ = 0;
};

}  // namespace SlotModule
