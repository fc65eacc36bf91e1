// DeviceModel: hands the device model name that the platform reports to the scene, once, when created.
#pragma once

#include "foundation/core/Events.h"
#include "platform/app/Device.h"
#include "platform/core/Component.h"

class DeviceModel : public platform::Component {
  public:
    StringEvent _OnDeviceEvent;

  protected:
    void Awake() override { _OnDeviceEvent.Invoke(platform::Device::deviceModel()); }
};
