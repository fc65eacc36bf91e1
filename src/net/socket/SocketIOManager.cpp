/*
 * Runs a fish table's connection to its game server: Start picks the address, creates the
 * endpoint, binds the handlers and only then connects. Heartbeat answers go through SocketMS to
 * CheckSocketConnectStatus, while events of the receive table go to NormalReceive, which picks the
 * listener by answer code. Update sends the heartbeat and watches for a lost connection. A slow
 * heartbeat and a socket found closed both clear _isCheckConnectStatus, which stops the heartbeat
 * and the watch together.
 */
#include "net/socket/SocketIOManager.h"

#include <cmath>
#include <exception>

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonConvert.h"
#include "foundation/core/JsonValue.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/GameIdleProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketManager.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/JsonText.h"
#include "platform/input/Input.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTime.h"
#include "platform/time/WallClock.h"

// The cast comes before the division so that the fraction survives: 250 ms past second 1798459200
// gives 1798459200.25. Heartbeat stamps and delays both use this clock, so they can be subtracted
// from each other.
double SocketIOManager::NowUnixSeconds() {
    return static_cast<double>(platform::WallClock::UtcNowTicks() - platform::DateTime::UnixEpochTicks) /
           static_cast<double>(platform::TimeSpan::TicksPerSecond);
}

// ---- life cycle ----

void SocketIOManager::Awake() {
    // Only test-server builds change these application settings; the base Awake below runs for
    // every build.
    if (_BuildVersion == BuildVersion::BuildTestServerVersion) {
        platform::Application::setRunInBackground(true);
        platform::Application::setTargetFrameRate(60);
        platform::Input::setMultiTouchEnabled(false);
        platform::Screen::setSleepTimeout(platform::SleepTimeout::NeverSleep);
    }
    SocketIOSingletion::Awake();
}

// Returns an empty string when no address is found, which Start takes as the signal not to
// connect. If several rows carry the same version, the first one wins.
std::string SocketIOManager::ChooseServerUrl() {
    auto rowOf = [this](BuildVersion version) -> const SocketIOServerUrl* {
        for (const auto& row : _ServerUrl) {
            if (row.version == version) return &row;
        }
        return nullptr;
    };
    const SocketIOServerUrl* row = nullptr;
    switch (_BuildVersion) {
        case BuildVersion::BuildRDServerVersion:
        case BuildVersion::BuildTestServerVersion:
            row = rowOf(_BuildVersion);
            break;
        case BuildVersion::BuildGlixServerVersion:
            // This build skips the row table. Besides returning the player's end point it replaces
            // the token Start has just set, so choosing the address has a side effect.
            if (SystemProxy::IsExist()) GlixToken(SystemProxy::Instance()->_GlixToken());
            return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GameEndPoint() : std::string();
#ifdef GLIX_TESTER_TOOLS
        case BuildVersion::RiloServerVersion:
            return RiloServerUrl;
#endif
        default:
            // A version without a case of its own uses the BuildRDServerVersion row. That includes
            // RiloServerVersion when GLIX_TESTER_TOOLS is not defined.
            row = rowOf(BuildVersion::BuildRDServerVersion);
            break;
    }
    return row ? row->serverUrl : std::string();
}

void SocketIOManager::Start() {
    // Must come before ChooseServerUrl, which may put the platform's token in its place; the other
    // way round, this text would overwrite it.
    GlixToken("Bearer GlixToken");
    serverUrl = ChooseServerUrl();
    _IsReady = false;
    if (serverUrl.empty()) {
        Debug::LogErrorFormat("socket.io => no game server address for build {0}", static_cast<int32_t>(_BuildVersion));
        return;
    }
    socket_io::SocketData made = socket_io::Socket::Create(serverUrl, transform(), true);
    _socket = made._socket;
    if (!_socket) return;

    // The handlers hold a reference that they test before each call, because the socket may raise
    // an event when this component is gone.
    platform::Ref<SocketIOManager> self(this);
    _socket->On("ms", socket_io::Socket::Handler([self](const std::string& r) {
                    if (self) self->SocketMS(r);
                }));
    _socket->On("connect", socket_io::Socket::Action([self] {
                    if (self) self->SocketConnect();
                }));
    _socket->On("connect_result", socket_io::Socket::Handler([self](const std::string& r) {
                    if (self) self->SocketConnectResult(r);
                }));
    _socket->On(socket_io::SystemEvents::connectTimeOut, socket_io::Socket::Action([self] {
                    if (self) self->SocketConnectTimeOut();
                }));
    _socket->On(socket_io::SystemEvents::disconnect, socket_io::Socket::Action([self] {
                    if (self) self->SocketConnectClose();
                }));
    // The scene's rows are bound before Connect, so an event that arrives right after connecting
    // already has its handler.
    EventBind();
    _socket->Connect(serverUrl);
}

bool SocketIOManager::AnyDialogUp() const {
    if (!WindowManager::IsExist()) return false;
    const WindowManager* dialogs = WindowManager::Instance();
    auto open = [](const std::vector<platform::Ref<Window>>& list) {
        for (const auto& w : list) {
            if (w) return true;
        }
        return false;
    };
    // A pool may hold empty references, so its size says nothing; one live window in either pool
    // is enough.
    return open(dialogs->alertPool) || open(dialogs->confirmPool);
}

void SocketIOManager::Update() {
    // _isConnectErrorShow works as a latch: once the lost-connection dialog has been raised, later
    // frames do nothing here.
    if (!_isCheckConnectStatus || _isConnectErrorShow) return;
    double now = platform::Time::realtimeSinceStartup();
    // lastMSTime starts at 0, so the first heartbeat leaves on the first frame after the socket is
    // ready, provided the application has run longer than the delay. It is sent before the dialog
    // check below, so an open alert does not silence the heartbeat.
    if (_IsReady && now - lastMSTime > _waitMSDelayTime) {
        EmitMS();
        lastMSTime = static_cast<float>(now);
    }
    // A closed socket counts as lost only after _isReceiveCheckConnectStatus is set; until then a
    // connection still being made would look like a failure.
    if (AnyDialogUp() || !_isReceiveCheckConnectStatus) return;
    if (_socket && _socket->IsConnected()) return;
    // The flags change before the socket is closed and the dialog opened, so the next frame cannot
    // open a second dialog. They change even without a WindowManager, when the connection ends
    // with no dialog.
    _isConnectErrorShow = true;
    _isCheckConnectStatus = false;
    _isReceiveCheckConnectStatus = false;
    socket_io::Socket::Disconnect(_socket.get());
    if (!WindowManager::IsExist()) return;
    platform::Ref<SocketIOManager> self(this);
    std::string text = Text("ServerError");
    WindowManager::Instance()->Confirm(
        text, Text("b001"), "",
        [self] {
            if (self) self->_OnConnectDelay.Invoke();
        },
        [self, text] {
            if (self) self->_OnGotoExitRoom.Invoke(text);
        });
}

// ---- the heartbeat ----

void SocketIOManager::EmitMS() {
    if (!_socket) return;
    // The decimal point is a point in every culture: the server reads the text as a number.
    platform::Json data = platform::Json::object();
    data["timestamp"] = platform::FormatDouble(NowUnixSeconds(), "", platform::CultureInfo::InvariantCulture());
    _socket->EmitJson("ms", platform::DumpJson(data));
}

// An answer that cannot be decoded is logged and dropped, and one without code 200 or without data
// is ignored. None of these touches the connection, so a bad answer alone never ends it.
void SocketIOManager::SocketMS(const std::string& result) {
    if (result.empty()) return;
    std::string eventName, strJson;
    platform::Json json;
    if (!AnalyticsResult(result, eventName, strJson) || !platform::TryParseJson(strJson, json) || !json.is_object()) {
        platform::Log::Warning("socket.io => a heartbeat answer that is not Base64 JSON was dropped");
        return;
    }
    try {
        if (AnswerValue::Read<int32_t>(json, "code") != std::optional<int32_t>(200)) return;
        const platform::Json* data = Field(json, "data");
        if (!data) return;
        // Without the server's clock the offset held stays: a reader's default is no clock reading.
        if (const std::optional<double> serverTs = AnswerValue::Read<double>(*data, "serverTs")) {
            // serverTs is in milliseconds, the offset in seconds. A server clock 1.5 s behind the
            // device gives +1.5.
            serverDifTs = NowUnixSeconds() - *serverTs / 1000.0;
            _OnServerTimeOffset.Invoke(serverDifTs);
        }
        CheckSocketConnectStatus(*data);
    } catch (const std::exception& e) {
        platform::Log::Warning(
            platform::Format("socket.io => a heartbeat answer with unreadable values: {0}", e.what()));
    }
}

// Called inside the try block of SocketMS, so a requestTs that cannot be read ends in the warning
// there.
void SocketIOManager::CheckSocketConnectStatus(const platform::Json& data) {
    const std::optional<double> sent = AnswerValue::Read<double>(data, "requestTs");
    if (!sent) return;
    const double requestTs = *sent;
    double delay = NowUnixSeconds() - requestTs;
    // A stamp of 1000 or less is not taken as a Unix time, and no delay is reported for it.
    if (requestTs <= 1000) return;
    int64_t ms = 0;
    try {
        ms = platform::ConvertToInt64(delay * 1000.0);
    } catch (const std::exception&) {
        // A stamp whose delay has no 64-bit count of milliseconds is no measurement: no delay.
        return;
    }
    _OnSocketMS.Invoke(platform::FormatInt64(ms, "", platform::CultureInfo::InvariantCulture()));
    // The delay has already been reported, so listeners also see the value that ends the
    // connection. With a limit of 3 s, exactly 3.0 passes and 3.5 disconnects. Clearing the flag
    // first keeps Update from adding its own dialog for the same loss.
    if (delay > _limitDelayReceiveMsTime) {
        _isCheckConnectStatus = false;
        socket_io::Socket::Disconnect(_socket.get());
        ShowLostConnection(" DelayTime: " + platform::ToString(delay));
    }
}

void SocketIOManager::SetReConnect(bool value) {
    if (socket_io::SocketManager* manager = SocketManager()) manager->Reconnection(value);
}

#ifdef GLIX_TESTER_TOOLS
void SocketIOManager::SendMessage() {
    SendData("hello",
             platform::Json{{"tableId", "fish_0_1"}, {"nickname", "tester"}, {"deviceId", "test-device-0001"}});
}
#endif

// ---- receiving ----

void SocketIOManager::EventBind() {
    if (!_socket) return;
    platform::Ref<SocketIOManager> self(this);
    for (const SocketIOReceiveData& row : _OnSocketIOReceiveData) {
        _socket->On(row._event, socket_io::Socket::Handler([self](const std::string& result) {
                        if (self) self->NormalReceive(result);
                    }));
    }
}

// ReadAnswer has found the row and turned the code into text before the branches run, so a code
// sent as 200 or as "200" takes the same branch. When it returns false, nothing more happens here.
void SocketIOManager::NormalReceive(const std::string& result) {
    ReceivedAnswer answer;
    if (!ReadAnswer(result, answer)) return;
    const std::string& eventName = answer.eventName;
    const std::string& codeText = answer.codeText;
    const platform::Json& json = answer.json;
    SocketIOReceiveData* row = answer.row;
    const platform::Json* data = answer.data;
    if (codeText == "200") {
        if (data) {
            row->_OnDicReceiveData.Invoke(*data);
        } else {
            row->_OnReceiveEmptyData.Invoke(json);
        }
        // a table is played over its socket: its answers tell the idle watch, as the request layer's do
        // (the events that come by themselves are the scene's list of names that do not count)
        if (GameIdleProxy::IsExist()) GameIdleProxy::Instance()->UpdateIdelTime(eventName);
    } else if (codeText == "419") {
        _OnGotoExitRoom.Invoke(ExitMessage(json));
    } else if (codeText == "500") {
        // A 500 that carries data is delivered like a success, but it does not reach the idle
        // watch, which is told only in the 200 branch.
        if (data) {
            row->_OnDicReceiveData.Invoke(*data);
        } else {
            row->_OnReceiveError.Invoke(json);
        }
    } else if (codeText == "5512.004" || codeText == "5512.005" || codeText == "5512.006") {
        if (!data) return;
        // Works on a copy, because the code is added to the data and the received answer should
        // stay as it came. Only an object can take the extra key.
        platform::Json handed = *data;
        if (!handed.is_object()) {
            platform::Log::Warning(
                platform::Format("socket.io => {0} with code {1}: its data is no object", eventName, codeText));
            return;
        }
        handed["code"] = codeText;
        row->_OnDicReceiveData.Invoke(handed);
    } else {
        // The general listener hears the error before the row's own listener does.
        _OnNormalError.Invoke(json);
        row->_OnReceiveError.Invoke(json);
    }
}

// Passes another seat's move to the row named by "subEvent". Listeners get the inner message
// unchanged, so its "seatNumber" is still the server's number and not the converted index.
void SocketIOManager::ReceiveNotificationData(const platform::Json& result) {
    const platform::Json* message = Field(result, "message");
    if (!message || !message->is_object()) return;
    std::string subEvent;
    int32_t seat = -1;
    try {
        subEvent = JsonValueTool::JsonValue::GetValue<std::string>(*message, "subEvent");
    } catch (const std::exception& e) {
        platform::Log::Warning(platform::Format("socket.io => a notification with unreadable values: {0}", e.what()));
        return;
    }
    // a notification without a seat that fits is dropped
    const std::optional<int32_t> fromServer = AnswerValue::Read<int32_t>(*message, "seatNumber");
    if (!fromServer) {
        platform::Log::Warning("socket.io => a notification without a seat number");
        return;
    }
    // The server's seat 1 becomes index 0. The comparisons with the table's seats below need the
    // index.
    seat = FishMachineSeatNumberConvert::GetFishMachineSeatNumberFromServer(*fromServer);
    SocketIOReceiveData* row = FindRow(_OnSocketIOReceiveNotificationData, subEvent);
    if (!row) return;
    // A relay of the own seat, or of a seat that has no player at the table, is no other player's move.
    if (FishMachineProxy::IsExist()) {
        const FishMachineProxy* fish = FishMachineProxy::Instance();
        if (seat == fish->OwnerFortIndex() || !fish->CheckPlayInfoByIndex(seat)) return;
    }
    row->_OnDicReceiveData.Invoke(*message);
}
