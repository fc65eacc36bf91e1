/*
 * Takes a pick from the server's answer to the last turn of its ladder. LuckyPickPanel holds the
 * answer and the current row index, and the reveal code reads both through the singleton. A turn
 * deals the row in random order, shows the hit on the chosen card and the other rewards on the
 * rest, then applies the balances and opens the reward display. When that closes, the double-up
 * re-deals the cards and waits in Update for their animations before the index moves up.
 * LuckyPickStatus works apart from this, drawing the progress slots from its own data.
 */
#include "events/rewards/collect/LuckyPick.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "social/rewards/ChestShowProxy.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"
#include "store/VipLevelUpData.h"

using platform::Json;

namespace {

void LuckyPickWait(const platform::Ref<platform::SceneObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

// The gold of a reward object, 0 when it holds none.
double LuckyPickGold(const Json& reward) {
    return reward.is_object() ? CollectRewardData(reward).Gold : 0.0;
}

// The pointer leads into the row passed in, so the caller must keep that row in a variable for as
// long as it uses the result.
const LuckyPickRewardData* LuckyPickBonusOf(const std::vector<LuckyPickRewardData>& row) {
    for (const auto& card : row)
        if (card.isBigReward) return &card;
    return nullptr;
}

}  // namespace

// ---- LuckyPickPanel ----

std::vector<LuckyPickRewardData> LuckyPickPanel::RowAt(int32_t index) const {
    const auto& rows = _luckyPickMainData.winMap;
    // The empty case has to leave first: with no rows the upper bound below would be -1, under the
    // lower bound, which std::clamp does not allow. With 3 rows, index 5 gives row 2.
    if (rows.empty()) return {};
    index = std::clamp(index, 0, static_cast<int32_t>(rows.size()) - 1);
    return rows[static_cast<size_t>(index)].rewards;
}

std::vector<LuckyPickRewardData> LuckyPickPanel::CurrentRewards() const {
    return RowAt(_CurrentIndex);
}

// Looks into the held ladder itself instead of the copy CurrentRewards returns, so that the
// pointer outlives the call. It goes stale when _rpcSetGoldPick puts in a new ladder.
const LuckyPickRewardData* LuckyPickPanel::CurrentHitReward() const {
    const auto& rows = _luckyPickMainData.winMap;
    if (rows.empty()) return nullptr;
    const auto& row = rows[static_cast<size_t>(std::clamp(_CurrentIndex, 0, static_cast<int32_t>(rows.size()) - 1))];
    for (const auto& card : row.rewards)
        if (card.status) return &card;
    return nullptr;
}

std::vector<LuckyPickRewardData> LuckyPickPanel::CurrentNotHitRewards() const {
    std::vector<LuckyPickRewardData> out;
    for (const auto& card : CurrentRewards())
        if (!card.status) out.push_back(card);
    return out;
}

std::vector<LuckyPickRewardData> LuckyPickPanel::NextRewards() const {
    return RowAt(_CurrentIndex + 1);
}

void LuckyPickPanel::_rpcGetGoldPick() {
    if (!_RpcRequester) return;
    LuckyPickWait(_LoadingWaitPanel, true);
    // The answer may come after the panel is gone, so each callback tests this reference before it
    // touches the panel.
    platform::Ref<LuckyPickPanel> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kPickPath, "POST", Json::object(), Json(),
        [self](const Json& answer) {
            if (!self) return;
            LuckyPickWait(self->_LoadingWaitPanel, false);
            // The open event depends on the answer being accepted; a refused one just takes the
            // wait panel down.
            if (self->_rpcSetGoldPick(answer)) self->_OpenPanelEvent.Invoke();
        },
        [self](const ErrorInfo& error) {
            if (self) LuckyPickWait(self->_LoadingWaitPanel, false);
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        },
        [self] {
            Debug::LogError("[LuckyPickPanel] the pick request ended without an answer; the panel stays closed");
            if (self) LuckyPickWait(self->_LoadingWaitPanel, false);
        });
}

bool LuckyPickPanel::_rpcSetGoldPick(const Json& answer) {
    if (!answer.is_object() || AnswerValue::Read<std::string>(answer, "code").value_or("") != "200") return false;
    // The ladder is read whole before it replaces the one held: a card whose "idx" is no 32-bit number
    // (2^32, a text) or whose flags are no flags refuses the answer, and the held ladder stays.
    LuckyPickMainData next;
    if (const Json* rows = SafeJsonRead::List(answer, "winMap")) {
        for (const Json& inner : *rows) {
            LuckyPickRewardList row;
            // An entry that is no array still adds an empty row below, so the rows after it keep
            // their index, which _CurrentIndex counts by.
            if (inner.is_array())
                for (const Json& o : inner) {
                    if (!o.is_object()) continue;
                    LuckyPickRewardData card;
                    if (!AnswerValue::ReadOr<int32_t>(o, "idx", -1, card.idx) ||
                        !AnswerValue::ReadOr(o, "isBigReward", false, card.isBigReward) ||
                        !AnswerValue::ReadOr(o, "status", false, card.status)) {
                        Debug::LogError("[LuckyPickPanel] a card of the ladder does not read; the held ladder stays");
                        return false;
                    }
                    if (const Json* reward = SafeJsonRead::Object(o, "reward")) card.reward = *reward;
                    row.rewards.push_back(std::move(card));
                }
            next.winMap.push_back(std::move(row));
        }
    }
    if (const Json* info = SafeJsonRead::Object(answer, "playerInfo")) next.playerInfo = *info;
    if (const Json* show = SafeJsonRead::Object(answer, "paytoshow")) next.paytoshow = *show;
    // The index goes back to row 0 together with the new ladder, and not before the whole answer
    // has been read, so a refusal leaves the held row and index matching.
    _CurrentIndex = 0;
    _luckyPickMainData = std::move(next);
    return true;
}

void LuckyPickPanel::SetGoldPickProductId() {
    _priceStrEvent.Invoke(MoneyFlow::GetCurrencyPriceStr(_BuyGoldPickProductId, 0) + " " +
                          MoneyFlow::GetCurrencyPriceStr(_BuyGoldPickProductId, 1));
}

void LuckyPickPanel::BuyGoldPickProductId() {
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(_BuyGoldPickProductId + ".a", "");
}

// Replaces the reward to show and the balances but leaves the ladder and the current row alone.
// The event comes last, so its listeners read the new values.
void LuckyPickPanel::PayToShowResult(const VipLevelUpData& data) {
    _luckyPickMainData.paytoshow = data.paytoshow;
    _luckyPickMainData.playerInfo = data.playerInfo;
    _PayToShowResultEvent.Invoke();
}

void LuckyPickPanel::UseTestStr() {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. Text
    // that parses takes the same route as a server answer.
    Json answer = Json::parse(testStr, nullptr, false);
    if (answer.is_discarded() || !_rpcSetGoldPick(answer)) return;
    _OpenPanelEvent.Invoke();
}

// ---- LuckyPickReward ----

LuckyPickReward::LuckyPickReward() {
    // The card just passes the signal on. For the double-up's count to fall, a listener has to
    // call RewardDoubleUpDone.
    RegisterMessage("DoubleUpEnd", [this] { _OnDoubleUpEnd.Invoke(); });
}

// The trigger is recorded and announced even without an animator or controller, so a view can
// follow the card by the event alone.
void LuckyPickReward::SetTrigger(const std::string& trigger) {
    _lastTrigger = trigger;
    if (animator && animator->hasController()) animator->SetTrigger(trigger);
    _OnTrigger.Invoke(trigger);
}

void LuckyPickReward::SetReward(const Json& rewardObject, int32_t idx, bool isBigReward) {
    _idx = idx;
    // Remembered beyond this call: PlayNextRewardAnimator uses it to tell whether the card keeps
    // its reward.
    _bigReward = isBigReward;
    reward = CollectRewardData(rewardObject);
    if (isBigReward)
        _BigRewardDataEvent.Invoke(reward);
    else
        _CollectRewardDataEvent.Invoke(reward);
}

void LuckyPickReward::PlaySelectAnimator(const Json& rewardObject, int32_t idx, bool isBigReward) {
    SetReward(rewardObject, idx, isBigReward);
    SetTrigger("Select");
}

void LuckyPickReward::PlayNotSelectAnimator(const Json& rewardObject, int32_t idx, bool isBigReward) {
    SetReward(rewardObject, idx, isBigReward);
    SetTrigger("NoSelect");
}

void LuckyPickReward::PlayNextRewardAnimator(const Json& rewardObject) {
    // the bonus card of the finished row keeps its reward; another takes the next row's
    if (_bigReward) {
        SetTrigger("BigReward");
        return;
    }
    // The idx is left as it is, so the card can be matched again when the ladder climbs another
    // row.
    reward = CollectRewardData(rewardObject);
    _CollectRewardDataEvent.Invoke(reward);
    SetTrigger("NextReward");
}

// ---- LuckyPickRewardShow1 ----

std::vector<LuckyPickReward*> LuckyPickRewardShow1::ShownCards() const {
    std::vector<LuckyPickReward*> out;
    for (const auto& card : _LuckyPickRewards)
        if (card && card->sceneObject()->activeInHierarchy()) out.push_back(card.get());
    return out;
}

// Needed before each new turn: while these flags stay set, PlaySelectAnimator and ShowPayToShow
// return at once.
void LuckyPickRewardShow1::OnInitial() {
    ChooseIndex = 0;
    HasShowPayToShow = false;
    HasChooseIndex = false;
}

void LuckyPickRewardShow1::ShowCurrentRewards() {
    if (!LuckyPickPanel::IsExist()) return;
    const auto row = RandomSortList(LuckyPickPanel::Instance()->CurrentRewards());
    // Stops at the shorter of the two lists. With 5 cards and a row of 3, the last two cards keep
    // what they showed before.
    for (size_t i = 0; i < row.size() && i < _LuckyPickRewards.size(); ++i)
        if (_LuckyPickRewards[i]) _LuckyPickRewards[i]->SetReward(row[i].reward, row[i].idx, row[i].isBigReward);
    if (const LuckyPickRewardData* bonus = LuckyPickBonusOf(row))
        _InitialBonusValueEvent.Invoke(LuckyPickGold(bonus->reward));
}

void LuckyPickRewardShow1::PlaySelectAnimator(int32_t index) {
    if (HasChooseIndex) return;
    // Set before the event, so neither a second tap nor a listener that calls back in can choose
    // another card in this turn.
    HasChooseIndex = true;
    ChooseIndex = index;
    _PlaySelectAnimatorEvent.Invoke(index);
    if (!LuckyPickPanel::IsExist()) return;
    const LuckyPickRewardData* hit = LuckyPickPanel::Instance()->CurrentHitReward();
    if (!hit) return;
    // Copied because the pointer leads into the panel's ladder, and the events raised while the
    // card plays could run code that replaces it.
    const LuckyPickRewardData card = *hit;
    for (LuckyPickReward* shown : ShownCards())
        if (shown->_ChooseIndex == ChooseIndex) shown->PlaySelectAnimator(card.reward, card.idx, card.isBigReward);
}

// Needs ChooseIndex from PlaySelectAnimator to know which card to pass over. With 5 cards shown
// and one hit in a row of 5, the 4 other rewards fill the 4 other cards. Each card also takes its
// reward's idx, by which the double-up finds it in the next row.
void LuckyPickRewardShow1::PlayNotSelectAnimator() {
    if (!LuckyPickPanel::IsExist()) return;
    const auto others = RandomSortList(LuckyPickPanel::Instance()->CurrentNotHitRewards());
    size_t next = 0;
    for (LuckyPickReward* shown : ShownCards()) {
        if (shown->_ChooseIndex == ChooseIndex) continue;
        if (next >= others.size()) break;
        const auto& card = others[next++];
        shown->PlayNotSelectAnimator(card.reward, card.idx, card.isBigReward);
    }
}

void LuckyPickRewardShow1::RandomSelectSelectAnimator() {
    const auto shown = ShownCards();
    // Without cards, size() - 1 would wrap around to a huge upper bound.
    if (shown.empty()) return;
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, shown.size() - 1);
    PlaySelectAnimator(shown[pick(random)]->_ChooseIndex);
}

void LuckyPickRewardShow1::ShowPayToShow() {
    if (HasShowPayToShow || !LuckyPickPanel::IsExist()) return;
    HasShowPayToShow = true;
    LuckyPickPanel* panel = LuckyPickPanel::Instance();
    // The balances are applied before the display opens, and the flag above keeps a second call
    // from applying them or opening it again.
    if (panel->playerInfo().is_object() && PlayerProxy::IsExist())
        PlayerProxy::Instance()->SetPlayerAssets(panel->playerInfo());
    platform::Ref<LuckyPickRewardShow1> self = this;
    // The way on to the double-up: handed to the reward display when there is one, otherwise run
    // at once so that the turn does not stall.
    auto next = [self] {
        if (self) self->CheckRewardDoubleUp();
    };
    const Json show = panel->paytoshow().is_object() ? panel->paytoshow() : Json::object();
    if (ChestShowProxy::IsExist())
        ChestShowProxy::Instance()->OpenNormalAndChest(show, next);
    else
        next();
}

void LuckyPickRewardShow1::CheckRewardDoubleUp() {
    if (!LuckyPickPanel::IsExist()) return;
    LuckyPickPanel* panel = LuckyPickPanel::Instance();
    // With TotalSelectCount at 5, the turn on index 4 is the last.
    if (panel->CurrentIndex() >= TotalSelectCount - 1) {
        _OnLastCardEvent.Invoke();
        return;
    }
    // first step: the cards re-deal the next row; each card that plays reports its end through
    // RewardDoubleUpDone. A card without a same-idx card in the next row starts no animation: its count is
    // released at once, so that the step does not wait for good.
    const auto next = panel->NextRewards();
    doubleUpCount = 0;
    _doubleUpRunning = true;
    _doubleUpWaited = 0;
    for (LuckyPickReward* shown : ShownCards()) {
        // Counted before its animation starts, so an end reported during the call brings the count
        // back down instead of below zero.
        ++doubleUpCount;
        // The chosen card closes instead of taking a new reward, yet it is counted too, so the end
        // of its close animation must also be reported.
        if (shown->_ChooseIndex == ChooseIndex) {
            shown->PlayClose();
            continue;
        }
        auto same = std::find_if(next.begin(), next.end(), [&](const auto& c) { return c.idx == shown->Idx(); });
        if (same == next.end()) {
            --doubleUpCount;
            continue;
        }
        shown->PlayNextRewardAnimator(same->reward);
    }
}

// Goes on in the first frame that finds no card outstanding. Otherwise the frame times add up
// until doubleUpWaitLimit is reached, so a lost end signal delays the double-up but does not block
// it.
void LuckyPickRewardShow1::Update() {
    if (!_doubleUpRunning) return;
    if (doubleUpCount >= 1) {
        _doubleUpWaited += platform::Time::deltaTime();
        if (_doubleUpWaited < doubleUpWaitLimit) return;
        Debug::LogError("Lucky Pick: the double-up's card animations did not all end in time; going on");
    }
    _PlayRewardDoubleUpSecondStep();
}

void LuckyPickRewardShow1::_PlayRewardDoubleUpSecondStep() {
    // Cleared first, so that Update does not run this step again in the next frame.
    _doubleUpRunning = false;
    if (!LuckyPickPanel::IsExist()) return;
    LuckyPickPanel* panel = LuckyPickPanel::Instance();
    // Read before the index moves; afterwards NextRewards would give the row beyond the one being
    // dealt.
    const auto next = panel->NextRewards();
    // the ladder climbs before its listeners hear of it: a listener that deals the next turn deals the
    // new row, not the finished one again
    panel->CurrentIndex(panel->CurrentIndex() + 1);
    if (const LuckyPickRewardData* bonus = LuckyPickBonusOf(next)) {
        _PlayBonusDoubleUpEvent.Invoke(LuckyPickGold(bonus->reward));
        _HasBonusRewardEvent.Invoke();
    } else {
        _NoPlayBonusDoubleUpEvent.Invoke();
        _NotHasBonusRewardEvent.Invoke();
    }
}

void LuckyPickRewardShow1::CheckToClosePanel() {
    if (!WindowManager::IsExist()) return;
    platform::Ref<LuckyPickRewardShow1> self = this;
    WindowManager::Instance()->Confirm(
        MultilanguageManager::GetMultiLanguageData("luckyTakeCheck"), "yes", "no",
        [self] {
            if (self) self->_CheckToCloseYesEvent.Invoke();
        },
        [self] {
            if (self) self->_CheckToCloseNoEvent.Invoke();
        });
}

void LuckyPickRewardShow1::SetRewardGroupTrigger(const std::string& trigger) {
    for (const auto& card : _LuckyPickRewards)
        if (card) card->SetTrigger(trigger);
}

// Here the index is the card's place in the list, not its _ChooseIndex; one out of range is
// ignored.
void LuckyPickRewardShow1::SetRewardGroupTrigger(int32_t index, const std::string& trigger) {
    if (index < 0 || static_cast<size_t>(index) >= _LuckyPickRewards.size()) return;
    if (const auto& card = _LuckyPickRewards[static_cast<size_t>(index)]) card->SetTrigger(trigger);
}

// ---- LuckyPickStatus ----

void LuckyPickUI::SetShownCount(int32_t count) {
    // The update event marks a rise over a count already shown: 2 to 3 raises it, while the first
    // count after -1 or a fall from 3 to 1 is just stored.
    if (treasureCompleteCount != -1 && treasureCompleteCount < count) _StatusUpdateAmount.Invoke();
    treasureCompleteCount = count;
}

void LuckyPickStatus::ShowUI() {
    // Drawing waits for Update, so repeated calls before it draw once, CloseUI or StopShowUI can
    // still cancel it, and data set in the meantime is what gets drawn.
    if (_routine) return;
    _routine = true;  // the routine completes on the next frame
}

void LuckyPickStatus::Update() {
    if (_routine) _ShowUI();
}

void LuckyPickStatus::_ShowUI() {
    _OpenEvent.Invoke();
    // Each slot is first put back to its start state with a full fill, so the steps below need to
    // touch just the finished slots and the one in progress. The fill is the share still to do: 1
    // is untouched, 0 is finished.
    for (auto& slot : _LuckyPickUIs) {
        slot._OnInitialEvent.Invoke();
        slot._StatusFillAmount.Invoke(1.0f);
    }
    const int32_t slots = static_cast<int32_t>(_LuckyPickUIs.size());
    for (int32_t i = 0; i < _info.finishCount && i < slots; ++i) {
        auto& slot = _LuckyPickUIs[static_cast<size_t>(i)];
        slot._StatusOpenEvent.Invoke();
        slot._StatusFillAmount.Invoke(0.0f);
        slot.SetShownCount(_info.treasureTotalCount);
    }
    // The slot after the finished ones shows part progress: 3 of 4 treasures gives a fill of 0.25.
    // The tests keep the index inside the list and prevent a division by zero.
    if (_info.finishCount >= 0 && _info.finishCount < slots &&
        _info.treasureTotalCount != _info.treasureCompleteCount && _info.treasureTotalCount != 0) {
        auto& slot = _LuckyPickUIs[static_cast<size_t>(_info.finishCount)];
        slot._StatusFillAmount.Invoke(1.0f - static_cast<float>(_info.treasureCompleteCount) /
                                                 static_cast<float>(_info.treasureTotalCount));
        slot.SetShownCount(_info.treasureCompleteCount);
    }
    if (_info.status)
        _LuckyPickBtnOn.Invoke();
    else
        _LuckyPickBtnOff.Invoke();
    // Cleared at the end, so a ShowUI called by one of the listeners above is ignored instead of
    // starting another draw.
    _routine = false;
}

void LuckyPickStatus::RpcGetGoldPick() {
    if (LuckyPickPanel::IsExist()) LuckyPickPanel::Instance()->_rpcGetGoldPick();
}

LuckyPickStatus::LuckyPickStatus() {
    RegisterMessage("StatusClearEnd", [this] { StatusClearEnd(); });
}

void LuckyPickStatus::StatusClearBegin() {
    _StatusClearBeginEvent.Invoke();
    if (_LuckyPickUIs.empty()) return;
    // The clear plays on the last finished slot: a finishCount of 3 gives index 2. A count of 0
    // falls to the first slot and one beyond the list to the last. The empty list has already
    // left, as the clamp needs at least one slot.
    const int32_t i = std::clamp(_info.finishCount - 1, 0, static_cast<int32_t>(_LuckyPickUIs.size()) - 1);
    _LuckyPickUIs[static_cast<size_t>(i)]._StatusClearEvent.Invoke();
}
