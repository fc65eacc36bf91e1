// DezUdur's main scene and its mini free game: a short run of extra spins inside the main scene.
// DezUdur_MainSceneManager keeps the run's state from each result's "sp" ("mini_fg_flag" 1 while it runs,
// "times" its spins), darkens the backdrop, drives the counter panel and restores a run after a
// reconnect. DezUdur_MiniFGController stops the reels that a result marks as wild rows early, marks the
// stopped reel, clears the jackpot attachments of the third reel as a spin starts and sums the run's wins.
//
//   machine _SlotModule_OnSpin → manager.Play, controller.MiniFGPlay
//   chain end                  → controller.Play → _OnSpin (next spin of the run) | _OnFinish → manager.Reset
//   reconnect _LastRollEvent   → manager.ServerLastrollToDezudur
//
// Waits on animation reports (SceneResetFin, ReconnectInitFin, MiniFGJpRank) and on a reel's stop end
// after _MaxWaitSeconds, so that a report that never comes costs a pause, never the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

class DezUdur_MiniFGController;

// A whole number of a free-form value: nullopt when the key is absent or null; a value that is no
// number is logged (with `where`) and counts as absent.
std::optional<int64_t> DezUdurNumber(const SlotModule::SlotSpDictionary& sp, const std::string& key, const char* where);
std::optional<int64_t> DezUdurNumber(const platform::Json& object, const std::string& key, const char* where);

class DezUdurWindowEvent : public Event<std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>>> {};

class DezUdur_MainSceneManager : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- state ----
    bool _isFreeSpinning = false;                    // the last "mini_fg_flag" read was 1
    int32_t _current = 0;                            // spins left
    int32_t _total = 0;                              // spins of the running mini free game; 0 outside it
    platform::Ref<platform::Animator> _sceneAni;     // the backdrop: "Dark", "Light", "Collect"
    platform::Ref<platform::Animator> _freeSpinAni;  // the counter panel: "Move", "Reset"
    platform::Ref<DezUdur_MiniFGController> _MiniFGController;
    bool _isInit = false;  // set by the spin that starts the mini free game
    bool _isSceneResetFin = false, _isReconnectInit = false;
    float _MaxWaitSeconds = 10.0f;  // the longest wait on an animation's report

    // ---- events ----
    SlotModule::SlotModule_SlotsResponseEvent OnStart, OnStop, OnMiniEffectStart, OnMiniEffectStop, OnEffectStop;
    IntEvent OnCurrent, OnTotal;
    DictionaryEvent OnReconnect, _LastRollEvent;
    DezUdurWindowEvent _WindowSymbolInitial;
    Event<> OnReconnectInit;
    DoubleEvent OnReconnectTotalWin;

    int32_t Current() const { return _current; }
    int32_t Total() const { return _total; }

    // ---- the spin chain ----
    void Play(Response response);
    void Reset(Response response);
    void Initial();
    void SetFreeSpinInfo();
    void SceneRecconect();
    void ReconnectInitFin() { _isReconnectInit = true; }
    void SceneResetFin() { _isSceneResetFin = true; }

    // ---- reconnect ----
    void ServerLastrollToDezudur(const platform::Json& lastRoll);
    void ReconnectInitial(const platform::Json& lastRoll);
    // Window ids (row by row) to ranks reel by reel, on the engine's tables; nullopt without them. Only
    // type 0 is used.
    static std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> SlotModule_TransFormToSymbolRank(
        const std::vector<int32_t>& ids, int32_t type);

  private:
    platform::Routine ResetRoutine(Response response);
    platform::Routine RestoreRoutine(platform::Json lastRoll);
    platform::Coroutine reset_;
};

class DezUdur_MiniFGController : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    platform::Ref<DezUdur_MainSceneManager> _MainSceneManager;
    float _MiniFGReelDelatTime = 0;  // before the wild reels are stopped
    std::string _EffectName;         // the pooled effect that marks the wild reel
    platform::Ref<platform::Transform> _EffectRoot;
    double _MiniFGTotal = 0;       // the wins of the running mini free game
    bool _isFreeSpinning = false;  // the controller's own run flag
    bool _isJpAniFin = false;
    float _MaxWaitSeconds = 10.0f;

    SlotModule::SlotModule_SlotsResponseEvent _OnSpin, _OnFinish, _OnFirstStop, _OnStop;
    Event<> _OnStartSpin;

    void Play(Response response);
    void MiniFGPlay(Response response);
    void StartSpinJpRank();
    void MiniFGJpRank() { _isJpAniFin = true; }
    void ReconnectEffect();
    void EffectStop();
    // The reels (by order index) whose every cell of the scheme carries Wild_Row, reel-major.
    static std::vector<int32_t> WildRowReels(const std::vector<SlotModule::Scheme>& scheme, int32_t reels,
                                             int32_t cellsPerReel);

  private:
    platform::Routine StopRoutine(Response response);
    platform::Routine JpRoutine();
    void MarkReel(int32_t orderIndex);
    platform::Coroutine stop_, jp_;
};
