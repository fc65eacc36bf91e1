// The steps that show a feature game won on a classic spin (free games or a bonus game): they decorate
// the cells that won it, ask the scene for the feature's transition and hold the spin until the
// transition calls back (PassTheFreeGameEffect, PassTheFreeBonusGameEffect).
//
// ScatterFeatureGamePlayer (flag ScatterFeatureGameResults): the first result's trigger cells.
// LineFeatureGamePlayer (flag LineFeatureGameResults): every result's trigger cells on its line.
// SpecificFeatureGamePlayer: a transition step of titles whose feature entry the scene drives; no flag.
// A LineIndex with no line object, a trigger count beyond a line's cells and a cell outside the window are
// skipped, never read past.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/results/WinSounds.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}

enum class PlayWhichEffecName : int32_t { WinEffect = 0, HitEffect = 1 };

class ScatterFeatureGamePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    std::vector<SymbolRankAudioClipPair> _SymbolAudios;
    platform::Ref<platform::Transform> _EffectRoot;
    std::string _costumEffectName;
    SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    Event<> _OnPlayFreeGameEffect, _OnPlayBonusGameEffect;
    AudioClipEvent _OnAudio;
    platform::Coroutine _Coroutine;
    bool _IsStop = false;

    void Play(Response response);
    void PassTheFreeGameEffect() { _IsStop = true; }
    void PlayAudio(const SlotsResponse& response);

  private:
    platform::Routine FeatureRoutine(Response response);
};

// The trigger cells of a line feature result on its line: positions 0 .. n - 1 from the left, else the
// last n from the right end; positions past the line's symbols are left out.
std::vector<int32_t> LineFeatureTriggerPlaces(const LineFeatureGameResult& result, const Linelegacy& line);

class LineFeatureGamePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    PlayWhichEffecName _playWhichEffecName = PlayWhichEffecName::WinEffect;
    float _duration = 1;
    platform::Ref<platform::Transform> _EffectRoot;
    std::vector<platform::Ref<Linelegacy>> _Lines;
    std::string _costumEffectName, _costumAfterEffectIndex, _costumAfterEffectName;
    StringEvent _OnWinSpecialAnimation;
    SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    Event<> _OnPlayFreeGameEffect;
    platform::Coroutine _Coroutine;
    bool _IsStop = false;

    void Play(Response response);
    void PassTheFreeGameEffect() { _IsStop = true; }

  private:
    platform::Routine FeatureRoutine(Response response);
};

class SpecificFeatureGamePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    float _duration = 1;
    platform::Ref<platform::Transform> _EffectRoot;
    std::vector<platform::Ref<Linelegacy>> _Lines;
    std::string _costumEffectName, _costumAfterEffectIndex, _costumAfterEffectName;
    SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    Event<> _OnPlayFreeBonusGameEffect;
    platform::Coroutine _Coroutine;
    bool _IsStop = false;

    void Play(Response response);
    void PassTheFreeBonusGameEffect() { _IsStop = true; }

  private:
    platform::Routine FeatureRoutine(Response response);
};

// The name of a symbol bit ("ScatterA"); "" for a value that is no single member.
std::string SymbolRankName(SymbolRank rank);
