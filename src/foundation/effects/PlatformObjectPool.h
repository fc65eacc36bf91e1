// PlatformObjectPool: lends further effect templates to the scene's EffectPool: when it starts, the effects
// of the pool components on its own object and its active descendants are added to the EffectPool's
// entries, after those already there.
#pragma once

#include "platform/core/Component.h"

class PlatformObjectPool : public platform::Component {
  protected:
    void Start() override;
};
