// SocketIO: the base component of a game socket. It holds the scene-set configuration (server family,
// server rows, heartbeat times, receive tables), the tokens and the state flags, and the operations every
// socket user needs: send an event whose data is Base64 of UTF-8 JSON with the game token added, relay a
// notification to the other seats of a table, bind the receive table to the endpoint, decode received
// event data, take the server's connect result, and react to a connect time-out.
//
// Payload format, both ways: the event's data is one JSON string holding the Base64 (standard alphabet,
// padded) of the UTF-8 bytes of a JSON text. A received event reaches its handler as
//   "name","<Base64>"]
// which AnalyticsResult splits into the name and the decoded JSON text.
//
// Received data is outside input: text that is not Base64 JSON, JSON that is not an object and values of
// the wrong kind are logged and dropped (or take the receive-error event), never thrown into the frame.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "net/socket/SocketIOData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

namespace socket_io {
class Socket;
class SocketManager;
}  // namespace socket_io

class SocketIO : public platform::Component {
  public:
    using Callback = std::function<void()>;

    // ---- scene data ----
    bool _curlProblemTest = false;
    BuildVersion _BuildVersion = BuildVersion::BuildGlixServerVersion;
    std::vector<SocketIOServerUrl> _ServerUrl;
    float _waitMSDelayTime = 2.0f;          // seconds between heartbeats
    double _limitDelayReceiveMsTime = 3.0;  // largest accepted heartbeat delay, seconds
    std::vector<SocketIOReceiveData> _OnSocketIOReceiveData;
    std::vector<SocketIOReceiveData> _OnSocketIOReceiveNotificationData;  // by relayed sub-event
    Event<> _OnSocketIOReceiveError;
    StringEvent _OnSocketConnectResult;
    Event<> _OnReset;       // not raised by the socket code
    StringEvent _OnMethod;  // the event name, before every send
    StringEvent _OnGotoExitRoom;
    Event<> _OnGlixTokenExpire;
    StringEvent _OnError500;
    DictionaryEvent _OnNormalError;
    Event<> _OnConnectDelay;
    std::vector<SocketIOLogApiData> _SocketIOLogApiSendDataList;
    std::vector<SocketIOLogApiData> _SocketIOLogApiReceiveDataList;

    // ---- state ----
    float startTime = 0;  // real time since start-up of the last send

    // ---- properties ----
    bool CurlProblemTest() const { return _curlProblemTest; }
    BuildVersion SocketGameBuildVersion() const { return _BuildVersion; }
    std::vector<SocketIOLogApiData>& SocketIOLogApiSendDataList() { return _SocketIOLogApiSendDataList; }
    std::vector<SocketIOLogApiData>& SocketIOLogApiReceiveDataList() { return _SocketIOLogApiReceiveDataList; }
    socket_io::Socket* Socket() const { return _socket.get(); }
    void Socket(socket_io::Socket* socket) { _socket = socket; }
    socket_io::SocketManager* SocketManager();
    // The account token in a BuildGlixServerVersion build, else the stored one.
    std::string GlixToken() const;
    void GlixToken(const std::string& value);
    const std::string& GlixGameToken() const { return _glixGameToken; }
    void GlixGameToken(const std::string& value) { _glixGameToken = value; }
    bool IsSocketIOReady() const { return _IsReady; }
    void IsSocketIOReady(bool value) { _IsReady = value; }
    bool IsCheckConnectStatus() const { return _isCheckConnectStatus; }
    void IsCheckConnectStatus(bool value) { _isCheckConnectStatus = value; }
    bool IsReceiveCheckConnectStatus() const { return _isReceiveCheckConnectStatus; }
    void IsReceiveCheckConnectStatus(bool value) { _isReceiveCheckConnectStatus = value; }
    bool IsConnectErrorShow() const { return _isConnectErrorShow; }
    void IsConnectErrorShow(bool value) { _isConnectErrorShow = value; }

    // ---- sending ----
    // Adds "gameToken" to the caller's object (false, nothing sent, when it holds that key already or is
    // no object), then sends its JSON text.
    bool SendData(const std::string& eventName, platform::Json body, Callback callback = {});
    void SendData(const std::string& eventName, const std::string& dataString, Callback callback = {});
    // Adds "subEvent" to the body and sends {"tableId", "gameToken", "message": body} as "notification"
    // (false, nothing sent, when the body holds "subEvent" already or is no object).
    bool SendNotification(const std::string& subEvent, const std::string& tableId, platform::Json body,
                          Callback callback = {});
    void ConnectInterrupt();

    // ---- receiving ----
    void SocketConnectClose();
    void SocketConnectError(std::exception_ptr error);
    void SocketConnectResult(const std::string& result);
    // Splits a received event text into its name and the decoded JSON text; false when it is not of the
    // form "name","<Base64 of UTF-8>"].
    static bool AnalyticsResult(const std::string& result, std::string& eventName, std::string& strJson);

    // ---- overridable steps ----
    virtual void EventBind();
    virtual void SocketConnect() { _IsReady = true; }
    virtual void SocketConnectState() {}
    virtual void ScoketReconnect(int32_t attempt) { (void)attempt; }
    virtual void SocketReconnectError(std::exception_ptr error) { (void)error; }
    virtual void SocketConnectTimeOut();
    virtual void NormalReceive(const std::string& result);

    // ---- for logs ----
    // The JSON text with the values of "gameToken" and "glixToken" (at any depth) replaced.
    static std::string RedactTokens(const std::string& jsonText);

  protected:
    // A received answer, read up to its dispatch by code.
    struct ReceivedAnswer {
        std::string eventName;
        SocketIOReceiveData* row = nullptr;
        platform::Json json;                   // the decoded object
        std::string codeText;                  // "" without a code
        const platform::Json* data = nullptr;  // "data" when present and not null (points into json)
    };
    // The steps every receive table shares: decode, find the row (_OnSocketIOReceiveError and false
    // without one, or without an object), take a "gameToken", raise _OnError500 for a seat answer of code
    // "500" with a message. False also when there is no code: nothing more to dispatch.
    bool ReadAnswer(const std::string& result, ReceivedAnswer& answer);
    // A key of a received object that is present and not null.
    static const platform::Json* Field(const platform::Json& object, const char* key);
    // The "message" of a leave-the-table answer, "ERROR" without one.
    static std::string ExitMessage(const platform::Json& answer);
    // The text of a key in the player's language.
    static std::string Text(const std::string& key);
    // The first row of a table with that event name, or null.
    static SocketIOReceiveData* FindRow(std::vector<SocketIOReceiveData>& rows, const std::string& eventName);
    // Writes the event to the log when its switch in `switches` is on (tokens redacted).
    static void LogApi(const std::vector<SocketIOLogApiData>& switches, const char* direction,
                       const std::string& eventName, const std::string& jsonText);
    // The lost-connection alert: "LostConnection" + suffix, button "b001" raising _OnConnectDelay.
    void ShowLostConnection(const std::string& suffix);

    platform::Ref<socket_io::Socket> _socket;
    platform::Ref<socket_io::SocketManager> _socketManager;
    std::string _glixToken;
    std::string _glixGameToken;
    bool _IsReady = true;
    bool _isCheckConnectStatus = true;
    bool _isReceiveCheckConnectStatus = false;
    bool _isConnectErrorShow = false;
};
