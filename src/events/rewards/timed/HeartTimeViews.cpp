/*
 * Picks the current machine's entry out of the heart-time list and turns it into view events, and
 * fills the table of sub-bets with the hearts they earn. The count-down has two ways in: one for a
 * list, which may also hide it, and one for a push, which only shows it. Both look the entry up
 * afresh on each call and pass on its times; no ticking is done here. The machine, the player and
 * the bet parameter are read from their singletons when needed, and each may be absent.
 */
#include "events/rewards/timed/HeartTimeViews.h"

#include <cmath>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {

// Whole bets print without decimals, others with six: 2500 gives "2500", 2.5 gives "2.500000". The
// 9e15 limit keeps the cast in range and lies below 2^53, up to which a double holds every whole
// number exactly.
std::string HeartTimeBetText(double bet) {
    if (std::isfinite(bet) && bet == std::trunc(bet) && std::fabs(bet) < 9e15) {
        return std::to_string(static_cast<int64_t>(bet));
    }
    return std::to_string(bet);
}

}  // namespace

// The result points into the caller's list and is valid only while that list stays unchanged.
// Without a player the room counts as 0; without a game id there is no match.
const HeartTimeList* HeartTimeCurrentEntry(const HeartTimeMain& htMain) {
    const std::string gameId = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
    const int32_t room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    if (gameId.empty()) return nullptr;
    for (const auto& e : htMain.heartTimeList) {
        if (e.gameId == gameId && e.room == room) return &e;
    }
    return nullptr;
}

// ---- the count-down ----

void HeartTimeCountDownUI::ShowUI(bool show) {
    // Set before the events go out, so a listener that reads it finds the new state.
    _IsShow = show;
    _OnShowEvent.Invoke(show);
    (show ? _OnShowOpen : _OnShowClose).Invoke();
    _OnHeartTimeEvent.Invoke(show);
    _OnHeartTimeEndEvent.Invoke(!show);
}

void HeartTimeCountDownUI::Initialize(const HeartTimeMain& htMain) {
    const HeartTimeList* entry = HeartTimeCurrentEntry(htMain);
    if (!entry) {
        ShowUI(false);
        _OnGameHeartTimeEndEvent.Invoke();
        return;
    }
    const HeartTimeList shown = *entry;  // listeners may change the list
    // A refreshed list must not replay the opening events while the count-down shows; only the
    // times are sent again.
    if (!_IsShow) ShowUI(true);
    _OnTotalTimeEvent.Invoke(shown.totalSecond);
    _OnTimeEvent.Invoke(shown.remaining);
}

void HeartTimeCountDownUI::RealTimeInitialize(const HeartTimeMain& htMain) {
    const HeartTimeList* entry = HeartTimeCurrentEntry(htMain);
    // Unlike Initialize, a push for another game or room leaves the view as it is.
    if (!entry) return;
    const HeartTimeList shown = *entry;
    ShowUI(true);
    _OnShowEffectEvent.Invoke(true);
    _OnTotalTimeEvent.Invoke(shown.totalSecond);
    _OnTimeEvent.Invoke(shown.remaining);
}

// ---- the reward table ----

int64_t HeartTimeReward::HeartCount(double bet) {
    if (!std::isfinite(bet) || bet <= 0) return 0;
    // a count beyond 64 bits (a hostile bet of 1e300) is none, never a cast
    return AnswerValue::Whole(std::ceil(bet / 45.0)).value_or(0);
}

void HeartTimeReward::Initialize(bool show) {
    _OnShowUI.Invoke(show);
    if (!show) return;
    std::vector<double> subBets;
    if (RandEngineProxy::IsExist() && PlayerProxy::IsExist()) {
        const auto& parameter = RandEngineProxy::Instance()->_Parameter;
        const int32_t room = PlayerProxy::Instance()->BetLevel();
        // The room serves as an index into the bets, so it is checked at both ends first.
        if (parameter && room >= 0 && room < static_cast<int32_t>(parameter->Bets().size())) {
            subBets = parameter->Bets()[room].SubBet;
        }
    }
    const size_t n = subBets.size();
    // Three sub-bets give status 0, five give 2. With another count, or no layout of that status,
    // the layout chosen earlier stays in use.
    if (n >= 3 && n <= 5) {
        const auto status = static_cast<eHeartRewardStatus>(n - 3);
        for (size_t i = 0; i < _layouts.size(); ++i) {
            if (_layouts[i].Status == status) {
                _layout = i;
                break;
            }
        }
    }
    if (_layout && *_layout < _layouts.size()) _layouts[*_layout].OnLayout.Invoke();
    // Fields beyond the number of sub-bets get no event and keep their text; sub-bets beyond the
    // number of fields are skipped.
    for (size_t i = 0; i < n; ++i) {
        if (i < _OnTextBet.size()) _OnTextBet[i].Invoke(HeartTimeBetText(subBets[i]));
        if (i < _OnHeart.size()) _OnHeart[i].Invoke(std::to_string(HeartCount(subBets[i])));
    }
}
