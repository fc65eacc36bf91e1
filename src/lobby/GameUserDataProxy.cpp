/*
 * Copies two members of the profile answer into _gameUserData and raises the counters as events.
 * SetGameUserData announces the daily bonus alone; the bet levels it stores reach listeners when
 * Initialize runs.
 */
#include "lobby/GameUserDataProxy.h"

#include "foundation/core/AnswerValue.h"
#include "slot/core/ReelTool.h"

void GameUserDataProxy::SetGameUserData(const platform::Json& answer) {
    if (answer.is_object()) {
        // Null is told apart from absent: it sets the cool-down to 0, while an absent member keeps
        // the old value.
        auto cd = answer.find("miniGameCd");
        if (cd != answer.end() && cd->is_null())
            _gameUserData.DailyBonusCd = 0;
        else
            AnswerValue::Keep(answer, "miniGameCd", _gameUserData.DailyBonusCd);
        if (auto bets = answer.find("lvBet"); bets != answer.end()) GetBetsStatus(*bets);
    }
    // Raised even when the answer is no object, with the value held.
    _OnDailyBonus.Invoke(_gameUserData.DailyBonusCd);
}

void GameUserDataProxy::GetBetsStatus(const platform::Json& list) {
    if (!list.is_array()) return;
    std::vector<int32_t> bets;
    // A bad entry becomes 0 instead of being dropped, so the later levels keep their positions.
    for (const platform::Json& v : list) bets.push_back(DimensionalArrayTool::ToInt32(v).value_or(0));
    _gameUserData.lvBet = std::move(bets);
}

void GameUserDataProxy::Initialize() {
    const GameUserData& d = _gameUserData;
    _OnGetFbChip.Invoke(d.getFbChip);
    _OnGetChipTotal.Invoke(d.getChipTotal);
    _OnGetChipSec.Invoke(d.getChipSec);
    _OnGetChipTimes.Invoke(d.getChipTimes);
    _OnTicketTip.Invoke(d.ticketTip);
    _OnIsTicketTip.Invoke(d.isTicketTip);
    _OnIsBox.Invoke(d.isBox);
    _OnIsAchievement.Invoke(d.isAchievement);
    _OnIsAccountment.Invoke(d.isAccountment);
    _OnLockEvent.Invoke(d.lvBet);
}

void GameUserDataProxy::ResetLittleMaryPermision() {
    _gameUserData.littleMaryCd = -1;
    _OnLittleMary.Invoke(-1);
}
