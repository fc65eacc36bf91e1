// PrizeRowFeatureEffectPlayer: what the archers' feature effect steps of ZazIvurez and RIraVedaz share.
// Play() lets a spin result through once: when the first result entry shows the trigger symbol (_rank)
// and no step of the same spin is under way, it clears the machine's skip and starts the title's step
// (_Play); otherwise it hands the result on by _OnSkip. The scene's animation events "ShootStart" and
// "StopFeatureEffect" set _IsEffect and _FeatureSpecialEffectIsStop; StopAnimation() sends the arrows
// of one Zorder on their exit.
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

class PrizeRowFeatureEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    PrizeRowFeatureEffectPlayer();

    // ---- scene data ----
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
    void ShootStart() { _IsEffect = true; }
    void StopFeatureEffect() { _FeatureSpecialEffectIsStop = true; }
    void StopAnimation(int32_t Index);
    // A developer entry: plays the main result of the game state.
    void Text();

  protected:
    // The title's step for a result that Play() let through.
    virtual platform::Routine _Play(Response response) = 0;
};

}  // namespace SlotModule
