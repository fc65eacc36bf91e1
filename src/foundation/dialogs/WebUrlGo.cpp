/*
 * Opens addresses through one overload, whose test for an empty address thus covers the stored one
 * too.
 */
#include "foundation/dialogs/WebUrlGo.h"

#include "platform/app/Application.h"

void WebUrlGo::OpenURL() {
    OpenURL(_Data.url);
}

void WebUrlGo::OpenURL(const std::string& url) {
    if (url.empty()) return;
    platform::Application::OpenURL(url);
}

void WebUrlGo::CloseAPP() {
    platform::Application::Quit();
}
