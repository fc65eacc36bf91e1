// The premium badges and on-demand checks of the scenes: PremiumStatus is a badge that the premium service
// switches on (with the seconds left) or off whenever the membership is evaluated; PremiumCheck and
// PremiumExpireCheck let a panel ask for the state when it opens.
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class PremiumStatus : public platform::Component {
  public:
    Event<> _OnPremiumOn, _OnPremiumOff;
    IntEvent _OnPremiumSecond;  // seconds of membership left

    void PremiumStatusChange(bool isOn);
    // Raises the seconds left now.
    void SetPrimiumTime();
    // Seconds of membership left as whole days, a part day counted, for the badges' and panels' texts; in
    // 64 bits, as seconds near the end of 32 bits would overflow with the part day added.
    static int64_t DaysLeft(int32_t seconds) { return (static_cast<int64_t>(seconds) + 86399) / 86400; }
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
