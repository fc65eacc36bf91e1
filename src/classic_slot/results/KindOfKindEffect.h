// KindOfKindEffect: the N-of-a-kind card on a pooled template. Play shows the card with its caption and
// score, plays its sound and keeps the card up until it is skipped or (while it may be skipped) its sound
// has played out; then it sets the animation's "Exit" and, with no animation to end it, ends at once.
// End stops the sound and raises _OnStop.
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioSource;
}

class KindOfKindEffect : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _AudioSource;
    std::string KeyString;
    double Score = 0;
    float _TimeDuration = 4;
    bool _CanSkip = true;
    float _StartDuration = 0;  // the wait before the sound starts
    Event<> _OnStart, _OnSkip, _OnStop;
    StringEvent _OnText;
    DoubleEvent _OnScore;

    void Play();
    void Skip() { skip_ = true; }
    void End();

  private:
    platform::Routine PlayRoutine();
    bool skip_ = false;
};
