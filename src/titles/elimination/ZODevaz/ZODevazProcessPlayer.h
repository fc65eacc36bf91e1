// The step effects of ZODevaz: the step feature on the flagged cells, the wilds that paying lines leave
// behind, the award for a cleared board and the cycling sounds.
//
//   ZODevazProcessPlayer.Play(r)   no Symbol_Change cell: nothing. Else _OnStart, wait for EffectStop;
//                   the feature effect on every flagged cell (type 2: at the root with "Index" = cell + 1);
//                   per flagged cell the effect of its rank's _EliminateData row (type 3 first drops the
//                   cell's attachment), its targetRank written into the result when ImmediatelyChanage;
//                   _OnChange; every effect ended → _OnStop
//   ZODevazProcessPlayer.PayResultPlay()  one cell of every paying line turned WildAll (kept in
//                   PayResultWildIndexList) → _OnStop
//   ZODevazPerfectEliminatePlayer.Play(r)  the N-of-a-kind of _PerfectKindOfKindID: _OnStart,
//                   _OnScore(whole prize), added to CurrentScore, _ProcessDelayTime → _OnStop; else _OnPass
//   ZODevazCircleAudio.PlayCycleCustomizedAudio(key)  the set's next clip, once
//
// Effect waits are bounded by kZODevazProcessWaitLimit seconds.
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
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/present/CustomizedArrayAudio.h"

namespace platform {
class Transform;
}
class Effect;

class ZODevazProcessPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr float kZODevazProcessWaitLimit = 10.0f;  // seconds

    struct ZODevazEliminateEffectData {
        SlotModule::SlotModule_SymbolRank currentRank = SlotModule::SlotModule_SymbolRank::Zero;
        SlotModule::SlotModule_SymbolRank targetRank = SlotModule::SlotModule_SymbolRank::Zero;
        std::string effectName;
        bool ImmediatelyChanage = false;
    };

    // ---- scene data ----
    std::vector<ZODevazEliminateEffectData> _EliminateData;
    std::string _effectName;
    platform::Ref<platform::Transform> _effectRoot;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnChange, _OnStop;

    // ---- run-time state ----
    std::vector<int32_t> PayResultWildIndexList;
    int32_t effectCount = 0;

    bool EffectStop() const { return _EffectStop; }
    void EffectStop(bool value) { _EffectStop = value; }

    void Play(Response response);
    void PayResultPlay();

    // The cell that a paying line turns wild: of its n cells without fillers the middle one for 3 or 5,
    // else the third or the second by the line's number and first cell; nullopt for fewer than 3 cells.
    static std::optional<int32_t> PayResultWildCell(const SlotModule::SlotModule_LinePayResult& line);

  private:
    platform::Routine ProcessRoutine(Response response);
    platform::Routine PayResultRoutine(Response response, std::vector<int32_t> cells);
    // Plays the pool's `name` placed on window symbol `cell` (or at the root), counted until it stops.
    Effect* PlayCounted(const std::string& name, int32_t cell, bool atRoot);

    bool _EffectStop = false;
};

class ZODevazPerfectEliminatePlayer : public platform::Component {
  public:
    int32_t _PerfectKindOfKindID = -1;
    float _ProcessDelayTime = 0;  // seconds
    Event<> _OnStart, _OnHistory;
    DoubleEvent _OnScore;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    void Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
    void PlayHistoryRecord() { _OnHistory.Invoke(); }

  private:
    platform::Routine AwardRoutine(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
};

class ZODevazCircleAudio : public platform::Component {
  public:
    std::vector<CustomizedArrayAudio> _CustomizedCycleAudio;
    int32_t AudioClipPlayIndex = 0;  // shared by every key

    void PlayCycleCustomizedAudio(const std::string& key);
    void StopCycleCustomizedAudio(const std::string& key);

  private:
    CustomizedArrayAudio* Find(const std::string& key);
};
