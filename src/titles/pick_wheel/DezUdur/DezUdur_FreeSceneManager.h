// DezUdur's free game of houses: the multiplier grows house by house. Each free-spin result's "sp" holds
// "multi_index"; the scene shows house multi_index + 1. A rise makes the wolf blow the current house
// away, the sisters run to the next one, the reel symbols ride along in a mirror strip and the
// multiplier display moves on; the same house makes the wolf try and fail.
//
//   free-spin chain → Play(result) → OnEffectStart (a new house) … OnStop(result)
//   feature close   → ClosePanel() → OnEffectStop(free-game result)
//   reconnect       → ServerLastRollToDezUdurFG(lastRoll)
//
// A "multi_index" past the houses moves the scene to the last house it has: no array is read past its
// end. The waits on the animation reports end after _MaxWaitSeconds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class AudioClip;
class Image;
class SceneObject;
}  // namespace platform

class DezUdur_FreeSceneManager : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    int32_t _round = 1;                                             // the house shown, from 1
    platform::Ref<platform::Animator> _sceneAnimator;               // int "House"
    std::vector<platform::Ref<platform::Animator>> _houseAni;       // from house 1: "Blow"
    std::vector<platform::Ref<platform::Animator>> _hideSisterAni;  // from house 2: "Move"
    std::vector<platform::Ref<platform::Animator>> _waveSisterAni;  // from house 2: "Wave"
    platform::Ref<platform::Animator> _multiplierAnimator;          // int "Next"
    platform::Ref<platform::Animator> _wolfAni;                     // "Select", "Fail", "Run"
    platform::Ref<platform::Animator> _reelSymbolsAni;              // "Move", "Reset"
    std::vector<platform::Ref<platform::Image>> symbols;            // the mirror strip, collected at start
    std::vector<platform::Ref<platform::SceneObject>> _border;      // from house 2
    std::vector<std::shared_ptr<platform::AudioClip>> _AudioClip;   // one per house
    AudioClipEvent _Audio;
    float _borderCloseDelayTime = 0;
    bool _isBuildBlowFin = false, _issWolfBlowFin = false, _isScaryFin = false, _isMoveFin = false,
         _isNoBlowFin = false;
    float _MaxWaitSeconds = 10.0f;

    SlotModule::SlotModule_SlotsResponseEvent OnEffectStart, OnEffectStop, OnStop;

    int32_t Round() const { return _round; }
    // The number of houses the scene has (its house animations); at least 1.
    int32_t HouseCount() const;

    void ServerLastRollToDezUdurFG(const platform::Json& lastrRollData);
    void Initial();
    void Play(Response response);
    void ClosePanel();
    void HouseAniBlow();
    void HideSisterMove();
    void WaveSisterWave();
    void CloseBorder();
    void BuildBlowFinish() { _isBuildBlowFin = true; }
    void WolfBlowFinish() { _issWolfBlowFin = true; }
    void ScaryFinish() { _isScaryFin = true; }
    void MoveFinish() { _isMoveFin = true; }
    void NoBlowFinish() { _isNoBlowFin = true; }

  protected:
    void Start() override;

  private:
    int32_t ClampHouse(int64_t house) const;
    void PlayHouseClip(int32_t house);
    platform::Routine SameHouse(Response response);
    platform::Routine NewHouse(Response response, int32_t house);
    platform::Routine Closing(Response response);
    platform::Coroutine closing_;
};
