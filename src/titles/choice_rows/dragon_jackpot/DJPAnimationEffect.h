// DJPAnimationEffect: the wild-change effect of the Rideru Zezedov title; End stops it whatever its
// status (an ordinary animation effect ends only while it plays).
#pragma once

#include "foundation/effects/AnimationEffect.h"

class DJPAnimationEffect : public AnimationEffect {
  public:
    void End() {
        _Status = EffectStatus::Stop;
        _OnStop.Invoke();
    }
};
