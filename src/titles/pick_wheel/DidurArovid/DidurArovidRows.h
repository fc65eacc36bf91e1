// DidurArovid's rows and all-same window. After the keeper's shot a row's reels (cells flagged
// Symbol_Row) stop at once; an all-same window stops every reel, hides the reel machines behind the big
// reel, and after the spin the big reel rolls for _RollSecond, stops on the window's symbol and the win
// is celebrated with the symbol's effects and sound. SlotModulePlay routes the pay so that the
// N-of-a-kind player plays no symbol effects of its own over a window that is all the same.
//
//   NormalRow ← keeper OnRow;  AllSameRow ← keeper OnAllSame;  Play after the reels' stop:
//   row → OnStop; all-same → roll, stop, win effect, repeated effects → OnStop; else OnPass
//
// A window that is all the same with no big reel taken (its effect missing) skips the roll with a log;
// every wait on an effect ends after _MaxWaitSeconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/present/win/WinPlayer.h"

class Effect;
namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
namespace SlotModule {
class KindOfKindPayResultPlayer;
}

namespace DidurArovid {

struct DidurArovidRowData {
    SlotModule::SlotModule_SymbolRank rank = SlotModule::SlotModule_SymbolRank::Zero;
    std::string winFEffectName;
};

class DidurArovidRowPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    platform::Ref<SlotModule::KindOfKindPayResultPlayer> kindOfKindPayResult;
    std::vector<platform::Ref<platform::SceneObject>> SlotsMachines;
    float _delayTime = 0.3f;
    SlotModule::Scheme schemeType = SlotModule::Scheme::Symbol_Row;
    SlotModule::Scheme schemeAllSameType = SlotModule::Scheme::All_Same;
    std::string _allSameEffectName;
    std::vector<DidurArovidRowData> _allSameWinFs;
    platform::Ref<platform::Transform> _allSameRoot;
    float _RollSecond = 2.0f;
    int32_t allSamePlayEffectTime = 1;
    float _effectDelayTime = 0.1f;
    std::vector<SlotModule::SymbolRankAudioClipPair> _Audios;
    float _MaxWaitSeconds = 15.0f;
    IntEvent _StopReelSpin;
    BoolEvent OnAllSameMask;
    AudioClipEvent _OnAllSameAudio;
    SlotModule::SlotModule_SlotsResponseEvent OnStop, OnPass, OnAllSame, OnPayReslut;
    platform::Ref<Effect> _AllSameEffect;
    SlotModule::SlotModule_SymbolRank _allSameRank = SlotModule::SlotModule_SymbolRank::Zero;

    void Play(Response response);
    void SlotModulePlay(Response response);
    void NormalRow(Response response);
    void AllSameRow();
    void StopReel(const std::vector<int32_t>& cells);
    platform::Routine AllSymbolEnable(bool check);
    void SymbolEnable(bool check);
    void StopAllSameEffect();
    void StopBigReelAudio();
    // The all-same symbol of a window by the win table: the first entry whose rank every cell shows
    // (with its win effect), else the N-of-a-kind symbol (KindID − 1), else the last one kept.
    const DidurArovidRowData* AllSameEntry(const SlotModule::SlotModule_SlotsResponse& response);

  private:
    platform::Routine AllSameStartSpin(Response response);
    bool EffectIsLive() const;
};

}  // namespace DidurArovid
