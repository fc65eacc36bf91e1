// DragonJackpotLogoPlayer: announces the dragon jackpot of the Rideru Zezedov title and paces the spin
// chain after scatters. A logo cell is one whose scheme value holds every bit of `_Scheme`.
//
//   Play(response)               logo cells: 1.3 s, the logo effect, its stop → _OnStop; none → _OnPass
//   CheckDragonJackpot(response) logo cells: _OnAudio(DefaultClip), music paused, _OnDragonLogo,
//                                _OnDragonCanSkip, Skip = false; none: Skip = true
//   CheckScatter(response)       main game: 0.1 s × the factor of the rightmost scatter → _OnCheck
//   CheckDJPSkip()               SpinPlayer.Skip = Skip
//   GetTotalScore(response)      GetScore, normal
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform
class SpinPlayer;

class DragonJackpotLogoPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kDragonJackpotLogoWaitLimit = 12.0f;  // seconds a logo effect may play

    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;  // parent and position of the logo effect
    SlotModule::Scheme _Scheme = SlotModule::Scheme::None;
    std::string DragonJackpotLogo;  // pool name of the logo effect
    platform::Ref<platform::AudioSource> MainSource;
    std::shared_ptr<platform::AudioClip> DefaultClip;
    platform::Ref<::SpinPlayer> SpinPlayer;
    bool Skip = false;
    double GetScore = 0;
    bool normal = true;
    AudioClipEvent _OnAudio;
    Event<> _OnDragonLogo, _OnDragonCanSkip;
    SlotModule::SlotModule_SlotsResponseEvent _OnCheck, _OnStop, _OnPass;

    SlotModule::Scheme Scheme() const { return _Scheme; }

    // ---- spin chain ----
    void Play(Response response);
    void CheckDragonJackpot(Response response);
    void CheckScatter(Response response);
    void CheckDJPSkip();
    void GetTotalScore(Response response);

  private:
    platform::Routine LogoRoutine(Response response);
    platform::Routine ScatterRoutine(Response response, float seconds);
    int32_t running_ = 0;
};
