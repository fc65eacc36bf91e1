// RIraVedaz_FeatureEffectPlayer: the archer's shots at the cells above the reels that show the scatter
// (_rank), with the kiss effect. When the first result entry shows the scatter, the step runs once per
// spin result: it raises _OnStart and _OnFeatureSpecial; in a main game it waits for the shot
// (ShootStart) and for the archer's special animation to end (StopFeatureEffect, or a skip:
// _OnSpecialSkip); then for the kiss effect's end (PlayKissEffect/StopKissEffect). A skipped main game
// ends there; otherwise _OnLoveStart, one shot per reel whose final symbols hold the scatter (at the
// reel's cell, Zorder the reel, "Boost" _EffectSpeed; its stop sets _SpecialTrigger on the cell), and
// _OnStop after _ProcessDelayTime. Every wait on a scene call ends after kRIraVedazShotWaitLimit seconds
// at the latest (logged), so a missing animation event costs a pause, never the spin.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Transform;
}

namespace SlotModule {

class RIraVedaz_SpecialReelPlayer;

class RIraVedaz_FeatureEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    static constexpr float kRIraVedazShotWaitLimit = 10.0f;  // seconds

    RIraVedaz_FeatureEffectPlayer();

    // ---- scene data ----
    platform::Ref<RIraVedaz_SpecialReelPlayer> _SpecialReelPlayer;
    std::string _SpecialTrigger;
    platform::Ref<platform::Transform> _EffectRoot;
    std::string _effectName;
    std::string _KissEffectName;
    platform::Ref<platform::Transform> _KissEffectRoot;
    float _EffectSpeed = 1;
    float _ProcessDelayTime = 1;
    SlotModule_SymbolRank _rank = static_cast<SlotModule_SymbolRank>(1);
    bool HasSpecialEffect = true;
    Event<> _OnStart, _OnLoveStart, _OnFeatureSpecial, _OnSpecialSkip;
    SlotModule_SlotsResponseEvent _OnStop, _OnSkip;

    // ---- run-time state ----
    bool _FeatureSpecialEffectIsStop = false;
    bool _KissEffectIsStop = false;
    bool _IsEffect = false;
    bool _IsEffectIng = false;

    void Play(Response response);
    void ShootStart() { _IsEffect = true; }
    void StopFeatureEffect() { _FeatureSpecialEffectIsStop = true; }
    void PlayKissEffect();
    void StopKissEffect();
    void StopAnimation(int32_t Index);
    // A developer entry: plays the main result of the game state.
    void Text();

  private:
    platform::Routine _Play(Response response);
    platform::Routine Shots();
    int32_t shots_ = 0;
};

}  // namespace SlotModule
