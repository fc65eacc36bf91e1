/*
 * Opens and closes the panel by raising events for listeners to act on, and passes the page's
 * address through the placement steps to a check that lets only web addresses reach _OnPageEvent.
 * The go button is shown when an opening call brings a target for it, and closing hides it again.
 */
#include "lobby/WebViewPanel.h"

#include "foundation/core/Debug.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

void WebViewPanel::OpenWebViewPanel(const std::string& Url, const std::string& Address, const std::string& AppPath) {
    // A web address wins over an in-app path: when both are given, AppPath is not stored. With
    // both empty the button is left as it is.
    if (!Address.empty()) {
        WebAddress = Address;
        if (GoButton) GoButton->SetActive(true);
    } else if (!AppPath.empty()) {
        if (GoButton) GoButton->SetActive(true);
        GoAppPath = AppPath;
    }
    // Raised before the address is checked, so listeners hear of the opening even when the page is
    // then refused.
    _OpenPanel.Invoke();
    PlacePage(Url);
}

void WebViewPanel::OpenWebViewPanel(const std::string& Url) {
    _OpenPanel.Invoke();
    PlacePage(Url);
}

void WebViewPanel::CloseWebViewPanel() {
    if (GoButton) GoButton->SetActive(false);
    _ClosePanel.Invoke();
}

void WebViewPanel::ClickGO() {
    if (!WebAddress.empty()) {
        platform::Application::OpenURL(WebAddress);
    } else if (!GoAppPath.empty()) {
        // Closing first hides the button and raises _ClosePanel before the path's listeners run.
        CloseWebViewPanel();
        _GoAppPathFeatures.Invoke(GoAppPath);
    }
}

void WebViewPanel::PlacePage(const std::string& url) {
    platform::Vector3 upperLeft{}, lowerRight{};
    if (SampleArea) {
        std::array<platform::Vector3, 4> corners = SampleArea->GetWorldCorners();
        // corners: bottom left, top left, top right, bottom right
        upperLeft = corners[1];
        lowerRight = corners[3];
    }
    GetDisplayMetricsAndroid(url, upperLeft, lowerRight);
}

void WebViewPanel::GetDisplayMetricsAndroid(const std::string& url, platform::Vector3, platform::Vector3) {
    (void)platform::Screen::height();
    // A page is only ever a web address: a file, a script or an intent is refused.
    if (!platform::Application::IsWebAddress(url)) {
        Debug::LogError("[WebViewPanel] only web addresses are shown");
        return;
    }
    _OnPageEvent.Invoke(url);
}

void WebViewPanel::GetDisplayMetricsIOS(const std::string& url, platform::Vector3 upperLeft,
                                        platform::Vector3 lowerRight) {
    GetDisplayMetricsAndroid(url, upperLeft, lowerRight);
}
