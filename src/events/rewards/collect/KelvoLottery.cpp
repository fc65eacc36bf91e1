/*
 * Reads the lottery answers into KelvoLotteryProxy and shows them through the bet screen and its
 * rows. A Get call sends a request, the matching Set call parses the answer into _info, _histories
 * or _lobbyLottery, and events then tell the listeners. The controller works on its own copy of
 * the info, taken in SetInfo, so SetInfo has to run after an answer for the screen to use it.
 * Picks pass through the controller's Select and Cancel, which end in ButtonState; rows read the
 * proxy by index when they are filled.
 */
#include "events/rewards/collect/KelvoLottery.h"

#include <algorithm>
#include <optional>
#include <random>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/FeatureIntermediaries.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "slot/core/ReelTool.h"

using platform::Json;

namespace {

// Keeps the entries that are numbers and fit an int32, and drops the rest without a gap: [3, "x",
// 7] gives {3, 7}. The result can thus be shorter than the list, and a null list gives an empty
// one.
std::vector<int32_t> KelvoLotteryInts(const Json* list) {
    std::vector<int32_t> out;
    if (!list) return out;
    for (const Json& v : *list)
        if (auto n = v.is_number() ? DimensionalArrayTool::ToInt32(v) : std::nullopt) out.push_back(*n);
    return out;
}

// Pairs texts and numbers up to the shorter of the two. With five texts and three numbers the last
// two texts are not touched; null texts are skipped but still use up their number.
void KelvoLotteryWrite(std::vector<platform::Ref<platform::Text>>& texts, const std::vector<int32_t>& numbers) {
    for (size_t i = 0; i < texts.size() && i < numbers.size(); ++i)
        if (texts[i]) texts[i]->setText(std::to_string(numbers[i]));
}

}  // namespace

// ---- KelvoLotteryProxy ----

bool KelvoLotteryProxy::Testing() const {
#ifdef GLIX_TESTER_TOOLS
    return _test;
#else
    return false;  // the sample data exist only in tester builds
#endif
}

// Used where sample data replace a request: no answer will arrive, so the success event bound to
// the path is raised by hand.
void KelvoLotteryProxy::RaiseSuccess(const char* path) {
    for (auto& row : _apiEventSwitchers)
        if (row.EventName == path) row.APISuccess.Invoke();
}

void KelvoLotteryProxy::GetLobbyLottery() {
    // The callback keeps its own Ref and tests it before use, because the answer may come after
    // this call has returned.
    platform::Ref<KelvoLotteryProxy> self = this;
    GetRequest(kLobbyPath, "GET", nullptr, nullptr, [self](const Json& answer) {
        if (self) self->SetLobbyLottery(answer);
    });
}

void KelvoLotteryProxy::SetLobbyLottery(const Json& answer) {
    _lobbyLottery.Status = JsonValueCheck::GetBool(answer, "status");
    _lobbyLottery.EventBanner = JsonValueCheck::GetString(answer, "eventBanner");
    AnswerValue::Keep(answer, "score", _lobbyLottery.Score);  // none that fits: the score held stays
    // The three fields are stored before the first event, so a listener that reads _lobbyLottery
    // back sees the whole answer.
    _OnEntranceActive.Invoke(_lobbyLottery.Status);
    _OnBanner.Invoke(_lobbyLottery.EventBanner);
    _OnTopScore.Invoke(_lobbyLottery.Score);
}

void KelvoLotteryProxy::GetLotteryInfo() {
    if (Testing()) {
        // The sample draw is built once, while no lottery id is held. Later calls only raise the
        // success event, so bets added through AddPlayerBet stay in the list.
        if (_info.LotteryId.empty()) {
            Json bets = Json::array();
            std::mt19937 random{std::random_device{}()};
            for (int b = 0; b < 3; ++b) {
                // Shuffling 1 to 20 and taking the first five gives five distinct numbers without
                // redrawing.
                std::vector<int32_t> pool(20);
                for (int i = 0; i < 20; ++i) pool[static_cast<size_t>(i)] = i + 1;
                std::shuffle(pool.begin(), pool.end(), random);
                bets.push_back(Json(std::vector<int32_t>(pool.begin(), pool.begin() + 5)));
            }
            SetLotteryInfo(Json{{"lotteryId", "000000001"},
                                {"diamond", {{"status", true}, {"need", 10}}},
                                {"ad", {{"status", true}, {"use", 0}}},
                                {"rewardList",
                                 Json::array({{{"prizeType", 1}, {"gold", 1000000}},
                                              {{"prizeType", 2}, {"gold", 100000}},
                                              {{"prizeType", 3}, {"gold", 10000}},
                                              {{"prizeType", 4}, {"gold", 1000}}})},
                                {"eventList",
                                 Json::array({{{"prizeType", 1}, {"gold", 50000}, {"diamond", 0}, {"premiumDays", 0}},
                                              {{"prizeType", 2}, {"gold", 0}, {"diamond", 5}, {"premiumDays", 1}}})},
                                {"loseCount", 0},
                                {"remaining", 3600},
                                {"playerBet", bets}});
        }
        RaiseSuccess(kInfoPath);
        return;
    }
    platform::Ref<KelvoLotteryProxy> self = this;
    GetRequest(kInfoPath, "GET", nullptr, nullptr, [self](const Json& answer) {
        if (self) self->SetLotteryInfo(answer);
    });
}

// Builds a new Info and puts it in place at the end, so nothing of the previous draw is carried
// over. A count missing from the answer ends at the struct's default, such as -1 for Need and Use,
// not at the value held before.
void KelvoLotteryProxy::SetLotteryInfo(const Json& answer) {
    Info info;
    info.LotteryId = JsonValueCheck::GetString(answer, "lotteryId");
    if (const Json* d = SafeJsonRead::Object(answer, "diamond")) {
        info.Diamond.Status = JsonValueCheck::GetBool(*d, "status");
        AnswerValue::Keep(*d, "need", info.Diamond.Need);
    }
    if (const Json* a = SafeJsonRead::Object(answer, "ad")) {
        info.Ad.Status = JsonValueCheck::GetBool(*a, "status");
        AnswerValue::Keep(*a, "use", info.Ad.Use);
    }
    // a row whose numbers are there but none that fits is left out
    if (const Json* rows = SafeJsonRead::List(answer, "rewardList"))
        for (const Json& r : *rows) {
            RewardList row;
            if (!r.is_object() || !AnswerValue::ReadOr(r, "prizeType", int32_t(0), row.PrizeType) ||
                !AnswerValue::ReadOr(r, "gold", 0.0, row.Gold))
                continue;
            info.RewardLists.push_back(row);
            // Prize type 1 is the top prize and shares this event with the lobby score. It is
            // raised while _info still holds the previous data, so listeners should use the value
            // passed to them.
            if (row.PrizeType == 1) _OnTopScore.Invoke(row.Gold);
        }
    if (const Json* rows = SafeJsonRead::List(answer, "eventList"))
        for (const Json& r : *rows) {
            EventList row;
            if (r.is_object() && AnswerValue::ReadOr(r, "prizeType", int32_t(0), row.PrizeType) &&
                AnswerValue::ReadOr(r, "gold", 0.0, row.Gold) && AnswerValue::ReadOr(r, "diamond", 0.0, row.Diamond) &&
                AnswerValue::ReadOr(r, "premiumDays", int32_t(0), row.PremiumDays))
                info.EventLists.push_back(row);
        }
    AnswerValue::Keep(answer, "loseCount", info.LoseCount);
    AnswerValue::Keep(answer, "remaining", info.Remaining);
    // Entries that are not arrays are skipped. An array counts as a bet even if none of its
    // numbers could be read, and so it counts towards the bet limit too.
    if (const Json* bets = SafeJsonRead::List(answer, "playerBet"))
        for (const Json& b : *bets)
            if (b.is_array()) info.PlayerBets.push_back({KelvoLotteryInts(&b)});
    _info = std::move(info);
    _OnEventCount.Invoke(static_cast<int32_t>(_info.EventLists.size()));
}

void KelvoLotteryProxy::GetHistory() {
    if (Testing()) {
        // Built once, like the sample draw. Draw 0 has the numbers 1, 3, 5, 7, 9 with top number 2
        // and prize 100000; each later draw adds 1 to the numbers and 100000 to the prize.
        if (_histories.empty()) {
            Json data = Json::array();
            for (int i = 0; i < 4; ++i)
                data.push_back({{"lotteryId", "00000000" + std::to_string(i)},
                                {"number", {1 + i, 3 + i, 5 + i, 7 + i, 9 + i}},
                                {"topNumber", 2 + i},
                                {"topPrize", 100000 * (i + 1)}});
            SetHistory(Json{{"data", data}});
        }
        RaiseSuccess(kHistoryPath);
        return;
    }
    platform::Ref<KelvoLotteryProxy> self = this;
    GetRequest(kHistoryPath, "GET", nullptr, nullptr, [self](const Json& answer) {
        if (self) self->SetHistory(answer);
    });
}

void KelvoLotteryProxy::SetHistory(const Json& answer) {
    // The old draws go first, so an answer without "data" leaves an empty history and reports a
    // count of 0. An index later counts the rows kept, not the rows of the answer.
    _histories.clear();
    if (const Json* data = SafeJsonRead::List(answer, "data"))
        for (const Json& h : *data) {
            History row;
            if (!h.is_object() || !AnswerValue::ReadOr(h, "topNumber", int32_t(0), row.TopNumber) ||
                !AnswerValue::ReadOr(h, "topPrize", 0.0, row.TopPrize))
                continue;  // a draw whose numbers are there but none that fits is not listed
            row.LotteryId = JsonValueCheck::GetString(h, "lotteryId");
            row.Numbers = KelvoLotteryInts(SafeJsonRead::List(h, "number"));
            _histories.push_back(std::move(row));
        }
    _OnHistoryCount.Invoke(static_cast<int32_t>(_histories.size()));
}

void KelvoLotteryProxy::SendBet(const std::string& type) {
#ifndef GLIX_TESTER_TOOLS
    if (type == "hacker") return;  // the server's test bet exists only in tester builds
#endif
    // Sorts a copy, since the server expects ascending numbers, and leaves _numbers in its own
    // order. Numbers must have been set before, and the info read, because the lottery id is taken
    // from _info.
    std::vector<int32_t> sorted = _numbers;
    std::sort(sorted.begin(), sorted.end());
    if (Testing()) {
        _OnMyBet.Invoke(sorted);
        RaiseSuccess(kBetPath);
        return;
    }
    platform::Ref<KelvoLotteryProxy> self = this;
    GetRequest(kBetPath, "POST", Json{{"bet", sorted}, {"lotteryId", _info.LotteryId}, {"type", type}}, nullptr,
               [self](const Json& answer) {
                   if (self) self->SetBet(answer);
               });
}

// The new diamond balance is stored before _OnMyBet is raised, so a listener that refreshes the
// buttons compares against the balance after the bet. The bet is not added to _info here;
// AddPlayerBet does that.
void KelvoLotteryProxy::SetBet(const Json& answer) {
    if (PlayerProxy::IsExist())
        AnswerValue::Take<double>(answer, "diamond", [](double v) { PlayerProxy::Instance()->Ticket(v); });
    _OnMyBet.Invoke(KelvoLotteryInts(SafeJsonRead::List(answer, "betNumber")));
}

// The bet goes in at the front to keep the list newest first. Each older bet moves up one index,
// so rows already shown by index have to be filled again.
void KelvoLotteryProxy::AddPlayerBet(std::vector<int32_t> numbers) {
    std::sort(numbers.begin(), numbers.end());
    _info.PlayerBets.insert(_info.PlayerBets.begin(), PlayerBet{std::move(numbers)});
    _OnPlayerBetsCount.Invoke(static_cast<int32_t>(_info.PlayerBets.size()));
}

// Returns a copy, and an empty History for an index outside the list, so a row can be filled
// before any answer has come. GetBetRecord and GetRewardList follow the same rule.
KelvoLotteryProxy::History KelvoLotteryProxy::GetHistory(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _histories.size()) return {};
    return _histories[static_cast<size_t>(index)];
}

std::vector<int32_t> KelvoLotteryProxy::GetBetRecord(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _info.PlayerBets.size()) return {};
    return _info.PlayerBets[static_cast<size_t>(index)].Bets;
}

KelvoLotteryProxy::RewardList KelvoLotteryProxy::GetRewardList(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _info.RewardLists.size()) return {};
    return _info.RewardLists[static_cast<size_t>(index)];
}

// Looks up by prize type, not by position, and takes the first match. Without a match the result
// has PrizeType 0 and no amounts.
KelvoLotteryProxy::EventList KelvoLotteryProxy::GetEventLists(int32_t prizeType) const {
    for (const auto& e : _info.EventLists)
        if (e.PrizeType == prizeType) return e;
    return {};
}

// This and the three methods below pass the call on to LottoIntermediary, and do nothing while it
// does not exist.
void KelvoLotteryProxy::lotterylobby(bool enabled) {
    if (LottoIntermediary::IsExist()) LottoIntermediary::Instance()->lotterylobby(enabled);
}
void KelvoLotteryProxy::UpdateBannerStr(const std::string& str) {
    if (LottoIntermediary::IsExist()) LottoIntermediary::Instance()->UpdateBannerStr(str);
}
void KelvoLotteryProxy::UpdateBannerActive(bool enabled) {
    if (LottoIntermediary::IsExist()) LottoIntermediary::Instance()->UpdateBannerActive(enabled);
}
void KelvoLotteryProxy::Text_Reward(double value) {
    if (LottoIntermediary::IsExist()) LottoIntermediary::Instance()->Text_Reward(value);
}

// ---- KelvoLotteryNumberItem ----

void KelvoLotteryNumberItem::SelectState() {
    // The lock stops only this toggle. Select and Cancel ignore it, which lets CancelAll and
    // AutoSelect work on a full board.
    if (_lock) return;
    if (_selected)
        Cancel();
    else
        Select();
}

void KelvoLotteryNumberItem::Select() {
    // The flag is set before the event, so a listener already sees the button in its new state.
    // Cancel keeps the same order.
    _selected = true;
    _OnSelect.Invoke();
}

void KelvoLotteryNumberItem::Cancel() {
    _selected = false;
    _OnCancel.Invoke();
}

// ---- KelvoLotteryController ----

void KelvoLotteryController::SetInfo() {
    // Without a proxy the copy held before is shown again.
    if (KelvoLotteryProxy::IsExist()) _info = KelvoLotteryProxy::Instance()->GetInfo();
    _OnMaxSelectCount.Invoke(_maxNumberCount);
    _OnLotteryId.Invoke(_info.LotteryId);
    _OnRemianing.Invoke(_info.Remaining);
    _OnLoseCount.Invoke(_info.LoseCount);
    _OnPlayerBetsCount.Invoke(BetCount());
    // The first row of type 1 gives the top prize; if there is none, 0 is sent.
    double top = 0;
    for (const auto& r : _info.RewardLists)
        if (r.PrizeType == 1) {
            top = r.Gold;
            break;
        }
    _OnTopPrize.Invoke(top);
    _OnNeedTicketCount.Invoke(_info.Diamond.Need);
    _OnRewardCount.Invoke(static_cast<int32_t>(_info.RewardLists.size()));
    // Raised last, when all the single values have gone out.
    _OnInfoSetted.Invoke();
}

// Returns without raising events for a number already picked. AutoSelect relies on this, as it
// calls Select after the button's own event may have picked the same number.
void KelvoLotteryController::Select(int32_t number) {
    // a number is picked once, and never beyond the bet's count
    if (std::find(_mySelectedNumbers.begin(), _mySelectedNumbers.end(), number) != _mySelectedNumbers.end()) return;
    if (static_cast<int32_t>(_mySelectedNumbers.size()) >= _maxNumberCount) return;
    _mySelectedNumbers.push_back(number);
    _OnSelectedNumber.Invoke(number);
    _OnMyNumberList.Invoke(_mySelectedNumbers);
    ButtonState();
}

// A number that is not picked is ignored. Otherwise ButtonState runs after the removal, so going
// from 5 picks to 4 frees the locked buttons again.
void KelvoLotteryController::Cancel(int32_t number) {
    auto it = std::find(_mySelectedNumbers.begin(), _mySelectedNumbers.end(), number);
    if (it == _mySelectedNumbers.end()) return;
    _mySelectedNumbers.erase(it);
    _OnCancelNumber.Invoke(number);
    _OnMyNumberList.Invoke(_mySelectedNumbers);
    ButtonState();
}

void KelvoLotteryController::CancelAll() {
    for (auto& item : _numberItems)
        if (item && item->_selected) item->Cancel();
    // Takes out the numbers that no button event has removed, and raises no event itself.
    _mySelectedNumbers.clear();
}

void KelvoLotteryController::AutoSelect() {
    CancelAll();
    const int32_t buttons = static_cast<int32_t>(_numberItems.size());
    // only the board's own numbers can be drawn: with fewer buttons than numbers to pick, the pick stops
    // at the buttons there are
    const int32_t want = std::min(_maxNumberCount, buttons);
    // Has to come before the distribution is made: with no buttons its range would be 0 to -1,
    // which is not valid.
    if (want <= 0) return;
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int32_t> draw(0, buttons - 1);
    // Draws again on a number already picked. The loop can end because want is never above the
    // number of buttons, so a free number remains. Index 0 stands for number 1, hence i + 1.
    while (static_cast<int32_t>(_mySelectedNumbers.size()) < want) {
        const int32_t i = draw(random);
        if (std::find(_mySelectedNumbers.begin(), _mySelectedNumbers.end(), i + 1) != _mySelectedNumbers.end()) continue;
        if (auto& item = _numberItems[static_cast<size_t>(i)]) item->Select();
        // a button whose touch is not bound to the controller still picks its number
        Select(i + 1);
    }
}

void KelvoLotteryController::ButtonState() {
    // SetLock(false, full) reaches only buttons that are not selected. At 5 of 5 picks the others
    // lock, while the picked ones keep their state and can still be cancelled.
    const bool full = static_cast<int32_t>(_mySelectedNumbers.size()) == _maxNumberCount;
    for (auto& item : _numberItems)
        if (item) item->SetLock(false, full);
    const bool room = BetCount() < _maxBetCount;
    const double diamonds = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Ticket() : 0;
    // Betting with diamonds needs a free bet, a full pick, an open status and enough diamonds; the
    // ad button needs only the first two. With a price of 10 and 9 diamonds, this one is off and
    // the ad button can be on.
    _OnBetButton.Invoke(room && diamonds >= static_cast<double>(_info.Diamond.Need) && full && _info.Diamond.Status);
    _OnAdButtonActive.Invoke(_info.Ad.Status);
    _OnAdButton.Invoke(room && full);
    _OnBetStatus.Invoke(_info.Diamond.Status);
}

// ---- rows ----

void KelvoLotteryBetRecordItem::SetBetRecordData(int32_t index) {
    _OnStart.Invoke();
    // An index out of range or an absent proxy gives an empty bet, and the end event is raised all
    // the same.
    _bet = KelvoLotteryProxy::IsExist() ? KelvoLotteryProxy::Instance()->GetBetRecord(index) : std::vector<int32_t>{};
    KelvoLotteryWrite(_text, _bet);
    _OnEnd.Invoke();
}

void KelvoLotteryRecordItem::SetHistoryData(int32_t index) {
    _OnStart.Invoke();
    // Keeps a copy of the draw, so the row does not depend on the proxy's list after this call.
    _history = KelvoLotteryProxy::IsExist() ? KelvoLotteryProxy::Instance()->GetHistory(index) : KelvoLotteryProxy::History{};
    KelvoLotteryWrite(_numberTexts, _history.Numbers);
    _OnLotteryId.Invoke(_history.LotteryId);
    _OnTopNumber.Invoke(_history.TopNumber);
    _OnTopScore.Invoke(_history.TopPrize);
    _OnEnd.Invoke();
}

void KelvoLotteryRewardItem::SetRewardData(int32_t index) {
    _OnStart.Invoke();
    // The index is a position in the prize table, while SetEventData below takes a prize type.
    _rewardList = KelvoLotteryProxy::IsExist() ? KelvoLotteryProxy::Instance()->GetRewardList(index)
                                               : KelvoLotteryProxy::RewardList{};
    _OnPrizeType.Invoke(_rewardList.PrizeType);
    _OnGold.Invoke(_rewardList.Gold);
    _OnEnd.Invoke();
}

void KelvoLotteryRewardItem::SetEventData(int32_t prizeType) {
    _OnEventStart.Invoke();
    if (!KelvoLotteryProxy::IsExist()) return;
    const auto& events = KelvoLotteryProxy::Instance()->GetInfo().EventLists;
    auto it = std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.PrizeType == prizeType; });
    // Without an event prize for this type the row stops here: _OnEventStart has been raised,
    // _OnEventEnd is not, and _eventList keeps its earlier value.
    if (it == events.end()) return;
    _eventList = *it;
    // Only amounts above 0 are announced. An event with gold 0, diamond 5 and one premium day
    // raises the ticket and premium events but not the gold one.
    if (_eventList.Gold > 0) _OnEventGold.Invoke(_eventList.Gold);
    if (_eventList.Diamond > 0) _OnEventTicket.Invoke(_eventList.Diamond);
    if (_eventList.PremiumDays > 0) _OnEventPremiumDay.Invoke(_eventList.PremiumDays);
    _OnEventEnd.Invoke();
}

void KelvoLotteryBetBallPrompt::SetNumbers(const std::vector<int32_t>& numbers) {
    KelvoLotteryWrite(_numberTexts, numbers);
}

// ---- KelvoLotteryDownloadCtrl ----

void KelvoLotteryDownloadCtrl::Initialize() {
    // A proxy set beforehand is kept; otherwise the first one found among the children is used. If
    // there is none, no info is requested.
    if (!_systamProxy && _object) {
        auto found = _object->GetComponentsInChildren<KelvoLotteryProxy>(true);
        if (!found.empty()) _systamProxy = found.front();
    }
    if (_systamProxy) _systamProxy->GetLotteryInfo();
}
