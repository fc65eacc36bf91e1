/*
 * Turns outgoing events into token-bearing JSON in Base64 and routes incoming answers to the
 * events of the table row with the same name. SocketConnectResult handles the answer to the
 * connection and stores the game token that later sends carry. The other answers come through the
 * handlers EventBind puts on the socket: NormalReceive calls ReadAnswer, which decodes, finds the
 * row and refreshes the token, and then chooses an event by code. _socket must be set before
 * EventBind or a send has any effect on the connection.
 */
#include "net/socket/SocketIO.h"

#include <exception>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonConvert.h"
#include "foundation/core/JsonValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SystemProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/JsonText.h"
#include "platform/text/Base64.h"
#include "platform/text/Format.h"

namespace {

// A matching key loses its whole value, whatever its kind, so nothing beneath it is walked. For
// example {"message":[{"gameToken":"abc"}]} becomes {"message":[{"gameToken":"(redacted)"}]}.
void SocketIORedactWalk(platform::Json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            if (key == "gameToken" || key == "glixToken") {
                member = "(redacted)";
            } else {
                SocketIORedactWalk(member);
            }
        }
    } else if (value.is_array()) {
        for (auto& member : value) SocketIORedactWalk(member);
    }
}

}  // namespace

// The result points into `object`, so it may be used only while that object lives and is not
// changed. JSON null counts as absent, which lets callers treat "data": null like a missing
// "data".
const platform::Json* SocketIO::Field(const platform::Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

std::string SocketIO::ExitMessage(const platform::Json& answer) {
    const platform::Json* message = Field(answer, "message");
    return message ? json_detail::TextOf(*message) : std::string("ERROR");
}

std::string SocketIO::Text(const std::string& key) {
    if (SystemProxy::IsExist()) return SystemProxy::Instance()->GetMultiLanguageData(key);
    return MultilanguageManager::GetMultiLanguageData(key);
}

// ---- properties ----

socket_io::SocketManager* SocketIO::SocketManager() {
    // Only a successful search is kept; while no manager is found, each call searches again, first
    // on this object and then below it.
    if (!_socketManager) {
        _socketManager = GetComponent<socket_io::SocketManager>();
        if (!_socketManager) _socketManager = GetComponentInChildren<socket_io::SocketManager>(true);
    }
    return _socketManager.get();
}

std::string SocketIO::GlixToken() const {
    if (_BuildVersion == BuildVersion::BuildGlixServerVersion) {
        return SystemProxy::IsExist() ? SystemProxy::Instance()->_GlixToken() : std::string();
    }
    return _glixToken;
}

// The value is stored and passed to the manager in each build, although GlixToken() reads the
// account token instead in a BuildGlixServerVersion build.
void SocketIO::GlixToken(const std::string& value) {
    _glixToken = value;
    if (socket_io::SocketManager* manager = SocketManager()) manager->SetGlixToken(value);
}

// ---- sending ----

bool SocketIO::SendData(const std::string& eventName, platform::Json body, Callback callback) {
    (void)callback;
    // A body that already has the key is refused, so the assignment below can never overwrite a
    // caller's value.
    if (!body.is_object() || body.contains("gameToken")) {
        Debug::LogErrorFormat("socket.io => {0} not sent: its data must be an object without \"gameToken\"", eventName);
        return false;
    }
    body["gameToken"] = _glixGameToken;
    SendData(eventName, platform::DumpJson(body));
    return true;
}

// Sends the text as given: no token is added here, so a caller using this overload directly must
// have put it in. _OnMethod, startTime and the log come first and happen even when there is no
// socket to emit on.
void SocketIO::SendData(const std::string& eventName, const std::string& dataString, Callback callback) {
    (void)callback;
    _OnMethod.Invoke(eventName);
    startTime = static_cast<float>(platform::Time::realtimeSinceStartup());
    LogApi(_SocketIOLogApiSendDataList, "send", eventName, dataString);
    if (_socket) _socket->Emit(eventName, platform::ToBase64(dataString));
}

bool SocketIO::SendNotification(const std::string& subEvent, const std::string& tableId, platform::Json body,
                                Callback callback) {
    if (!body.is_object() || body.contains("subEvent")) {
        Debug::LogErrorFormat(
            "socket.io => notification {0} not sent: its body must be an object without "
            "\"subEvent\"",
            subEvent);
        return false;
    }
    // The sub-event goes inside the relayed body while the token stays outside it:
    // {"tableId":"7","gameToken":"...","message":{"subEvent":"x"}}. As the token is already in
    // place, the text overload of SendData is used.
    body["subEvent"] = subEvent;
    platform::Json data = platform::Json::object();
    data["tableId"] = tableId;
    data["gameToken"] = _glixGameToken;
    data["message"] = std::move(body);
    SendData("notification", platform::DumpJson(data), std::move(callback));
    return true;
}

void SocketIO::ConnectInterrupt() {
    _isCheckConnectStatus = false;
    socket_io::Socket::Disconnect(_socket.get());
}

// ---- receiving ----

void SocketIO::SocketConnectClose() {
    Debug::Log(sceneObject() ? sceneObject()->name() : std::string(), "socket closed");
}

void SocketIO::SocketConnectError(std::exception_ptr error) {
    Debug::Log(sceneObject() ? sceneObject()->name() : std::string(), error);
}

// The first comma separates name from data. In "ms","e30="] it is at index 4 and the size is 12:
// the name is the 2 characters from index 1, the data the 6 from index 5, which drops the closing
// bracket; without quotes e30= decodes to {}. The outputs are written only on success.
bool SocketIO::AnalyticsResult(const std::string& result, std::string& eventName, std::string& strJson) {
    size_t c = result.find(',');
    // These bounds keep the unsigned lengths below from wrapping: c - 2 needs c of at least 2, and
    // the data length, size - c - 2, needs a size of at least c + 2.
    if (c == std::string::npos || c < 2 || result.size() < c + 2) return false;
    std::string name = result.substr(1, c - 2);
    std::string data = result.substr(c + 1, result.size() - 1 - (c + 1));
    std::erase(data, '"');
    std::string bytes;
    if (!platform::TryFromBase64(data, bytes)) return false;
    eventName = std::move(name);
    strJson = std::move(bytes);
    return true;
}

void SocketIO::SocketConnectResult(const std::string& result) {
    if (result.empty()) return;
    std::string eventName, strJson;
    if (!AnalyticsResult(result, eventName, strJson)) {
        platform::Log::Warning("socket.io => a connect result that is not Base64 JSON was dropped");
        return;
    }
    // Set as soon as the text decodes, before the JSON or its code is looked at, so a refusal such
    // as 419 also counts as a received result.
    _isReceiveCheckConnectStatus = true;
    LogApi(_SocketIOLogApiReceiveDataList, "receive", eventName, strJson);
    platform::Json json;
    if (!platform::TryParseJson(strJson, json) || !json.is_object()) return;
    const platform::Json* code = Field(json, "code");
    if (!code) return;
    const std::optional<int32_t> value = AnswerValue::Read<int32_t>(json, "code");
    if (!value) {
        platform::Log::Warning("socket.io => a connect result with an unreadable code");
        return;
    }
    switch (*value) {
        case 419: {
            _OnGotoExitRoom.Invoke(ExitMessage(json));
            return;
        }
        case 400:
            _OnGlixTokenExpire.Invoke();
            return;
        case 200: {
            const platform::Json* token = Field(json, "gameToken");
            if (!token) return;
            // The token is stored before the event is raised, so a listener that sends at once
            // already uses the new one. Listeners get the raw event text, not the decoded JSON.
            _glixGameToken = json_detail::TextOf(*token);
            _OnSocketConnectResult.Invoke(result);
            return;
        }
        default:
            return;
    }
}

// ---- overridable steps ----

void SocketIO::EventBind() {
    if (!_socket) return;
    platform::Ref<SocketIO> self(this);
    for (const SocketIOReceiveData& row : _OnSocketIOReceiveData) {
        _socket->On(row._event, socket_io::Socket::Handler([self](const std::string& result) {
                        if (self) self->NormalReceive(result);
                    }));
    }
}

// The check flag is cleared and the socket ended before the alert is shown, so its button raises
// _OnConnectDelay with the old connection already given up.
void SocketIO::SocketConnectTimeOut() {
    _isCheckConnectStatus = false;
    socket_io::Socket::Disconnect(_socket.get());
    ShowLostConnection("");
}

void SocketIO::ShowLostConnection(const std::string& suffix) {
    if (!WindowManager::IsExist()) return;
    platform::Ref<SocketIO> self(this);
    WindowManager::Instance()->Alert(Text("LostConnection") + suffix, Text("b001"), [self] {
        if (self) self->_OnConnectDelay.Invoke();
    });
}

// The pointer refers to an element of `rows`, so the table must not be resized while a caller
// still holds it. With duplicate names the later rows are never reached.
SocketIOReceiveData* SocketIO::FindRow(std::vector<SocketIOReceiveData>& rows, const std::string& eventName) {
    for (auto& row : rows) {
        if (row._event == eventName) return &row;
    }
    return nullptr;
}

bool SocketIO::ReadAnswer(const std::string& result, ReceivedAnswer& answer) {
    std::string strJson;
    bool decoded = AnalyticsResult(result, answer.eventName, strJson);
    answer.row = decoded ? FindRow(_OnSocketIOReceiveData, answer.eventName) : nullptr;
    // One error event covers each failure: undecodable text, no row for the name, empty text, bad
    // JSON or JSON that is not an object.
    if (!answer.row || strJson.empty() || !platform::TryParseJson(strJson, answer.json) || !answer.json.is_object()) {
        _OnSocketIOReceiveError.Invoke();
        return false;
    }
    LogApi(_SocketIOLogApiReceiveDataList, "receive", answer.eventName, strJson);
    // Taken before the code is examined, so an error answer, or one without a code, still renews
    // the token for the next send.
    if (const platform::Json* token = Field(answer.json, "gameToken")) _glixGameToken = json_detail::TextOf(*token);
    const platform::Json* code = Field(answer.json, "code");
    answer.codeText = code ? json_detail::TextOf(*code) : std::string();
    if (const platform::Json* message = Field(answer.json, "message")) {
        // This event comes in addition to the row's own: NormalReceive still dispatches the same
        // answer through its "500" branch.
        if (answer.eventName == "get_seat_result" && answer.codeText == "500") {
            _OnError500.Invoke(json_detail::TextOf(*message));
        }
    }
    // Points into answer.json, so that object must not be changed, and the struct not copied and
    // used apart from the original, while data is in use.
    answer.data = Field(answer.json, "data");
    return code != nullptr;
}

void SocketIO::NormalReceive(const std::string& result) {
    ReceivedAnswer answer;
    if (!ReadAnswer(result, answer)) return;
    const std::string& eventName = answer.eventName;
    const std::string& codeText = answer.codeText;
    const platform::Json& json = answer.json;
    SocketIOReceiveData* row = answer.row;
    const platform::Json* data = answer.data;
    // The event name is added to copies, leaving `json` as received for _OnNormalError. With code
    // 200, {"code":200,"data":{"seat":3}} under the name "x" hands the row
    // {"seat":3,"socket_event":"x"}; without data the row gets the whole answer plus the name.
    platform::Json whole = json;
    whole["socket_event"] = eventName;
    if (codeText == "200") {
        if (data) {
            platform::Json handed = *data;
            // Data that is an array or a plain value cannot take the key and is handed on without
            // the name.
            if (handed.is_object()) handed["socket_event"] = eventName;
            row->_OnDicReceiveData.Invoke(handed);
        } else {
            row->_OnReceiveEmptyData.Invoke(whole);
        }
    } else if (codeText == "419") {
        _OnGotoExitRoom.Invoke(ExitMessage(json));
    } else if (codeText == "500") {
        // A 500 that carries data goes through the same row event as a success; only one without
        // data reaches _OnReceiveError.
        if (data) {
            platform::Json handed = *data;
            if (handed.is_object()) handed["socket_event"] = eventName;
            row->_OnDicReceiveData.Invoke(handed);
        } else {
            row->_OnReceiveError.Invoke(whole);
        }
    } else {
        _OnNormalError.Invoke(json);
        row->_OnReceiveError.Invoke(whole);
    }
}

// ---- logs ----

std::string SocketIO::RedactTokens(const std::string& jsonText) {
    platform::Json json;
    // Text that cannot be parsed cannot be searched for tokens, so a fixed phrase is logged in its
    // place.
    if (!platform::TryParseJson(jsonText, json)) return "(not JSON)";
    SocketIORedactWalk(json);
    return platform::DumpJson(json);
}

void SocketIO::LogApi(const std::vector<SocketIOLogApiData>& switches, const char* direction,
                      const std::string& eventName, const std::string& jsonText) {
    for (const auto& entry : switches) {
        // The first enabled entry for the name writes the line and ends the search, so duplicates
        // do not log twice. Parsing for redaction is done only after a match.
        if (entry._isShow && entry.apiName == eventName) {
            platform::Log::Info(
                platform::Format("socket.io {0} {1}: {2}", direction, eventName, RedactTokens(jsonText)));
            return;
        }
    }
}
