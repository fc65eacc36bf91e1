// RoroveZuridi's main-game steps. RoroveZuridi_ExpandPlayer expands whole reels: each reel whose cells
// all carry Wild_Expand plays the expand effect of the first listed symbol it shows (its row as the
// effect's "Direction"), and when the effect's animation ends the window takes the symbols of the
// result's second script entry. RoroveZuridi_WaitSec holds the presentation a moment when enough
// scatters are counted and the last reel shows one.
//
//   ExpandPlayer.Play → (no expand bit) _OnStop | _OnStart, effects … window replaced … _OnStop
//   WaitSec.Play → wait _WaitForSec → _OnStop | _OnPass
//
// A fully flagged reel that shows no listed symbol plays nothing (logged); a result without a second
// entry keeps its window; the wait on the effects ends after _MaxWaitSeconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Transform;
}

namespace RoroveZuridi {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// The flags of the result's current script entry, per cell (empty without one).
std::vector<int32_t> ExpandEntryFlags(const SlotModule::SlotModule_SlotsResponse& response);

class RoroveZuridi_ExpandPlayer : public platform::Component {
  public:
    struct ExpandData {
        SlotModule::SlotModule_SymbolRank SymbolRank = SlotModule::SlotModule_SymbolRank::Zero;
        std::string EffectName;
        std::shared_ptr<Event<>> EffectAudio = std::make_shared<Event<>>();
    };
    std::vector<ExpandData> _ExpandData;
    bool _IsPlayEffectAudio = true;
    platform::Ref<platform::Transform> _EffectRoot;
    float _MaxWaitSeconds = 15.0f;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop;

    void Play(Response response);
    void ChangeWindowsSymbol(const Response& response);
    // The "Direction" of a reel's expand effect (its row + 1) and the entry of that row, for the ranks of
    // the reel's cells from row 0 down; 0 and null when no cell shows a listed symbol with an effect.
    int32_t ExpandDirection(const std::vector<SlotModule::SlotModule_SymbolRank>& reel, const ExpandData** entry) const;

  private:
    platform::Routine Expand(Response response);
};

class RoroveZuridi_WaitSec : public platform::Component {
  public:
    float _WaitForSec = 1.0f;
    float _SymbolRamkNum = 3;
    int32_t _SymbolRank = 0;  // a mask of symbol ranks
    Event<> _OnStop, _OnPass;

    void Play(Response response);
    bool ShouldWait(const SlotModule::SlotModule_SlotsResponse& response) const;

  private:
    platform::Routine Wait();
};

}  // namespace RoroveZuridi
