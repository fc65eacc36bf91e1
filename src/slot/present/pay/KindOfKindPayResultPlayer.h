// KindOfKindPayResultPlayer: presents an N-of-a-kind (whole-window) win, a result whose KindOfKindResult
// has KindID 1 to 254: books its prize into the record's CurrentScore, plays win effects on every window
// cell for PlayEffectTime cycles with the kind's sounds, names the card's text and sound, and waits for
// the card's end (StopEffect).
//
//   Play → not a kind: _OnPass. Else _OnStart; CurrentScore += Prize; cycles (_WinEffectOnStart, effects,
//   sounds through _OnAudio); _OnPlayerPrize(Prize); _KindStringEvent(ShowText), _DurationEvent,
//   _AudioEvent, _OnKindOfKindEffect; the card's end; _OnStop.
//
// With HasKindOfKindEffect the player waits for StopEffect; that wait ends at the latest after the card's
// sound (its mixer pair's duration, else the clip's length, else _TimeDuration) and a short grace, so that
// a card whose end is never bound does not hold the chain.
//
// AllKindTypeSwitcher routes a result to the normal or the mixed N-of-a-kind branch by its kind id and can
// fold the line prizes into the N-of-a-kind prize per sort.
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
#include "slot/flow/features/SchemeSteps.h"
#include "slot/present/win/WinPlayer.h"

namespace platform {
class AudioClip;
}

namespace SlotModule {

class BigSymbolWinPlayer;

class KindOfKindPayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    using Clip = std::shared_ptr<platform::AudioClip>;

    enum class EffectTimeType : int32_t { OneTime = 2, ManyTime = 4 };
    enum class KindOfKindType : int32_t { None = 0, SymbolAudios = 2, LineType = 4, BaseAudio = 8 };
    struct SpecialEffectAndTimes {
        SlotModule_SymbolRank SymbolRank{};
        std::vector<int32_t> PlayIndex;  // cycle numbers, from 0
    };
    struct IntAudioClipPair {
        int32_t KindID = 0;
        Clip AudioClip;
    };
    struct KindOfKindWinCountAudioClipPair {
        int32_t WinCount = 0;
        Clip AudioClip;
    };
    struct MixerAudioClipPair {
        int32_t KindID = 0;
        Clip AudioClip;
        float TimeDuration = 4;
    };
    struct BigSymbolStruct {
        platform::Ref<::SlotModule::BigSymbolWinPlayer> BigSymbolWinPlayer;
    };

    // ---- settings (scene data) ----
    bool PlayWinEffect = false;
    int32_t PlayEffectTime = 1;
    platform::Ref<platform::Transform> _EffectRoot;  // none: each effect is its symbol's child
    float _effectDelayTime = 0.016f;
    bool _isSymbolImageEnable = false;
    std::vector<SpecialEffectAndTimes> _specialEffectAndTimes;
    bool _WildAnimaNeedChange = false;
    bool WaitWinEffect = false;
    bool hasBigSymbolState = false;
    BigSymbolStruct _BigSymbolStruct;
    EffectTimeType _EffectTimeType = EffectTimeType::ManyTime;
    KindOfKindType _KindOfKindType = KindOfKindType::SymbolAudios;
    std::vector<IntAudioClipPair> SymbolAudios;
    std::vector<KindOfKindWinCountAudioClipPair> _LineTypeAudios;
    Clip _BaseTypeAudio;
    bool _lineTypeAudioPlayOnce = false;
    Clip _SymbolsKindOfKindAudio;
    bool HasKindOfKindEffect = false;
    std::vector<MixerAudioClipPair> _MixerAudios;
    Clip KindOfKindClip;
    float _TimeDuration = 4;

    // ---- run-time state ----
    bool _IsEffectStop = true;
    bool _IsSkipKindOfKind = false;

    // ---- events ----
    SlotModule_SlotsResponseEvent _OnStart;
    SlotModule_SlotsResponseEvent _WinEffectOnStart;
    AudioClipEvent _OnAudio;
    DoubleEvent _OnPlayerPrize;
    StringEvent _KindStringEvent;
    FloatEvent _DurationEvent;
    AudioClipEvent _AudioEvent;
    Event<> _OnKindOfKindEffect;
    Event<> _OnSkip;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    // ---- operations ----
    void Play(Response response);
    void StopEffect() { _IsEffectStop = true; }
    void StopAllEffect();
    // Names the card's text and sound; returns how long the card's sound lasts.
    float PlayKindOfKindEffect(Response response);

  private:
    platform::Routine Show(Response response);
    platform::Routine Cycles(Response response);
    SchemeEffectCounter counter_;
};

// The sort of an N-of-a-kind win (AllKindTypeSwitcher::AllKindType).
enum class AllKindSort : int32_t { NormalAllKind = 0, MixedKind = 1 };

class AllKindTypeSwitcher : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    using AllKindType = AllKindSort;
    struct KindIdAndType {
        int32_t KindId = 0;
        AllKindSort AllKindType = AllKindSort::NormalAllKind;
    };
    struct TypeAndSetting {
        AllKindSort AllKindType = AllKindSort::NormalAllKind;
        bool LinePayAndKindOfKindPay = false;
        bool PlayLinePayResultState = false;
    };

    std::vector<KindIdAndType> _kindIdAndTypes;
    std::vector<TypeAndSetting> _typeAndSettings;
    SlotModule_SlotsResponseEvent _OnAllOfKind, _OnMixedOfKind, _OnPass;

    void CheckAllKindPrizeSetting(Response response);
    void CheckAllKindPrize(Response response);
    void CheckAllKindRoot(Response response);
    void Check(Response response);
    void SetDefaultIndex();

  private:
    const KindIdAndType* RowOf(int32_t kindId) const;
    void Route(AllKindSort type, const Response& response);
};

}  // namespace SlotModule
