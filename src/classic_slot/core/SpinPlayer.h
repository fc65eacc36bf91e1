// SpinPlayer (Classic::SpinPlayer; the slot core has a spin player of its own under that name): the first
// step of the older layer's chain. It starts every reel on the spin's sequences, lets them loop for a set
// time (cut after 0.1 s by a skip) and stops them one by one in the order of their _OrderIndex. With listen
// stops on, once the stopped reels show enough of a watched symbol, the remaining reels speed up, the
// listen sound is asked for and the stops wait longer.
//
// One spin: Play (flag Spin, else _OnPass) → start effect released → _OnStart → reels started → loop →
// stops (listen) → all stopped → speeds back → _FinalDuration → Spin cleared → _OnStop.
// A ListenReelStopCount of 0 or less switches the listen stops off: it is the divisor of their test.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
}
class Reel;

struct ListenSymbolRankData {
    SymbolRank ListenSymbolRank{};  // mask of the watched symbol
    uint32_t ScatterCount = 0;      // seen in this spin
    int32_t AtLeastScatterCount = 0;
};

namespace Classic {

class ReelStopAudioPlayer;

class SpinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    // ---- scene data ----
    bool _Skip = false;
    float _StartSpinDuration = 0;
    float _StopSpinDuration = 0;
    float _LoopDuration = 0;
    float _ListenDuration = 0;
    float _FinalDuration = 0;
    float _SpinSpeed = 4.4f;
    platform::Ref<ReelStopAudioPlayer> _ReelStopAudioPlayer;
    bool HasListenEffect = false;
    int32_t ListenReelStopCount = 0;
    float ReelMulti = 0;
    float _speedUpTime = 0;
    std::vector<ListenSymbolRankData> _ListenSymbolRank;
    bool _StartEffectStop = true;
    Event<> _ReelListenMusic;
    Event<> _OnHint;
    Event<> _jackpotGetting;
    SlotsResponseEvent _OnStart, _OnStop, _OnPass;

    // ---- state ----
    platform::Coroutine _Coroutine;
    uint32_t _ReelStopCount = 0;
    bool LetAllReelAcceel = false;
    float InitialReelSpeed = 0;

    // ---- the step ----
    void Play(Response response);
    bool Skip() const { return _Skip; }
    void Skip(bool value) { _Skip = value; }
    bool StartEffectStop() const { return _StartEffectStop; }
    void StartEffectStop(bool value) { _StartEffectStop = value; }
    void StopStartEffect() { _StartEffectStop = true; }
    std::vector<ListenSymbolRankData>& ListenSymbolRankdData() { return _ListenSymbolRank; }
    // Whether reel i is one of the last reelCount / rows reels of the machine, where a listen no longer
    // starts (none on a machine without rows).
    static bool AmongLastReels(int64_t reelCount, int64_t rows, int32_t i);

  private:
    platform::Routine SpinRoutine(Response response);
    platform::Routine StopRoutine(Response response);
    platform::Routine ListenRoutine(int32_t reelIndex, const std::vector<SymbolAndAttachementRank>& window);
    platform::Routine SpeedUp(platform::Ref<platform::Animator> animator);
    void CountReel(int32_t reelIndex, const std::vector<SymbolAndAttachementRank>& window);
    void RemoveStopListeners();
    std::vector<std::pair<platform::Ref<Reel>, int>> stopListeners_;  // added at run time, removed at the end
};

// Plays the scatter hints on the symbols of each stopping reel while the feature is still reachable.
class ReelStopEventManager : public platform::Component {
  public:
    struct ScatterData {
        int32_t listenScatterCount = 0;  // how many of the symbol the feature needs
        SymbolRank symbolRank{};
        int32_t scatterCount = 0;  // hints played in this spin
    };

    std::vector<ScatterData> _scatterData;
    std::vector<platform::Ref<Reel>> _reels;  // the machine's reels
    ScatterHintEvent _OnHint;
    int32_t _reelCount = 0;  // 0: the machine's reel count
    platform::Ref<Classic::SpinPlayer> _spinPlayer;
    std::shared_ptr<SlotsResponse> _response;

    void Init(std::shared_ptr<SlotsResponse> response);
    void ReelStop(int32_t reelOrderIndex);
    void PlayScatterHint(int32_t r);
};

// Plays the reel-stop sound (or the skip sound) after a delay.
class ReelStopAudioPlayer : public platform::Component {
  public:
    platform::Ref<Classic::SpinPlayer> _spinPlayer;
    float _delaySec = 0;
    std::shared_ptr<platform::AudioClip> _OnStopAudio, _OnSkipAudio;
    AudioClipEvent _OnAudio;

    float delaySec() const { return _delaySec; }
    void Play();

  private:
    platform::Routine PlayRoutine();
};

}  // namespace Classic
