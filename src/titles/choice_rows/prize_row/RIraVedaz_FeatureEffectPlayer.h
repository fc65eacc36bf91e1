// RIraVedaz_FeatureEffectPlayer: the archer's shots at the cells above the reels that show the scatter
// (_rank), with the kiss effect. When the first result entry shows the scatter, the step runs once per
// spin result: it raises _OnStart and _OnFeatureSpecial; in a main game it waits for the shot
// (ShootStart) and for the archer's special animation to end (StopFeatureEffect, or a skip:
// _OnSpecialSkip); then for the kiss effect's end (PlayKissEffect/StopKissEffect). A skipped main game
// ends there; otherwise _OnLoveStart, one shot per reel whose final symbols hold the scatter (at the
// reel's cell, Zorder the reel, "Boost" _EffectSpeed; its stop sets _SpecialTrigger on the cell), and
// _OnStop after _ProcessDelayTime. Every wait on a scene call ends after kRIraVedazShotWaitLimit seconds
// at the latest (logged), so a missing animation event costs a pause, never the spin.
// The result gate, ShootStart/StopFeatureEffect and StopAnimation are PrizeRowFeatureEffectPlayer's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "titles/choice_rows/prize_row/PrizeRowFeatureEffectPlayer.h"

namespace SlotModule {

class RIraVedaz_SpecialReelPlayer;

class RIraVedaz_FeatureEffectPlayer : public PrizeRowFeatureEffectPlayer {
  public:
    static constexpr float kRIraVedazShotWaitLimit = 10.0f;  // seconds

    RIraVedaz_FeatureEffectPlayer();

    // ---- scene data ----
    platform::Ref<RIraVedaz_SpecialReelPlayer> _SpecialReelPlayer;
    std::string _KissEffectName;
    platform::Ref<platform::Transform> _KissEffectRoot;
    float _ProcessDelayTime = 1;
    Event<> _OnLoveStart;

    // ---- run-time state ----
    bool _KissEffectIsStop = false;

    void PlayKissEffect();
    void StopKissEffect();

  private:
    platform::Routine _Play(Response response) override;
    platform::Routine Shots();
    int32_t shots_ = 0;
};

}  // namespace SlotModule
