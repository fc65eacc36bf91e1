// PlatformChecker: tells its scene, when it starts, which platform the app runs on, by raising that
// platform's event (the Android one on this client).
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class PlatformChecker : public platform::Component {
  public:
    Event<> _OnAndroidPlatformEvent;
    Event<> _OnIOSPlatformEvent;
    Event<> _OnWindowsPlatformEvent;

  protected:
    void Start() override;
};
