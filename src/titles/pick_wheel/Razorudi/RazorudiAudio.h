// Razorudi's two sound steps.
//
// Razorudi_CheckAllword: an N-of-a-kind result (KindID 1 to 254) goes to _Allword and, while the N-of-a-kind
// player repeats its effects, the beat routine raises _OnAudio every _DelayTimeAudio seconds with the
// sound of the best-ranked winning line's symbol (only when the win player sorts by rank); before the
// last repetition the player's delay is 0, and the routine gives it back at its end. Any other result
// goes to _Normal.
//
// Razorudi_ReelListenAudioController: the listened reel's suspense sound (ReelListenPlay), and, when the
// spin is skipped, the skip sound once the first reel of a plain stretch (no Wild_Row cell) has stopped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform
class SlotModule_Reel;
class SpinPlayer;

namespace SlotModule {

class KindOfKindPayResultPlayer;
class WinPlayer;

class Razorudi_CheckAllword : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    using Clip = std::shared_ptr<platform::AudioClip>;

    // ---- scene data ----
    platform::Ref<KindOfKindPayResultPlayer> _KindPayResultPlayer;
    platform::Ref<WinPlayer> _WinPlayer;
    float _DelayTimeAudio = 0.5f;
    SlotModule_SlotsResponseEvent _Allword, _Normal;
    Event<Clip> _OnAudio;
    // ---- run-time state ----
    float _effectDelayTimeData = 0;

    void Play(Response response);
    // The sound of the best-ranked line with enough symbols; `current` when none has enough.
    Clip BeatClip(const SlotModule_SlotsResponse& response, Clip current) const;

  private:
    platform::Routine Beat(Response response);
};

class Razorudi_ReelListenAudioController : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    using Clip = std::shared_ptr<platform::AudioClip>;
    static constexpr float kRazorudiReelWaitLimit = 20.0f;  // seconds

    // ---- scene data ----
    std::vector<Clip> _scartterReelListenClip;
    Clip _reelSkipClip;
    platform::Ref<platform::AudioSource> _reelSource;
    platform::Ref<SpinPlayer> _spinPlayer;
    Event<> _OnStart;
    // ---- run-time state ----
    std::vector<platform::Ref<SlotModule_Reel>> reels;

    void Play(Response response);
    void ReelListenPlay(int32_t reelIndex);
    static int32_t ReelCountCheck(int32_t reel);
    // The reels whose flag stretch holds no Wild_Row cell; only reels the machine has.
    static std::vector<int32_t> PlainReels(const std::vector<int32_t>& flags, int32_t rows, int32_t reelCount);

  private:
    platform::Routine SkipSound(Response response);
};

}  // namespace SlotModule
