#include "lobby/GameUserDataProxy.h"

#include "foundation/core/SafeJsonRead.h"

void GameUserDataProxy::SetUserData(const platform::Json& answer) {
    if (SafeJsonRead::HasValue(answer, "miniGameCd")) {
        int32_t cd = SafeJsonRead::Number<int32_t>(answer, "miniGameCd");
        if (cd >= 0) DailyBonusCd = cd;
    }
    RaiseDailyBonus();
}
