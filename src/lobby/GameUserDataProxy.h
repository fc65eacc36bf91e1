// GameUserDataProxy: a few counters of the player's profile answer ("/api/me/profile"), republished as
// events for the scene's widgets: the daily bonus's cool-down ("miniGameCd", 0 when the bonus is
// available) and the levels of the bets ("lvBet"). The scene starter hands it each profile answer;
// Initialize and ResetLittleMaryPermision are called by scene wiring. The other counters keep the values
// the scene's data gives them.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class GameUserDataProxy : public MonoSingleton<GameUserDataProxy> {
  public:
    struct GameUserData {
        int32_t getFbChip = 0;
        int64_t getChipTotal = 0;
        float getChipSec = 0;
        int32_t getChipTimes = 0;
        int32_t ticketTip = 0;
        int32_t isTicketTip = 0;
        int32_t isBox = 0;
        int32_t isAchievement = 0;
        int32_t isAccountment = 0;
        std::vector<int32_t> lvBet;
        int32_t littleMaryCd = 0;
        int32_t DailyBonusCd = 0;
    };

    // ---- fields ----
    GameUserData _gameUserData;
    IntEvent _OnGetFbChip;
    LongEvent _OnGetChipTotal;
    FloatEvent _OnGetChipSec;
    IntEvent _OnGetChipTimes, _OnTicketTip, _OnIsTicketTip, _OnIsBox, _OnIsAchievement, _OnIsAccountment;
    IntArrEvent _OnLockEvent;
    IntEvent _OnLittleMary;
    IntEvent _OnDailyBonus;  // carries DailyBonusCd

    // ---- operations ----
    // Reads the profile answer: "miniGameCd" (null gives 0; missing or no number keeps the one held) and
    // "lvBet", then raises _OnDailyBonus.
    void SetGameUserData(const platform::Json& answer);
    // The list's numbers into lvBet (entries that are no 32-bit numbers count as 0); a value that is no list
    // leaves it.
    void GetBetsStatus(const platform::Json& list);
    void Initialize();
    void ResetLittleMaryPermision();
};
