// RuZiz_ReelListenWildPlayer: the RuZiz listen on whole wild columns. When the result's current entry has
// at least _wildReelCount columns whose cells all carry SchemeType, the reels are sped up by _reelMulti
// and stopped column by column, each after a listen pause of _ListenDuration (real time); once a stopped
// column shows two or more ranks, the remaining columns stop cell by cell, _StopSpinDuration apart. The
// player then waits until the scene reports the reels at rest (IsListenReelIsStopState(true), at most
// kRuZizListenWaitLimit seconds) and raises _OnStop; without the columns it raises _OnStop at once.
//
// On a machine of one reel per window cell (numbered row by row) a column's cells are its reels; on one of
// a reel per column, the column's reel is the column's only stop.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class SpinPlayer;

class RuZiz_ReelListenWildPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kRuZizListenWaitLimit = 15.0f;  // seconds

    // ---- scene data ----
    SlotModule::Scheme SchemeType = SlotModule::Scheme::Wild_Row;
    int32_t _wildReelCount = 0;
    float _ListenDuration = 0;
    float _reelMulti = 0;
    float _StopSpinDuration = 0;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart;
    Event<> _OnOneLintenReelStart, _OnOneLintenReelStop, _OnLintenReelAllStop;
    IntEvent _StopReelSpin;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    platform::Ref<SpinPlayer> _SpinPlayer;

    // ---- run-time state ----
    bool IsListenReelIsStop = false;
    bool IsSingleStop = false;

    void Awake() override;
    void Play(Response response);
    void IsListenReelIsStopState(bool state) { IsListenReelIsStop = state; }
    bool Running() const { return listen_.isRunning(); }

  private:
    platform::Routine Listen(Response response);
    platform::Routine ColumnStop();
    platform::Coroutine listen_, columns_;
};
