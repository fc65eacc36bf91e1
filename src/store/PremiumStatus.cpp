/*
 * Relays the membership to scene events: a badge is pushed on or off, while the two checks answer
 * when they are asked. The badge and the expiry check share one clamped reading of the seconds
 * left, whereas PremiumCheck reads the player's stored flag, which can stay true after the time
 * has run out until the next evaluation.
 */
#include "store/PremiumStatus.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "store/PremiumProxy.h"

namespace {

// Seconds left, clamped to the 32 bits of the count-down events (never below 0).
int32_t PremiumStatusSecondsLeft() {
    const int64_t left = PremiumProxy::IsExist() ? PremiumProxy::Instance()->GetPremiumRemainSecond() : 0;
    return AnswerValue::Fit<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max())).value_or(0);
}

}  // namespace

void PremiumStatus::PremiumStatusChange(bool isOn) {
    if (!isOn) {
        _OnPremiumOff.Invoke();
        return;
    }
    _OnPremiumOn.Invoke();
    SetPrimiumTime();
}

void PremiumStatus::SetPrimiumTime() {
    _OnPremiumSecond.Invoke(PremiumStatusSecondsLeft());
}

void PremiumCheck::PremiumStatusCheck() {
    if (PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium())
        _OnIsPremium.Invoke();
    else
        _OnNotPremium.Invoke();
}

void PremiumExpireCheck::CheckPremiumExpire() {
    const int32_t left = PremiumStatusSecondsLeft();
    // A missing premium service reads as 0 seconds and so lands here together with an expired
    // membership.
    if (left < 1)
        _OnNotPremium.Invoke();
    else
        _OnPremiumExpireTime.Invoke(left);
}
