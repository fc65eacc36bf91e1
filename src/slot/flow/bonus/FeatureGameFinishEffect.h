// FeatureGameFinishEffect: the card that closes a feature game with its total win. Play(score, title)
// hands the title's text key and the total to the card's texts (through its events), shows the card's
// object and sets its animation's "Exit" trigger at once; the exit animation's end sends "End" to the
// card, which raises OnEffectStop. A card without an animator ends at once.
//
//   card->OnEffectStop().AddListener([&] { ... });
//   card->Play(total, "a_feature_title");
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
}

class FeatureGameFinishEffect : public platform::Component {
  public:
    FeatureGameFinishEffect();

    // ---- scene data ----
    platform::Ref<platform::Animator> _Animator;  // none: the animator on the card's object
    StringEvent _OnStringKey;
    DoubleEvent _TotalWin;
    Event<> _OnEffectStop;
    Event<>& OnEffectStop() { return _OnEffectStop; }

    // ---- playing ----
    void Play(double score, const std::string& title);
    // The exit animation's end.
    void End();

  private:
    platform::Routine Exit();
};
