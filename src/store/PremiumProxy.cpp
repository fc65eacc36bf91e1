#include "store/PremiumProxy.h"

#include <algorithm>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "store/PremiumStatus.h"

int64_t PremiumProxy::GetPremiumRemainSecond() const {
    int64_t expiry = PlayerProxy::IsExist() ? PlayerProxy::Instance()->PremiumExpire() : 0;
    return expiry - UTC::GetUtcTimeStamp(0);
}

void PremiumProxy::StartCountDownTimer() {
    CountDown(GetPremiumRemainSecond());
}

void PremiumProxy::CountDown(int64_t left) {
    if (left > 0) {
        // The count-down carries 32 bits; years of membership stay at its largest value.
        _OnPremiumCD.Invoke(
            AnswerValue::Fit<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max())).value_or(0));
    }
    CheckLeftOverOneDay(left);
}

void PremiumProxy::CheckPremiumStatus() {
    // one reading of the clock for the count-down and the switch
    const int64_t left = GetPremiumRemainSecond();
    CountDown(left);
    if (left < 1) {
        PremiumEnd();
    } else {
        PremiumStart();
    }
}

void PremiumProxy::CheckLeftOverOneDay(int64_t leftOverTime) {
    ExpiredTimeEvent* chosen = nullptr;
    for (auto& step : _expiredTimeEvents) {
        if (step.ExpiredTime >= leftOverTime) chosen = &step;
    }
    if (chosen) {
        chosen->OnLayout.Invoke();
    } else {
        _defaultExpiredTimeEvents.Invoke();
    }
}

void PremiumProxy::PremiumStart() {
    _OnPremiumStart.Invoke();
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Premium(true);
    PremiumStatusChange(true);
}

void PremiumProxy::PremiumEnd() {
    _OnPremiumEnd.Invoke();
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Premium(false);
    PremiumStatusChange(false);
}

void PremiumProxy::PremiumStatusChange(bool isStart) {
    // Hidden badges are told too: a panel shows the right state whenever it opens.
    for (PremiumStatus* badge : platform::Object::FindObjectsOfType<PremiumStatus>(true))
        badge->PremiumStatusChange(isStart);
}
