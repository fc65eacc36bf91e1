// NewWebViewPanel: shows a web page inside the app, in a native web view laid over the UI rectangle of
// its web view object. A page is a web address (http, https) or a page packaged with the app, given as
// a relative path ending in ".html": that page is copied, with the ".jpg" picture and ".js" script of the
// same base name when they exist, from the packaged folder into the data folder under the same relative
// path, and opened from there. Scenes open and close it through bound operations.
//
// The margins of the view are set once, when the panel starts (after a screen turn under way has
// resized the canvas): the rectangle's corners are mapped to screen pixels through the canvas's camera,
// each margin rounded to the nearest pixel, halves to the even one.
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Canvas;
namespace services {
class WebViewObject;
}
}  // namespace platform

class NewWebViewPanel : public platform::Component {
  public:
    // The script run in each loaded page.
    static constexpr const char* kUserAgentScript = "Unity.call('ua=' + navigator.userAgent)";

    // ---- fields ----
    platform::Ref<platform::services::WebViewObject> webViewObject;  // scene data
    platform::Ref<platform::Canvas> TargetCanvas;  // scene data, or the outermost canvas above the panel
    Event<> _OpenPanel;
    Event<> _ClosePanel;
    std::string Url;  // the address last opened

    // ---- operations bound by the scene ----
    // Shows the web view, raises _OpenPanel and loads the page; nothing without a web view object.
    void OpenWebViewPanel(const std::string& WebUrl);
    // Raises _ClosePanel and hides the web view; the page stays loaded.
    void CloseWebViewPanel();
    // Loads `url` in the web view as it is.
    void LoadURL(const std::string& url);

    // Whether `name` may name a packaged page: a relative path that cannot leave the packaged folder or
    // the data folder (no "..", no absolute path, no scheme or drive).
    static bool IsPackagedPageName(const std::string& name);

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine SetUpView();
    platform::Routine Load(std::string WebUrl);
    // Copies one packaged file into the data folder; false when it cannot be read or written.
    platform::Routine CopyPackagedFile(std::string name, bool* copied);
    void SetMargins();
};
