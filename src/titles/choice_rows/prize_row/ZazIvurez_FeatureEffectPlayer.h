// ZazIvurez_FeatureEffectPlayer: the archer's shot before the ZazIvurez payout. When the first result
// entry shows the trigger symbol (_rank), the step runs once per spin result: in a main game it waits for
// the shot (ShootStart) and for the archer's special animation to end (StopFeatureEffect, or a skip), then
// plays one arrow per reel whose final symbols hold the trigger symbol (Zorder the reel, "Boost"
// _EffectSpeed), waits until all have landed, sets _SpecialTrigger on the won specials and hands on. A
// skip in a main game leaves the arrows out; the free game's arrows always fly. The archer's lead-in and
// the arrows' flight each end after at most kZazIvurezArrowWaitLimit seconds.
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

class ZazIvurez_SpecialReelPlayer;

class ZazIvurez_FeatureEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    static constexpr float kZazIvurezArrowWaitLimit = 10.0f;  // seconds

    ZazIvurez_FeatureEffectPlayer();

    // ---- scene data ----
    platform::Ref<ZazIvurez_SpecialReelPlayer> _SpecialReelPlayer;
    std::string _SpecialTrigger;
    platform::Ref<platform::Transform> _EffectRoot;
    std::string _effectName;
    float _EffectSpeed = 1;
    SlotModule_SymbolRank _rank = static_cast<SlotModule_SymbolRank>(1);
    bool HasSpecialEffect = true;
    Event<> _OnStart, _OnFeatureSpecial, _OnSpecialSkip;
    SlotModule_SlotsResponseEvent _OnStop, _OnSkip;

    // ---- run-time state ----
    bool _IsEffect = false;
    bool _FeatureSpecialEffectIsStop = false;
    bool _IsEffectIng = false;

    void Play(Response response);
    void StopFeatureEffect() { _FeatureSpecialEffectIsStop = true; }
    void ShootStart() { _IsEffect = true; }
    void StopAnimation(int32_t Index);
    // A developer entry: plays the main result of the game state.
    void Text();

  private:
    platform::Routine _Play(Response response);
    int32_t arrows_ = 0;
};

}  // namespace SlotModule
