// SocketIOManager: the socket service of a fish-table scene. At start it picks the game server for the
// build, creates and connects the endpoint, binds the scene's receive table; then it keeps the connection
// alive with the heartbeat "ms" every 2 s, derives the offset between the device clock and the server
// clock, shows a lost-connection dialog when a heartbeat takes longer than 3 s or the connection is gone,
// and hands every received answer to the scene's listeners by its answer code. It also relays the table
// notifications of the other seats (ReceiveNotificationData, bound in the scene to the "notification"
// row).
//
// Answer codes (NormalReceive):
//   "200"                          data → row data event;  no data → row empty-data event (whole answer)
//   "419"                          _OnGotoExitRoom with "message" (or "ERROR")
//   "500"                          data → row data event;  no data → row error event (whole answer)
//   "5512.004" / ".005" / ".006"   data with "code" added → row data event;  no data → nothing
//   any other                      _OnNormalError, then the row error event (whole answer)
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "net/socket/SocketIOSingletion.h"
#include "platform/data/Json.h"

class SocketIOManager : public SocketIOSingletion<SocketIOManager> {
  public:
    // ---- fields ----
    std::string serverUrl;            // the game server chosen at start
    StringEvent _OnSocketMS;          // heartbeat delay in whole milliseconds, as text
    DoubleEvent _OnServerTimeOffset;  // device clock minus server clock, seconds
    float lastMSTime = 0;             // real time since start-up of the last heartbeat
    double serverDifTs = 0;

#ifdef GLIX_TESTER_TOOLS
    // The developer socket server of RiloServerVersion builds.
    static inline std::string RiloServerUrl;
#endif

    double ServerDifTs() const {
        return serverDifTs;
    }

    // ---- operations ----
    void CloseCheckSocketConnectStatus() {
        _isCheckConnectStatus = false;
    }
    void SetReConnect(bool value);
    void SetReConnectNow() {}
    void GotoExitRoom(const std::string& message) {
        _OnGotoExitRoom.Invoke(message);
    }
    void ReceiveNotificationData(const platform::Json& result);
    void EmitMS();
    void SocketMS(const std::string& result);
    void CheckSocketConnectStatus(const platform::Json& data);
#ifdef GLIX_TESTER_TOOLS
    // A developer test: "hello" with a table id and a fixed nickname and device id.
    void SendMessage();
#endif
    void SocketConnectOpen(const std::string& text) {
        (void)text;
    }
    void SocketConnectError() {}

    void EventBind() override;
    void NormalReceive(const std::string& result) override;

    // The current Unix time in seconds with its fraction (UTC clock).
    static double NowUnixSeconds();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    std::string ChooseServerUrl();
    bool AnyDialogUp() const;
};
