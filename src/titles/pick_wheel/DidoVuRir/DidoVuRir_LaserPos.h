// DidoVuRir's steps around the lights. DidoVuRir_SetLightStatePlayer shows a spin's new light states
// (the scene's light update answers through EffectStop) and pauses. DidoVuRir_LaserPos plays the laser
// catch of a free-game spin: a horizontal and a vertical laser cross on the caught cell, then a marker
// on that cell shows whether the catch succeeded. DidoVuRir_ExtraWinAudioPlayer adds a win-size sound to
// the wins of chosen symbols.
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

class Effect;
class IndexInvokeController;
namespace platform {
class AudioClip;
class Transform;
}  // namespace platform

class DidoVuRir_SetLightStatePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    bool HasEffect = true;
    float SetLightWaitForSec = 0.5f;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    bool _EffectStop = false;
    // the longest wait for the scene's light update (it may never answer)
    float _LongestWaitForSec = 10.0f;

    bool EffectStop() const { return _EffectStop; }
    void EffectStop(bool v) { _EffectStop = v; }
    void Play(Response response);

  private:
    platform::Routine Run(Response response);
};

class DidoVuRir_LaserPos : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    std::vector<platform::Ref<platform::Transform>> _HorizontalLaserEffectRoot;  // one per window row
    std::vector<platform::Ref<platform::Transform>> _VerticalLaserEffectRoot;    // one per window column
    std::vector<platform::Ref<platform::Transform>> _RecEffectRoot;              // one per cell, row by row
    std::string HorizontalLaserEffectName, VerticalLaserEffectName, RecEffectName;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    Event<> _OnLaserStart, _OnRecStart, _OnRecCatch;
    platform::Ref<Effect> HorizontalLaserEffect, VerticalLaserEffect, RecEffect;
    platform::Ref<IndexInvokeController> RecIndexInvoke;
    float _LongestWaitForSec = 10.0f;  // an effect that never stops ends its wait after this

    void Play(Response response);
    Effect* SpownEffect(const std::string& EffectName, platform::Transform* EffectRoot);
    void SetRecIndexInvoke();
    void DespownLaserEffect();
    void DespownRecEffect();
    void ClearData();

  private:
    platform::Routine Laser(Response response, int32_t row, int32_t column, int32_t cell);
};

class DidoVuRir_ExtraWinAudioPlayer : public platform::Component {
  public:
    struct ExtraAudio {
        SlotModule::SlotModule_SymbolRank SymbolRank{};
        std::shared_ptr<platform::AudioClip> AudioClip;
    };
    struct WinBetAudioClipPair {
        double BetGate = 0;
        std::shared_ptr<platform::AudioClip> AudioClip;
    };

    std::vector<ExtraAudio> _SymbolAudios;
    std::vector<WinBetAudioClipPair> _WinBetAudios;  // by rising gate
    Event<std::shared_ptr<platform::AudioClip>> _OnAudio;

    void CheckExtraAudioRank(const std::shared_ptr<platform::AudioClip>& rankAudio);
    void PlayExtraAudio(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
};
