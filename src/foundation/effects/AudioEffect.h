// AudioEffect: an effect that wraps the sound source of its own scene object and turns the source's
// playing state, looked at once per frame, into its status and events: the play events come in the first
// frame in which the source is found playing, the stop events in the first frame in which it is found
// silent afterwards. A sound started and stopped within one frame raises nothing. It starts in Stop and
// does not react to the pool's notifications.
#pragma once

#include "foundation/effects/Effect.h"
#include "platform/core/Object.h"

namespace platform {
class AudioSource;
}

class AudioEffect : public Effect {
  public:
    // ---- fields ----
    platform::Ref<platform::AudioSource> _AudioSource;

    // ---- playing ----
    void Play() override;  // starts the sound source
    void Stop() override;  // stops it

  protected:
    void Awake() override;
    void Update() override;
};
