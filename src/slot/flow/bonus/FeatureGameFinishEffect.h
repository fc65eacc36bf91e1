// FeatureGameFinishEffect: the card that closes a feature game with its total win. Play(score, title)
// hands the title's text key and the total to the card's texts (through its events), shows the card
// (_Card, a child object; the component's own object stays active so that its routine runs) and starts its
// routine: after _Duration seconds (game time) OnEffectStop is raised, once per play, and the card hides.
// Skip() cuts the wait short.
//
//   card->OnEffectStop.AddListener([&] { ... });
//   card->Play(total, "a_feature_title");
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class FeatureGameFinishEffect : public platform::Component {
  public:
    // ---- scene data ----
    float _Duration = 3.0f;  // seconds the card shows
    platform::Ref<platform::SceneObject> _Card;
    StringEvent _OnTitleKey;
    DoubleEvent _OnTotalWin;
    Event<> OnEffectStop;

    // ---- playing ----
    void Play(double score, const std::string& title);
    void Skip() { skip_ = true; }
    bool IsPlaying() const { return playing_; }

  private:
    platform::Routine Show();
    bool skip_ = false;
    bool playing_ = false;
};
