#include "events/boards/mission_pass/MissionPassProxy.h"

#include <optional>

#include "content/I18n.h"
#include "foundation/core/AnswerValue.h"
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

Json MissionPassObjectOf(const Json& dic, const char* key) {
    const Json* object = SafeJsonRead::Object(dic, key);
    return object ? *object : Json();
}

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

template <class Task>
void MissionPassReadTask(const Json& e, Task& task) {
    using namespace SafeJsonRead;
    task.title = Text(e, "title");
    task.threshold = Number<int64_t>(e, "threshold");
    task.standard = Number<int64_t>(e, "standard");
    task.condition = MissionPassObjectOf(e, "condition");
    task.redirect = Text(e, "redirect");
    task.rooms = MissionPassRoomsOf(e);
    task.gameId = MissionPassObjectOf(e, "gameId");
    task.passExp = Number<int64_t>(e, "passExp");
}

Json MissionPassObjectOrEmpty(const Json& answer, const char* key) {
    const Json* object = SafeJsonRead::Object(answer, key);
    return object ? *object : Json::object();
}

}  // namespace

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
    if (_requesting) return;
    _buyPrice = payForExp.is_object() ? payForExp : Json::object();
    Send(Kind::BuyExp, kBuyExpPath, "POST", Json{{"threshold", threshold}, {"payForExp", _buyPrice}});
}

void MissionPassProxy::Send(Kind kind, const char* path, const char* verb, Json body) {
    if (_requesting) return;
    _requesting = true;
    const uint64_t serial = ++_serial;
    _routine = StartCoroutine(SendRoutine(serial, kind, path, verb, std::move(body)));
    if (!_routine && serial == _serial) _requesting = false;  // an inactive proxy sends nothing
}

platform::Routine MissionPassProxy::SendRoutine(uint64_t serial, Kind kind, std::string path, std::string verb,
                                                Json body) {
    co_await platform::NextFrame{};
    ShowLoading(true);
    if (!_RpcRequester) {
        ShowLoading(false);
        _requesting = false;
        co_return;
    }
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
            if (!self || serial != self->_serial) return;
            self->ShowLoading(false);
            self->_requesting = false;
        });
}

void MissionPassProxy::OnAnswer(uint64_t serial, Kind kind, const Json& answer) {
    if (serial != _serial || !_requesting) return;
    if (!SafeJsonRead::HasValue(answer, "config")) {
        _OpenTimesUpPanel.Invoke();
    } else if (kind == Kind::Info) {
        _RpcGetMissionPassInfoEvent.Invoke();
        _rpcSetMissionPassInfo(answer);
        _SetMissionPassPanelInfoEvent.Invoke(true);
    } else if (kind == Kind::GetReward) {
        _RpcGetMissionPassGetRewardEvent.Invoke();
        _rpcSetMissionPassInfo(answer);
        PayToShowBegin();
    } else {
        _RpcGetMissionPassBuyExpEvent.Invoke();
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->MinusPlayerAssets(_buyPrice);
        _rpcSetMissionPassInfo(answer);
        _OnShowBuyExpEffectEvent.Invoke();
    }
    // The overlay goes with every answer: nothing else is sure to hide it.
    ShowLoading(false);
    _requesting = false;
    _routine = {};
}

void MissionPassProxy::OnError(uint64_t serial, const ErrorInfo& error) {
    if (serial != _serial) return;
    ShowLoading(false);
    _requesting = false;
    _routine = {};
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

void MissionPassProxy::_rpcSetMissionPassInfo(const Json& answer) {
    using namespace SafeJsonRead;
    _missionPassInfoStruct = MissionPassInfoStruct{};
    if (!answer.is_object()) return;
    if (const Json* c = SafeJsonRead::Object(answer, "config")) {
        MissionPassConfigStruct& config = _missionPassInfoStruct.config;
        config.passId = Text(*c, "passId");
        config.title = Text(*c, "title");
        if (HasValue(*c, "endTime")) config.endTime = Number<int32_t>(*c, "endTime");
        config.bundle = Text(*c, "bundle");
        config.description = Text(*c, "description");
        config.productId = Text(*c, "productId");
        config.refreshTime = Number<int32_t>(*c, "refreshTime");
        config.banner = Text(*c, "banner");
        config.bannerDetail = Text(*c, "bannerDetail");
        if (const Json* levels = List(*c, "rewardList")) {
            for (const Json& e : *levels) {
                MissionPassRewardListStruct level;
                level.level = static_cast<int32_t>(config.rewardList.size());
                level.threshold = Number<int64_t>(e, "threshold");
                level.freeReward = MissionPassObjectOf(e, "freeReward");
                level.freeRewardStatus = Number<int32_t>(e, "freeRewardStatus");
                level.paidReward = MissionPassObjectOf(e, "paidReward");
                level.paidRewardStatus = Number<int32_t>(e, "paidRewardStatus");
                level.payForExp = MissionPassObjectOf(e, "payForExp");
                config.rewardList.push_back(std::move(level));
            }
        }
    }
    if (const Json* daily = List(answer, "dailyConfig")) {
        for (const Json& e : *daily) {
            MissionPassDailyConfigStruct task;
            task.priority = Number<int32_t>(e, "priority");
            MissionPassReadTask(e, task);
            _missionPassInfoStruct.dailyConfig.push_back(std::move(task));
        }
    }
    if (const Json* p = SafeJsonRead::Object(answer, "playerMissionPass")) {
        MissionPassPlayerMissionPassStruct& player = _missionPassInfoStruct.playerMissionPass;
        player.currentDay = Number<int32_t>(*p, "currentDay");
        player.currentSort = Number<int32_t>(*p, "currentSort");
        player.currentValue = Number<int64_t>(*p, "currentValue");
        player.isPaid = Text(*p, "isPaid") == "Y";
        player.passExp = Number<int64_t>(*p, "passExp");
        if (const Json* rush = List(*p, "rushTaskList")) {
            for (const Json& e : *rush) {
                MissionPassRushTaskListStruct task;
                MissionPassReadTask(e, task);
                task.value = Number<int64_t>(e, "value");
                player.rushTaskList.push_back(std::move(task));
            }
        }
    }
    Paytoshow = MissionPassObjectOrEmpty(answer, "paytoshow");
    PlayerInfo = MissionPassObjectOrEmpty(answer, "playerInfo");
    CurrentMissionPassLevel = GetPassExpThreshold(_missionPassInfoStruct.playerMissionPass.passExp);
}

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
    if (!PlayerInfo.empty() && PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(PlayerInfo);
    SetMissionPassPanelInfo(false);
}

void MissionPassProxy::BuyMissionPassProductId() {
    if (MoneyFlowInit::IsExist()) {
        MoneyFlowInit::Instance()->StartBuyInit(MissionPassProductId(), _missionPassInfoStruct.config.passId);
    }
}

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
    _isOpenMissionPanel = false;
    _CheckOpenMissionPageEvent.Invoke();
}
