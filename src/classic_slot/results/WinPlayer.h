// WinPlayer (the older layer's; the slot core's is SlotModule::WinPlayer): the step of flag Win. It plays
// the win effect on every winning symbol at once and raises one win sound. Three shows: all-of-a-kind
// (every window cell), mixed-kind (every window cell), and scatter-and-line (the symbols of the line and
// scatter wins, each marked with the length of its longest winning line as "WinCount").
//
// A show ends when its effects have stopped (the scatter-and-line show also waits while NeedWaitOther is
// set): Win cleared, _OnStop. A skip of the machine, or a win multiple below _theSmallestWinBet, ends the
// scatter-and-line show at once.
#pragma once

#include <memory>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/results/WinSounds.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}
class Symbol;

class WinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    // ---- scene data ----
    WinPlayType _WinPlayType = WinPlayType::SymbolRank;
    std::vector<SymbolRankAudioClipPair> _SymbolAudios;
    int32_t _theSmallestPrizeCount = 3;
    std::vector<WinBetAudioClipPair> _WinBetAudios;
    double _theSmallestWinBet = -1;
    platform::Ref<platform::Transform> _EffectRoot;
    WinSoundClip _DefaultAudioClip;
    SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    AudioClipEvent _OnAudio;

    // ---- state ----
    platform::Coroutine _Coroutine;
    bool _skipAnimation = true;
    bool _needWaitOther = false;
    std::vector<platform::Ref<Symbol>> _threeWinSymbols, _fourWinSymbols, _fiveWinSymbols;

    // ---- the step ----
    void Play(Response response);
    void StopAllEffect();
    bool NeedWaitOther() const { return _needWaitOther; }
    void NeedWaitOther(bool value) { _needWaitOther = value; }

  private:
    platform::Routine KindShow(Response response, bool allOfAKind);
    platform::Routine ScatterAndLineShow(Response response);
    void End(const Response& response);
    int32_t LongestLine(const SlotsResponse& response) const;
};
