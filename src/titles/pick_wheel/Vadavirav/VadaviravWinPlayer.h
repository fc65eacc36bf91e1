// Vadavirav's win show: every symbol of a line win or of a scatter feature win plays its win effect
// together, one sound is chosen for the whole win (from the best line, by rank or by prize, and from the
// win's size in bets), and a scatter win or a win of five wilds holds the dimmed window a moment longer.
// VadaviravPlayEffectAudio plays a numbered sound; VadaviravGameInvoke relays an animation event.
//
//   pay table → VadaviravWinPlayer.Play(response) → _OnStart … _OnStop(response)   (_OnPass: nothing won)
//   skip control → StopAllEffect()
//
// The wait on the win effects ends after _MaxWaitSeconds, so an effect that never stops costs a pause.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class SlotModule_Symbol;
namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform

class VadaviravWinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    using Clip = std::shared_ptr<platform::AudioClip>;

    enum WinPlayType : int32_t { WinBet = 1, SortDescend = 2, LineType = 4 };
    enum DescendType : int32_t { Rank = 1, Prize = 2 };
    struct SymbolRankAudioClipPair {
        SlotModule::SlotModule_SymbolRank SymbolRank{};
        Clip AudioClip;
        int32_t HitCount = 0;
    };
    struct WinBetAudioClipPair {
        double BetGate = 0;
        Clip AudioClip;
    };
    struct SortDescends {
        int32_t _DescendType = Rank;
        std::vector<SymbolRankAudioClipPair> _SymbolAudios;
        int32_t _theSmallestPrizeCount = 0;
        bool _addScatterOrderByDescend = false;
    };

    // ---- scene data ----
    int32_t _WinPlayType = WinBet | SortDescend;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> SymbolRankParameter;
    SortDescends _SortDescends;
    std::vector<WinBetAudioClipPair> _WinBetAudios;  // by rising gate
    double _theSmallestWinBet = -1;
    platform::Ref<platform::Transform> _EffectRoot;
    SlotModule::SlotModule_SymbolRank _ScatterSymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    AudioClipEvent _OnAudio;
    Event<> _OnBlackSymbolTrue, _OnSiblingIndex;
    DoubleEvent _OnWinPrize;
    bool _skipAnimation = true;
    float _MaxWaitSeconds = 10.0f;

    SlotModule::SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }

    void Play(Response response);
    void StopAllEffect();
    Effect* PlayEffect(SlotModule_Symbol& symbol);
    // The sounds of a win in the order they are raised, and whether a scatter or five wilds was chosen.
    struct SoundChoice {
        std::vector<Clip> clips;
        bool scatterHit = false;
        bool fiveWild = false;
    };
    SoundChoice ChooseSounds(const SlotModule::SlotModule_SlotsResponse& response, double totalPrize) const;
    // The cells of the win, features' scatter cells first, then the lines', each once.
    std::vector<int32_t> WinCells(const SlotModule::SlotModule_SlotsResponse& response) const;

  protected:
    void Awake() override;

  private:
    bool SharesScatter(SlotModule::SlotModule_SymbolRank rank) const;
    platform::Routine _PlayScatterLine(Response response);
    platform::Coroutine running_;
};

class VadaviravPlayEffectAudio : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audionClip;
    // Plays clip `index`, counted from 1.
    void PlayAudio(int32_t index);

  private:
    platform::Routine PlayNow(std::shared_ptr<platform::AudioClip> clip);
};

class VadaviravGameInvoke : public platform::Component {
  public:
    Event<> _OnCallInvoke;
    VadaviravGameInvoke();
    void CallInvoke() { _OnCallInvoke.Invoke(); }
};
