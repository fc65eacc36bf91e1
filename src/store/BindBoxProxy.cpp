/*
 * Keeps one event record for the blind box and feeds it from two sources: the answer to a request,
 * which replaces the whole record, and pushed changes, which are merged into it. Pushes first go
 * into a queue that Update drains between purchases and openings, so the record does not change
 * under a running purchase. The gift and prize panels read the record through the singleton and
 * pass copies to pooled rows. A click on a box yields a pack id for the purchase; its result comes
 * back through PayToShowResult and must be closed by PayToShowEnd, or the queue stays held.
 */
#include "store/BindBoxProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/widgets/BackGroundMusicController.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/services/CrashReporter.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"
#include "services/realtime/FirebaseDatabaseProxy.h"
#include "social/rewards/ChestShowProxy.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"

namespace {

using platform::Json;

// Leaves the field alone when the key is absent, empties it on null, and stores a value that is no
// text as its JSON text, so an id sent as the number 42 becomes "42".
void BindBoxText(const Json& object, const char* key, std::string& field) {
    auto it = object.find(key);
    if (it == object.end()) return;
    field = it->is_string() ? it->get<std::string>() : (it->is_null() ? std::string() : it->dump());
}

// A number of the answer, `fallback` when it has none; false (logged) when it carries one beyond T.
template <class T>
bool BindBoxNumber(const Json& object, const char* key, T fallback, T& out) {
    if (AnswerValue::ReadOr(object, key, fallback, out)) return true;
    Debug::LogError(std::string("[BindBoxProxy] \"") + key + "\" is no number its field can hold");
    return false;
}

// True for a JSON true or a number other than 0. A missing key, null or a text gives false, even
// the text "true".
bool BindBoxFlag(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    if (it->is_number()) return AnswerValue::Of<double>(*it).value_or(0) != 0;
    return false;
}

}  // namespace

// ---- BindBoxDataStruct ----

const BindBoxListStruct* BindBoxDataStruct::GetBlindBoxListStruct(int32_t index) const {
    // Matches the stored index, not the place in the vector: Read may have skipped elements, so
    // the two can differ. The pointer leads into `list` and must not be kept across a later Read,
    // which clears it.
    for (const BindBoxListStruct& box : list)
        if (box.index == index) return &box;
    return nullptr;
}

// Merges rather than resets: an object with just a "title" changes the title and keeps the boxes,
// prizes and end time. "list" and "items" are each replaced as a whole when they are arrays, so a
// push that changes one box has to carry them all.
void BindBoxDataStruct::Read(const Json& object) {
    if (!object.is_object()) return;
    BindBoxText(object, "id", id);
    BindBoxText(object, "productId", productId);
    BindBoxText(object, "bundle", bundle);
    BindBoxText(object, "title", title);
    BindBoxText(object, "subTitle", subTitle);
    BindBoxText(object, "notice", notice);
    // The current end serves as its own fallback, so falling back changes nothing.
    if (object.contains("endTime")) BindBoxNumber<int64_t>(object, "endTime", endTime, endTime);
    auto boxes = object.find("list");
    if (boxes != object.end() && boxes->is_array()) {
        list.clear();
        int32_t position = 0;
        for (const Json& element : *boxes) {
            // Counted before the check below, so a skipped element still uses up its number: an
            // object, a null and an object give boxes 1 and 3. The index becomes part of the pack
            // id, so closing the gap would sell a different box.
            ++position;
            if (!element.is_object()) {
                Debug::LogError("[BindBoxProxy] a gift box that is no object is skipped");
                continue;
            }
            BindBoxListStruct box;
            box.index = position;
            box.state = BindBoxFlag(element, "state");
            auto reward = element.find("reward");
            // Without a reward object the optional stays empty, and BindBoxGiftItem::SetData then
            // raises no reward event.
            if (reward != element.end() && reward->is_object()) box.reward = *reward;
            list.push_back(std::move(box));
        }
    }
    auto prizes = object.find("items");
    if (prizes != object.end() && prizes->is_array()) {
        items.clear();
        for (const Json& element : *prizes) {
            if (!element.is_object()) {
                Debug::LogError("[BindBoxProxy] a prize that is no object is skipped");
                continue;
            }
            BindBoxItemStruct prize;
            auto reward = element.find("reward");
            // Unlike a box, a prize always carries an object, since the prize panel passes it on
            // without a check.
            prize.reward = reward != element.end() && reward->is_object() ? *reward : Json::object();
            if (!BindBoxNumber<int32_t>(element, "tier", 0, prize.tier) ||
                !BindBoxNumber<int32_t>(element, "current", 0, prize.current)) {
                Debug::LogError("[BindBoxProxy] a prize with a count beyond 32 bits is skipped");
                continue;
            }
            items.push_back(std::move(prize));
        }
    }
}

// ---- BindBoxStatus ----

void BindBoxStatus::SetData(const Json& answer) {
    // An answer that is no object raises no event, so the entrance stays as it was.
    if (!answer.is_object()) return;
    const Json* object = &answer;
    auto inner = answer.find("bindBox");
    // Accepts the event wrapped in "bindBox" or standing bare. A "bindBox" that is present but
    // null hides the entrance.
    if (inner != answer.end()) {
        if (!inner->is_object()) {
            _LayoutBoolEvent.Invoke(false);
            return;
        }
        object = &*inner;
    }
    // BindBoxText keeps a field whose key is absent, so without this clearing an answer with no id
    // would leave the previous event's id in place and show the entrance for it.
    Id.clear();
    Bundle.clear();
    BindBoxText(*object, "id", Id);
    BindBoxText(*object, "bundle", Bundle);
    if (Id.empty()) {
        _LayoutBoolEvent.Invoke(false);
        return;
    }
    _LayoutBoolEvent.Invoke(true);
    auto end = object->find("endTime");
    if (end == object->end()) {
        _OnNoEndTimeEvent.Invoke(-1);
        return;
    }
    // an end that is no time (a text, or a number beyond 64 bits) is shown as none
    int64_t endTime = -1;
    if (!BindBoxNumber<int64_t>(*object, "endTime", -1, endTime)) endTime = -1;
    if (endTime < 0) {
        _OnNoEndTimeEvent.Invoke(endTime);
        return;
    }
    // With an end of 1000, a clock at 990 reports 10 left; at 999 the single unit left already
    // counts as over and reports 0, as does a clock past the end.
    const int64_t left = std::max<int64_t>(0, endTime - UTC::GetUtcTimeStamp(0));
    if (left >= 2)
        _OnEndTimeEvent.Invoke(left);
    else
        _OnEndTime0Event.Invoke(0);
}

// ---- BindBoxProxy ----

void BindBoxProxy::OpenPanel(const std::string&) {
    // While a request is under way, a second opening neither raises the open event nor sends
    // another request.
    if (!_loading) {
        _OpenPanelEvent.Invoke();
        Subscribe();
        RequestEvent();
    }
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->CloseFestival();
}

void BindBoxProxy::ClosePanel() {
    // Clearing the flag also makes the success handler drop an answer that arrives after the panel
    // has closed.
    if (_loading) {
        _loading = false;
        if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(false);
    }
    Unsubscribe();
    _ClosePanelEvent.Invoke();
    if (BackGroundMusicController::IsExist()) BackGroundMusicController::Instance()->SetAudioMixer();
}

void BindBoxProxy::OnDestroy() {
    Unsubscribe();
    MonoSingleton::OnDestroy();
}

void BindBoxProxy::RequestEvent() {
    if (!_RpcRequester) return;
    // The flag and the cover are set before the send because the request can end inside the call,
    // for example when the transport is busy. Set afterwards, they would stay on with nothing left
    // to clear them.
    _loading = true;
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(true);
    // The callbacks may run after this component is gone, so they hold a reference and test it
    // before use.
    platform::Ref<BindBoxProxy> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kEventPath, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            if (!self || !self->_loading) return;
            // Starts from an empty record because Read merges: keys missing from this answer would
            // otherwise keep the values of an earlier event.
            self->_bindBoxDataStruct = BindBoxDataStruct{};
            self->_bindBoxDataStruct.Read(answer.is_object() && answer.contains("data") ? answer["data"] : answer);
            self->_SetBindBoxDataEvent.Invoke();
            self->_IdEvent.Invoke(self->_bindBoxDataStruct.id);
            self->_BundleEvent.Invoke(self->_bindBoxDataStruct.bundle);
            if (self->_LoadingWaitPanel) self->_LoadingWaitPanel->SetActive(false);
            // Cleared after the events above, so a handler that calls OpenPanel does not start a
            // second request.
            self->_loading = false;
        },
        [self](const ErrorInfo& error) {
            if (!self) return;
            if (self->_LoadingWaitPanel) self->_LoadingWaitPanel->SetActive(false);
            self->_loading = false;
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        },
        [self] {
            // refused, or settled by the request layer without an answer: the cover comes down, the box
            // keeps what it shows
            Debug::LogError("[BindBoxProxy] the event request ended without an answer");
            if (!self) return;
            if (self->_LoadingWaitPanel) self->_LoadingWaitPanel->SetActive(false);
            self->_loading = false;
        });
}

void BindBoxProxy::Subscribe() {
    platform::services::DatabaseReference root = FirebaseDatabaseProxy::IsExist()
                                                     ? FirebaseDatabaseProxy::Instance()->DatabaseReference()
                                                     : platform::services::DatabaseReference();
    // Without a database the panel still works from the request's answer; it just receives no
    // pushes.
    if (!root) return;
    platform::services::CrashReporter::Current().SetCustomKey("BindBoxProxy", BindBoxTopic);
    platform::Ref<BindBoxProxy> self(this);
    _topic.Subscribe(root, BindBoxTopic, RealtimeTopic::Kind::ChildChanged,
                     RealtimeTopic::ObjectListener("BindBoxProxy", [self](const Json& child) {
                         if (self) self->OnTopicChild(child);
                     }));
}

void BindBoxProxy::OnTopicChild(const Json& child) {
    _pending.push_back(child);
}

void BindBoxProxy::Update() {
    // A push waits while a purchase runs and while an opening is shown; then they apply in arrival order.
    while (!_pending.empty()) {
        // Both conditions are tested again for each push, as handlers of the one just applied may
        // have started a purchase or an opening. Returning before the pop leaves the push at the
        // front for a later frame.
        if (MoneyFlow::IsExist() && MoneyFlow::Instance()->IsPurchasing) return;
        if (IsInOpenBox) return;
        // Taken off the queue before it is examined, so a push that is skipped cannot block those
        // behind it.
        Json child = std::move(_pending.front());
        _pending.pop_front();
        auto type = child.find("type");
        if (type == child.end() || !type->is_string() || type->get<std::string>() != "sync") continue;
        auto data = child.find("data");
        if (data == child.end() || !data->is_object()) {
            Debug::LogError("[BindBoxProxy] a sync push without its data is skipped");
            continue;
        }
        ApplyEvent(*data);
    }
}

void BindBoxProxy::ApplyEvent(const Json& object) {
    // A push announces itself by the data event alone; the id and bundle events are raised for a
    // request's answer.
    _bindBoxDataStruct.Read(object);
    _SetBindBoxDataEvent.Invoke();
}

void BindBoxProxy::OpenBindBoxProductId(const std::string& packId) {
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(_bindBoxDataStruct.productId, packId);
}

void BindBoxProxy::PayToShowResult(const VipLevelUpData& result) {
    // Set before the event, so pushes are held back from the moment the display starts until
    // PayToShowEnd.
    IsInOpenBox = true;
    paytoshow = result.paytoshow.is_object() ? result.paytoshow : Json::object();
    _PayToShowStartEvent.Invoke();
}

void BindBoxProxy::OpenNormalAndChest() {
    platform::Ref<BindBoxProxy> self(this);
    ChestShowProxy::ShowOrRun(paytoshow, [self] {
        if (self) self->PayToShowEnd();
    });
}

void BindBoxProxy::PayToShowEnd() {
    // Lets Update apply the waiting pushes again, unless a purchase is running by then.
    IsInOpenBox = false;
    // the purchase's success has been shown: the purchase queue goes on
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SuccessShown();
    _PayToShowEndEvent.Invoke();
}

void BindBoxProxy::TestData() {
    // Parsed with exceptions off: malformed text gives a discarded value, which the next line
    // drops. The result skips the queue and applies at once.
    Json object = Json::parse(_testStr, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return;
    ApplyEvent(object);
}

// ---- BindBoxDownloadCtrl ----

void BindBoxDownloadCtrl::OpenPanel(const std::string& id, const std::string& bundle) {
    // Stored first because Initialize takes no arguments and reads the id from here.
    Id = id;
    Bundle = bundle;
    OpenSystem();
}

void BindBoxDownloadCtrl::Initialize() {
    // The proxy is looked up once and kept, first below `_object`, then as the singleton. If
    // neither has one, nothing opens and a later call tries again.
    if (!_proxy && _object) _proxy = platform::Ref<BindBoxProxy>(_object->GetComponentInChildren<BindBoxProxy>(true));
    if (!_proxy && BindBoxProxy::IsExist()) _proxy = platform::Ref<BindBoxProxy>(BindBoxProxy::Instance());
    if (_proxy) _proxy->OpenPanel(Id);
}

// ---- the gift panel ----

std::string BindBoxGiftPanel::NoticeText(const std::string& notice) {
    std::string out;
    for (size_t i = 0; i < notice.size(); ++i) {
        // Turns the two characters backslash and n into one line break, so a\nb shrinks from four
        // characters to three. Other backslashes, including one at the very end, are copied as
        // they are.
        if (notice[i] == '\\' && i + 1 < notice.size() && notice[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += notice[i];
        }
    }
    return out;
}

// Adds rows to whatever the layout already holds, so DespawnObject has to run before the panel is
// shown again, or the boxes appear twice.
void BindBoxGiftPanel::ShowBindBoxGiftPanel() {
    if (!BindBoxProxy::IsExist()) return;
    const BindBoxDataStruct& event = BindBoxProxy::Instance()->bindBoxDataStruct();
    _TitleEvent.Invoke(event.title);
    _SubTitleEvent.Invoke(event.subTitle);
    _CurrenyEvent.Invoke(platform::Format("{0} {1}", MoneyFlow::GetCurrencyPriceStr(event.productId, 0),
                                          MoneyFlow::GetCurrencyPriceStr(event.productId, 1)));
    if (!event.notice.empty()) _NoticeEvent.Invoke(NoticeText(event.notice));
    // The end is shown as a date in the player's local time. The invariant culture keeps the
    // slash, which other cultures may replace with their own date separator: 5 March gives 03/05.
    _EndTimeEvent.Invoke(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:MM/dd}",
                                          UTC::UnixTimeStampToDateTime(event.endTime).ToLocalTime()));
    if (!_PrefabObjectPool || !GiftLayout) return;
    for (const BindBoxListStruct& box : event.list) {
        platform::SceneObject* item =
            _PrefabObjectPool->GetGameObject(GiftItem, GiftLayout->transform(), GiftLayout->transform());
        if (!item) continue;
        item->SetActive(true);
        item->setName("Box" + std::to_string(box.index));
        if (auto* gift = item->GetComponent<BindBoxGiftItem>()) gift->SetData(box, event.id);
    }
}

void BindBoxGiftPanel::DespawnObject() {
    PrefabPool::DespawnChildren(GiftLayout.get());
}

void BindBoxGiftItem::SetData(const BindBoxListStruct& box, const std::string& eventId) {
    // Keeps a copy, so a later click does not depend on the proxy's list, which a push may have
    // rebuilt.
    _box = box;
    _eventId = eventId;
    if (box.state)
        _GiftActiveOnEvent.Invoke(true);
    else
        _GiftActiveOffEvent.Invoke(false);
    if (box.reward) _RewardDataEvent.Invoke(*box.reward);
}

void BindBoxGiftItem::ClickIndex() {
    _ClickIndexEvent.Invoke(std::to_string(_box.index));
    // For event "e7" and box 3 this gives "e7:3", the form of pack id that OpenBindBoxProductId
    // hands to the purchase.
    _IAPPackId.Invoke(platform::Format("{0}:{1}", _eventId, _box.index));
}

// ---- the prize panel ----

void BindBoxRewardPanel::ShowBindBoxRewardPanel() {
    if (!BindBoxProxy::IsExist()) return;
    for (const BindBoxItemStruct& prize : BindBoxProxy::Instance()->bindBoxDataStruct().items) {
        // Handled before the pool and layout are checked, so the last prize is still shown when
        // either is missing.
        if (prize.tier == 99) {
            _LastRewardDataEvent.Invoke(prize.reward);
            continue;
        }
        if (!_PrefabObjectPool || !RewardLayout) continue;
        platform::SceneObject* item =
            _PrefabObjectPool->GetGameObject(RewardItem, RewardLayout->transform(), RewardLayout->transform());
        if (!item) continue;
        item->SetActive(true);
        if (auto* row = item->GetComponent<BindBoxRewardItem>()) row->SetData(prize);
    }
}

void BindBoxRewardPanel::DespawnObject() {
    PrefabPool::DespawnChildren(RewardLayout.get());
}

void BindBoxRewardItem::SetData(const BindBoxItemStruct& prize) {
    _prize = prize;
    // The first entry with the prize's tier wins. With no match no layout event is raised, but the
    // three events below still are.
    for (TierData& tier : _TierDatas) {
        if (tier.tier == prize.tier) {
            tier._LayoutEvent.Invoke();
            break;
        }
    }
    _SetTierAnimation.Invoke(prize.tier);
    _CurrentEvent.Invoke(prize.current);
    _RewardDataEvent.Invoke(prize.reward);
}
