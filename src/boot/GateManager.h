// GateManager: fetches the gate document from the static file server before anything talks to the API.
// The document tells, per server type, which API base serves each app version, whether the servers are
// open (or closed with a white list of addresses that may pass), the stores' update pages, the web site
// and policy pages, the realtime-database end point and the maintenance texts per language. The check of
// the chosen server type either stops the boot with the maintenance or forced-update dialog or publishes
// the addresses to the device state and raises _OnServerCheckEvent. A scene singleton of the boot scene.
//
// Document and answers come from outside: a document that is not an object or has members of the wrong
// kind, a server type without its API base, or an API base that would carry tokens in the clear stops
// the boot with a clear dialog instead of going on with half a server list.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "net/http/SafeEndPoint.h"
#include "platform/core/Routine.h"

// The member "server" of one entry of the gate document.
class ServerInformation {
  public:
    std::string title;
    std::string festival;
    std::string hex;
    std::string status;  // "open", "close" or anything else (maintenance for everyone)
    std::string mainainUrl;
    std::map<std::string, std::string> updateUrlList;                            // gate platform code to store page
    std::map<std::string, std::map<std::string, std::string>> languagePackList;  // language code to texts
    std::string realtimeDbEndPoint;
    std::vector<std::string> whiteList;
    std::string textColor;
    std::string buttonImageUrl;
};

// One server type of the gate document.
class GateData {
  public:
    std::string serverType;
    ServerInformation _serverInformation;
    std::map<std::string, std::string> IpList;  // app version to API base
    std::string websiteUrl;
    std::string privacyPolicy;
    std::string termsConditions;
    std::string websiteReportUrl;
    std::map<std::string, std::map<std::string, std::string>> _ExtraData;  // app version to extra settings
};

class GateManager : public MonoSingleton<GateManager> {
  public:
    using RpcResponse = std::function<void(const std::string&)>;

    static constexpr const char* kGatePath = "/zqv2-new-static/gate.json";
    // The version key that serves every app version of a server type other than "prod".
    static constexpr const char* kAnyVersion = "0.0.0";
    // Shown when the document cannot be used (not an object, members of the wrong kind, no API base).
    static constexpr const char* kUnreadableGateMessage = "The server list could not be read. Please try again later.";
    // Shown when the API base of the chosen server would carry the tokens unencrypted.
    static constexpr const char* kUnsafeServerMessage = SafeEndPoint::kRefusedMessage;

    // ---- fields ----
    std::vector<GateData> _gateDataList;
    Event<> _OnGateRecvEvent;
    Event<> _OnServerCheckEvent;
    std::string GateUrl;  // empty: the static file server named at launch followed by kGatePath
    int32_t TimeOut = 0;  // seconds the fetch may take; 0: the request layer's time-out

    const std::vector<GateData>& GateDataList() const { return _gateDataList; }

    // ---- operations ----
    // Fetches the document and parses it.
    void GetGateList();
    // GET `uri`, then `back` with the body as text; a transport failure shows the "noNetWork" alert whose
    // button loads the boot scene anew.
    platform::Routine GetRequest(std::string uri, RpcResponse back);
    // Replaces the list with the document's entries and raises _OnGateRecvEvent; a document that cannot
    // be read shows the unreadable-document dialog and raises nothing.
    void Parse(const std::string& text);
    void CheckServerInfo(const std::string& server);
    // The API base for the running app version; "" after starting the forced-update or error dialog.
    std::string GetSelectServerUri(const std::string& serverType);
    const GateData* _getSelectServerGateData(const std::string& serverType) const;

    // The parse itself: the entries in document order, none when the document cannot be read (`error`
    // then tells why). `appVersion` picks the "extra2" settings that override the server's.
    static std::optional<std::vector<GateData>> ParseDocument(const std::string& text, const std::string& appVersion,
                                                              std::string* error = nullptr);
    // Whether an API base may carry tokens (SafeEndPoint: https, or http to the loopback address itself).
    static bool IsSafeApiBase(const std::string& url);
    // Every two-character sequence backslash and "n" replaced by a line break.
    static std::string ExpandLineBreaks(std::string text);

  private:
    void ShowUnreadable();
};
