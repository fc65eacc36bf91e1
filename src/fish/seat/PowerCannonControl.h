// PowerCannonControl: tells from a seat's fort status whether the seat fires the power cannon.
#pragma once

#include "platform/core/Component.h"

class FortShoot;

class PowerCannonControl : public platform::Component {
  public:
    platform::Ref<FortShoot> _fortShoot;

    // Statuses 151 to 174: the power cannon and the power lock cannon.
    bool IsPowerCannon() const;
    // Statuses 151 to 154.
    bool IsNormalPowerCannon() const;
    // The own seat at statuses 171 to 174.
    bool IsLockPowerCannon() const;
};
