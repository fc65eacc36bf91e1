/*
 * Takes the player out of a machine and tells listeners where to go next. Exit runs its checks and
 * goes on to ContinueExit, which notes the destination and sends the leave request; AwaitExit
 * waits for its end and hands an answer to RequestBack, which clears the game and seat data and
 * raises the event for the destination. _IsSlotExit is set while a request is under way and keeps
 * a second exit out. A player in game type 2 gets an event at once and no request is sent.
 */
#include "slot/core/MachineExit.h"

#include "content/MultilanguageManager.h"
#include "content/ShortCuter.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "hall/MechActivityProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "slot/core/GameProxy.h"
#include "slot/present/AutoSpiner.h"

namespace {

void MachineExitAlert(const std::string& key) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData(key));
}

void MachineExitPrompt(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
}

}  // namespace

// ---- exits ----

void MachineExit::Exit(const std::string& type, const std::string& goToOtherGameId, int32_t goToOtherNumber) {
    if (ShortCuter::IsExist() && ShortCuter::Instance()->IsRunningShortCuter()) {
        MachineExitAlert("cannotLeaveMachine");
        return;
    }
    if (!MechActivityProxy::IsExist()) {
        ContinueExit(type, goToOtherGameId, goToOtherNumber);
        return;
    }
    // The callback may run after this object is gone, so the reference is tested first. The
    // strings are captured by copy because the parameters are only references.
    platform::Ref<MachineExit> self(this);
    MechActivityProxy::Instance()->ChangeIsland([self, type, goToOtherGameId, goToOtherNumber] {
        if (self) self->ContinueExit(type, goToOtherGameId, goToOtherNumber);
    });
}

void MachineExit::ContinueExit(const std::string& type, const std::string& goToOtherGameId, int32_t goToOtherNumber) {
    if (!SceneCheck::CheckIsSelfCanLeaveFishScene()) {
        MachineExitAlert("fishgame0005");
        return;
    }
    // A second exit during the first returns here, before it can overwrite the noted destination.
    if (_IsSlotExit) return;
    _IsSlotExit = true;
    _ExitEvent.Invoke();
    _exitType = type;
    exitGoToOtherGameId = goToOtherGameId;
    _GoToOherNumber = goToOtherNumber;

    const int32_t gameType = PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetGameType() : 0;
    if (gameType == 2) {
        if (type == "Kick")
            _ExitKickToBoot.Invoke();
        else
            _ExitFishMachine.Invoke();
        return;
    }
    // Other games than slots have no path of their own here: the request goes out on the base alone.
    std::string path;
    platform::Json query = platform::Json::object();
    if (gameType == 0) {
        path = kExitPath;
        if (PlayerProxy::IsExist()) {
            const auto& seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
            query["gameId"] = seat.GameId;
            query["room"] = seat.Room;
            query["slotMacNumber"] = seat.Number;
        }
    }
    auto exchange = RpcExchange::Send(_RpcRequester.get(), path, "POST", platform::Json::object(), query);
    StartCoroutine(AwaitExit(std::move(exchange)));
}

// The routine takes the exchange by value, so its own share keeps the exchange alive until the
// wait is over.
platform::Routine MachineExit::AwaitExit(std::shared_ptr<RpcExchange> exchange) {
    co_await exchange->Ended();
    // Each way out of this switch clears _IsSlotExit, directly or through the called method;
    // otherwise no later exit could start.
    switch (exchange->end) {
        case RpcExchange::End::Answer:
            RequestBack(exchange->answer);
            break;
        case RpcExchange::End::Error:
            ExitFailed(exchange->error.Message);
            break;
        default:
            // Refused at the send, or taken by the request layer (its alert or the error scene): the player
            // stays at the machine and may try again.
            _exitError.Invoke();
            _IsSlotExit = false;
            break;
    }
}

void MachineExit::ExitFailed(const std::string& message) {
    _exitError.Invoke();
    _IsSlotExit = false;
    MachineExitPrompt(message);
}

void MachineExit::RequestBack(const platform::Json& result) {
    (void)result;
    if (GameProxy::IsExist()) {
        GameProxy* game = GameProxy::Instance();
        // SaveData comes last so that what it stores is the cleared state.
        game->CleanAllGameData();
        game->ClearAll();
        game->SaveData();
    }
    if (AutoSpiner::IsExist()) AutoSpiner::Instance()->Stop();
    _OnCleanGameDataEvent.Invoke();
    // The flag falls and the seat is emptied before the exit events below, so a listener finds no
    // seat number and may start a new exit.
    _IsSlotExit = false;
    if (PlayerProxy::IsExist()) {
        auto& seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
        seat.Number = 0;
        seat.GroupId = "";
        seat.SeatNumber = 0;
        seat.TableId = "";
    }
    static constexpr std::string_view kTicket = "ticketGame";
    if (_exitType.find(kTicket) != std::string::npos) {
        std::string name = _exitType;
        static constexpr std::string_view kTicketPrefix = "ticketGame/";
        // After each cut the search resumes at the same place, so a repeated prefix goes too:
        // ticketGame/ticketGame/5 becomes 5. A type of plain ticketGame has no slash and is passed
        // on whole.
        for (size_t at = name.find(kTicketPrefix); at != std::string::npos; at = name.find(kTicketPrefix, at))
            name.erase(at, kTicketPrefix.size());
        _ExitToTicketGame.Invoke(name);
    } else if (_exitType == "Lobby") {
        _ExitToLobby.Invoke();
    } else if (_exitType == "LuckyWheel") {
        _ExitToLuckyWheel.Invoke();
    } else if (_exitType == "Game") {
        GoToGame(exitGoToOtherGameId);
    } else if (_exitType == "Boot") {
        _ExitToBoot.Invoke();
    } else if (_exitType == "ChangeNumber") {
        _ExitToOtherNumber.Invoke(_GoToOherNumber);
    } else {
        // Kick ends here, and so does any type not named above.
        _ExitKickToBoot.Invoke();
    }
}

void MachineExit::GoToGame(const std::string& goToOtherGameId) {
    // Without a caller or its parameter the type stays 0 and _ExitToOtherGame is raised. A type
    // outside 0 to 2 raises nothing.
    int32_t type = 0;
    if (CallerProxy::IsExist() && CallerProxy::Instance()->_GameNameParameter)
        type = static_cast<int32_t>(CallerProxy::Instance()->_GameNameParameter->GetGameType(goToOtherGameId));
    switch (type) {
        case 0:
            _ExitToOtherGame.Invoke(goToOtherGameId);
            break;
        case 1:
            _ExitToOtherBetGame.Invoke(goToOtherGameId);
            break;
        case 2:
            _ExitToOtherFishGame.Invoke(goToOtherGameId);
            break;
        default:
            break;
    }
}

void MachineExit::SocketError(const platform::Json& backDic) {
    // The flag is cleared before the code is looked at, so the early returns below still leave the
    // player free to try again.
    _exitError.Invoke();
    _IsSlotExit = false;
    auto code = backDic.is_object() ? backDic.find("code") : backDic.end();
    // A code that is missing or not a string, such as the number 200, ends here without a message.
    if (!backDic.is_object() || code == backDic.end() || !code->is_string()) return;
    const std::string value = code->get<std::string>();
    if (value == "5507.001") return;
    if (value == "007.001") {
        MachineExitPrompt(MultilanguageManager::GetMultiLanguageData("BET0015"));
        return;
    }
    if (!_RpcRequester) return;
    const std::string text =
        MultilanguageManager::GetMultiLanguageData(value == "200.001" ? "a162" : "NetworkError");
    _RpcRequester->ShowErrorAndGoToExitRoom(text);
}

void MachineExit::CheckLeaveToLobby() {
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->LeaveIsland();
}
