// ReelListenPlayer: stops the reels of a spin once the spin player hands the stopping over (OnListen →
// Play). Reels stop one after another in their stop order, each group followed by the spin player's stop
// pause (game time). Before a reel that could still complete a scatter win stops, the player listens on
// it: it speeds the reel (or every listened reel) up by ReelMulti, shows a frame effect around it, reports
// how many listened symbols the reel carries and holds it for _ListenDuration seconds of real time.
//
//   listen decision: reel j of a table row is listened when at least AtLeastScatterCount reels before it
//   show one of the row's ranks and the script's scatter_count of the row's ScatterID is as high; a group
//   of StopReelOnes reels is listened only through its first reel.
//
// A stop order with a gap (no reel of an order index) skips that index. The waits on a reel that never
// reaches its loop, or never stops by itself, end after _MaxWaitSeconds (game time) with an error, so that
// a broken reel does not hold the spin for good.
//
// ReelListenWildPlayer (below) does not stop reels: it speeds them all up when enough window columns are
// all wild.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/spin/ReelHintEvents.h"

class Effect;
class ReelStopEventManager;
class SlotModule_Reel;
class SpinPlayer;

struct ReelStopSet {
    std::vector<int32_t> StopReel;
};

// One row of the listen table.
struct ListenSymbolRankStruct {
    SlotModule::SlotModule_SymbolRank ListenSymbolRank{};
    std::vector<SlotModule::SlotModule_SymbolRank> ExpandListenRank;
    int32_t ScatterCount = 0;  // reset at the end of every stop pass
    int32_t AtLeastScatterCount = 0;
    int32_t StartReelIndex = 0;
    int32_t EndReelIndex = 0;
    bool ListenContinuou = false;  // cap the last reel at StartReelIndex + the result's count
    int32_t ScatterID = 0;         // index into the script's scatter_count
    bool IsStopReel = false;       // the row names reels that are never listened
    ReelStopSet ReelStopSetting;
};

struct ListenerFrame {
    int32_t ReelIndex = 0;
    platform::Ref<platform::Transform> _RectPos;  // the rectangle whose place the effect takes
    std::string _EffectName;                      // the pooled effect
};

struct ListenerFrameData {
    std::vector<ListenerFrame> _FrameData;
};

class ReelListenPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- settings (scene data) ----
    platform::Ref<SpinPlayer> _SpinPlayer;                      // found beside the player when unset
    platform::Ref<ReelStopEventManager> _ReelStopEventManager;  // kept, not used here
    int32_t StopReelOnes = 1;
    std::vector<ListenSymbolRankStruct> _ListenSymbolRankList;
    bool _HasListenerFrame = false;
    ListenerFrameData _ListerFrameData;
    std::map<int32_t, platform::Ref<Effect>> _DixListerFrame;
    bool ListenReelOneSelf = false;
    float ReelMulti = 0;
    float _ListenDuration = 0;  // seconds of real time
    bool _CanSkipStopSpin = true;
    bool _HasListeneReelAudio = false;
    bool _SkipReelStopHasListemItem = false;
    std::optional<std::vector<bool>> InputForceListen;
    bool _accelAll = false;
    bool _forceListen = false;
    float _MaxWaitSeconds = 30;  // the longest wait on one reel

    // ---- events ----
    IntEvent _ReelListenPlay;
    IntEvent _ReelListenStop;
    IntEvent _StopReelSpin;
    SlotModule::ScatterHintEvent _ListenSymbolRankCount;

    // ---- properties ----
    std::vector<ListenSymbolRankStruct>& ListenSymbolRankList() { return _ListenSymbolRankList; }
    bool CanSkipStopSpin() const { return _CanSkipStopSpin; }
    void CanSkipStopSpin(bool v) { _CanSkipStopSpin = v; }
    bool HasListeneReelAudio() const { return _HasListeneReelAudio; }
    void HasListeneReelAudio(bool v) { _HasListeneReelAudio = v; }

    // ---- operations ----
    virtual void Play(Response response);
    std::vector<bool> CheckReelListen(const Response& response);
    virtual void StopOnReel(int32_t index);
    void ForceListen() { _forceListen = true; }
    bool IsPlaying() const { return routine_.isRunning(); }
    // The stop-exclusion test: the reel is never listened (the last table row of a counted scatter decides).
    bool _CheckReelStopBool(int32_t index) const;

  protected:
    void Awake() override;
    // How a reel in its loop is stopped (every road of the pass goes through here); plainly by default.
    virtual void StopReel(SlotModule_Reel& reel);
    platform::Routine StopPass(Response response);
    platform::Routine ListenStep(Response response, int32_t idx, std::vector<bool> listen);
    platform::Routine GroupStop(std::vector<platform::Ref<SlotModule_Reel>> reels);
    // The reel of an order index on the current machine, none when no reel has it.
    static platform::Ref<SlotModule_Reel> ReelByOrder(int32_t order);
    static bool InKeepSpin(const SlotModule_Reel& reel);
    bool _RemoveFrameAfterStop = true;  // the pass takes a reel's frame effect away once it stopped
    platform::Coroutine routine_;

  private:
    void SpeedUpListened(const Response& response, const std::vector<bool>& listen);
    bool PlayReelStop(const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& cells) const;
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> ReelCells(const Response& response, int32_t idx) const;
    void AddFrame(int32_t reel);
    void RemoveFrame(int32_t reel);
};

// Speeds every reel up when at least _wildReelCount window columns are all wild (SchemeType) on the
// current script; raises _OnStart, holds _ListenDuration seconds of real time, then _OnStop.
class ReelListenWildPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    SlotModule::Scheme SchemeType = SlotModule::Scheme::Wild_Row;
    int32_t _wildReelCount = 0;
    float _ListenDuration = 0;
    float _reelMulti = 0;
    platform::Ref<SpinPlayer> _SpinPlayer;
    platform::Coroutine _coroutine;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;

    void Play(Response response);
    bool WildTest(const Response& response) const;

  protected:
    void Awake() override;

  private:
    platform::Routine Listen(Response response);
};
