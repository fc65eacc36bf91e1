// Vadavirav's feature entry: the choice of the feature scene (VadaviravFeatureGameTrigger), the scene
// change effect by feature (VadaviravChangeSceneEffect), the bean, vine and Jack show of a bonus in the
// main game (VadaviravFeatureGameEffectPlayer), the door choice that sets which of the three bonus
// games is played and its rounds (VadaviravBonusSelectPlayer), and the relay VadaviravChangeScatter.
//
//   a bonus spin's end → effect player Play() → _OnSelect → the doors → BonusID, PlayJackMove()
//   → trigger ShowChangeSceneEffect() → _LoadFeatureGameScene, _ShowBonusGameChangeEffect → change effect
//
// Feature ids: 1 a free game; 2 and above bonus games; the door choice writes 2, 3 or 4.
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

namespace platform {
class Animator;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

class VadaviravFeatureGameTrigger : public platform::Component {
  public:
    StringEvent _LoadFeatureGameScene, _ShowFreeGameChangeEffect, _ShowBonusGameChangeEffect;
    // the title's feature scenes by feature id (its pay table's)
    std::vector<SlotModule::FeatureGameSceneTable> _FeatureGameSceneTable;

    void PreloadFeatureGameScnene(const std::string& scene);
    void ShowChangeSceneEffect(const std::string& scene);
    void ShowChangeSceneEffect();
};

class VadaviravChangeSceneEffect : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    std::vector<std::string> _changeEffectName;  // by feature id; empty: no effect
    IntEvent _OnStart, _OnStop, _OnPass;
    std::string effectName;
    float _MaxWaitSeconds = 10.0f;

    void Play();

  private:
    platform::Routine Run(int32_t id);
};

class VadaviravFeatureGameEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    platform::Ref<platform::Animator> _GameSceneAnimator;
    std::string BeanEffectName, VineEffectName, JackEffectName;
    platform::Ref<platform::Transform> _BeanEffectRoot, _VineEffectRoot, _JackEffectRoot;
    Event<> _OnSelect;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnPass;

    void Play();
    void Plaer();
    void Play(const Response& response);
    // The row (0 to 2) of the third reel that shows the bean, the last one that does; -1 for none. The
    // cells are those of a reel-by-reel list of three rows a reel.
    template <class IsBean>
    static int32_t BeanRow(IsBean isBean) {
        int32_t row = -1;
        for (int32_t k = 0; k < 3; ++k)
            if (isBean(6 + k)) row = k;
        return row;
    }

  private:
    platform::Routine Show(Response response, int32_t row);
    void PlayAt(const std::string& name, platform::Transform* root);
};

class VadaviravBonusSelectPlayer : public platform::Component {
  public:
    IntEvent _CallSpinAPI;
    platform::Ref<platform::RectTransform> JackRoot;
    std::vector<platform::Ref<platform::Animator>> DoorAnimator;  // each door also carries a button
    platform::Ref<platform::Text> time;
    int32_t _BonusID = 0;

    int32_t BonusID() const { return _BonusID; }
    void BonusID(int32_t v) { _BonusID = v; }
    void PlayJackMove();
    void AutoSelect();
    // The first value of a "rounds" list, the filler 255 dropped; -1 when there is none.
    static int32_t FirstRounds(const platform::Json& rounds);

  private:
    platform::Routine OpenDoor(int32_t door);
};

class VadaviravChangeScatter : public platform::Component {
  public:
    SlotModule::SlotModule_SlotsResponseEvent _OnResponse;
    void ChangeScatterCount(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
        _OnResponse.Invoke(response);
    }
};
