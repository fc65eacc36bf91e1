/*
 * Turns server answers about achievements into records, publishes them through events and fills
 * the rows that show them. Show() and CollectReward() both end in _processAchievementData, which
 * replaces the stored list and then sends it to the listeners. AchievementContent makes or refills
 * one row per record, and each row turns its record into events for its title, bar, reward and
 * state layout. Failed requests change nothing here, as their handlers are empty.
 */
#include "social/achievement/AchievementProxy.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "social/chat/ChatChannels.h"
#include "social/rewards/ChestShowProxy.h"

using platform::Json;

namespace {

double AchievementNumber(const Json& entry, const char* key) {
    // a bar that is missing or does not read is none
    return AnswerValue::Read<double>(entry, key).value_or(0.0);
}

}  // namespace

// Builds one record from a JSON object; the caller checks that the entry is an object. The reward
// sits behind a shared pointer, so copies of the record share a single reward object.
AchievementElementData AchievementElementData::Read(const Json& entry) {
    AchievementElementData d;
    d.id = SafeJsonRead::Text(entry, "id");
    d.body = SafeJsonRead::Text(entry, "body");
    d.infoFlag = SafeJsonRead::Flag(entry, "infoFlag");
    const auto info = entry.find("info");
    if (info != entry.end() && info->is_object()) {
        d.achievementInfoData.infoPic = SafeJsonRead::Text(*info, "pic");
        d.achievementInfoData.infoBody = SafeJsonRead::Text(*info, "body");
    }
    const auto reward = entry.find("reward");
    // SetRewardData runs even without a reward, then with an empty object.
    d.achievementReward->SetRewardData(reward != entry.end() ? *reward : Json::object());
    d.status = SafeJsonRead::Text(entry, "status");
    // A missing barFlag means the bar is shown; only a value that is present can hide it.
    d.barFlag = SafeJsonRead::HasValue(entry, "barFlag") ? SafeJsonRead::Flag(entry, "barFlag") : true;
    d.ownBar = AchievementNumber(entry, "ownBar");
    d.finishBar = AchievementNumber(entry, "finishBar");
    return d;
}

// ---- the model ----

void AchievementProxy::Show() {
    // Fires before the request and even without a requester, so the opening does not wait for the
    // answer.
    _OnShowEvent.Invoke();
    if (!_RpcRequester) return;
    platform::Ref<AchievementProxy> self(this);
    _RpcRequester->Request(
        kInfoPath, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            if (self) self->_processAchievementData(answer);
        },
        [](const ErrorInfo&) {});
}

void AchievementProxy::CheckBannerStatus() {
    if (!_RpcRequester) return;
    platform::Ref<AchievementProxy> self(this);
    _RpcRequester->Request(
        kStatusPath, "GET", Json(), Json::object(),
        [self](const Json& answer) {
            if (self) self->_OnBannerStatusEvent.Invoke(SafeJsonRead::Flag(answer, "status"));
        },
        [](const ErrorInfo&) {});
}

void AchievementProxy::CollectReward(const AchievementElement& element) {
    CollectReward(element.id());
}

// The answer handler keeps its own copy of the id, since the argument may refer to a row's data
// that is gone by the time the answer comes.
void AchievementProxy::CollectReward(const std::string& id) {
    if (!_RpcRequester) return;
    platform::Ref<AchievementProxy> self(this);
    _RpcRequester->Request(
        kCollectPath, "POST", Json{{"taskId", id}}, Json(),
        [self, id](const Json& answer) {
            if (self) self->ProcessCollect(id, answer);
        },
        [](const ErrorInfo&) {});
}

void AchievementProxy::_processAchievementData(const Json& dicAchi) {
    // Cleared first, so an answer without a usable "data" publishes an empty list instead of the
    // previous one.
    _achievementMainStructure = AchievementMainStructure();
    if (SafeJsonRead::HasValue(dicAchi, "data")) {
        const Json& list = dicAchi["data"];
        if (list.is_array()) {
            for (const Json& entry : list) {
                if (!entry.is_object()) {
                    Debug::Log("achievement: an entry that is no object, skipped");
                    continue;
                }
                AchievementElementData record = AchievementElementData::Read(entry);
                // Fires while the list is still being built: MainStructure() then holds only the
                // records before this one. The test must come before the move, which empties the
                // record.
                if (record.id == kAnalyticsId && record.status == "collect") _OnAnalyticsShowEvent.Invoke();
                _achievementMainStructure.ListAchievementElementData.push_back(std::move(record));
            }
        } else {
            Debug::Log("achievement: \"data\" is no list, skipped");
        }
    }
    _OnAchievementMainStructureEvent.Invoke(_achievementMainStructure);
}

// Applies a collect answer in a fixed order: balances, reward display, new list, then the closing
// events. The balances are thus in place before any reward listener runs.
void AchievementProxy::ProcessCollect(const std::string& id, const Json& answer) {
    if (SafeJsonRead::HasValue(answer, "playerInfo") && answer["playerInfo"].is_object() && PlayerProxy::IsExist())
        PlayerProxy::Instance()->SetPlayerAssets(answer["playerInfo"]);
    if (SafeJsonRead::HasValue(answer, "paytoshow")) {
        if (ChestShowProxy::IsExist()) ChestShowProxy::Instance()->OpenNormalAndChest(answer["paytoshow"]);
        _OnCollectRewardEvent.Invoke(answer["paytoshow"]);
    }
    _processAchievementData(answer);
    // Judged on the list just read from this answer, so the tip closes once no record has the
    // status "collect", which includes an empty list.
    bool anyLeft = false;
    for (const auto& record : _achievementMainStructure.ListAchievementElementData)
        anyLeft = anyLeft || record.status == "collect";
    if (!anyLeft) _OnCloseTipEvent.Invoke();
    if (id == kAnalyticsId) _OnAnalyticsCollectEvent.Invoke();
}

// ---- one row ----

float AchievementElement::FillOf(double ownBar, double finishBar) {
    if (!(finishBar > 0) || !std::isfinite(finishBar) || !std::isfinite(ownBar)) return 0.0f;
    const double fill = ownBar / finishBar;
    return static_cast<float>(fill < 0 ? 0 : fill > 1 ? 1 : fill);
}

// Picks the first entry with this state; without a match the earlier choice stays. The kept
// pointer leads into _OnStateEvents, so that vector must not grow or shrink once a state is
// chosen.
void AchievementElement::CollectStatus(eCollectStatus state) {
    for (const auto& entry : _OnStateEvents)
        if (entry.State == state) {
            _OnCurrentStatus = &entry;
            return;
        }
}

// Stores the record and replays it as events, so listeners must be attached before the call. It
// can run again on the same row with a new record.
void AchievementElement::Initialize(const AchievementElementData& data) {
    _achievementElementData = data;
    const AchievementElementData& d = _achievementElementData;
    _OnInitEvent.Invoke();
    _OnTitleEvent.Invoke(d.body);
    _OnProgressEvent.Invoke(d.barFlag);
    if (d.barFlag) {
        _OnMaxConditionEvent.Invoke(d.finishBar);
        _OnCurConditionEvent.Invoke(d.ownBar);
        _OnProgressFillEvent.Invoke(FillOf(d.ownBar, d.finishBar));
    }
    if (d.status == "notFinish") {
        CollectStatus(eCollectStatus::eNotFinish);
        _OnInfoEvent.Invoke(d.infoFlag);
    } else if (d.status == "finish") {
        CollectStatus(eCollectStatus::eFinish);
        // Overrides the barFlag sent above: a finished row ends with its bar hidden even when the
        // record asks for one.
        _OnProgressEvent.Invoke(false);
    } else if (d.status == "collect") {
        CollectStatus(eCollectStatus::eCollect);
    }
    _OnRewardEvent.Invoke(d.achievementReward);
    // The layout event comes last, after title, bar and reward have been sent.
    if (_OnCurrentStatus) _OnCurrentStatus->OnLayout->Invoke();
}

void AchievementElement::Despawn() {
    // Rows() skips inactive children, so switching the object off first takes the row out of the
    // list without relying on when Destroy removes it.
    sceneObject()->SetActive(false);
    platform::Object::Destroy(sceneObject());
}

// ---- the list ----

platform::RectTransform* AchievementContent::Rect() {
    if (!_rect) _rect = platform::Ref<platform::RectTransform>(sceneObject()->GetComponent<platform::RectTransform>());
    return _rect.get();
}

// Collects the active children that carry a row, in child order. The pointers are not owned and
// hold only until the rows are destroyed.
std::vector<AchievementElement*> AchievementContent::Rows() {
    std::vector<AchievementElement*> out;
    platform::RectTransform* rect = Rect();
    if (!rect) return out;
    for (int i = 0; i < rect->childCount(); ++i) {
        platform::SceneObject* child = rect->GetChild(i)->sceneObject();
        if (!child->activeSelf()) continue;
        if (auto* row = child->GetComponent<AchievementElement>()) out.push_back(row);
    }
    return out;
}

void AchievementContent::Initialize(const AchievementMainStructure& main) {
    for (const auto& record : main.ListAchievementElementData) {
        platform::SceneObject* made = SpawnSocialTemplate(kRowTemplate, Rect());
        auto* row = made ? made->GetComponent<AchievementElement>() : nullptr;
        if (!row) continue;
        made->setName(std::string(kRowTemplate) + "_" + record.id);
        // Runs before the row is filled, so listeners attached here receive its first events.
        if (_OnRowMade) _OnRowMade(*row);
        row->Initialize(record);
        made->SetActive(true);
    }
}

// Refills existing rows by position, not by id, and stops at the shorter of the two: with 5 rows
// and 4 records the fifth row is left as it is. It neither makes nor removes rows.
void AchievementContent::UpdateElement(const AchievementMainStructure& main) {
    auto rows = Rows();
    const auto& list = main.ListAchievementElementData;
    for (size_t i = 0; i < rows.size() && i < list.size(); ++i) {
        rows[i]->sceneObject()->setName(std::string(kRowTemplate) + "_" + list[i].id);
        rows[i]->Initialize(list[i]);
    }
}

void AchievementContent::Despawn() {
    // Rows() returns a finished list, so destroying rows cannot shift the child indexes it was
    // built from.
    for (auto* row : Rows()) row->Despawn();
}

// ---- the information page ----

void AchievementInfoDetail::Open(const AchievementInfoData& data) {
    _OnShowEvent.Invoke();
    _OnInfoBodyEvent.Invoke(data.infoBody);
    // An empty picture name sends no event, so picture listeners are not called with an empty
    // string.
    if (!data.infoPic.empty()) _OnInfoPicEvent.Invoke(data.infoPic);
}

// ---- the gate ----

void AchievementNewDownloadCtrl::Initialize() {
    // Searched only while no proxy is set; the first one found is kept for later calls, and one
    // assigned beforehand is used as it is.
    if (!_systamProxy && _object) {
        auto found = _object->GetComponentsInChildren<AchievementProxy>(true);
        if (!found.empty()) _systamProxy = platform::Ref<AchievementProxy>(found.front());
    }
    if (_systamProxy) _systamProxy->Show();
}
