// OpenUrl: opens the address set in the scene, or the customer web site that the service record holds at
// the moment of the call, outside the app. The platform opens web addresses (http, https) only.
#pragma once

#include <string>

#include "platform/core/Component.h"

class OpenUrl : public platform::Component {
  public:
    std::string url;  // scene data

    const std::string& URL() const { return url; }
    void URL(const std::string& value) { url = value; }

    void OpenWebUrl();
    // SystemProxy's WebSiteUrl as it is now; nothing without the service.
    void OpenCustomerReportUrl();
};

// A component without behaviour, kept for the scenes that carry it.
class revertThisObject : public platform::Component {};
