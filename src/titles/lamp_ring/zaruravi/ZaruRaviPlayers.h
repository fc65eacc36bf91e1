// The ZaruRavi title's players of its wild reels, which the slot engine turns wild while the reels spin:
//   ZaruRavi_GiveWildReelPlayer   one turn effect per wild reel, its rule drawn from the rules of _Count 1
//                                 without a repeat until all were used (the order carries on into the next
//                                 show); at the effect's animation end the reel stops under a base effect;
//                                 a reel of double wilds (WildAll2) gets a second effect; three or more wild
//                                 reels play strictly one after the other and end by setting the spin's skip
//   ZaruRavi_SkipStopAudioPlayer  the plain or the special stop call of a skipped reel
//   ZaruRavi_SpinAudioPlayer      a random spin call, never the same twice running
// Every wait ends: effects that never stop and reels that never stop are waited for at most
// _EffectWaitLimit seconds; a show without a rule of _Count 1 ends at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/features/WildReelPlayers.h"

namespace platform {
class AudioClip;
class RectTransform;
class Transform;
}  // namespace platform
class SpinPlayer;

namespace SlotModule {

// The no-repeat order of the rules: positions of a bag, drawn at random, each once, then a spare bag;
// once both are used the first rule repeats.
class ZaruRaviRuleBag {
  public:
    ZaruRaviRuleBag(int32_t count, int32_t first) : first_(first), current_(first) {
        for (int32_t i = 0; i < count; ++i) bag_.push_back(i);
        spare_ = bag_;
    }
    int32_t Current() const { return current_; }
    int32_t Next(platform::RandomStream& random);

  private:
    std::vector<int32_t> bag_, spare_;
    int32_t first_, current_;
    bool spareUsed_ = false;
};

class ZaruRavi_GiveWildReelPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    std::vector<EffectEvents> _EffectNames;
    platform::Ref<platform::Transform> _EffectRoot;
    bool _CanSkipAnimation = false;
    bool _CanTurnEffect = false;
    std::string _BaseEffectName;
    platform::Ref<platform::Transform> _BaseRoot;
    SlotModule_SlotsResponseEvent _OnStart, _OnMaxSpeaial, _OnAnimationEnd, _OnStop, _OnPass;
    int32_t wildCount = 0;
    int32_t effectCount = 0;
    int32_t effectIndexNext = 0;
    bool _IsGiveWildReel = false;
    std::vector<int32_t> reelCountCheck;
    platform::Ref<SpinPlayer> _SpinPlayer;
    std::vector<platform::Ref<SlotModule_Reel>> _Reels;
    bool _OtherEffectStop = false;
    float _EffectWaitLimit = 10.0f;
    // the rule indexes of the last show, in the order they played (for the show's record)
    std::vector<int32_t> playedRules;

    bool CanSkipAnimation() const { return _CanSkipAnimation; }
    void CanSkipAnimation(bool v) { _CanSkipAnimation = v; }
    bool CanTurnEffect() const { return _CanTurnEffect; }
    void CanTurnEffect(bool v) { _CanTurnEffect = v; }

    void Play(Response response);
    void OtherEffectStop() { _OtherEffectStop = true; }
    void StopReelAnimation();
    void ClearAllEffect();
    void AnimationEffectStop();
    void BaseStopAnimation();
    void BaseGroundEffect(platform::Transform* rt);
    void StopReel(const std::vector<platform::Ref<SlotModule_Reel>>& reels);
    void StopAllReel();
    platform::RandomStream& random() { return random_; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine Show(Response response, std::vector<EffectEvents*> effects);
    platform::Routine WaitEffects();
    bool Skipped(Response response);
    platform::RandomStream random_;
};

class ZaruRavi_SkipStopAudioPlayer : public platform::Component {
  public:
    IntEvent _Normal, _Special;
    bool _IsSpecialIng = false;

    bool IsSpecialIng() const { return _IsSpecialIng; }
    void CheckSpecial(std::shared_ptr<SlotModule_SlotsResponse> response);
    void SkipAudio(int32_t reel);
    void ResetBool() { _IsSpecialIng = false; }
};

class ZaruRavi_SpinAudioPlayer : public platform::Component {
  public:
    std::vector<std::shared_ptr<platform::AudioClip>> _SpinAudios;
    AudioClipEvent _ClipEvent;
    int32_t NextIndex = 0;
    bool _IsSpin = false;

    void SpinAudio();
    platform::RandomStream& random() { return random_; }

  private:
    platform::RandomStream random_;
};

}  // namespace SlotModule
