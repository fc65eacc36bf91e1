// WebViewPanel: a panel that frames a web page over a sample area of the screen, with a "go" button below
// it that opens a web address in the system browser or hands an in-app path to the path router. The page
// itself is announced through _OnPageEvent (web addresses only) with the area's screen corners; no native
// view is laid over it here.
#pragma once

#include <array>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace platform

class OnWebViewEvent : public Event<std::string, std::string, std::string> {};

class WebViewPanel : public platform::Component {
  public:
    std::string WebAddress;  // the go button's web address
    std::string GoAppPath;   // the go button's in-app path
    Event<> _OpenPanel;
    Event<> _ClosePanel;
    StringEvent _GoAppPathFeatures;
    platform::Ref<platform::RectTransform> SampleArea;
    platform::Ref<platform::Canvas> TargetCanvas;
    platform::Ref<platform::SceneObject> GoButton;
    StringEvent _OnPageEvent;  // the page placed (a web address)

    void OpenWebViewPanel(const std::string& Url, const std::string& Address, const std::string& AppPath);
    void OpenWebViewPanel(const std::string& Url);
    void CloseWebViewPanel();
    void ClickGO();
    // The placement steps: they read the screen and place nothing.
    void GetDisplayMetricsAndroid(const std::string& url, platform::Vector3 upperLeft, platform::Vector3 lowerRight);
    void GetDisplayMetricsIOS(const std::string& url, platform::Vector3 upperLeft, platform::Vector3 lowerRight);

  private:
    void PlacePage(const std::string& url);
};
