/*
 * Runs the main quest's requests one at a time and keeps the model their answers fill. Send raises
 * the requesting marker and takes a fresh serial, SendRoutine hands the request over a frame
 * later, and the callbacks bring the serial back so that OnAnswer can drop an outdated reply. The
 * model is updated before events go out, so listeners read the stage through the accessors. A
 * reward answer goes first to the item that asked; the balances follow in PayToShowEnd.
 */
#include "events/boards/main_quest/MainQuestProxy.h"

#include "content/I18n.h"
#include "events/boards/main_quest/MainQuestConfigPanelItem.h"
#include "events/boards/main_quest/MainQuestGetMissionInfo.h"
#include "foundation/assets/DelayShow.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/widgets/ScreenProcessor.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "slot/present/AutoSpiner.h"
#include "social/rewards/ChestShowProxy.h"

using platform::Json;

namespace {

Json MainQuestObjectOrEmpty(const Json& answer, const char* key) {
    const Json* object = SafeJsonRead::Object(answer, key);
    return object ? *object : Json::object();
}

void MainQuestAlert(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(text);
}

}  // namespace

// -1 means no route at all. A finished route still gives its own number, for example 3 when it has
// three stages.
int32_t MainQuestProxy::CurrentSort() const {
    return _mainQuestInfoStruct.playerMainQuest ? _mainQuestInfoStruct.playerMainQuest->currentSort : -1;
}

int32_t MainQuestProxy::CurrentRoom() const {
    return _mainQuestInfoStruct.playerMainQuest ? _mainQuestInfoStruct.playerMainQuest->room : -1;
}

std::string MainQuestProxy::CurrentGameId() const {
    if (!_mainQuestInfoStruct.playerMainQuest) return {};
    const MainQuestMapStruct* stage = _mainQuestInfoStruct.playerMainQuest->CurrentStage();
    return stage ? stage->gameId : std::string();
}

std::string MainQuestProxy::CurrentMapType() const {
    if (!_mainQuestInfoStruct.playerMainQuest) return {};
    const MainQuestMapStruct* stage = _mainQuestInfoStruct.playerMainQuest->CurrentStage();
    return stage ? stage->type : std::string();
}

void MainQuestProxy::OpenPanel() {
    // the quest's panel pauses the machine: auto spin ends first
    if (AutoSpiner::IsExist()) AutoSpiner::Instance()->Stop();
    _OpenPanelEvent.Invoke();
}

void MainQuestProxy::ClosePanel() {
    StopRpcCoroutine();
    _ClosePanelEvent.Invoke();
}

void MainQuestProxy::StopRpcCoroutine() {
    EndDelayShow();
    if (_routine) StopCoroutine(_routine);
    _routine = {};
    _requesting = false;
    // Stopping the coroutine does not recall a request already handed over; the new serial
    // outdates it instead. If serial 4 is in flight, this makes 5 and OnAnswer drops the reply to
    // 4.
    ++_serial;
}

void MainQuestProxy::RpcGetMainQuestInfo() {
    Send(Kind::Info, "GET", kInfoPath, Json::object());
}

void MainQuestProxy::RpcGetMainQuestStart(int32_t room) {
    Send(Kind::Start, "POST", kStartPath, Json{{"room", room}});
}

void MainQuestProxy::RpcGetMainQuestGetReward(MainQuestConfigPanelItem* item) {
    // Checked here as well as in Send: a dropped second ask must not replace the item that waits
    // for the running one.
    if (_requesting) return;
    _askingItem = item;
    Send(Kind::GetReward, "POST", kGetRewardPath, Json::object());
}

void MainQuestProxy::Send(Kind kind, const char* verb, const char* path, Json body) {
    if (_requesting) return;
    _requesting = true;
    const uint64_t serial = ++_serial;
    _routine = StartCoroutine(SendRoutine(serial, kind, verb, path, std::move(body)));
    // With no coroutine started nothing would lower the marker later, and further requests would
    // be dropped. The serial test leaves the marker alone if a newer request owns it.
    if (!_routine && serial == _serial) _requesting = false;
}

platform::Routine MainQuestProxy::SendRoutine(uint64_t serial, Kind kind, std::string verb, std::string path,
                                              Json body) {
    // A stop within this frame ends the request before it is sent or the cover is raised.
    co_await platform::NextFrame{};
    if (_DelayShow) _DelayShow->Initialize();
    if (!_RpcRequester) {
        EndDelayShow();
        _requesting = false;
        co_return;
    }
    // The callbacks may run after this coroutine has ended, so they test the handle before they
    // touch the proxy.
    platform::Ref<MainQuestProxy> self(this);
    // The body map serves as the query map as well.
    RpcExchange::SendReleasing(
        _RpcRequester.get(), path, verb, body, body,
        [self, serial, kind](const Json& answer) {
            if (self) self->OnAnswer(serial, kind, answer);
        },
        [self, serial, kind](const ErrorInfo& error) {
            if (self) self->OnError(serial, kind, error);
        },
        // refused or settled without an answer: the cover comes down and the next ask goes out
        [self, serial] {
            if (!self || serial != self->_serial) return;
            self->EndDelayShow();
            self->_requesting = false;
        });
}

void MainQuestProxy::OnAnswer(uint64_t serial, Kind kind, const Json& answer) {
    // The serial refuses replies to stopped or older requests; the marker refuses one whose
    // request has already been settled.
    if (serial != _serial || !_requesting) return;
    _routine = {};
    // An answer without config is treated as time being up, for a reward ask too. The model is not
    // touched, so the last quest stays readable.
    if (!SafeJsonRead::HasValue(answer, "config")) {
        _OpenTimesUpPanel.Invoke();
        EndDelayShow();
        _requesting = false;
        return;
    }
    _rpcSetMainQuestInfo(answer);
    if (kind == Kind::GetReward) {
        // The marker is still up while the item's listeners run, so a request they send is
        // dropped; the info and start events go out with it down.
        if (_askingItem) _askingItem->_OnOpenRewardShowEvent.Invoke();
        EndDelayShow();
        _requesting = false;
        return;
    }
    // A listener may send the next request at once.
    _requesting = false;
    if (kind == Kind::Info) {
        _RpcGetMainQuestInfoEvent.Invoke();
    } else {
        _RpcGetMainQuestStartEvent.Invoke();
    }
    // A request sent by a listener raises its cover a frame later, so ending the cover here does
    // not take that one down.
    EndDelayShow();
}

void MainQuestProxy::OnError(uint64_t serial, Kind kind, const ErrorInfo& error) {
    // An outdated error must not lower the marker or the cover of the request that replaced it.
    const bool current = serial == _serial;
    if (current) {
        EndDelayShow();
        _requesting = false;
        _routine = {};
    }
    // Errors are shown even after the panel was closed.
    auto text = [](const char* key) { return Mgl::I18n::Instance().__(key); };
    switch (kind) {
        case Kind::Info:
            MainQuestAlert(error.Code == "1022.001" ? text("noNetWork") : error.Message);
            break;
        case Kind::Start:
            if (error.Code == "1021.001") {
                if (current) _OpenTimesUpPanel.Invoke();
            } else {
                MainQuestAlert(error.Code == "1021.004" ? text("playTogetherRoomEntryFailedLV") : error.Message);
            }
            break;
        case Kind::GetReward:
            MainQuestAlert(text("noNetWork"));
            break;
    }
}

void MainQuestProxy::EndDelayShow() {
    if (_DelayShow) _DelayShow->End();
}

void MainQuestProxy::_rpcSetMainQuestInfo(const Json& answer) {
    using namespace SafeJsonRead;
    // An answer that is no object clears the quest, while an unreadable number further down keeps
    // it. PlayerInfo, PremiumInfo and Paytoshow stay as they were in both cases.
    if (!answer.is_object()) {
        _mainQuestInfoStruct = MainQuestInfoStruct{};
        return;
    }
    // read whole: an answer with a number that does not read leaves the quest held as it is
    MainQuestInfoStruct next;
    bool read = true;
    if (const Json* c = SafeJsonRead::Object(answer, "config")) {
        MainQuestConfigStruct config;
        config.mqId = Text(*c, "mqId");
        config.bundle = Text(*c, "bundle");
        read = AnswerValue::ReadOr<int32_t>(*c, "startTime", 0, config.startTime) &&
               AnswerValue::ReadOr<int32_t>(*c, "remainTime", 0, config.remainTime);
        config.title = Text(*c, "title");
        config.description = Text(*c, "description");
        config.banner = Text(*c, "banner");
        config.bannerDetail = Text(*c, "bannerDetail");
        if (const Json* options = List(*c, "optionConfig")) {
            for (const Json& e : *options) {
                // a room option is asked for by its room
                MainQuestOptionConfigStruct option;
                const std::optional<int32_t> room = AnswerValue::Read<int32_t>(e, "room");
                // A room is required, while a missing lv reads as 0. One bad option, such as an lv
                // of 3000000000 that exceeds a signed 32-bit field, refuses the whole answer.
                read = read && room && AnswerValue::ReadOr<int32_t>(e, "lv", 0, option.lv);
                option.room = room.value_or(0);
                if (const Json* reward = SafeJsonRead::Object(e, "lastReward")) option.lastReward = *reward;
                config.optionConfigs.push_back(std::move(option));
            }
        }
        next.config = std::move(config);
    }
    // Without a playerMainQuest member next has no route, and that is committed; a member that
    // FromJson refuses blocks the commit.
    if (const Json* p = SafeJsonRead::Object(answer, "playerMainQuest")) {
        next.playerMainQuest = MainQuestPlayerMainQuestStruct::FromJson(*p);
        read = read && next.playerMainQuest.has_value();
    }
    if (!read) {
        Debug::LogError("MainQuestProxy: a quest whose numbers do not read; the quest held stays");
        return;
    }
    _mainQuestInfoStruct = std::move(next);
    PlayerInfo = MainQuestObjectOrEmpty(answer, "playerInfo");
    PremiumInfo = MainQuestObjectOrEmpty(answer, "premiumInfo");
    Paytoshow = MainQuestObjectOrEmpty(answer, "paytoshow");
}

void MainQuestProxy::PayToShowBegin() {
    platform::Ref<MainQuestProxy> self(this);
    ChestShowProxy::ShowOrRun(Paytoshow, [self] {
        if (self) self->PayToShowEnd();
    });
}

void MainQuestProxy::PayToShowEnd() {
    // Empty balances are skipped so they cannot overwrite the player's assets, but the event still
    // goes out.
    if (!PlayerInfo.empty() && PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(PlayerInfo);
    _RpcGetMainQuestGetRewardEvent.Invoke();
}

void MainQuestProxy::OpenMainQuestCompletePanel() {
    if (_completeRunning) return;
    _completeRunning = true;
    _completeRoutine = StartCoroutine(CompletePanelRoutine());
    if (!_completeRoutine) _completeRunning = false;
}

platform::Routine MainQuestProxy::CompletePanelRoutine() {
    // Raised before the waits, so the panel counts as owed until the opening event has gone out.
    if (MainQuestGetMissionInfo::IsExist()) MainQuestGetMissionInfo::Instance()->NeedShowMainQuestCompletePanel(true);
    co_await platform::WaitForSeconds{kCompletePanelDelaySeconds};
    // A spin still running after the 1.5 seconds holds the panel back further; one that ended
    // earlier adds no wait.
    co_await platform::WaitWhile{[] { return SceneCheck::IsSlotSpinRunning(false); }};
    if (MainQuestGetMissionInfo::IsExist()) MainQuestGetMissionInfo::Instance()->OpenRedPoint();
    if (ScreenProcessor::IsExist() && ScreenProcessor::Instance()->IsVertical()) {
        _OpenMainQuestCompletePanelEvent_V.Invoke();
    } else {
        _OpenMainQuestCompletePanelEvent.Invoke();
    }
    if (MainQuestGetMissionInfo::IsExist()) MainQuestGetMissionInfo::Instance()->NeedShowMainQuestCompletePanel(false);
    _completeRunning = false;
    _completeRoutine = {};
}
