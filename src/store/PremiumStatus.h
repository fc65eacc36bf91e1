// The premium badges and on-demand checks of the scenes: PremiumStatus is a badge that the premium service
// switches on (with the seconds left) or off whenever the membership is evaluated; PremiumCheck and
// PremiumExpireCheck let a panel ask for the state when it opens.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class PremiumStatus : public platform::Component {
  public:
    Event<> _OnPremiumOn, _OnPremiumOff;
    IntEvent _OnPremiumSecond;  // seconds of membership left

    void PremiumStatusChange(bool isOn);
    // Raises the seconds left now.
    void SetPrimiumTime();
};

class PremiumCheck : public platform::Component {
  public:
    Event<> _OnIsPremium, _OnNotPremium;

    void PremiumStatusCheck();
};

class PremiumExpireCheck : public platform::Component {
  public:
    IntEvent _OnPremiumExpireTime;  // seconds of membership left
    Event<> _OnNotPremium;

    void CheckPremiumExpire();
};
