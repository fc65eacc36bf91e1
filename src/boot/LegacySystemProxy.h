// LegacySystemProxy: keeps the device id of the app's earlier generation, which the device registration
// sends once as "oldDxid". It reads the per-player "Service" record (where the earlier generation kept
// "Dxid") and writes its own copy under "LegacyService".
#pragma once

#include <string>

#include "foundation/core/MonoSingleton.h"
#include "foundation/state/SystemProxy.h"

// The record layout of the earlier generation, as the device registration also reads it.
using LegacyService = SystemProxy::LegacyService;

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
