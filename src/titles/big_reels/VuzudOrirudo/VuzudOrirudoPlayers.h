// VuzudOrirudo's special wild, which burns into the symbols around it, and the fire of its feature games.
//
//   VuzudOrirudoSpecialPlayer  (the scene's one instance) plays the change effect on every special wild
//                              (_TargetRank) whose cell carries _SchemeType, hides the wild, waits for the
//                              effects and puts the next entry's window into the result
//   VuzudOrirudoFeaturePlayer  after a change writes the feature games' symbols back into the window, and
//                              drives the fire animation of listening and feature games
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
class Effect;

inline constexpr const char* kVuzudOrirudoBothEffect = "VuzudOrirudo_WildChange_Both_Effect";
inline constexpr const char* kVuzudOrirudoOnceEffect = "VuzudOrirudo_WildChange_Once_Effect";

class VuzudOrirudoSpecialPlayer : public MonoSingleton<VuzudOrirudoSpecialPlayer> {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    // The longest the change waits on its effects (seconds); an effect that never stops ends the wait.
    static constexpr float kVuzudOrirudoEffectWaitLimit = 30.0f;

    // ---- scene data ----
    SlotModule::Scheme _SchemeType = SlotModule::Scheme::Symbol_Change;
    SlotModule::SlotModule_SymbolRank _TargetRank = SlotModule::SlotModule_SymbolRank::WildAll2;
    float _delayTime = 0.0f;
    std::string _effectName;
    platform::Ref<platform::Transform> _effectRoot;
    Event<> _OnStart;
    Event<> _OnOnceAudio;
    Event<> _OnSpAudio;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;

    // ---- run-time state ----
    int32_t effectCount = 0;
    bool canSkip = true;
    std::vector<platform::Ref<Effect>> _OnceEffectList;

    bool SpProcess() const { return spProcess_; }
    void SpProcess(bool value) { spProcess_ = value; }

    void Play(Response response);

  private:
    platform::Routine ChangeRoutine(Response response);
    bool spProcess_ = false;
};

class VuzudOrirudoFeaturePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    SlotModule::SlotModule_SlotsResponseEvent _OnChange;
    platform::Ref<platform::Animator> _FireAnimator;
    // ---- run-time state ----
    bool isListen = false;

    bool IsFeatureGame() const { return isFeatureGame_; }
    void IsFeatureGame(bool value) { isFeatureGame_ = value; }

    void Play(Response response);
    void Reset(Response response);
    void HasFeatureGame(Response response);
    void Listen();
    void Change();
    void Stop();

  private:
    bool isFeatureGame_ = false;
};
