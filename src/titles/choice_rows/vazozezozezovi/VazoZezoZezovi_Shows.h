// VazoZezoZezovi's own presentation steps beside the choice titles' shared ones:
//   VazoZezoZezovi_FeatureGamePlayer      the feature step (the choice titles' feature player)
//   VazoZezoZezovi_WaitSec                a pause of _WaitForSec after a spin, not skipped, whose current
//                                         entry counts at least _SymbolRamkNum scatters and whose last reel
//                                         shows a symbol of _SymbolRank; else _OnPass at once
//   VazoZezoZezovi_ListenHintFramePlayer  the suspense frame over a listened reel
//   VazoZezoZezovi_ReelStartSipnTrunSymbol  the out-of-frame reels keep the back symbols of the machine's
//   VazoZezoZezovi_RandWalkPlayer         a random trigger other than the current one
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
#include "titles/choice_rows/dedidazu/DEDIDAZUFeatureGamePlayer.h"

namespace platform {
class Animator;
class RectTransform;
class SceneObject;
}  // namespace platform
class SlotsMachine;
class SlotsMachineOutFrame;
class SpinPlayer;

namespace SlotModule {

class VazoZezoZezovi_FeatureGamePlayer : public DEDIDAZUFeatureGamePlayer {};

class VazoZezoZezovi_WaitSec : public platform::Component {
  public:
    float _WaitForSec = 0;
    float _SymbolRamkNum = 3;
    platform::Ref<SpinPlayer> _SpinPlayer;
    SlotModule_SymbolRank _SymbolRank = SlotModule_SymbolRank::ScatterA;
    Event<> _OnStop, _OnPass;

    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    // The response makes the step wait (skip flag aside).
    bool Waits(const SlotModule_SlotsResponse& response) const;

  protected:
    void Awake() override;

  private:
    platform::Routine Pause();
};

class VazoZezoZezovi_ListenHintFramePlayer : public platform::Component {
  public:
    std::vector<platform::Ref<platform::RectTransform>> _EffectPos;
    platform::Ref<platform::SceneObject> _ListenFrame;

    void Play(int32_t reelindex);
    void Stop();
};

class VazoZezoZezovi_ReelStartSipnTrunSymbol : public platform::Component {
  public:
    platform::Ref<SlotsMachine> _SlotMachine;
    platform::Ref<SlotsMachineOutFrame> _SlotmachineOutFrame;

    void BackSymbolInit(int32_t ReelIndex);
};

class VazoZezoZezovi_RandWalkPlayer : public platform::Component {
  public:
    platform::Ref<platform::Animator> _Animator;
    std::vector<std::string> AnimatorState;
    StringEvent _SetTrigger;

    void RandTrigger(const std::string& CurrentState);
    // The names RandTrigger draws from.
    std::vector<std::string> Candidates(const std::string& current) const;

  protected:
    void Awake() override;
};

}  // namespace SlotModule
