// SpinPlayer: the first player of a slot scene's spin chain. It starts the reels that the result's
// current script marks for spinning (every cell of the reel flagged StartRoll), keeps them looping,
// hands the stopping over through OnListen (a reel listen player, or NormalStop bound in scene data),
// waits until every reel it started has stopped and ends with OnStop. It never decides where a reel
// stops: the reels stop on what the machine has already put on them.
//
// One spin: OnStart → reels started (with the start pause) → all spinning → loop-before hook → loop
// (until _LoopDuration, the skip cut at 0.1 s, or all started reels stopped) → special-effect hook →
// OnListen → all stopped → speeds and run-time stop listeners reset → hint wait → stop-before hook →
// _FinalDuration → OnStop. A result with no StartRoll cell, or whose scheme does not cover the window,
// raises OnPass instead.
//
// Hooks: at each of the three the release flag is set to the negation of its wait switch, the hook's
// event is raised and the player waits for the flag; the component that answered calls the matching
// Stop...Stop operation. A hook event nobody listens to cannot be released, so it is not waited for.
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

class SlotModule_Reel;
class SlotsMachine;
class SlotsMachineOutFrame;

class SpinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    bool _Skip = false;                             // cuts the loop after 0.1 s; never cleared here
    float _StartSpinDuration = 0;                   // pause after starting each reel
    float _StopSpinDuration = 0;                    // pause after stopping a reel (NormalStop)
    std::vector<float> _OutOfSyncStopSpinDuration;  // per-reel stop pause by order index
    bool _IsSkipTrueAndSpinAllSymbol = false;       // with Skip: no start pause
    bool _DontCheckIsSpin = false;                  // do not wait for the started reels to spin
    float _LoopDuration = 0;                        // longest loop before the stopping is handed over
    bool _IsAttachSpinStartClose = false;           // hide attachment images while spinning
    float _FinalDuration = 0;                       // pause between the stop-before hook and OnStop
    float _SpinSpeed = 4;                           // "Boost" of every started reel
    int32_t ListenReelStopCount = 0;                // read by the reel-stop hints
    int32_t _invalidCount = 0;                      // leading cells of a reel the listen decision ignores
    bool WaitScatterHintEnd = false;                // wait for the hint effects below the player
    bool _isSymbolImageEnable = false;              // ... then make every window symbol opaque again
    bool _isListenResetSpeed = true;                // listen players restore InitialReelSpeed first

    // ---- events ----
    SlotModule::SlotModule_SlotsResponseEvent _OnStart;
    IntEvent _OutReelStartSpin;  // reel index, before the reel starts
    SlotModule::SlotModule_SlotsResponseEvent _OnPlayLoopBeforeSpecialEffect;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlaySpecialEffect;
    Event<> _OnLoopDurationStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnListen;
    Event<> _AttachSymbolGet;
    SlotModule::SlotModule_SlotsResponseEvent _OnStopBefore;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;

    // ---- wait switches of the hooks ----
    bool WaitLoopBeforeSpecialEffect = false;
    bool WaitSpecialEffect = false;
    bool WaitOnStopBefore = false;

    // ---- run-time state ----
    bool _LoopBeforeSpecailEffectIsStop = false;
    bool _SpecailEffectIsStop = false;
    bool _OnStopBeforeIsStop = false;
    platform::Coroutine _Routine;  // the running spin or normal-stop routine
    std::vector<platform::Ref<SlotModule_Reel>> _curStopReel;
    float InitialReelSpeed = 0;
    uint32_t _ReelStopCount = 0;

    // ---- properties ----
    bool Skip() const { return _Skip; }
    void Skip(bool v) { _Skip = v; }
    float SpinSpeed() const { return _SpinSpeed; }
    void SpinSpeed(float v) { _SpinSpeed = v; }
    bool IsListenResetSpeed() const { return _isListenResetSpeed; }
    void IsListenResetSpeed(bool v) { _isListenResetSpeed = v; }
    bool LoopBeforeSpecailEffectIsStop() const { return _LoopBeforeSpecailEffectIsStop; }
    void LoopBeforeSpecailEffectIsStop(bool v) { _LoopBeforeSpecailEffectIsStop = v; }
    SlotModule::SlotModule_SlotsResponseEvent& OnStart() { return _OnStart; }
    SlotModule::SlotModule_SlotsResponseEvent& OnPlayLoopBeforeSpecialEffect() {
        return _OnPlayLoopBeforeSpecialEffect;
    }
    SlotModule::SlotModule_SlotsResponseEvent& OnPlaySpecialEffect() { return _OnPlaySpecialEffect; }
    SlotModule::SlotModule_SlotsResponseEvent& OnListen() { return _OnListen; }
    SlotModule::SlotModule_SlotsResponseEvent& OnStopBefore() { return _OnStopBefore; }
    SlotModule::SlotModule_SlotsResponseEvent& OnStop() { return _OnStop; }
    SlotModule::SlotModule_SlotsResponseEvent& OnPass() { return _OnPass; }
    // The machine's shape (0 without a machine).
    uint32_t ReelSymbolCount() const;
    uint32_t ReelCount() const;
    uint32_t WindowRowCount() const;
    uint32_t WindowColumnCount() const;

    // ---- the chain ----
    void Play(Response response);
    // Stops the reels one by one in their stop order (scene data binds it, usually to OnListen).
    void NormalStop(Response response);

    // ---- releases of the hooks ----
    void StopLoopBeforeSpecailEffectStop() { _LoopBeforeSpecailEffectIsStop = true; }
    void StopSpecailEffectStop() { _SpecailEffectIsStop = true; }
    void StopStopBeforeStop() { _OnStopBeforeIsStop = true; }

    // ---- reel tools ----
    // Multiplies every reel's "Boost" by `speed`, out-of-frame reels included.
    void AllReelListen(float speed);
    // Every attachment image of every reel slot becomes fully transparent.
    void CloseAttachRankImage();
    float GetStopSpinDuration(int32_t reelIndex) const;
    // True when no active animation effect is left on or below the player's scene object.
    bool GetAnimationEffect() const;

    // Every present out-of-frame machine of the slot machine (none without a machine).
    static std::vector<SlotsMachineOutFrame*> OutFrames(SlotsMachine* machine);
    // The reel's "Boost" (0 without an animator) and its setter.
    static float ReelBoost(const SlotModule_Reel* reel);
    static void SetReelBoost(SlotModule_Reel* reel, float value);

  private:
    platform::Routine SpinRoutine(Response response);
    platform::Routine StopHalf(Response response);
    platform::Routine NormalStopRoutine(Response response);
    void OnReelStopped(SlotModule_Reel* reel);
    // The wait of a hook: none when the switch is off or nobody listens to the hook's event.
    static bool HookHasListener(const SlotModule::SlotModule_SlotsResponseEvent& hook);
};
