// DEDIDAZUFeatureGamePlayer: the spin-chain player of a won feature in the DEDIDAZU title: it plays the
// feature effect on every triggering symbol of each feature result in turn and asks the scene to load the
// feature scene of the first result that names one (PayTable's feature-scene table).
//
//   Play(response): a response with a feature result of 1 or more spins whose FeatureGameResultIndex is
//   in range plays; any other passes (_OnPass). No scene chosen: _OnStop. A scene chosen: the scene-change
//   effect (_OnFeatureGameEffect, ended by StopTheFeatureGameEffect when HasChangeSceneEffect), then
//   _GoToFeatureScene(scene); no _OnStop then.
//
// A feature of the running game kind (a free game inside free games), and a further choice (FeatureID 3)
// inside free games, load no scene. Cells outside the window and effects missing from the pool are
// skipped; the waits on the effects and on the scene-change effect end after _MaxWaitSeconds.
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {

class DEDIDAZUFeatureGamePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data and state ----
    platform::Ref<platform::Transform> _EffectRoot;  // unset: each effect under its symbol
    std::string _costumEffectName;                   // blank: the symbol's own win effect
    bool HasChangeSceneEffect = false;
    float _MaxWaitSeconds = 10;  // the longest wait on one set of effects and on the scene-change effect
    Event<> _OnFeatureGameEffect;
    IntEvent _OnStart;
    StringEvent _GoToFeatureScene;
    SlotModule_SlotsResponseEvent _OnStop;
    SlotModule_SlotsResponseEvent _OnPass;
    platform::Coroutine _Coroutine;
    bool _FeatureEffectIsStop = false;

    void Play(Response response);
    void StopTheFeatureGameEffect() { _FeatureEffectIsStop = true; }

  private:
    platform::Routine FeatureRoutine(Response response);
};

}  // namespace SlotModule
