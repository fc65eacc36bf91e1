// The steps of all-ways machines, whose wins come as all-ways results instead of pay lines. Both use the
// frame line: the first Linelegacy under the player (its symbols are every window symbol, in window
// order), which the results' SymbolIndices index; showing a result shows the frame line.
//
// AllWaysPayResultsPlayer (flag LinePayResults): adds the prizes (Prize × Multiple) to CurrentScore at
//   once, then shows the results one by one (_OnLineWinPrize each), or after a skip of the machine all at
//   once with the scatter hits and _OnSkip with the spin's score; it ends once no line is shown.
// AllWaysWinPlayer (flag Win): raises the win sound and plays the win effect on every winning cell
//   (scatters, then all-ways cells), waits for them and while NeedWaitOther is set.
// An index outside the frame line or the window is skipped; a result that got no effect hides its frame at
// once, so the steps always end.
#pragma once

#include <memory>
#include <vector>

#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/results/WinSounds.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
class Effect;

class AllWaysPayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::SceneObject> _chipPoolFrame;
    float _effectDelayTime = 0;
    std::vector<platform::Ref<Linelegacy>> _Lines;
    DoubleEvent _OnLineWinPrize, _OnSkip, _OnClearScoreValue;
    SlotsResponseEvent _OnStop, _OnPass;
    bool _skipAnimation = true;
    std::vector<platform::Ref<Symbol>> _symbolsList;
    platform::Coroutine _Coroutine;

    void Play(Response response);
    void StopAllEffect();
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool value) { _skipAnimation = value; }

  protected:
    void Awake() override;

  private:
    platform::Routine PayRoutine(Response response);
    platform::Routine _PlaySymbols(Response response);
    Linelegacy* Frame() const;
    bool AnyLineShown() const;
    void SetOffLines();
};

class AllWaysWinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    WinPlayType _WinPlayType = WinPlayType::SymbolRank;
    std::vector<SymbolRankAudioClipPair> _SymbolAudios;
    int32_t _theSmallestPrizeCount = 3;
    std::vector<WinBetAudioClipPair> _WinBetAudios;
    double _theSmallestWinBet = -1;
    platform::Ref<platform::Transform> _EffectRoot;
    WinSoundClip _DefaultAudioClip;
    SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    AudioClipEvent _OnAudio;
    std::vector<platform::Ref<Linelegacy>> _Lines;
    std::vector<platform::Ref<Effect>> _effectList;
    bool _needWaitOther = false;
    platform::Coroutine _Coroutine;

    void Play(Response response);
    void StopAllEffect();
    bool NeedWaitOther() const { return _needWaitOther; }
    void NeedWaitOther(bool value) { _needWaitOther = value; }

  protected:
    void Awake() override;

  private:
    platform::Routine WinRoutine(Response response);
};
