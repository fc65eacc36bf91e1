// FeatureGamePlayer: after a spin's pay, decides whether the result opens a feature game. It serves the
// feature results from FeatureGameResultIndex on: each with play times shows its trigger effects on the
// cells that opened it (_playTimes passes), then the scene's other effect and its scene-change effect,
// and looks up the feature's scene in the pay table's scene table. A feature of the running kind (free
// games won inside free games) or without a scene only shows its effects and the next one is served; the
// first with a scene ends the routine with _GoToFeatureScene(scene) (or OnHasGoFeatureGameSet and _OnStop
// when HasGoFeatureGameSet). None: _OnStop. A result with no feature of play times passes (_OnPass).
//
// The waits on StopOtherEffect and StopTheFeatureGameEffect (when _hasOtherEffect / HasChangeSceneEffect
// ask for them) and on the trigger effects end after _MaxWaitSeconds with an error, so that scene data
// that never releases them costs a pause, not the game.
//
// FeatureGameRouterPlayer: picks the scene-loading path of a feature id (ResultID, set before Play):
// the slot type its router row names, then that type's _OnPlay(feature name), _OnStop and ResultID 0.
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
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class Effect;
class SlotModule_EffectScaleManager;
class SlotModule_Symbol;

class FeatureGamePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;  // unset: each effect under its symbol
    bool _ChangeScaleWithSymbol = false;
    platform::Ref<SlotModule_EffectScaleManager> _EffectScaleManager;
    float _DelayPlayEffect = 0;
    int32_t _playTimes = 1;
    bool _isSymbolImageEnable = false;
    bool HasChangeSceneEffect = false;
    bool _hasOtherEffect = false;
    bool HasGoFeatureGameSet = false;
    float _MaxWaitSeconds = 15;  // the longest wait on the effects and on each release

    // ---- events ----
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;
    IntEvent _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStartResponse;
    IntEvent _OnFeatureID;
    IntEvent _OnFeatureEffect;
    SlotModule::SlotModule_SlotsResponseEvent _OnOtherEffect;
    Event<> _OnFeatureGameEffect;
    SlotModule::SlotModule_SlotsResponseEvent OnHasGoFeatureGameSet;
    StringEvent _GoToFeatureScene;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;

    // ---- run-time state ----
    platform::Coroutine _Coroutine;
    bool _FeatureEffectIsStop = false;
    bool _otherEffectEnd = false;

    // ---- operations ----
    void Play();
    void Play(Response response);
    void StopTheFeatureGameEffect() { _FeatureEffectIsStop = true; }
    void StopOtherEffect() { _otherEffectEnd = true; }
    // Whether Play(response) would start: some entry from FeatureGameResultIndex on has play times.
    static bool OpensFeature(const SlotModule::SlotModule_SlotsResponse& response);
    // The scene of a feature id in the pay table's scene table; empty for the running kind or no row.
    static std::string FeatureScene(int32_t featureId);
    // A trigger effect `name` from the effect pool: on the symbol's rectangle under `root`, or at the
    // symbol's origin as its child without a root; null without a pool, a name or such an effect.
    static Effect* TakeTriggerEffect(const std::string& name, SlotModule_Symbol& symbol, platform::Transform* root);

  private:
    platform::Routine FeatureRoutine(Response response);
    std::shared_ptr<int32_t> running_ = std::make_shared<int32_t>(0);
};

struct FeatureRouter {
    int32_t _resultID = 0;
    SlotModule::SlotType type = SlotModule::SlotType::MainGame;
};

struct FeatureInfo {
    SlotModule::SlotType type = SlotModule::SlotType::MainGame;
    StringEvent _OnPlay;
};

class FeatureGameRouterPlayer : public platform::Component {
  public:
    int32_t _resultID = 0;
    std::vector<FeatureRouter> featureRouters;
    std::vector<FeatureInfo> featureInfos;
    StringEvent _OnStop;

    int32_t ResultID() const { return _resultID; }
    void ResultID(int32_t v) { _resultID = v; }
    void Play(const std::string& featureName);
};
