/*
 * Takes the seat log-in through coroutines that wait on flags set by other callers: _isLogin,
 * _isConnect and _state. LoginInit puts _state to waiting and sends the request, and the routine
 * that called it goes on once StateReady is called. Each message is built from the shared
 * PlayerData record and is sent only if its ids read as decimal numbers. Returning to the app
 * compares real time with game time to choose between nothing, a fast-forward and a scene reload.
 */
#include "fish/net/FishGameEntryProxy.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "content/ShortCuter.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/state/PlayerProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/text/Format.h"

namespace {

using J = JsonValueCheck;

// The id as the integer the game server expects; false (logged) when it is not a decimal number, so that
// nothing is sent in place of a wrong id.
bool FishEntryDecimalId(const std::string& text, const char* what, int64_t& out) {
    // Eighteen digits is the longest length that cannot overflow: 999999999999999999 fits in an
    // int64_t, while some 19-digit numbers do not and would make std::stoll throw. Signs and
    // spaces are refused, and leading zeros are dropped, so "007" is sent as 7.
    bool ok = !text.empty() && text.size() <= 18 &&
              std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!ok) {
        Debug::LogError(
            platform::Format("FishGameEntryProxy: the {0} \"{1}\" is not a decimal number; nothing sent", what, text));
        return false;
    }
    out = std::stoll(text);
    return true;
}

std::string FishEntryBearer() {
    return "Bearer " + (SocketIOManager::IsExist() ? SocketIOManager::Instance()->GlixToken() : std::string());
}

// Without a socket manager the message is dropped silently.
void FishEntrySend(const std::string& event, platform::Json body) {
    if (SocketIOManager::IsExist()) SocketIOManager::Instance()->SendData(event, std::move(body));
}

// An absent machine gives an empty id, which FishEntryDecimalId refuses, so the request is not
// sent.
std::string FishEntryGameId() {
    return FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->GameID() : std::string();
}

}  // namespace

FishMachinePlayerData& FishGameEntryProxy::PlayerData() {
    static FishMachinePlayerData data;
    return data;
}

bool FishGameEntryProxy::IsPlatformBuild() const {
    // No socket manager counts as the platform build, so no log-in by hand is asked for then.
    return !SocketIOManager::IsExist() ||
           SocketIOManager::Instance()->SocketGameBuildVersion() == BuildVersion::BuildGlixServerVersion;
}

bool FishGameEntryProxy::NeedsHandLogin() const {
#ifdef GLIX_TESTER_TOOLS
    if (IsPlatformBuild()) return false;
    // Either a table id or a nickname satisfies the first test, but a seat still at its initial -1
    // asks for the log-in in any case.
    return (PlayerData().TableID().empty() && PlayerData().NickName().empty()) || _inputSeatNumber == -1;
#else
    return false;
#endif
}

// ---- log-in ----

void FishGameEntryProxy::Start() {
    StartCoroutine(StartRoutine());
}

platform::Routine FishGameEntryProxy::StartRoutine() {
    // Done first because it fills in the seat number that ConnectRoutine later sends.
    if (IsPlatformBuild()) GlixGameInit();
    // Cleared before _OnGameLogin is raised, so that a listener which logs in at once is seen by
    // the wait instead of being undone.
    _isLogin = false;
    if (NeedsHandLogin()) {
        _OnGameLogin.Invoke();
        co_await platform::WaitUntil{[this] { return _isLogin; }};
    }
    _isLogin = true;
    _isGetSeat = false;
    _OnGameStart.Invoke();
    co_await platform::WaitUntil{[this] { return _isConnect; }};
}

void FishGameEntryProxy::GlixGameInit() {
    if (!PlayerProxy::IsExist()) return;
    const PlayerProxy::PlayerMachineInfo& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    if (!machine.GameId.empty() && FishMachineProxy::IsExist()) FishMachineProxy::Instance()->GameID(machine.GameId);
    // Seats below 1 become 1: a record of 0 or 1 asks for seat 1, a record of 4 for seat 4.
    _inputSeatNumber = machine.SeatNumber > 1 ? machine.SeatNumber : 1;
}

void FishGameEntryProxy::StartConnect() {
    // An earlier attempt may still be waiting for its answer; it is stopped so that a single
    // routine follows the log-in.
    if (_ConnectCoroutine) StopCoroutine(_ConnectCoroutine);
    _ConnectCoroutine = StartCoroutine(ConnectRoutine());
}

platform::Routine FishGameEntryProxy::ConnectRoutine() {
    if (NeedsHandLogin()) {
        co_await platform::WaitUntil{[this] { return _isLogin; }};
        co_await platform::WaitUntil{[this] { return _isConnect; }};
    }
    // Has to come before the wait: it resets _state to StateWait, so a StateReady left from an
    // earlier log-in cannot end the wait at once.
    LoginInit(_inputSeatNumber);
    co_await platform::WaitUntil{[this] { return _state == LoginState::StateReady; }};
    // The handle is emptied once the seat is ready, so a later StartConnect has no old routine to
    // stop.
    _ConnectCoroutine = platform::Coroutine();
    co_await platform::NextFrame{};
}

void FishGameEntryProxy::ReConnect() {
    if (_reconnectCoroutine) StopCoroutine(_reconnectCoroutine);
    _reconnectCoroutine = StartCoroutine(ReConnectRoutine());
}

platform::Routine FishGameEntryProxy::ReConnectRoutine() {
    // A reconnect counts as logged in already: no log-in by hand is asked for, and
    // OnApplicationFocus goes on handling absences.
    _isLogin = true;
    _OnGameStart.Invoke();
    // The request goes out only on a ready socket; an absent manager counts as not ready, so the
    // routine keeps waiting.
    co_await platform::WaitUntil{
        [] { return SocketIOManager::IsExist() && SocketIOManager::Instance()->IsSocketIOReady(); }};
    // Seat 0 is sent here, not _inputSeatNumber as on the first connection.
    LoginInit(0);
    co_await platform::WaitUntil{[this] { return _state == LoginState::StateReady; }};
    co_await platform::NextFrame{};
}

#ifdef GLIX_TESTER_TOOLS
void FishGameEntryProxy::EntryGetSeat() {
    int64_t gameId = 0, tableId = 0;
    if (!FishEntryDecimalId(FishEntryGameId(), "game id", gameId)) return;
    if (!FishEntryDecimalId(PlayerData().TableID(), "table id", tableId)) return;
    platform::Json body{{"gameId", gameId},
                        {"tableId", tableId},
                        {"seatNumber", _inputSeatNumber},
                        {"nickname", PlayerData().NickName()}};
    if (IsPlatformBuild()) body["playerId"] = PlayerData().NickName();
    FishEntrySend("get_seat", std::move(body));
}

void FishGameEntryProxy::GetSeatResult(const platform::Json& resultDic) {
    try {
        (void)J::GetString(resultDic, "gameId");
        (void)J::GetString(resultDic, "tableId");
        // a seat answer without a seat number that reads seats no one
        const std::optional<int32_t> seat = AnswerValue::Read<int32_t>(resultDic, "seatNumber");
        if (!seat) {
            Debug::LogError("FishGameEntryProxy: a seat answer without a seat number that reads");
            return;
        }
        // The server's number is converted before it is asked for: an answer of 2 leads to a
        // "seat_entry" with seat 1.
        LoginInit(FishMachineSeatNumberConvert::GetFishMachineSeatNumberFromServer(*seat));
    } catch (const std::exception& e) {
        // The exception ends here, so a malformed answer is logged and does not reach the caller.
        Debug::LogError(platform::Format("FishGameEntryProxy: an unreadable seat answer: {0}", e.what()));
    }
}
#endif

void FishGameEntryProxy::LoginInit(int32_t seatNumber) {
    // Set before anything is sent, so that the answer's StateReady comes after it and is not
    // overwritten.
    _state = LoginState::StateWait;
    int64_t gameId = 0, tableId = 0;
    if (!FishEntryDecimalId(FishEntryGameId(), "game id", gameId)) return;
    if (!FishEntryDecimalId(PlayerData().TableID(), "table id", tableId)) return;
    FishEntrySend("seat_entry", platform::Json{{"gameId", gameId},
                                               {"tableId", tableId},
                                               {"room", PlayerData().Room()},
                                               {"nickname", PlayerData().NickName()},
                                               {"seatNumber", seatNumber},
                                               {"playerId", PlayerData().NickName()},
                                               {"glixToken", FishEntryBearer()}});
}

void FishGameEntryProxy::Exit() {
    int64_t tableId = 0;
    if (!FishEntryDecimalId(PlayerData().TableID(), "table id", tableId)) return;
    // The fort index counts from 0 and the message from 1, so index 2 leaves seat 3. Without a
    // machine, seat 1 is sent.
    int32_t own = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->OwnerFortIndex() : 0;
    FishEntrySend("seat_exit",
                  platform::Json{{"tableId", tableId}, {"seatNumber", own + 1}, {"glixToken", FishEntryBearer()}});
}

void FishGameEntryProxy::ReceivedSeatEntryError(const platform::Json& backDic) {
    if (!backDic.is_object()) return;
    auto it = backDic.find("message");
    if (it == backDic.end() || it->is_null()) return;
    // A message that is not a string is passed on as its JSON text, so the number 5 arrives as
    // "5". A missing or null one raises no event.
    _OnSeatEntryError.Invoke(it->is_string() ? it->get<std::string>() : it->dump());
}

void FishGameEntryProxy::OnFishChangeSeatByHold(int32_t seatNumber, const std::string& uid) {
    // A held seat that belongs to the own player is reported as a join, and the hold event is not
    // raised for it.
    if (PlayerProxy::IsExist() && uid == PlayerProxy::Instance()->Id()) {
        OnFishChangeSeatByJoin(seatNumber);
        return;
    }
    _OnFishChangeSeatByHold.Invoke(seatNumber);
}

// ---- leaving and reloading ----

void FishGameEntryProxy::ReEntryGame() {
    // Beyond closing the connection and clearing the table, this resets the log-in record, so it
    // does not suit a return to the same seat.
    ReEntrtGameWithAccount();
    PlayerData().Reset();
}

void FishGameEntryProxy::ReEntrtGameWithAccount() {
    if (SocketIOManager::IsExist()) SocketIOManager::Instance()->ConnectInterrupt();
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->ClearAllData();
}

void FishGameEntryProxy::FishGameReloadScene() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    std::string name = active ? active->name() : std::string();
    // The scene name is lowered before it goes to GoTo. The unsigned char parameter matters
    // because std::tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(name);
    _OnFishGameReloadScene.Invoke();
}

// ---- absences ----

void FishGameEntryProxy::OnApplicationFocus(bool focused) {
    if (!focused) {
        // Two clocks are noted: real time runs on while the app is away, game time only while the
        // loop runs. Their differences on return tell how long the player was away and how much of
        // that the game played through.
        _checkFocusFalseTime = static_cast<float>(platform::Time::realtimeSinceStartup());
        _checkProcessRunTime = static_cast<float>(platform::Time::time());
        return;
    }
    if (!_isLogin) return;
    // One visible panel of the list holds back both the fast-forward and the reload.
    for (const auto& panel : _NoReconnectPanelCheckList)
        if (panel && panel->activeInHierarchy()) return;
    float absence = static_cast<float>(platform::Time::realtimeSinceStartup()) - _checkFocusFalseTime;
    float runTime = static_cast<float>(platform::Time::time()) - _checkProcessRunTime;
    // The limit itself belongs to the reload: with the default of 10, an absence of 9.9 s
    // fast-forwards by 9.9 and one of 10 s reloads. If the game ran 3 s of a 5 s absence, nothing
    // is raised.
    if (absence < _needReloadTime) {
        // The game loop stopped meanwhile: the paths are that much behind.
        if (runTime < 1.0f) _OnRefreshFishGroupDirector.Invoke(absence);
        return;
    }
    // A game that kept running for more than a second needs no reload, however long the absence:
    // 12 s away with 3 s played changes nothing.
    if (runTime > 1.0f) return;
    // The table's state goes and the connection is closed, but the machine record (table, room, seat)
    // stays: the reloaded table logs into the same seat with it ("seat_entry"), which it could not do
    // with a forgotten table id.
    ReEntrtGameWithAccount();
    FishGameReloadScene();
}
