// LegacySystemProxy: keeps the device id of the app's earlier generation, which the device registration
// sends once as "oldDxid". It reads the per-player "Service" record (where the earlier generation kept
// "Dxid") and writes its own copy under "LegacyService".
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Record.h"

struct LegacyService {
    std::string Dxid;
    std::string DxidAk;
    std::string LanguageCode;
    std::string CountryCode;
    std::string Mxid;
    std::string MxidAk;
    std::string FireBaseToken;
    int64_t RpcServer = -1;

    static constexpr auto Fields() {
        using L = LegacyService;
        return std::tuple{platform::Field("Dxid", &L::Dxid),
                          platform::Field("DxidAk", &L::DxidAk),
                          platform::Field("LanguageCode", &L::LanguageCode),
                          platform::Field("CountryCode", &L::CountryCode),
                          platform::Field("Mxid", &L::Mxid),
                          platform::Field("MxidAk", &L::MxidAk),
                          platform::Field("FireBaseToken", &L::FireBaseToken),
                          platform::Field("RpcServer", &L::RpcServer)};
    }
};

class LegacySystemProxy : public MonoSingleton<LegacySystemProxy> {
  public:
    ::LegacyService _Service;

    const ::LegacyService& Service() const { return _Service; }
    const std::string& Dxid() const { return _Service.Dxid; }
    void Dxid(const std::string& value) { _Service.Dxid = value; }

  protected:
    void Awake() override;
    void OnDestroy() override;
};
