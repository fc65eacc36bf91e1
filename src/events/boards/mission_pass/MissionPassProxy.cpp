/*
 * Sends the season pass's requests and turns their answers into the model the panels draw from.
 * Each request claims the single slot in Send, waits a frame in SendRoutine and comes back through
 * OnAnswer or OnError, which compare the serial it was sent with against _serial. An accepted
 * answer is parsed into a separate struct and swapped in whole, and events then tell listeners to
 * redraw. After a collected reward that redraw waits for the chest show, which ends in
 * PayToShowEnd.
 */
#include "events/boards/mission_pass/MissionPassProxy.h"

#include <optional>

#include "content/I18n.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "platform/core/SceneObject.h"
#include "social/rewards/ChestShowProxy.h"
#include "store/MoneyFlowInit.h"

using platform::Json;

namespace {

// Gives a null Json, not an empty object, when there is no object under the key, so a level
// without a reward can be told from one with an empty reward.
Json MissionPassObjectOf(const Json& dic, const char* key) {
    const Json* object = SafeJsonRead::Object(dic, key);
    return object ? *object : Json();
}

// Keeps the order and any duplicates. A list such as [1, "2", 3.5, 4] gives {1, 4}, and a missing
// list gives an empty vector, which the task row shows as no room limit.
std::vector<int32_t> MissionPassRoomsOf(const Json& dic) {
    std::vector<int32_t> rooms;
    if (const Json* list = SafeJsonRead::List(dic, "room")) {
        for (const Json& room : *list) {
            // a room beyond 32 bits is no room: skipped
            if (const std::optional<int32_t> n =
                    room.is_number_integer() ? AnswerValue::Of<int32_t>(room) : std::nullopt)
                rooms.push_back(*n);
        }
    }
    return rooms;
}

// A number of the pass into `field`, `field`'s own value when it is missing; false when it is present but
// no number or beyond the field, which spoils the answer.
template <class T>
bool MissionPassNumber(const Json& e, const char* key, T& field) {
    // The field is both fallback and target, so the initializers in the records decide what a
    // missing number becomes: endTime stays -1, a threshold stays 0.
    return AnswerValue::ReadOr<T>(e, key, field, field);
}

// A template because the daily and rush records share these field names but no base class. On
// false the task is only partly filled, which does no harm as the caller then drops the whole
// answer.
template <class Task>
bool MissionPassReadTask(const Json& e, Task& task) {
    using namespace SafeJsonRead;
    task.title = Text(e, "title");
    task.condition = MissionPassObjectOf(e, "condition");
    task.redirect = Text(e, "redirect");
    task.rooms = MissionPassRoomsOf(e);
    task.gameId = MissionPassObjectOf(e, "gameId");
    return MissionPassNumber(e, "threshold", task.threshold) && MissionPassNumber(e, "standard", task.standard) &&
           MissionPassNumber(e, "passExp", task.passExp);
}

// Unlike MissionPassObjectOf this falls back to {}, the same value Paytoshow and PlayerInfo start
// with, so both stay objects.
Json MissionPassObjectOrEmpty(const Json& answer, const char* key) {
    const Json* object = SafeJsonRead::Object(answer, key);
    return object ? *object : Json::object();
}

}  // namespace

// The flags are stored before the event, so a listener that calls CheckOpenMissionPage from it
// already sees the new request.
void MissionPassProxy::OpenPanel(bool awardable, bool isOpenMissionPanel) {
    _awardable = awardable;
    _isOpenMissionPanel = isOpenMissionPanel;
    _OpenPanelEvent.Invoke();
}

void MissionPassProxy::ClosePanel() {
    StopRpcCoroutine();
    _ClosePanelEvent.Invoke();
}

void MissionPassProxy::StopRpcCoroutine() {
    ShowLoading(false);
    // Stopping the coroutine helps only while it still waits for its frame. Once the request is
    // handed over the routine has ended, and the raised serial below does the work: an answer sent
    // with 5 finds 6 and is dropped.
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    _requesting = false;
    ++_serial;  // a late answer is ignored
}

void MissionPassProxy::RpcGetMissionPassInfo() {
    Send(Kind::Info, kInfoPath, "GET", Json::object());
}

void MissionPassProxy::RpcGetMissionPassGetReward(int32_t listType, int64_t index) {
    Send(Kind::GetReward, kGetRewardPath, "POST", Json{{"listType", listType}, {"index", index}});
}

void MissionPassProxy::RpcGetMissionPassBuyExp(const Json& payForExp, int64_t threshold) {
    // Send has the same guard, but this one must come first: a second call during a running
    // purchase would otherwise overwrite _buyPrice, and OnAnswer would deduct the wrong price.
    if (_requesting) return;
    _buyPrice = payForExp.is_object() ? payForExp : Json::object();
    Send(Kind::BuyExp, kBuyExpPath, "POST", Json{{"threshold", threshold}, {"payForExp", _buyPrice}});
}

// A call made while another request runs is dropped, not queued. The slot is claimed before the
// coroutine starts, so two calls in the same frame cannot both get through.
void MissionPassProxy::Send(Kind kind, const char* path, const char* verb, Json body) {
    if (_requesting) return;
    _requesting = true;
    const uint64_t serial = ++_serial;
    _routine = StartCoroutine(SendRoutine(serial, kind, path, verb, std::move(body)));
    // The serial is compared so that the flag is cleared only if no other request or stop came in
    // while the coroutine was being started.
    if (!_routine && serial == _serial) _requesting = false;  // an inactive proxy sends nothing
}

// The strings and the body are taken by value because the coroutine reads them after its first
// suspension, when the caller's arguments may be gone.
platform::Routine MissionPassProxy::SendRoutine(uint64_t serial, Kind kind, std::string path, std::string verb,
                                                Json body) {
    co_await platform::NextFrame{};
    ShowLoading(true);
    // Without a requester none of the callbacks below would ever run, so the slot has to be freed
    // here.
    if (!_RpcRequester) {
        ShowLoading(false);
        _requesting = false;
        co_return;
    }
    // The callbacks can run long after this routine has ended, so each tests this reference before
    // touching the proxy.
    platform::Ref<MissionPassProxy> self(this);
    // The body map serves as the query map as well.
    RpcExchange::SendReleasing(
        _RpcRequester.get(), path, verb, body, body,
        [self, serial, kind](const Json& answer) {
            if (self) self->OnAnswer(serial, kind, answer);
        },
        [self, serial](const ErrorInfo& error) {
            if (self) self->OnError(serial, error);
        },
        // refused or settled without an answer: the cover comes down and the next ask goes out
        [self, serial] {
            // A late release of an abandoned request must not uncover or free a newer one. If 4
            // was stopped (5) and another sent (6), the release of 4 does nothing.
            if (!self || serial != self->_serial) return;
            self->ShowLoading(false);
            self->_requesting = false;
        });
}

void MissionPassProxy::OnAnswer(uint64_t serial, Kind kind, const Json& answer) {
    // The serial stays the same after a request completes, so _requesting is what turns away a
    // second answer to the same request.
    if (serial != _serial || !_requesting) return;
    // An answer without a config is taken as the end of the season, like kSeasonOverCode in
    // OnError, and the model is left alone.
    if (!SafeJsonRead::HasValue(answer, "config")) {
        _OpenTimesUpPanel.Invoke();
    } else if (kind == Kind::Info) {
        // This event fires before the model is replaced, so its listeners still read the old pass.
        // Those that need the new one must wait for _SetMissionPassPanelInfoEvent.
        _RpcGetMissionPassInfoEvent.Invoke();
        _rpcSetMissionPassInfo(answer);
        _SetMissionPassPanelInfoEvent.Invoke(true);
    } else if (kind == Kind::GetReward) {
        _RpcGetMissionPassGetRewardEvent.Invoke();
        _rpcSetMissionPassInfo(answer);
        PayToShowBegin();
    } else {
        _RpcGetMissionPassBuyExpEvent.Invoke();
        // The price is taken from the local balance only once the server has answered, and it is
        // the very price that was sent.
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->MinusPlayerAssets(_buyPrice);
        _rpcSetMissionPassInfo(answer);
        _OnShowBuyExpEffectEvent.Invoke();
    }
    // The overlay goes with every answer: nothing else is sure to hide it.
    ShowLoading(false);
    // The slot is freed after the events, so Send refuses a request started directly from one of
    // their listeners.
    _requesting = false;
    _routine = {};
}

void MissionPassProxy::OnError(uint64_t serial, const ErrorInfo& error) {
    if (serial != _serial) return;
    ShowLoading(false);
    _requesting = false;
    _routine = {};
    // Here the slot is already free when the event fires, so a listener may send a new request at
    // once.
    if (error.Code == kSeasonOverCode) {
        _OpenTimesUpPanel.Invoke();
        return;
    }
    if (!WindowManager::IsExist()) return;
    if (error.Code == kLevelTooLowCode) {
        WindowManager::Instance()->Alert(Mgl::I18n::Instance().__("playTogetherRoomEntryFailedLV"));
    } else {
        WindowManager::Instance()->Alert(error.Message);
    }
}

void MissionPassProxy::ShowLoading(bool show) {
    if (_LoadingWaitPanel) _LoadingWaitPanel->SetActive(show);
}

// An answer that is no object empties the model. One with an unreadable number changes nothing,
// and any other replaces the model, both reward objects and the current level together.
void MissionPassProxy::_rpcSetMissionPassInfo(const Json& answer) {
    using namespace SafeJsonRead;
    if (!answer.is_object()) {
        _missionPassInfoStruct = MissionPassInfoStruct{};
        return;
    }
    // read whole: an answer with a number that does not read leaves the pass held as it is
    MissionPassInfoStruct next;
    // Once false it stays false, and the && skips the remaining number reads. Texts and lists are
    // still parsed, but into a struct that is thrown away.
    bool read = true;
    if (const Json* c = SafeJsonRead::Object(answer, "config")) {
        MissionPassConfigStruct& config = next.config;
        config.passId = Text(*c, "passId");
        config.title = Text(*c, "title");
        read = read && MissionPassNumber(*c, "endTime", config.endTime);
        config.bundle = Text(*c, "bundle");
        config.description = Text(*c, "description");
        config.productId = Text(*c, "productId");
        read = read && MissionPassNumber(*c, "refreshTime", config.refreshTime);
        config.banner = Text(*c, "banner");
        config.bannerDetail = Text(*c, "bannerDetail");
        if (const Json* levels = List(*c, "rewardList")) {
            for (const Json& e : *levels) {
                MissionPassRewardListStruct level;
                // Taken before the push, so levels count from 0 and double as indexes into
                // rewardList.
                level.level = static_cast<int32_t>(config.rewardList.size());
                read = read && MissionPassNumber(e, "threshold", level.threshold) &&
                       MissionPassNumber(e, "freeRewardStatus", level.freeRewardStatus) &&
                       MissionPassNumber(e, "paidRewardStatus", level.paidRewardStatus);
                level.freeReward = MissionPassObjectOf(e, "freeReward");
                level.paidReward = MissionPassObjectOf(e, "paidReward");
                level.payForExp = MissionPassObjectOf(e, "payForExp");
                config.rewardList.push_back(std::move(level));
            }
        }
    }
    if (const Json* daily = List(answer, "dailyConfig")) {
        for (const Json& e : *daily) {
            MissionPassDailyConfigStruct task;
            read = read && MissionPassNumber(e, "priority", task.priority) && MissionPassReadTask(e, task);
            next.dailyConfig.push_back(std::move(task));
        }
    }
    if (const Json* p = SafeJsonRead::Object(answer, "playerMissionPass")) {
        MissionPassPlayerMissionPassStruct& player = next.playerMissionPass;
        read = read && MissionPassNumber(*p, "currentDay", player.currentDay) &&
               MissionPassNumber(*p, "currentSort", player.currentSort) &&
               MissionPassNumber(*p, "currentValue", player.currentValue) &&
               MissionPassNumber(*p, "passExp", player.passExp);
        player.isPaid = Text(*p, "isPaid") == "Y";
        if (const Json* rush = List(*p, "rushTaskList")) {
            for (const Json& e : *rush) {
                MissionPassRushTaskListStruct task;
                read = read && MissionPassReadTask(e, task) && MissionPassNumber(e, "value", task.value);
                player.rushTaskList.push_back(std::move(task));
            }
        }
    }
    if (!read) {
        Debug::LogError("MissionPassProxy: a pass whose numbers do not read; the pass held stays");
        return;
    }
    // Must come before the level is computed below, because GetPassExpThreshold reads the
    // thresholds from the member.
    _missionPassInfoStruct = std::move(next);
    Paytoshow = MissionPassObjectOrEmpty(answer, "paytoshow");
    PlayerInfo = MissionPassObjectOrEmpty(answer, "playerInfo");
    CurrentMissionPassLevel = GetPassExpThreshold(_missionPassInfoStruct.playerMissionPass.passExp);
}

// Returns a level, not a threshold: the first one whose threshold lies above passExp, which relies
// on ascending thresholds. With 100, 250 and 500, an experience of 99 gives 0, 100 gives 1, and
// 500 gives 3, one past the last index, so callers must clamp before indexing.
int32_t MissionPassProxy::GetPassExpThreshold(int64_t passExp) const {
    for (const auto& level : rewardList()) {
        if (level.threshold > passExp) return level.level;
    }
    return static_cast<int32_t>(rewardList().size());
}

void MissionPassProxy::PayToShowBegin() {
    platform::Ref<MissionPassProxy> self(this);
    ChestShowProxy::ShowOrRun(Paytoshow, [self] {
        if (self) self->PayToShowEnd();
    });
}

void MissionPassProxy::PayToShowEnd() {
    // Balances are set only after the show, and an answer without playerInfo leaves them as they
    // are.
    if (!PlayerInfo.empty() && PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(PlayerInfo);
    SetMissionPassPanelInfo(false);
}

void MissionPassProxy::BuyMissionPassProductId() {
    if (MoneyFlowInit::IsExist()) {
        MoneyFlowInit::Instance()->StartBuyInit(MissionPassProductId(), _missionPassInfoStruct.config.passId);
    }
}

// The purchase event fires when the chest show calls back, or at once when there is no chest show
// to wait for.
void MissionPassProxy::GetMissionPassBuy() {
    platform::Ref<MissionPassProxy> self(this);
    auto end = [self] {
        if (self) self->_GetMissionPassBuyEvent.Invoke();
    };
    if (ChestShowProxy::IsExist()) {
        std::vector<platform::SceneObject*> objects;
        if (_UnLockGoldenPassObject) objects.push_back(_UnLockGoldenPassObject.get());
        ChestShowProxy::Instance()->OpenGameObjectArray(objects, end);
    } else {
        end();
    }
}

void MissionPassProxy::CheckOpenMissionPage() {
    if (!_isOpenMissionPanel) return;
    // Cleared before the event so the page opens once per request, even if a listener calls this
    // again.
    _isOpenMissionPanel = false;
    _CheckOpenMissionPageEvent.Invoke();
}
