/*
 * Sends the monthly collection's requests and turns each answer into the event record, the current
 * task and the reward list the proxy holds. Every call goes through Send, which raises the loading
 * cover and passes the answer to a handler that ends in CollectionInfo. CollectionInfo reads the
 * event's own members, lets GetTask read the task and rewards, and commits the record only when a
 * task was found. CheckEventTimeOut then publishes the open state and the countdown. A missing
 * task or a countdown below one second leads to ShowErrorMsg, which closes at once or through a
 * coroutine.
 */
#include "events/boards/monthly/MonthlyTaskProxy.h"

#include <cmath>
#include <ctime>
#include <optional>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "social/rewards/ChestShowProxy.h"

using platform::Json;

namespace {

// Returns a pointer into dic, so it is valid only while dic lives unchanged. A member holding JSON
// null is still found; an absent key or a dic that is no object gives nullptr.
const Json* MonthlyProxyFind(const Json& dic, const char* key) {
    if (!dic.is_object()) return nullptr;
    auto found = dic.find(key);
    return found == dic.end() ? nullptr : &*found;
}

// Each key is read only when the answer holds it: an absent key keeps the field as it was.
void MonthlyProxyText(const Json& dic, const char* key, std::string& into) {
    if (MonthlyProxyFind(dic, key)) into = JsonValueCheck::GetString(dic, key);
}

void MonthlyProxyText(const Json& dic, const char* key, std::optional<std::string>& into) {
    if (MonthlyProxyFind(dic, key)) into = JsonValueCheck::GetString(dic, key);
}

// A number that is null, of no number or beyond its field keeps the held value (logged), so that one bad
// member neither cuts the answer's reading short nor writes a reader's default.
template <class T>
void MonthlyProxyNumber(const Json& dic, const char* key, T& into) {
    // The lookup comes first so that an absent key stays silent; only a member that is present but
    // cannot be stored is logged.
    if (!MonthlyProxyFind(dic, key) || AnswerValue::Keep(dic, key, into)) return;
    Debug::LogError(std::string("[MonthlyTask] \"") + key + "\" is no number its field holds; the held value stays");
}

}  // namespace

const std::string& MonthlyTaskInfo::TitleText() const {
    // The method returns a reference, so the empty fallback has to outlive the call.
    static const std::string kNone;
    return Title ? *Title : kNone;
}

// Accepts an optional leading minus and one to eighteen digits; a plus, a space, a point or a lone
// "-" is refused. For "-3" the loop starts behind the sign, builds 3 and the last line returns -3.
int64_t MonthlyTaskProxy::TaskNumber(const std::string& text) {
    const bool negative = !text.empty() && text[0] == '-';
    const size_t first = negative ? 1 : 0;
    // Eighteen digits reach at most 999999999999999999, which fits int64_t, so the multiply and
    // add below cannot overflow. Leading zeros count towards the eighteen.
    bool good = text.size() > first && text.size() - first <= 18;
    int64_t value = 0;
    for (size_t i = first; good && i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            good = false;
            break;
        }
        value = value * 10 + (text[i] - '0');
    }
    if (!good) {
        Debug::LogError("[MonthlyTask] a task number is not a decimal integer: \"" + text + "\"");
        return 0;
    }
    return negative ? -value : value;
}

void MonthlyTaskProxy::Start() {
    // a failed request hides the loading display, whatever the scene binds to the row's errors
    for (APIEventSwitcher& row : _apiEventSwitchers) {
        // The listeners hold a Ref and test it, so an event that fires after this component is
        // gone does nothing.
        platform::Ref<MonthlyTaskProxy> self(this);
        auto hide = [self](const ErrorInfo&) {
            if (self) self->ShowLoading(false);
        };
        row.DefaultError.AddListener(hide);
        for (ErrorCodeEvent& failed : row.APIFailed) failed.ErrorEvent.AddListener(hide);
        row.ResultNull.AddListener([self] {
            if (self) self->ShowLoading(false);
        });
    }
    if (_StartCallApi) {
        // Set before the call because a canned answer is handled inside CallInfo itself, and
        // ShowErrorMsg reads this flag to choose the quiet close.
        _isStart = true;
        CallInfo();
    }
}

void MonthlyTaskProxy::ShowLoading(bool show) {
    if (_LoadingPanel) _LoadingPanel->SetActive(show);
}

// Shows the cover, sends the request and hides the cover once the answer is handled or the request
// layer gives up. In a tester run the answer is parsed from test and handled before Send returns,
// so callers must have their state ready beforehand.
void MonthlyTaskProxy::Send(const char* path, const char* verb, Json body, const std::string& test,
                            std::function<void(const Json&)> handle) {
    ShowLoading(true);
#ifdef GLIX_TESTER_TOOLS
    if (isTestResult) {
        for (APIEventSwitcher& row : _apiEventSwitchers) {
            // A canned answer is used only for a path that has a row in the table; without one the
            // cover just comes down and handle is never called.
            if (row.EventName != path) continue;
            row.SendingAPI.Invoke();
            // Parsing without exceptions: a text that is no JSON comes back discarded and skips
            // handle, yet the row's success event still fires.
            const Json answer = Json::parse(test, nullptr, false);
            if (!answer.is_discarded()) handle(answer);
            ShowLoading(false);
            row.APISuccess.Invoke();
            return;
        }
        ShowLoading(false);
        return;
    }
#else
    (void)test;
#endif
    platform::Ref<MonthlyTaskProxy> self(this);
    GetRequest(
        path, verb, body, nullptr,
        [self, handle](const Json& answer) {
            if (!self) return;
            handle(answer);
            self->ShowLoading(false);
        },
        // refused or settled by the request layer: the cover comes down and the row answers again
        [self] {
            if (self) self->ShowLoading(false);
        });
}

void MonthlyTaskProxy::CallInfo() {
    platform::Ref<MonthlyTaskProxy> self(this);
    Send(kInfoPath, "GET", nullptr, testUrl, [self](const Json& answer) {
        if (self) self->CollectionInfo(answer);
    });
}

void MonthlyTaskProxy::CallCollectTask(const std::string& taskId) {
    platform::Ref<MonthlyTaskProxy> self(this);
    const bool test = isTestResult;
    Send(kCollectTaskPath, "POST", Json{{"taskId", taskId}, {"forceRun", _isForceRun}}, testCollectUrl,
         [self, test](const Json& answer) {
             if (!self) return;
             // a count left out, null, of no number or negative keeps the one held
             if (MonthlyProxyFind(answer, "getCollectionCount")) {
                 // Read as an optional of 64 bits, so 2147483648 is taken while null, "n/a", -1 or
                 // 1e300 leave the held count alone and are logged.
                 const std::optional<int64_t> count = AnswerValue::Read<int64_t>(answer, "getCollectionCount");
                 if (count && *count >= 0)
                     self->GetCollectionCount(*count);
                 else
                     Debug::LogError("[MonthlyTaskProxy] \"getCollectionCount\" is no count; the held one stays");
             }
             if (!test) self->MonthlyIconTip(false);
             self->CollectionInfo(answer);
         });
    // The force flag serves one request: the body above has already copied it, so clearing it here
    // affects only the next collect.
    _isForceRun = false;
}

void MonthlyTaskProxy::CallChangeReward(const std::string& rewardId) {
    // Raised before sending, so that if this very answer ends the event, EndRoutine already sees a
    // reward display to wait for. It stays up until IsGetChest(false) is called.
    _isGetChesting = true;
    clickRewardId = rewardId;
    platform::Ref<MonthlyTaskProxy> self(this);
    const bool test = isTestResult;
    Send(kChangeRewardPath, "POST", Json{{"rewardId", rewardId}, {"questId", _monthlyTaskTask.QuestId}},
         testCollecRewardtUrl, [self, test](const Json& answer) {
             if (!self) return;
             // The player's assets and the reward display are handled before CollectionInfo, whose
             // events may make listeners read them or close the window.
             if (const Json* player = MonthlyProxyFind(answer, "playerInfo"); player && PlayerProxy::IsExist())
                 PlayerProxy::Instance()->SetPlayerAssets(*player);
             if (MonthlyProxyFind(answer, "premiumInfo") && PlayerProxy::IsExist())
                 PlayerProxy::Instance()->UpdatePlayerPremiumStatus();
             if (const Json* show = MonthlyProxyFind(answer, "paytoshow"); show && !test && ChestShowProxy::IsExist())
                 ChestShowProxy::Instance()->OpenNotNormalButChest(*show);
             self->CollectionInfo(answer);
         });
}

void MonthlyTaskProxy::CallChangeTask(const std::string& taskId) {
    platform::Ref<MonthlyTaskProxy> self(this);
    Send(kChangeTaskPath, "POST", Json{{"taskId", taskId}}, testChangeUrl, [self](const Json& answer) {
        if (!self) return;
        if (const Json* player = MonthlyProxyFind(answer, "playerInfo"); player && PlayerProxy::IsExist())
            PlayerProxy::Instance()->SetPlayerAssets(*player);
        self->CollectionInfo(answer);
    });
}

void MonthlyTaskProxy::ChangeTask() {
    const double diamonds = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Ticket() : 0.0;
    // The comparison is strict, so a balance equal to the price goes through: 5 diamonds buy a
    // swap that costs 5, while 4 bring up the prompt. Without a PlayerProxy the balance counts as
    // 0.
    if (diamonds < static_cast<double>(TaskNumber(_monthlyTaskTask.ChangeCondition))) {
        if (WindowManager::IsExist())
            WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData("diamondNotEnough"));
        return;
    }
    CallChangeTask(_monthlyTaskTask.ID);
}

// ---- answers ----

void MonthlyTaskProxy::CollectionInfo(const Json& result) {
    _isNullData = false;
    // Filled from scratch for each answer, so a member left out ends at its default and not at the
    // previous answer's value. The held record is untouched until the task has been read.
    MonthlyTaskInfo info;
    if (!result.is_object()) {
        _isNullData = true;
    } else {
        MonthlyProxyText(result, "id", info.ID);
        MonthlyProxyText(result, "title", info.Title);
        MonthlyProxyText(result, "bundle", info.Bundle);
        MonthlyProxyText(result, "description", info.Description);
        MonthlyProxyNumber(result, "collectionCount", info.CollectionCount);
        if (const Json* reward = MonthlyProxyFind(result, "reward"); reward && reward->is_object())
            if (const Json* medal = MonthlyProxyFind(*reward, "medal"); medal && medal->is_object())
                MonthlyProxyText(*medal, "id", info.MedalId);
        // Read after the nested medal id so that it overrides it: with reward.medal.id "a" and
        // medalId "b" the record holds "b".
        MonthlyProxyText(result, "medalId", info.MedalId);
        if (MonthlyProxyFind(result, "status")) info.Status = JsonValueCheck::GetBool(result, "status");
        MonthlyProxyNumber(result, "endTime", info.EndDate);
        MonthlyProxyNumber(result, "remaining", info.CountDown);
        MonthlyProxyText(result, "bannerDetail", info.BannerDetail);
        _OnInfoTitle.Invoke(info.Bundle.value_or(""));
        // Must run before the check below, since GetTask raises _isNullData when the answer has no
        // task object.
        GetTask(result);
    }
    if (!_isNullData) {
        info.Task = _monthlyTaskTask;
        info.RewardList = _monthlyTaskRewardList;
        // Reached only with a task. Otherwise the earlier record survives, although GetTask has
        // already cleared the separate task and reward members.
        _monthlyTaskInfo = std::move(info);
        _LobbyBannerDemoStr.Invoke(_monthlyTaskInfo.BannerDetail.value_or(""));
        CheckEventTimeOut();
        return;
    }
    ShowErrorMsg();
}

void MonthlyTaskProxy::GetTask(const Json& result) {
    // Cleared before anything is read, so after an answer without a task the getters give an empty
    // task and no list.
    _monthlyTaskTask = MonthlTaskTask{};
    _monthlyTaskRewardList.reset();
    const Json* taskData = MonthlyProxyFind(result, "task");
    if (!taskData || !taskData->is_object()) {
        _isNullData = true;
        return;
    }
    MonthlTaskTask task;
    MonthlyProxyText(*taskData, "id", task.ID);
    MonthlyProxyText(*taskData, "questId", task.QuestId);
    MonthlyProxyText(*taskData, "name", task.Name);
    MonthlyProxyText(*taskData, "title", task.Title);
    MonthlyProxyText(*taskData, "status", task.Status);
    MonthlyProxyText(*taskData, "threshold", task.Threshold);
    MonthlyProxyText(*taskData, "value", task.Value);
    MonthlyProxyText(*taskData, "collectionCount", task.CollectionCount);
    if (const Json* change = MonthlyProxyFind(*taskData, "changeCondition"); change && change->is_object())
        MonthlyProxyText(*change, "diamond", task.ChangeCondition);
    MonthlyProxyNumber(*taskData, "changeCD", task.ChangeCD);
    MonthlyProxyText(*taskData, "redirect", task.Redirect);
    MonthlyProxyText(*taskData, "gameId", task.GameID);
    if (const Json* rooms = MonthlyProxyFind(*taskData, "room"); rooms && rooms->is_array()) {
        // An array, even an empty one, gives a list; any other "room" leaves the optional unset.
        task.Room.emplace();
        for (const Json& room : *rooms)
            // a room beyond 32 bits is no room: skipped
            if (const std::optional<int32_t> n =
                    room.is_number_integer() ? AnswerValue::Of<int32_t>(room) : std::nullopt)
                task.Room->push_back(*n);
    }
    std::optional<std::vector<MonthlTaskRewardList>> rewards;
    if (const Json* list = MonthlyProxyFind(result, "rewardList"); list && list->is_array()) {
        rewards.emplace();
        for (const Json& entry : *list) {
            if (!entry.is_object()) continue;
            MonthlTaskRewardList reward;
            MonthlyProxyText(entry, "id", reward.ID);
            MonthlyProxyNumber(entry, "collectTimes", reward.CollectTimes);
            MonthlyProxyNumber(entry, "count", reward.Count);
            MonthlyProxyNumber(entry, "limit", reward.Limit);
            MonthlyProxyNumber(entry, "collectionCount", reward.CollectionCount);
            // Created even when the entry has no "reward", so RewardData is never null in a listed
            // entry.
            reward.RewardData = std::make_shared<CollectRewardData>();
            if (const Json* data = MonthlyProxyFind(entry, "reward")) reward.RewardData->SetRewardData(*data);
            rewards->push_back(std::move(reward));
        }
    }
    // Fires while both members are still cleared; the events raised later from CollectionInfo come
    // after the new task and list are in place.
    SetEventSprite();
    _monthlyTaskTask = std::move(task);
    _monthlyTaskRewardList = std::move(rewards);
}

void MonthlyTaskProxy::CheckEventTimeOut() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
    _CurrentDate = text;
    // Compares the device clock with the end time in whole seconds, the last second included. This
    // sets only the reported open state; closing is decided by the countdown below.
    _isEventOpen = static_cast<int64_t>(now) <= _monthlyTaskInfo.EndDate;
    EventTimeOut();
    // the default rounding mode rounds a half to the even neighbour
    const double rounded = std::nearbyint(_monthlyTaskInfo.CountDown);
    // Clamped first, because converting a double outside the int32_t range is undefined. 100.5
    // gives 100, 3000000000 gives 2147483647, and 0.5 gives 0, which ends the event.
    SetCountDown(static_cast<int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0)));
}

void MonthlyTaskProxy::SetCountDown(int32_t second) {
    if (second < 1) {
        ShowErrorMsg();
        return;
    }
    _OnCountDown.Invoke(second);
}

// The first end after a start call closes at once without a prompt and uses up _isStart; later
// ends go through EndRoutine.
void MonthlyTaskProxy::ShowErrorMsg() {
    if (_isStart) {
        _isStart = false;
        _OnClose.Invoke();
        return;
    }
    // A second end replaces the one still waiting, so the player gets one prompt and one close,
    // and the waiting time starts anew.
    if (_endRoutine) StopCoroutine(_endRoutine);
    _endRoutine = StartCoroutine(EndRoutine());
}

platform::Routine MonthlyTaskProxy::EndRoutine() {
    platform::Ref<MonthlyTaskProxy> self(this);
    const double until = platform::Time::time() + kChestWaitSeconds;
    // Resumes when the reward display has closed, when the time limit has passed or when the
    // component is gone.
    co_await platform::WaitUntil{
        [self, until] { return !self || !self->_isGetChesting || platform::Time::time() > until; }};
    // With the flag still up, the wait ended by its limit.
    if (_isGetChesting) Debug::LogError("[MonthlyTask] the exchange's reward display did not close; the event ends");
    if (WindowManager::IsExist())
        WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData("eventEnd"));
    _OnClose.Invoke();
    // Drops the handle so that a later ShowErrorMsg does not stop a routine that has already
    // finished.
    _endRoutine = {};
}
