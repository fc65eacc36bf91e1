/*
 * Turns the server's JSON answers into records and hands them out through events, from which the
 * list and detail screens are filled. A new detail is read into a record of its own and replaces
 * the held one only when its counts could be read. The screens keep what they were given and make
 * their elements through functions set from outside. The request callbacks hold Ref handles and
 * test them, since a component may be gone when the answer comes; a failed request changes
 * nothing.
 */
#include "events/rewards/collect/AccumulatValue.h"

#include <algorithm>
#include <optional>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "social/rewards/ChestShowProxy.h"
#include "store/MoneyFlow.h"

using platform::Json;

namespace {

// An answer that is not an object fails before its code is read, so callers may look up keys once
// this has passed.
bool AccumulatValueOk(const Json& answer) {
    return answer.is_object() && JsonValueCheck::GetString(answer, "code") == "200";
}

// A detail without rewards gives false, as any_of does for an empty range.
bool AccumulatValueAnyCollect(const AccumulatValueActivityMainData& detail) {
    return std::any_of(detail.accumulatValueElementData.begin(), detail.accumulatValueElementData.end(),
                       [](const auto& r) { return r.status == "collect"; });
}

}  // namespace

// ---- AccumulatValueProxy ----

bool AccumulatValueProxy::ReadList(const Json& answer, AccumulatValueActivityList& list) {
    // A refused answer leaves the caller's list untouched. After this line the list is emptied, so
    // an accepted answer without "data" rows returns true with an empty list.
    if (!AccumulatValueOk(answer)) return false;
    list = {};
    if (const Json* data = SafeJsonRead::List(answer, "data"))
        for (const Json& o : *data) {
            // a row whose seconds are no number that fits is left out; a row without them has none left
            int32_t remaining = 0;
            if (!o.is_object() || !AnswerValue::ReadOr(o, "remaining", int32_t(0), remaining)) continue;
            // The values are matched to the struct's fields by position. The first three are all
            // strings, so a change of their order in AccumulatValueActivityData would still
            // compile and mix them up here.
            list.accumulatValueActivityData.push_back({JsonValueCheck::GetString(o, "eventId"),
                                                       JsonValueCheck::GetString(o, "icon"),
                                                       JsonValueCheck::GetString(o, "type"), remaining,
                                                       JsonValueCheck::GetBool(o, "collectFlag")});
        }
    return true;
}

// Serves both GetActivityList and UpdateActivityList, which differ in the callback they pass. The
// red dot is raised before the callback, and also when the callback is empty.
void AccumulatValueProxy::_rpcGetActivityList(RunEvent runEvent) {
    if (!_RpcRequester) return;
    platform::Ref<AccumulatValueProxy> self = this;
    _RpcRequester->Request(
        kListPath, "GET", Json(), Json::object(),
        [self, runEvent](const Json& answer) {
            AccumulatValueActivityList list;
            // self must be tested before runEvent is called: the callbacks that the header passes
            // in capture a plain this pointer, which would dangle once the proxy is destroyed.
            if (!self || !ReadList(answer, list)) return;
            const auto& rows = list.accumulatValueActivityData;
            self->RedDotEvent(std::any_of(rows.begin(), rows.end(), [](const auto& a) { return a.collectFlag; }));
            if (runEvent) runEvent(list);
        },
        [](const ErrorInfo&) {});
}

// Changes no member, so a caller can keep its held detail when nothing comes back. It does not
// look at "code"; the answer handlers check that first. A bad count at the top refuses the whole
// detail, while a bad score drops just that reward.
std::optional<AccumulatValueActivityMainData> AccumulatValueProxy::_processAccumulateValueInfo(
    const std::string& eventId, const Json& answer) {
    AccumulatValueActivityMainData detail;
    detail.eventId = eventId;
    detail.type = JsonValueCheck::GetString(answer, "type");
    detail.banner = JsonValueCheck::GetString(answer, "banner");
    detail.verticalBanner = JsonValueCheck::GetString(answer, "verticalBanner");
    // a count that is there but no number that fits refuses the detail: the bar held stays
    if (!AnswerValue::ReadOr(answer, "remaining", int32_t(0), detail.remaining) ||
        !AnswerValue::ReadOr(answer, "maxScore", int32_t(0), detail.maxScore) ||
        !AnswerValue::ReadOr(answer, "value", int32_t(0), detail.value))
        return std::nullopt;
    detail.isReset = JsonValueCheck::GetBool(answer, "isReset");
    detail.finialFlag = JsonValueCheck::GetBool(answer, "finialFlag");
    if (const Json* rewards = SafeJsonRead::List(answer, "rewardList"))
        for (const Json& o : *rewards) {
            if (!o.is_object()) continue;
            AccumulatValueRewardElementData r;
            // The caller's eventId is copied into each reward because GetReward later builds its
            // request from the element's data alone.
            r.eventId = eventId;
            r.id = JsonValueCheck::GetString(o, "id");
            r.type = JsonValueCheck::GetString(o, "type");
            if (!AnswerValue::ReadOr(o, "score", int32_t(0), r.score)) continue;  // no place on the bar
            r.status = JsonValueCheck::GetString(o, "status");
            r.ShowFlag = JsonValueCheck::GetBool(o, "showFlag");
            // A reward without a "reward" object still gets its place on the bar, with a default
            // CollectRewardData.
            if (const Json* reward = SafeJsonRead::Object(o, "reward")) r.accumulatValueReward = CollectRewardData(*reward);
            detail.accumulatValueElementData.push_back(std::move(r));
        }
    return detail;
}

void AccumulatValueProxy::GetAccumulateValueInfo(const std::string& eventId) {
    if (!_RpcRequester) return;
    Json body{{"eventId", eventId}};
#ifdef GLIX_TESTER_TOOLS
    if (FakeValue != 0) body["value"] = FakeValue;  // a developer's value, for tester builds only
#endif
    platform::Ref<AccumulatValueProxy> self = this;
    _RpcRequester->Request(
        kInfoPath, "POST", body, Json(),
        [self, eventId](const Json& answer) {
            if (!self || !AccumulatValueOk(answer)) return;
            std::optional<AccumulatValueActivityMainData> detail = _processAccumulateValueInfo(eventId, answer);
            if (!detail) return;
            // Stored before the event is raised, so a listener that reads the proxy finds the same
            // detail that it was handed. SetCollect also takes its eventId from here when it has
            // no element.
            self->_accumulatValueActivityMainData = std::move(*detail);
            self->_OnAccumulatValueActivityMainData.Invoke(self->_accumulatValueActivityMainData);
        },
        [](const ErrorInfo&) {});
}

void AccumulatValueProxy::GetReward(AccumulatValueRewardElement* rewardElement) {
    if (!_RpcRequester || !rewardElement) return;
    platform::Ref<AccumulatValueProxy> self = this;
    // The bar may be rebuilt while the request is under way, so the element is held by a Ref and
    // not by the raw pointer. SetCollect accepts null in its place.
    platform::Ref<AccumulatValueRewardElement> element = rewardElement;
    _RpcRequester->Request(
        kCollectPath, "POST", Json{{"eventId", rewardElement->_data.eventId}, {"rewardId", rewardElement->_data.id}},
        Json(),
        [self, element](const Json& answer) {
            if (self) self->SetCollect(element.get(), answer);
        },
        [](const ErrorInfo&) {});
}

// Applies a paid reward in a fixed order: balances, the element's effect, the rebuilt detail, then
// the final event.
void AccumulatValueProxy::SetCollect(AccumulatValueRewardElement* rewardElement, const Json& answer) {
    if (!AccumulatValueOk(answer)) return;
    // The balances are taken over first and on their own, so they reach the player even when the
    // detail in the same answer is refused below.
    if (const Json* info = SafeJsonRead::Object(answer, "playerInfo"); info && PlayerProxy::IsExist())
        PlayerProxy::Instance()->SetPlayerAssets(*info);
    // Copied into a local string, since the listeners called below may destroy the element that
    // holds it.
    const std::string eventId = rewardElement ? rewardElement->_data.eventId : _accumulatValueActivityMainData.eventId;
    // the element takes its answer before the detail is rebuilt: the rebuilt bar replaces the elements
    platform::Ref<AccumulatValueRewardElement> element = rewardElement;
    if (element) element->CollectRewardEffect(answer);
    if (std::optional<AccumulatValueActivityMainData> detail = _processAccumulateValueInfo(eventId, answer)) {
        _accumulatValueActivityMainData = std::move(*detail);
        // A different event from the one GetAccumulateValueInfo raises, so a refreshed bar can be
        // told from one that was asked for.
        _OnUpdateActivityDataEvent.Invoke(_accumulatValueActivityMainData);
    }
    // Read from the answer and not from the detail, so the final event comes even when the detail
    // was refused. It comes last because FinishReward on the detail screen decides by the detail
    // that screen holds, which the update event has to deliver first.
    if (JsonValueCheck::GetBool(answer, "finialFlag")) _OnCollectFinalEvent.Invoke();
}

// Sends one built row through ReadList and raises the list event without a request. The red dot is
// not touched, as that step belongs to _rpcGetActivityList.
void AccumulatValueProxy::TestListCode() {
    AccumulatValueActivityList list;
    ReadList(Json{{"code", "200"},
                  {"data", Json::array({{{"eventId", "sample"}, {"icon", ""}, {"type", "standing"},
                                         {"collectFlag", true}, {"remaining", 0}}})}},
             list);
    InitializeActivityListCallBack(list);
}

// Shows a bar at 300 of 1000 with a small reward ready at 200 and a big one not yet reached at
// 1000. The sample needs no "code", because the detail reader does not check it.
void AccumulatValueProxy::TestInfoCode() {
    _accumulatValueActivityMainData = _processAccumulateValueInfo(
        "sample", Json{{"type", "standing"},
                       {"maxScore", 1000},
                       {"value", 300},
                       {"rewardList", Json::array({{{"id", "r1"}, {"type", "small"}, {"status", "collect"}, {"score", 200},
                                                    {"reward", {{"gold", 1000}}}},
                                                   {{"id", "r2"}, {"type", "big"}, {"status", "notFinish"}, {"score", 1000},
                                                    {"reward", {{"gold", 10000}}}}})}})
                                          .value_or(AccumulatValueActivityMainData{});
    _OnAccumulatValueActivityMainData.Invoke(_accumulatValueActivityMainData);
}

// ---- AccumulatValueChecker ----

void AccumulatValueChecker::_rpcGetActivityList() {
    if (!_RpcRequester) return;
    platform::Ref<AccumulatValueChecker> self = this;
    _RpcRequester->Request(
        AccumulatValueProxy::kListPath, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            AccumulatValueActivityList list;
            if (!self || !AccumulatValueProxy::ReadList(answer, list)) return;
            const auto& rows = list.accumulatValueActivityData;
            self->AccumulatValueRedDotStatus(
                std::any_of(rows.begin(), rows.end(), [](const auto& a) { return a.collectFlag; }));
        },
        [](const ErrorInfo&) {});
}

// ---- AccumulatValueActivityElement and AccumulatValueList ----

void AccumulatValueActivityElement::Initialize(const AccumulatValueActivityData& data) {
    _data = data;
    _OnIconEvent.Invoke(data.icon);
    // A "standing" activity gets no remaining time at all; for other types the type event comes
    // first and the seconds follow.
    if (data.type == "standing") {
        _OnTypeEvent.Invoke(false);
    } else {
        _OnTypeEvent.Invoke(true);
        _OnRemainingEvent.Invoke(data.remaining);
    }
    SetCollectFlag(data.collectFlag);
}

void AccumulatValueActivityElement::SetCollectFlag(bool flag) {
    // Kept as well as announced, because CheckCollectFlag later asks each element for it.
    _collectFlag = flag;
    _OnCollectFlagEvent.Invoke(flag);
}

void AccumulatValueList::Spawn(const AccumulatValueActivityData& data) {
    if (!_spawnElement || !_rect) return;
    AccumulatValueActivityElement* element = _spawnElement(*_rect);
    if (!element) return;
    element->sceneObject()->SetActive(true);
    element->Initialize(data);
    // Update, red dot and Despawn work through _elements, so an entry not added here would stay on
    // screen untended.
    _elements.emplace_back(element);
}

void AccumulatValueList::Initialize(const AccumulatValueActivityList& list) {
    // The old entries go first, so that opening the list again does not show each activity twice.
    Despawn();
    _OnShowEvent.Invoke();
    for (const auto& data : list.accumulatValueActivityData) Spawn(data);
}

// Matches rows to entries by eventId. A known entry takes over just the collect flag and keeps its
// icon and time; an unknown one is added at the end; an entry whose activity is not in the new
// list stays.
void AccumulatValueList::UpdateActivity(const AccumulatValueActivityList& list) {
    for (const auto& data : list.accumulatValueActivityData) {
        auto it = std::find_if(_elements.begin(), _elements.end(),
                               [&](const auto& e) { return e && e->_data.eventId == data.eventId; });
        if (it != _elements.end())
            (*it)->SetCollectFlag(data.collectFlag);
        else
            Spawn(data);
    }
}

// Works the flag out from the activity's own rewards, so once the last "collect" reward is taken
// the entry's mark goes out without a new list request.
void AccumulatValueList::UpdateActivityTip(const AccumulatValueActivityMainData& detail) {
    const bool any = AccumulatValueAnyCollect(detail);
    for (auto& e : _elements)
        if (e && e->_data.eventId == detail.eventId) e->SetCollectFlag(any);
}

// Judges by the flags the entries hold now, so it has to run after they were updated. An empty
// list sends false.
void AccumulatValueList::CheckCollectFlag() {
    _OnRedDotEvent.Invoke(
        std::any_of(_elements.begin(), _elements.end(), [](const auto& e) { return e && e->CollectFlag(); }));
}

void AccumulatValueList::Despawn() {
    for (auto& e : _elements)
        if (e) e->Despawn();
    _elements.clear();
}

// ---- AccumulatValueRewardElement ----

void AccumulatValueRewardElement::Initialize(const AccumulatValueRewardElementData& data) {
    _data = data;
    _OnInitEvent.Invoke();
    // A status that is none of the three leaves _status and _current as they are; on a new element
    // that is eNotFinish and -1, so no layout event is raised.
    bool known = true;
    if (data.status == "notFinish")
        _status = eCollectStatus::eNotFinish;
    else if (data.status == "finish")
        _status = eCollectStatus::eFinish;
    else if (data.status == "collect")
        _status = eCollectStatus::eCollect;
    else
        known = false;
    // _current is a position in _OnStateEvents, not the enum's value, because the states may be
    // listed in another order or in part. With eCollect listed first and eNotFinish second,
    // "notFinish" gives 1. The first match counts.
    if (known)
        for (size_t i = 0; i < _OnStateEvents.size(); ++i)
            if (_OnStateEvents[i].State == _status) {
                _current = static_cast<int32_t>(i);
                break;
            }
    _OnRewardEvent.Invoke(data.accumulatValueReward);
    _OnScoreEvent.Invoke(data.score);
    _OnShowFlagEvent.Invoke(AnimatorCtrlInfo{"Type", data.ShowFlag ? 1 : 0, data.ShowFlag});
    _OnShowRewardEvent.Invoke(data.ShowFlag);
    if (_current >= 0) _OnStateEvents[static_cast<size_t>(_current)].OnLayout.Invoke();
}

void AccumulatValueRewardElement::CollectRewardEffect(const Json& answer) {
    // Stored before the event, since a listener of the effect may go straight on to
    // CheckShowChestProxy, which shows this answer.
    _rewardResult = answer;
    _OnRewardEffectEvent.Invoke();
}

void AccumulatValueRewardElement::CheckShowChestProxy() {
    if (ChestShowProxy::IsExist()) ChestShowProxy::Instance()->OpenNotNormalButChest(_rewardResult);
}

// ---- AccumulatValueActivityManager ----

float AccumulatValueActivityManager::RewardX(float barWidth, int32_t maxScore, int32_t score) {
    if (maxScore <= 0) return 0;
    const std::optional<float> share = AnswerValue::Quotient(static_cast<float>(score), static_cast<float>(maxScore));
    return share ? barWidth * *share : 0;
}

std::string AccumulatValueActivityManager::PriceTip() {
    std::string price = MoneyFlow::GetCurrencyPriceStr(kPriceProduct, 0) + MoneyFlow::GetCurrencyPriceStr(kPriceProduct, 1);
    // The two parts of the store's price are joined above; the fixed text steps in only when both
    // are empty.
    if (price.empty()) price = "USD$0.99";
    return platform::Format(MultilanguageManager::GetMultiLanguageData("accumulateInfo"), price);
}

void AccumulatValueActivityManager::Initialize(const AccumulatValueActivityMainData& detail) {
    _detail = detail;
    _OnShowEvent.Invoke();
    if (detail.type == "standing" && AccumulatValuePrefsUtility::IsExist() &&
        AccumulatValuePrefsUtility::Instance()->AccumulatValueVipTip()) {
        // Cleared before the event, so a listener that leads back to Initialize does not raise the
        // tip again. This changes the record in memory; Save writes it to the prefs.
        AccumulatValuePrefsUtility::Instance()->AccumulatValueVipTip(false);
        _OnTipEvent.Invoke();
    }
    UpdateData();
}

void AccumulatValueActivityManager::Despawn() {
    for (auto& r : _rewards)
        if (r) r->Despawn();
    _rewards.clear();
}

// Rebuilds the whole screen from _detail, so _detail must be set before the call, as Initialize
// does. Old reward elements are destroyed, not reused, and pointers to them do not survive.
void AccumulatValueActivityManager::UpdateData() {
    Despawn();
    _OnFinalFlagEvent.Invoke(_detail.finialFlag);
    _OnBannerEvent.Invoke(_IsShowVerticalBanner ? _detail.verticalBanner : _detail.banner);
    if (_detail.type == "standing") {
        _OnTypeEvent.Invoke(false);
    } else {
        _OnTypeEvent.Invoke(true);
        _OnRemainingEvent.Invoke(_detail.remaining);
    }
    _OnPriceTipEvent.Invoke(PriceTip());
    _OnDescribeEvent.Invoke(_detail.isReset);
    // The maximum goes out before the value, so a bar bound to both already has its range when the
    // value arrives.
    _OnMaxScoreEvent.Invoke(_detail.maxScore);
    _OnValueEvent.Invoke(_detail.value);
    _OnTipValueEvent.Invoke(_detail.value);
    const auto& rewards = _detail.accumulatValueElementData;
    _OnBigRewardShowEvent.Invoke(std::any_of(rewards.begin(), rewards.end(), [](const auto& r) { return r.type == "big"; }));
    _OnSamllRewardShowEvent.Invoke(
        std::any_of(rewards.begin(), rewards.end(), [](const auto& r) { return r.type == "small"; }));
    if (!_spawnReward) return;
    for (const auto& r : rewards) {
        // A type other than "big" is placed on the small bar, although only "small" itself makes
        // the event above show that bar.
        const bool big = r.type == "big";
        platform::Ref<platform::SceneObject> bar = big ? _rectBigReward : _rectSmallReward;
        // Without a bar object the reward is put under this screen's own object.
        platform::SceneObject* parent = bar ? bar.get() : sceneObject();
        AccumulatValueRewardElement* element = _spawnReward(*parent, big);
        if (!element) continue;
        element->sceneObject()->transform()->setLocalPosition({RewardX(_barWidth, _detail.maxScore, r.score), 0, 0});
        element->Initialize(r);
        element->sceneObject()->SetActive(true);
        _rewards.emplace_back(element);
    }
}

// Does nothing until the detail carries the final flag; isReset then chooses between the reset
// event and the finish event.
void AccumulatValueActivityManager::FinishReward() {
    if (!_detail.finialFlag) return;
    if (_detail.isReset)
        _OnResetActivityEvent.Invoke();
    else
        _OnFinishEvent.Invoke();
}

// ---- AccumulatValuePrefsUtility ----

void AccumulatValuePrefsUtility::Awake() {
    MonoSingleton::Awake();
    // Loads into _data in place, where the tip flag starts as true.
    PlayerPrefsUtility::LoadDataOverwrite(_data, kDataName);
}

void AccumulatValuePrefsUtility::Save() const {
    PlayerPrefsUtility::SaveData(_data, kDataName);
}

void AccumulatValuePrefsUtility::OnDestroy() {
    // Saved before the base class takes the singleton down; this is where a tip flag cleared by
    // the detail screen reaches the prefs.
    Save();
    MonoSingleton::OnDestroy();
}
