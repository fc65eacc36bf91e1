// The two machines of a classic wheel scene and their spin players. WheelMachine is the ring of lamp
// grids: it asks WheelBackend for a round and hands the filled WheelResponse to the ring's players.
// WheelSlotsMachine is the small slot inside the ring, whose spins come from WheelSlotsMachineBackend.
// WheelSpinPlayer spins and stops the small slot's reels; WheelRunPlayer moves the light from grid to
// grid until it lands on the round's target grid, and FreeWheelRunPlayer does the same for a free wheel
// spin (from the grid the last run left the light on, whatever the record's flags). Each player passes the record on at
// once when its flag is not set, and otherwise clears its flag when it has played and raises its stop event.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/wheel/WheelBackends.h"
#include "classic_slot/wheel/WheelResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Effect;
class Symbol;
namespace platform {
class AudioClip;
class SceneObject;
class Transform;
}  // namespace platform

class WheelMachine : public MonoSingleton<WheelMachine> {
  public:
    BackendType _BackendType = BackendType::Server;
    platform::Ref<WheelBackend> _Backend;  // on the same object, taken at creation
    std::shared_ptr<::MaryParameter> MaryParameter;
    WheelResponseEvent _OnSpin, _OnPass, _OnStop;

    const std::vector<WheelSymbolIdentity>& SymbolIdentity() const;
    const std::vector<LinkPrizePosition>& LinkPrizePositions() const;
    const std::vector<BetIconPosition>& RankPrizePosition() const;
    const std::vector<WheelIndexAndPosition>& IndexAndPositions() const;

    void Spin(std::shared_ptr<WheelResponse> response);
    void Response(std::shared_ptr<WheelResponse> response);
    void Initialize(std::shared_ptr<WheelResponse> response) { _OnPass.Invoke(response); }
    void Stop(std::shared_ptr<WheelResponse> response) { _OnStop.Invoke(response); }
    // The record of the round being played: the one every player of the scene hands on, and the one the
    // small slot fills. It is copied into the game state (GameProxy.WheelResponse) as the round moves on,
    // so that a restart resumes from it.
    const std::shared_ptr<WheelResponse>& Record() const { return _record; }
    void Record(std::shared_ptr<WheelResponse> r) { _record = std::move(r); }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<WheelResponse> _record;
};

// Copies the round's record into the game state.
void WheelKeepRecord(const WheelResponse& response);

class WheelSlotsMachine : public SlotsMachine {
  public:
    platform::Ref<WheelSlotsMachineBackend> _BonusSlotsBackend;  // on the same object, taken at creation
    WheelResponseEvent _OnWheelSlotsSpin, _OnWheelPass;

    // A small-slot spin, only while the machine's free-spin switch is on (the wheel's spins cost nothing).
    void Spin();
    void Response(std::shared_ptr<SlotsResponse> slotsResponse);
    void Initialize(std::shared_ptr<WheelResponse> response) { _OnWheelPass.Invoke(response); }
    void Initialize() {}

  protected:
    void Awake() override;
    // Its spins come from its own backend: no slot-core backend is looked for.
    void Start() override { _Awake.Invoke(); }
};

class WheelSpinPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;  // the hint effects' parent; unset: each its symbol's
    float _StartSpinDuration = 0, _StopSpinDuration = 0, _LoopDuration = 0, _FinalDuration = 0;
    Event<> _OnHint, _OnStart;
    WheelResponseEvent _OnStop, _OnPass;
    uint32_t _ReelStopCount = 0;

    void Play(std::shared_ptr<WheelResponse> response);
    void Play();

  private:
    // The hint effect of a stopped reel's symbol, played.
    void PlayHint(Symbol& symbol);
    platform::Routine SpinRoutine(std::shared_ptr<WheelResponse> response);
    platform::Routine StopRoutine(std::shared_ptr<WheelResponse> response);
    platform::Coroutine _Coroutine;
};

// The light run of the ring. Each grid the light stands on shows its own light, an effect taken from the
// effect pool under `_root`: the grid symbol's `SymbolEffectName`, or on a rotary ring the grid's own
// `GridPrefabName`. A step fades the light it leaves ("FadeOut"), and a ring run first fades every light
// still under `_root`.
class WheelRunPlayer : public platform::Component {
  public:
    platform::Ref<Effect> _effect;             // the light now shown
    platform::Ref<platform::Transform> _root;  // parent of the light effects
    float _runingNextTime = 0.05f;             // base step interval
    int32_t _skipGridCount = 0;                // the light moves _skipGridCount + 1 grids a step
    int32_t _roundTimes = 1;                   // whole turns added to every run
    float _lestCount = 5;                      // remaining distance from which the light slows down
    float _stopWaitTime = 0.3f;
    int32_t _startCount = 1;  // divisor of the first interval
    std::shared_ptr<MaryParameter> _maryParameter;
    std::shared_ptr<platform::AudioClip> _runningAudio;
    Event<std::shared_ptr<platform::AudioClip>> _OnRunning;
    WheelResponseEvent _WheelStop;
    bool _isRotary = false;  // the light's effect is named by the grid rather than by its symbol
    std::vector<int32_t> _startGrids;

    float _startNextTime = 0;
    int32_t _targetGrid = 0;
    int32_t _startIndex = 0;
    int32_t _gridCount = 0;
    int32_t _steps = 0;  // steps of the last run

    void Intialize();
    void Go(std::shared_ptr<WheelResponse> response);
    // Plays the named animation state on the light now shown.
    void PlayWheelItemAnimation(const std::string& aniamtionName);
    bool Running() const { return _Coroutine.isRunning(); }
    // The distance of a run of `grids` grids from `start` to `target`, a multiple of the step.
    static int32_t RunDistance(int32_t grids, int32_t start, int32_t target, int32_t roundTimes, int32_t skip);
    // The name of the light of grid `grid`: "" for a grid the ring does not have or a name it does not give.
    std::string LightName(int32_t grid) const;

  protected:
    // Runs the light from `_startIndex` to the record's target; the landing stores the grid and, when
    // `clearGoRound`, clears the run's flag.
    void StartRun(std::shared_ptr<WheelResponse> response, float firstInterval, bool clearGoRound);

  private:
    void ShowLight(int32_t grid);
    platform::Routine RunRoutine(std::shared_ptr<WheelResponse> response, bool clearGoRound);
    platform::Coroutine _Coroutine;
};

// The light run of a free wheel spin: it always runs, starts on the grid stored in the game state's
// record (where the last run landed), its first interval is _runingNextTime times _startCount, and its
// landing clears no flag.
class FreeWheelRunPlayer : public WheelRunPlayer {
  public:
    void Go(std::shared_ptr<WheelResponse> response);
};
