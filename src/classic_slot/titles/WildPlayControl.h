// WildPlayControl: a later step of give-wild machines. WildPlay plays the expand effects at the rows where
// the wilds landed (WildPosInRow) when normal wild columns were given; AllWildPlay plays one wide effect
// when more than two wild reels were given, else raises _OnContinue; ChangeFinalReel writes the final
// window onto the window symbols. Arrays shorter than read count their missing entries as 0 (no wild);
// a row or a position without its transform or effect name shows nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}

// A typed event whose payload is an animation parameter's name and value.
class AnimatorSetIntEvent : public Event<std::string, int32_t> {};

class WildPlayControl : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    std::vector<platform::Ref<platform::Transform>> _WildObjPos;
    std::vector<std::string> _ExpandEffectName;  // by row mod 3
    platform::Ref<platform::Transform> _AllWideObjPos;
    std::string _AllWideEffectName;
    SlotsResponseEvent _OnStart, _OnStop, _OnPass, _OnChange, _OnAllWildPlay, _OnContinue;
    std::vector<AnimatorSetIntEvent> _OnWildPlayLine;
    platform::Coroutine _Coroutine;
    float _LoopDuration = 0;
    float _FinalDuration = 0;

    void WildPlay(Response response);
    void AllWildPlay(Response response);
    void WildStop(Response response);
    void ChangeFinalReel(Response response);
    static int32_t GetNormalWildReelCount(const SlotsResponse& response);
    static int32_t GetWildReelCount(const SlotsResponse& response);

  private:
    platform::Routine _Play(Response response);
    platform::Routine _AllWildPlay(Response response);
    platform::Routine _Stop(Response response);
};
