// PandaKindOfKindPayResultPlayer: Rivad's N-of-a-kind win, paid as one sum (KindOfkindScore has folded
// the spin's lines into it). For an all-same window the all-same symbol's big win effect plays over the
// big reel; otherwise every window symbol's all-kind effect plays, one pass or several, with the kind's
// sound. Then the prize is reported, the kind card is shown until the scene closes it, and the prize is
// added to the response's current score.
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
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/present/win/WinPlayer.h"

namespace platform {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform

namespace Rivad {

class PandaKindOfKindPayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    std::vector<std::string> EffectName;  // the all-same win effect per all-same picture, ten names
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::Transform> _BigReelRoot;
    platform::Ref<platform::Transform> _HightEffectRoot;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> _PayTableParameter;
    float _effectDelayTime = 0.0f;
    std::shared_ptr<platform::AudioClip> KindOfKindClip;
    int32_t PlayEffectTime = 1;
    std::vector<SlotModule::IntAudioClipPair> _SymbolAudios;
    DoubleEvent _OnWinPrize;
    StringEvent _KindStringEvent;
    AudioClipEvent _AudioEvent;
    Event<> _OnKindOfKindEffect;
    bool HasKindOfKindEffect = false;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    bool _IsEffectStop = true;
    Event<> _OnHideWild, _OnShowWild;
    DoubleEvent _OnPlayerPrize;

    void Play(Response response);
    void PlayKindOfKindEffect(Response response);
    void StopEffect() { _IsEffectStop = true; }
    bool Running() const { return _running; }

  private:
    platform::Routine Present(Response response);
    bool _running = false;  // the presentation's routine is held
};

}  // namespace Rivad
