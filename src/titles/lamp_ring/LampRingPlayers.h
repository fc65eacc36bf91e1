// The lamp-ring titles' small players beside their spin flow:
//   AllHandle               routes a whole-window (N-of-a-kind) result to the all-kind branch and tunes the
//                           all-kind presentation's play count by the kind (Radureride_AllHandle is the same)
//   DodirAdad_AllHandle     DodirAdad's router: tunes the presentation's count, delay and card sound, runs a
//                           sound sequence beside it and, for all characters or all weapons, the line symbols'
//                           win effects before the all-kind branch
//   RandomLineAudios        a random call for each winning line shown (Radureride_RandomLineAudios and
//                           DodirAdad_RandomLineAudios are the same player)
//   WaterPlayEffectAudio    DozevUvorad's call by the number of feature symbols of a spin that won the
//                           bonus (Radureride_FeatureGamePlayAudio is the same player)
//   DodirAdad_JpPayResult   DodirAdad's inner win: a sound and the win effects of the inner win's symbols
//                           for a set number of passes, the inner win announced, then the response handed on
//
// Each reads the current result from the game state (GameProxy); the scene binds their operations to its
// events. Every wait ends: a pass that starts no effect ends at once, an effect the pool cannot give is
// skipped, and an effect that never stops is waited for at most _EffectWaitLimit seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/flow/SlotModule_BonusResponse.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "slot/present/win/WinPlayer.h"

namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform
class Effect;
class SlotModule_Symbol;

namespace SlotModule {

class AllHandle : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    platform::Ref<::SlotModule::KindOfKindPayResultPlayer> KindOfKindPayResultPlayer;
    Event<> _OnAllNormal, _OnAllCharacter, _OnAllＷeapon;
    SlotModule_SlotsResponseEvent _Allword, _Normal;

    // Kind 1..254: _Allword, else _Normal.
    void CheckAll(Response response);
    // Both read the current result's kind: 1..12 (all one symbol), and for AllMix also 14 (all characters)
    // and 15 (all weapons); any other kind leaves the presentation as it is.
    void AllNormal();
    void AllMix();
};
class Radureride_AllHandle : public AllHandle {};

class DodirAdad_AllHandle : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    using Clip = std::shared_ptr<platform::AudioClip>;

    platform::Ref<::SlotModule::KindOfKindPayResultPlayer> KindOfKindPayResultPlayer;
    platform::Ref<WinPlayer> _WinPlayer;             // the win player on the same object, taken at start-up
    platform::Ref<platform::Transform> _EffectRoot;  // none: each effect is its symbol's child
    float _DelayTimeAudio = 1.0f;
    Clip _BetAudio, _SpecialAllNormal;
    Clip _OnAllNormal, _OnAllCharacter, _OnAllＷeapon;
    AudioClipEvent _OnAudio;
    SlotModule_SlotsResponseEvent _Allword, _Normal;
    float _effectDelayTimeData = 0;
    // The symbols the line positions index. Empty: the slot machine's window symbols.
    std::vector<platform::Ref<SlotModule_Symbol>> _WindowSymbols;
    float _EffectWaitLimit = 10.0f;  // the longest wait for the win effects to stop

    void CheckAll(Response response);
    void SetKindOfKind(Response response);
    // The symbol's win effect from the pool, not yet played; null when the pool has none of its name.
    Effect* PlayEffect(SlotModule_Symbol* symbol);
    bool SoundRunning() const { return routine_.isRunning(); }

  protected:
    void Start() override;

  private:
    platform::Routine WinEffects(Response response);
    platform::Routine SoundSequence(Response response);
    Clip TopLineClip(const SlotModule_SlotsResponse& response) const;
    Clip WindowRankClip(const std::vector<SlotModule_Symbol*>& window) const;
    Clip RankClip(SlotModule_SymbolRank rank) const;
    std::vector<SlotModule_Symbol*> WindowSymbols() const;
    void SetEffectDelay(float seconds);
    platform::Coroutine routine_;
    int32_t effectCount_ = 0;
};

class RandomLineAudios : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> AudioSource;
    std::vector<std::shared_ptr<platform::AudioClip>> LineAudioClip;  // at least 4; fewer plays nothing
    int32_t LineCount = 0;                                            // lines voiced since the last reset

    double Doubleget() const { return DoubleCatchtest; }
    void Doubleget(double v) { DoubleCatchtest = v; }

    // Voices the next winning line of the current result: any of the first four clips, the first three
    // for the list's last line.
    void RandomLineAudiosPlay();
    void ReSetLine() { LineCount = 0; }
    platform::RandomStream& random() { return random_; }

  private:
    double DoubleCatchtest = 0;
    platform::RandomStream random_;
};
class Radureride_RandomLineAudios : public RandomLineAudios {};
class DodirAdad_RandomLineAudios : public RandomLineAudios {};

class WaterPlayEffectAudio : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> Audio;
    std::vector<std::shared_ptr<platform::AudioClip>> AudioClip;  // 0 the base call, 1..3 for 3, 4, 5 symbols

    // The argument is not read: the count is the current result's first feature result's cells. A result
    // without a feature result plays nothing.
    void PlayAudio(int32_t index);
    void PlayAudio() {}
};
class Radureride_FeatureGamePlayAudio : public WaterPlayEffectAudio {};

class DodirAdad_JpPayResult : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    int32_t _PlayEffectTime = 1;
    float _DelayTime = 0;                                               // the effects' delay in every pass but the last
    std::vector<std::shared_ptr<platform::AudioClip>> _SpecialJpAudio;  // one per pass
    platform::Ref<platform::AudioSource> _SpecialAudioSource;
    bool _specailEffect = false;
    float _SpecialDelayTime = 0;
    SlotModule_BonusResponseEvent _OnStart, _OnEffectStart, _OnStop;
    DoubleEvent _OnEffectStop;  // the inner win
    int32_t effectCount = 0;
    std::shared_ptr<const SlotModule_SlotsMachineParameter> _slotsMachineParameter;
    // The symbols the inner positions index. Empty: the slot machine's window symbols.
    std::vector<platform::Ref<SlotModule_Symbol>> _WindowSymbols;
    float _EffectWaitLimit = 10.0f;

    void Play(const std::shared_ptr<SlotModule_BonusResponse>& response);
    void PlayAudio(int32_t round);
    // Starts the effects of pass `round`; the last one started, null when none.
    Effect* PlayInnerEffect(const WheelResult& data, const std::vector<SlotModule_Symbol*>& windowSymbol,
                            int32_t round);

  protected:
    void Start() override;

  private:
    platform::Routine PayResult(std::shared_ptr<SlotModule_BonusResponse> response);
    std::vector<SlotModule_Symbol*> WindowSymbols() const;
};

}  // namespace SlotModule
