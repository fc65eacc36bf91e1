// PremiumProxy: turns the player's premium expiry into the premium flag, a remaining-time count-down and
// a reminder step chosen by the time left. The player state asks it to re-evaluate whenever the expiry
// is written.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class PremiumProxy : public MonoSingleton<PremiumProxy> {
  public:
    // A reminder step: raised when at most ExpiredTime seconds of membership are left.
    struct ExpiredTimeEvent {
        int64_t ExpiredTime = 0;
        Event<> OnLayout;
    };

    // ---- scene data ----
    std::vector<ExpiredTimeEvent> _expiredTimeEvents;  // from the longest time to the shortest
    Event<> _defaultExpiredTimeEvents;                 // no reminder step applies
    IntEvent _OnPremiumCD;                             // seconds of membership left
    Event<> _OnPremiumStart, _OnPremiumEnd;

    // Re-evaluates the membership from the player's expiry: the count-down while time is left, the
    // reminder step, then membership on, or off when less than a second is left.
    void CheckPremiumStatus();
    // Raises the seconds left (while any are) and the reminder step for them.
    void StartCountDownTimer();
    void PremiumStart();
    void PremiumEnd();
    // Raises the last step whose time still covers `leftOverTime`, or the default event.
    void CheckLeftOverOneDay(int64_t leftOverTime);
    // Switches every premium badge of the loaded scenes on or off.
    void PremiumStatusChange(bool isStart);
    // The expiry minus now, in seconds (negative after expiry).
    int64_t GetPremiumRemainSecond() const;

  private:
    void CountDown(int64_t left);
};
