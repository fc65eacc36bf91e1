// The boot settings asset (editor data): the production server row, whose API base is the fallback base
// of the token refresh while the gate document has published none, the server rows of a tool build, and
// the text keys of the loading-screen notices.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

// One server row: its name and kind and its addresses.
struct ConnectServerChoose {
    std::string ServerName;
    std::string ServerType;
    std::string Url;  // API base
    std::string GameUrl;
    std::string RealTimeDatabaseUrl;

    static constexpr auto Fields() {
        using C = ConnectServerChoose;
        return std::tuple{platform::Field("ServerName", &C::ServerName), platform::Field("ServerType", &C::ServerType),
                          platform::Field("Url", &C::Url), platform::Field("GameUrl", &C::GameUrl),
                          platform::Field("RealTimeDatabaseUrl", &C::RealTimeDatabaseUrl)};
    }
};

class BootParameter {
  public:
    std::string _WebUrl;
    std::string _Msg;
    std::string _GateServer;
    std::vector<ConnectServerChoose> _ConnectServerChoose;
    ConnectServerChoose _product;
    std::vector<std::string> _LoadingNoticeKey;

    static constexpr auto Fields() {
        using B = BootParameter;
        return std::tuple{platform::Field("_WebUrl", &B::_WebUrl),
                          platform::Field("_Msg", &B::_Msg),
                          platform::Field("_GateServer", &B::_GateServer),
                          platform::Field("_ConnectServerChoose", &B::_ConnectServerChoose),
                          platform::Field("_product", &B::_product),
                          platform::Field("_LoadingNoticeKey", &B::_LoadingNoticeKey)};
    }

    const std::string& GetWebUrl() const { return _WebUrl; }
    const std::string& GetMsg() const { return _Msg; }
    const std::string& GateServer() const { return _GateServer; }
    const std::vector<ConnectServerChoose>& ConnectServerChooses() const { return _ConnectServerChoose; }

    // The production row's API base; neither argument changes it.
    std::string GetRpcUri(const std::string& type, int32_t typeAPI) const;
    int32_t GetLoadingNoticeKeyCount() const { return static_cast<int32_t>(_LoadingNoticeKey.size()); }
    // The notice key at the 1-based index; "" outside the keys.
    std::string GetLodingNoticeByIndex(int32_t index) const;
};
