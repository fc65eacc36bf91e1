// DragonJackpotChangePlayer: the spin-chain step of the Rideru Zezedov title that turns fish into dragons.
// Every window cell whose scheme value equals `_Scheme` gets a change effect showing the fish it starts
// from (Eight FishC, Nine FishB, Ten FishA) and the dragon that the second script entry's symbol code
// names (3 DragonA/King, 4 DragonB/Queen, 5 DragonC/Jack); the cell's symbol takes the dragon's rank and
// the dragon's sound plays.
//
//   spin chain → Play(response) → _OnTexture(response) … every change effect stopped → _OnStop(response)
//                               → _OnPass(response) at once when no cell is a change cell
//
// A change effect that never reports its stop holds the chain for at most kDragonJackpotChangeWaitLimit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform

class DragonJackpotChangePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kDragonJackpotChangeWaitLimit = 12.0f;  // seconds

    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;         // parent of the change effects
    SlotModule::Scheme _Scheme = SlotModule::Scheme::None;  // the exact value of a change cell
    std::string DragonJackpotChange;                        // pool name of the change effect
    platform::Ref<platform::AudioSource> DJPChangeAudioSource;
    // [0] dragon A, [1] dragon B, [2] dragon C, [3] the look sound at the start of the change
    std::array<std::shared_ptr<platform::AudioClip>, 4> _DragonLookAudioClip{};
    int32_t DragonColor = 0;  // 0 dragon A, 1 dragon B, 2 dragon C; kept between spins
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass, _OnTexture, _OnChangeRank;

    SlotModule::Scheme Scheme() const { return _Scheme; }

    // ---- spin chain ----
    void Play(Response response);
    // The window ranks become the last script entry's symbols (attachments 0), then _OnChangeRank.
    void ChangeFinalRank(Response response);

    // ---- state, for the scene and tests ----
    int32_t RunningEffects() const { return running_; }

  private:
    platform::Routine ChangeRoutine(Response response, std::vector<int32_t> cells);
    void PlayClip(size_t index);
    int32_t running_ = 0;
};
