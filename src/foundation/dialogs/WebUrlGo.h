// WebUrlGo: opens a web address outside the app (in the system's browser) when a button bound in the
// scene calls it, and quits the app. Only web addresses (http, https) leave the app; an empty address
// opens nothing.
#pragma once

#include <string>

#include "foundation/dialogs/GoData.h"
#include "platform/core/Component.h"

class WebUrlGo : public platform::Component {
  public:
    GoData _Data;  // empty until SetUrl and SetPath fill it

    void SetUrl(const std::string& url) { _Data.url = url; }
    // Stored beside the address; nothing here reads it.
    void SetPath(const std::string& path) { _Data.path = path; }
    // Opens _Data.url outside the app, unless it is empty.
    void OpenURL();
    // Opens `url` outside the app, unless it is empty.
    void OpenURL(const std::string& url);
    void CloseAPP();
};
