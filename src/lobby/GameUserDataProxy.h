// GameUserDataProxy: the lobby's user data as far as the lobby buttons need it: the daily bonus's
// cool-down ("miniGameCd", 0 when the bonus is available).
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class GameUserDataProxy : public MonoSingleton<GameUserDataProxy> {
  public:
    int32_t DailyBonusCd = 0;
    IntEvent _OnDailyBonus;  // carries DailyBonusCd

    // Reads the user-data answer; a cool-down that is missing or no number keeps the one held.
    void SetUserData(const platform::Json& answer);
    void RaiseDailyBonus() { _OnDailyBonus.Invoke(DailyBonusCd); }
};
