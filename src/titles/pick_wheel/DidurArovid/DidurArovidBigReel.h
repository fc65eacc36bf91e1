// DidurArovid's big reel: for an all-same window one column of big pictures takes the reel area's
// place, scrolls a random strip (read backwards from a random start, one step per completed loop of its
// keep-spin state) and stops on the picture of the window's symbol in the slot second from the end.
//
//   StartSpin → "DidurArovid_BigReelKeepSpin" (TurnSymbol per loop) → StopSpin → leaving it: the final
//   picture, _OnLoopStop → "DidurArovid_BigReelStopSpin" → leaving it: IsStop, _OnSpinStop
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class Sprite;
}  // namespace platform

namespace DidurArovid {

struct DidurArovidBigRankData {
    std::shared_ptr<platform::Sprite> sprite;
    SlotModule::SlotModule_SymbolRank rank = SlotModule::SlotModule_SymbolRank::Zero;
};

struct DidurArovidBigReelData {
    std::shared_ptr<platform::Sprite> sprite;
    int32_t reelStartPos = 0;
};

class DidurArovidBigReelSlotMachine : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;
    std::vector<DidurArovidBigRankData> allBigSprites;
    std::vector<platform::Ref<platform::Image>> images;
    std::vector<std::shared_ptr<platform::Sprite>> reelInfos;
    int32_t reelInfoCount = 1;
    std::vector<std::shared_ptr<platform::AudioClip>> _audios;
    platform::Ref<platform::AudioSource> audioSource;
    Event<> _OnLoopUpdate, _OnLoopStop, _OnSpinStop, _OnIK;
    int32_t _ReelStartPos = 0;
    bool _isStop = false;
    int32_t _ReelSymbolCount = 0;
    int32_t audioIndex = 0;

    int32_t ReelStartPos() const { return _ReelStartPos; }
    bool IsStop() const { return _isStop; }
    void IsStop(bool v) { _isStop = v; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }

    void InitReel();
    void StartSpin();
    void StopSpin();
    std::vector<std::shared_ptr<platform::Sprite>> BigReelSymbols() const;
    void BigReelSymbols(const std::vector<std::shared_ptr<platform::Sprite>>& sprites);
    std::shared_ptr<platform::Sprite> FinalSymbols() const;
    void FinalSymbols(std::shared_ptr<platform::Sprite> sprite);
    void TurnSymbol(int32_t index = 0);
    DidurArovidBigReelData CallGetNextRoll(int32_t startpos, int32_t maxrange) const;
    // The final picture of the deciding result's first window cell, then _OnLoopStop.
    void _InternalOnLoopStop();
    void _InteranlOnSpinStop() { _OnSpinStop.Invoke(); }
    void PlayAudio();
    void IKAudio() { _OnIK.Invoke(); }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<platform::Sprite> Draw() const;
};

class DidurArovidBigReelState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;
    platform::Ref<DidurArovidBigReelSlotMachine> _DidurArovidBigReelSlotMachine;

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

// Registers DidurArovidBigReelState for the big reel's animation.
void RegisterDidurArovidBigReelBehaviours();

}  // namespace DidurArovid
