/*
 * Gets the result of a spin from the server, or from stored answers, and completes the caller's
 * response with it. Request clears the fields of the last spin, and SetSpinAPI then hands the
 * answer's reel data to the shared RandEngineProxy. The engine's events, connected by
 * WireServerBackendToEngine, fill the strip and script fields that GenerateResponse reads. Server
 * spins wait in a coroutine for two flags set by the request's callbacks, while stored spins
 * answer within the call. The gamble goes its own way, with its own busy flag and events.
 */
#include "slot/core/ServerSlotsMachineBackend.h"

#include "content/MultilanguageManager.h"
#include "content/ShortCuter.h"
#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MachineEntry.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcExchange.h"
#include "platform/text/Format.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/GlixPlusModuleProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotBackendStrips.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "social/FreeSpinBoxProxy.h"

namespace {

// Without an engine the type is None, which SpinBody sends as "mg" and for which SetSpinAPI reads
// no reel.
SlotModule::SlotType ServerBackendSlotType() {
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotModule::SlotType::None;
}

std::string ServerBackendText(const char* key) {
    return MultilanguageManager::GetMultiLanguageData(key);
}

// Without a window manager the alert is dropped and next never runs, so the end of a spin must not
// depend on either.
void ServerBackendAlert(const std::string& content, std::function<void()> next = {}) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(content, std::move(next));
}

}  // namespace

ServerSlotsMachineBackend::ServerSlotsMachineBackend() = default;

// ---- spins ----

void ServerSlotsMachineBackend::Request(const SlotsRequest& request, ResponseHandler onResponse) {
    // A call while busy is ignored: the new handler is not kept and no error is raised, so the
    // spin under way goes on undisturbed.
    if (IsBusy()) return;
    if (SlotsMachine::IsExist() && !SlotsMachine::Instance()->CanSpin()) {
        _APIError.Invoke();
        return;
    }
    // Must come before any answer is read. The stored routes below read theirs within this same
    // call, and clearing later would erase the result just parsed.
    ClearSimpleData();
    auto response = SlotBackendNewResponse(request, BackendType::Server);
    onResponse_ = std::move(onResponse);
    errorRaised_ = false;

    const SlotModule::SlotType type = ServerBackendSlotType();
#ifdef GLIX_TESTER_TOOLS
    // a tester's recorded answers play instead of the server's
    if (GameProxyStorage::isReproduceMode && GameProxyStorage::IsExist() &&
        (type == SlotModule::SlotType::MainGame || InFreeGameCallAPI)) {
        auto recorded = GameProxyStorage::Instance()->CallAllSpinData();
        // A recorded answer takes the same path as one from the server, so the same events fire
        // and the same fields are filled before the response is completed.
        if (recorded && SetSpinAPI(*recorded)) {
            AnswerFromStore(std::move(response));
        } else {
            // past the last recorded answer, or one that does not parse: the spin ends without an answer
            onResponse_ = {};
            RaiseApiError();
        }
        return;
    }
#endif
    // InFreeGameCallAPI sends free-game spins to the server one by one instead of replaying stored
    // results.
    if (type == SlotModule::SlotType::MainGame || InFreeGameCallAPI) {
        _Coroutine = StartCoroutine(SpinRoutine(std::move(response)));
        return;
    }
    if (type == SlotModule::SlotType::FreeGame) {
        // free-game spins replay the results stored when the feature began
        if (!GameProxyStorage::IsExist()) {
            Debug::LogError("請在FreeGame場景上,掛上GameProxyStorage");
            onResponse_ = {};
            return;
        }
        if (GameProxyStorage::Instance()->CallFreeGameData()) {
            AnswerFromStore(std::move(response));
        } else {
            // past the stored spins, or one that does not parse: no answer, nothing debited
            onResponse_ = {};
            RaiseApiError();
        }
    }
}

// Completes the response from fields that are already filled and calls the handler at once, with
// no coroutine or frame in between. The caller's handler can therefore run before Request returns.
void ServerSlotsMachineBackend::AnswerFromStore(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (!GenerateResponse(*response, _SCRIPT_DATA_ST)) {
        onResponse_ = {};
        RaiseApiError();
        return;
    }
    // The handler is taken out and the member emptied before the call. If the handler asks for
    // another spin, the handler stored by that request is then not wiped out on return.
    ResponseHandler handler = std::move(onResponse_);
    onResponse_ = {};
    if (handler) handler(response);
}

platform::Routine ServerSlotsMachineBackend::SpinRoutine(
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    // Both flags are reset here as well as in Request, because _PlaySpin reaches this routine
    // without going through Request.
    sendStarted_ = false;
    errorRaised_ = false;
    // A listener has to call one of the GetSpinAPI overloads during this call. Each overload sets
    // sendStarted_, also when it cannot send, so a flag still false afterwards means that nobody
    // took the request.
    _CallAPIEvent.Invoke(response);
    if (!sendStarted_) {
        // nothing listens to the spin's request: it can never be answered
        Debug::LogError("ServerSlotsMachineBackend: the spin was not sent");
        EndWithoutAnswer();
    }
    while (!_IsGetAPIDone) co_await platform::NextFrame{};
    // The success flag is tested first, so a failed answer never reaches GenerateResponse with
    // fields that are empty or only partly filled.
    if (_APIReceivedSucced && GenerateResponse(*response, _SCRIPT_DATA_ST)) {
        ResponseHandler handler = std::move(onResponse_);
        onResponse_ = {};
        // Dropped before the handler runs. A handler that starts the next spin sets a new
        // coroutine, which clearing afterwards would lose.
        _Coroutine = {};
        if (handler) handler(response);
    } else {
        _Coroutine = {};
        RaiseApiError();
    }
}

// Runs the spin inside the caller's own coroutine. It does not clear the last spin's fields as
// Request does, so _IsGetAPIDone has to be false beforehand, or the wait ends at once.
platform::Routine ServerSlotsMachineBackend::_PlaySpin(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response,
                                                       ResponseHandler handler) {
    onResponse_ = std::move(handler);
    co_await SpinRoutine(std::move(response));
}

// Raises the error at most once per spin. In a bonus game OnSpinError raises it right away, and
// SpinRoutine comes here again when its wait ends; the second call then does nothing.
void ServerSlotsMachineBackend::RaiseApiError() {
    if (errorRaised_) return;
    errorRaised_ = true;
    _APIError.Invoke();
}

// Ends the wait in SpinRoutine as a failure. It raises no event itself: the routine sees done
// without success and calls RaiseApiError.
void ServerSlotsMachineBackend::EndWithoutAnswer() {
    debugMoneyBox.clear();
    _IsGetAPIDone = true;
    _APIReceivedSucced = false;
}

void ServerSlotsMachineBackend::GetSpinAPI(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
    if (!response) {
        // Counts as sent although nothing goes out, so SpinRoutine does not take it for a missing
        // listener and log that as well.
        sendStarted_ = true;
        EndWithoutAnswer();
        return;
    }
    GetSpinAPI(response->BetLevel, response->Bet);
}

void ServerSlotsMachineBackend::GetSpinAPI(const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& response) {
    if (!response) {
        sendStarted_ = true;
        EndWithoutAnswer();
        return;
    }
    GetSpinAPI(response->BetLevel, response->Bet);
}

void ServerSlotsMachineBackend::GetSpinAPI() {
    const auto* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
    if (!game || !game->SlotModule_Response()) {
        // no current result to take the bet from
        sendStarted_ = true;
        EndWithoutAnswer();
        return;
    }
    GetSpinAPI(game->SlotModule_Response());
}

// Builds the body in a fixed order: the machine's own keys, then custom input for keys still free,
// then the game type and the free spin. Without a player the seat keeps its default values.
platform::Json ServerSlotsMachineBackend::SpinBody(double bet) const {
    platform::Json body = platform::Json::object();
    PlayerProxy::PlayerMachineInfo seat;
    if (PlayerProxy::IsExist()) seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
    body["gameId"] = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
    body["room"] = seat.Room;
    body["slotMacNumber"] = seat.Number;
    body["bet"] = bet;
    // A negative value means that nothing was chosen and the key is left out, while 0 is a real
    // choice and is sent.
    if (_selectType >= 0) body["selectType"] = _selectType;
    if (_selectItem >= 0) body["selectItem"] = _selectItem;
    // never a forced result from this client
    body["hacker"] = false;
    // a heart time of the player's game and room makes this a heart-time spin
    if (HeartTimeProxy::IsExist()) {
        body["isHeartTime"] = HeartTimeProxy::Instance()->IsHeartTime(
            seat.GameId, PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0);
    }
    if (_CustomInputData.is_object()) {
        // Only keys already in the body are protected here. A custom "selectType" goes through
        // when _selectType is -1, whereas a custom "clientGameType" is replaced further down.
        for (const auto& [key, value] : _CustomInputData.items()) {
            // the keys above are the machine's own, and tester input goes only as "debug" below
            if (body.contains(key) || key == "debug") continue;
            body[key] = value;
        }
    }
#ifdef GLIX_TESTER_TOOLS
    if (!_CustomHackerInputData.empty()) body["debug"] = _CustomHackerInputData;
#endif
    // A custom game type wins over the engine's. Otherwise bonus and free games have their own
    // codes, and all other types, None included, go as "mg".
    std::string gameType = _customGameType;
    if (gameType.empty()) {
        switch (ServerBackendSlotType()) {
            case SlotModule::SlotType::BonusGame:
                gameType = "bg";
                break;
            case SlotModule::SlotType::FreeGame:
                gameType = "fg";
                break;
            default:
                gameType = "mg";
                break;
        }
    }
    body["clientGameType"] = gameType;
    // Tells the server which free-spin entry pays for the spin. The key is left out unless an
    // entry is in use and its details can be read.
    if (FreeSpinBoxProxy::IsExist() && FreeSpinBoxProxy::Instance()->IsUseFreeSpin()) {
        if (auto entry = FreeSpinBoxProxy::Instance()->GetCurUseFreeSpinPlayInfo()) {
            body["freeSpin"] =
                platform::Json{{"bet", entry->bet}, {"gameId", entry->gameType}, {"room", entry->roomType}};
        }
    }
    return body;
}

void ServerSlotsMachineBackend::GetSpinAPI(double betLevel, double bet) {
    (void)betLevel;
    // Set before the first early return, so each way out of this method counts as an attempt to
    // send.
    sendStarted_ = true;
    ::RpcRequester* requester =
        GlixPlusModuleProxy::IsExist() ? GlixPlusModuleProxy::Instance()->RpcRequester() : nullptr;
    if (!requester) {
        Debug::LogError("ServerSlotsMachineBackend: no spin requester in the scene; the spin ends");
        EndWithoutAnswer();
        return;
    }
    const std::string endPoint = PlayerProxy::IsExist() ? PlayerProxy::Instance()->GameEndPoint() : std::string();
    platform::Json query = platform::Json::object();
    query["type"] = "gameSpin";
    // The answer may arrive after this component is gone, so the callbacks hold a Ref and test it
    // before they touch any member.
    platform::Ref<ServerSlotsMachineBackend> self = this;
    // Of the three callbacks, whichever comes has to set _IsGetAPIDone, because SpinRoutine has no
    // timeout of its own and would wait on.
    RpcExchange::SendReleasing(
        requester, kPlayPath, "POST", SpinBody(bet), query,
        [self](const platform::Json& answer) {
            if (!self) return;
            // _TitleAnswer runs only after the common data was read, and can still turn the answer
            // down. Without one, the result of SetSpinAPI decides alone.
            bool usable = self->SetSpinAPI(answer) && (!self->_TitleAnswer || self->_TitleAnswer(answer));
            self->_IsGetAPIDone = true;
            self->_APIReceivedSucced = usable;
            self->debugMoneyBox.clear();
        },
        [self](const ErrorInfo& error) {
            if (self) self->OnSpinError(error);
        },
        // refused (the requester still carries another request) or settled by the request layer without an
        // answer: neither callback comes, and the spin's wait must end
        [self] {
            Debug::LogError("ServerSlotsMachineBackend: the spin ended without an answer; the spin ends");
            if (self) self->EndWithoutAnswer();
        },
        true, endPoint);
}

// Returns false only when result data is present and cannot be read. An answer without a spinData
// object returns true, and whether a response can be made from it is left to GenerateResponse.
// Listeners of _APIResultBackend get the answer in either case, before any of it is parsed.
bool ServerSlotsMachineBackend::SetSpinAPI(const platform::Json& answer) {
    _APIResult = answer;
    _APIResultBackend.Invoke(answer);
    if (!answer.is_object()) return true;
    auto spinIt = answer.find("spinData");
    if (spinIt == answer.end() || !spinIt->is_object()) return true;
    const platform::Json spinData = *spinIt;  // listeners may change the kept answer
    _OnRawData.Invoke(spinData.dump());
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("ServerSlotsMachineBackend: no engine service to read the result data");
        return false;
    }
    auto* engine = RandEngineProxy::Instance();
    // The game type in force when the answer arrives picks the parser. The parser's events fill
    // the strip and script fields, so a failed parse must end the spin rather than let it go on
    // with them. A missing or null reel is no failure.
    if (auto reel = spinData.find("reel"); reel != spinData.end() && !reel->is_null()) {
        bool parsed = false;
        switch (engine->GameSlotType()) {
            case SlotModule::SlotType::MainGame:
                // a title whose windows hold fillers (cells of nothing) keeps them
                parsed = engine->SetMainGameResult(*reel, engine->_getAllSlotData);
                break;
            case SlotModule::SlotType::FreeGame:
                parsed = engine->SetFreeGameResult(*reel);
                break;
            case SlotModule::SlotType::BonusGame:
                parsed = engine->SetBonusGameResult(*reel);
                break;
            case SlotModule::SlotType::None:
                parsed = true;
                break;
        }
        if (!parsed) return false;
    }
    // Read after the reel, since an answer may carry both. Anything that is not an object is
    // passed over without failing the spin.
    if (auto bg = spinData.find("bg_script"); bg != spinData.end() && bg->is_object()) {
        if (!engine->SetBonusGameResult(*bg)) return false;
    }
    return true;
}

// Expects "reel" at the top level of the answer, not under "spinData", and reads it as a main-game
// result whatever the current game type is.
void ServerSlotsMachineBackend::ReBuildResponse(const platform::Json& answer) {
    if (!RandEngineProxy::IsExist() || !answer.is_object()) return;
    auto reel = answer.find("reel");
    if (reel == answer.end() || !RandEngineProxy::Instance()->SetMainGameResult(*reel)) return;
    if (GameProxy::IsExist()) {
        if (const auto& current = GameProxy::Instance()->SlotModule_Response()) {
            // Changes the current response in place, so all who hold it see the new scripts. The
            // index goes back to 0 because a position in the old list means nothing in the new
            // one.
            current->SCRIPT_DATA_ST = _SCRIPT_DATA_ST;
            current->FeatureGameResultIndex = 0;
        }
    }
}

// Resets what belongs to a single spin. The false _IsGetAPIDone is what makes SpinRoutine wait.
// _ReelMaxRange is not cleared and keeps its value until the engine reports another.
void ServerSlotsMachineBackend::ClearSimpleData() {
    _APIResult = platform::Json();
    _IsGetAPIDone = false;
    _APIReceivedSucced = false;
    GetDllWindowRank.clear();
    _ReelIndex.clear();
    _ReelMode.clear();
    _ReelStartPos.clear();
    _ReelStopPos.clear();
    _OnJackpotPos.clear();
    _SCRIPT_DATA_ST.clear();
}

// ---- completing a response ----

bool ServerSlotsMachineBackend::GenerateResponse(SlotModule::SlotModule_SlotsResponse& response,
                                                 const std::vector<SlotModule::SCRIPT_DATA_ST>& scripts) {
    return SlotBackendCompleteResponse(response, scripts, StripData());
}

bool ServerSlotsMachineBackend::GenerateWindowSymbolRanksFromReelRanks() {
    return SlotBackendPutStrips(StripData());
}

bool ServerSlotsMachineBackend::GenerateJackpotSymbolRanksFromReelRanks(
    SlotModule::SlotModule_SlotsResponse& response) {
    return SlotBackendJackpotPositions(_OnJackpotPos, response);
}

SlotBackendStripData ServerSlotsMachineBackend::StripData() {
    // The values are matched by position, so their order must follow that of SlotBackendStripData.
    // Swapping two lists of the same type would compile and mix up the strips.
    return {GetDllWindowRank, _ReelIndex, _ReelMode, _ReelStartPos, _ReelStopPos, _ReelMaxRange, _OnJackpotPos};
}

// ---- the gamble ----

void ServerSlotsMachineBackend::GetDoubleGameAPI() {
    // A refusal here raises both error events, while the refusals below raise only
    // _DoubleGameAPIFailed.
    if (IsBusy() || (SlotsMachine::IsExist() && !SlotsMachine::Instance()->CanSpin())) {
        _APIError.Invoke();
        _DoubleGameAPIFailed.Invoke();
        return;
    }
    // A machine that has set no _CanDoubleGame check offers no gamble: an unset check counts as a
    // no.
    if (!_CanDoubleGame || !_CanDoubleGame()) {
        ShowCanNotDoubleGameAlert();
        _DoubleGameAPIFailed.Invoke();
        return;
    }
    ::RpcRequester* requester =
        GlixPlusModuleProxy::IsExist() ? GlixPlusModuleProxy::Instance()->RpcRequester() : nullptr;
    if (!requester) {
        Debug::LogError("ServerSlotsMachineBackend: no spin requester in the scene; no gamble");
        _DoubleGameAPIFailed.Invoke();
        return;
    }
    platform::Json body = platform::Json::object();
    PlayerProxy::PlayerMachineInfo seat;
    if (PlayerProxy::IsExist()) seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
    body["gameId"] = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
    body["room"] = seat.Room;
    body["slotMacNumber"] = seat.Number;
    body["selectType"] = _selectType;
    body["hacker"] = false;
    platform::Json query = platform::Json::object();
    query["type"] = "doubleGameSpin";
    const std::string endPoint = PlayerProxy::IsExist() ? PlayerProxy::Instance()->GameEndPoint() : std::string();
    platform::Ref<ServerSlotsMachineBackend> self = this;
    // Set before sending, in case a callback comes during the call. Each of the three callbacks
    // clears it.
    gambleBusy_ = true;
    RpcExchange::SendReleasing(
        requester, kPlayPath, "POST", body, query,
        [self](const platform::Json& answer) {
            if (!self) return;
            self->_APIResultBackend.Invoke(answer);
            // Cleared before the result or failure is announced, so those listeners find the
            // gamble finished. The listeners of _APIResultBackend above still run while it is
            // busy.
            self->gambleBusy_ = false;
            // Stricter than a spin: an answer without a spinData object is a failed gamble,
            // whereas SetSpinAPI accepts one.
            if (auto spin = answer.find("spinData"); spin != answer.end() && spin->is_object())
                self->_DoubleGameAPIResult.Invoke(*spin);
            else
                self->_DoubleGameAPIFailed.Invoke();
        },
        [self](const ErrorInfo& error) {
            if (!self) return;
            ServerBackendAlert(error.Message);
            self->gambleBusy_ = false;
            self->_DoubleGameAPIFailed.Invoke();
        },
        [self] {
            if (!self) return;
            self->gambleBusy_ = false;
            self->_DoubleGameAPIFailed.Invoke();
        },
        true, endPoint);
}

void ServerSlotsMachineBackend::ShowCanNotDoubleGameAlert() {
    ServerBackendAlert(ServerBackendText("a139"));
}

// ---- errors ----

void ServerSlotsMachineBackend::OnSpinError(const ErrorInfo& error) {
    const platform::Json* status = nullptr;
    if (error.errorData.is_object()) {
        auto it = error.errorData.find("onlineStatus");
        if (it != error.errorData.end() && !it->is_null()) status = &*it;
    }
    bool moved = false;
    if (status) {
        // A status that is no string is used as its JSON text, so the number 12 becomes "12".
        const std::string where = status->is_string() ? status->get<std::string>() : status->dump();
        if (where == "lobby") {
            ServerBackendAlert(ServerBackendText("sleepTooLong"), [] {
                if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("lobby");
            });
            moved = true;
        } else if (MachineEntry::IsExist()) {
            // Only the part before the first underscore is passed on: "9001_3" gives "9001".
            // Without an underscore, find returns npos and substr keeps the whole text.
            MachineEntry::Instance()->EnteringFromGame(where.substr(0, where.find('_')));
            moved = true;
        }
    }
    if (!moved) {
        // Raised before the alert instead of waiting for SpinRoutine to notice the end. The
        // errorRaised_ flag keeps the routine from raising it a second time.
        if (ServerBackendSlotType() == SlotModule::SlotType::BonusGame) RaiseApiError();
        if (error.Code == "202.001") {
            ServerBackendAlert(ServerBackendText("moneyBagAssetNotEnough"));
        } else if (error.Code == "202.003") {
            ServerBackendAlert(ServerBackendText("noNetWork"), [] {
                if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
            });
        } else if (error.Code == "202.004") {
            ServerBackendAlert(ServerBackendText("sleepTooLong"), [] {
                if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("lobby");
            });
        } else {
            // Other codes are shown to the player, so code 500 reads "[500] : " followed by the
            // "noNetWork" text.
            ServerBackendAlert(platform::Format("[{0}] : {1}", error.Code, ServerBackendText("noNetWork")));
        }
    }
    // The spin ends without an answer: nothing is debited, and the next spin may go (also while the
    // alert or the move the answer asked for is under way).
    EndWithoutAnswer();
}

// ---- scene wiring ----

void WireServerBackendToEngine(RandEngineProxy& engine, ServerSlotsMachineBackend& backend) {
    engine._OnReelIndex.AddPersistentListener(&backend, &ServerSlotsMachineBackend::ReelIndex);
    engine._OnReelMode.AddPersistentListener(&backend, &ServerSlotsMachineBackend::ReelMode);
    engine._OnReelStartPos.AddPersistentListener(&backend, &ServerSlotsMachineBackend::ReelStartPos);
    engine._OnReelStopPos.AddPersistentListener(&backend, &ServerSlotsMachineBackend::ReelStopPos);
    engine._OnReelMaxRange.AddPersistentListener(&backend, &ServerSlotsMachineBackend::ReelMaxRange);
    engine._OnJackpotPos.AddPersistentListener(&backend, &ServerSlotsMachineBackend::OnJackpotPos);
    // SCRIPT_DATA_ST is overloaded, so the cast names the overload that takes the list; without it
    // the compiler cannot tell which one is meant.
    engine._OnScriptDataSt.AddPersistentListener(
        &backend, static_cast<void (ServerSlotsMachineBackend::*)(std::vector<SlotModule::SCRIPT_DATA_ST>)>(
                      &ServerSlotsMachineBackend::SCRIPT_DATA_ST));
}
