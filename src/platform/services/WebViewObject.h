// WebViewObject: a native web view laid over the screen, one per component. It is initialised with a
// callback for each loaded page, placed by its margins from the screen's edges, shown or hidden, told to
// load an address and to run a script in the current page.
//
//   auto* view = object->AddComponent<WebViewObject>();
//   view->Init([view](const std::string&) { view->EvaluateJS("Unity.call('ua=' + navigator.userAgent)"); });
//   view->SetMargins(0, 80, 0, 40);
//   view->SetVisibility(true);
//   view->LoadURL("https://example.test/news");
//
// Only web addresses (http, https) and files inside the data folder ("file://" followed by a path under
// it) are loaded; any other address is refused and leaves the shown page as it was. The headless view has
// no browser: the local stand-in ("WebView" in script documents, one for every view of the engine) records
// each "Load" and "EvaluateJS" with the view's object name, and answers a load as scripted: an answer
// (the default) shows the page and calls the loaded-page callback with its address, at the next frame or
// after the reply's delay; a failure or a cancel shows nothing and calls nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/ServiceStandIn.h"

namespace platform::services {

class WebViewStandIn : public ServiceStandIn {
  public:
    WebViewStandIn() : ServiceStandIn("WebView") {}
    static WebViewStandIn& Current();

    // Called by the views.
    void Loading(const std::string& object, const std::string& url, std::function<void(const StandInReply&)> done);
    void Evaluating(const std::string& object, const std::string& script);
};

class WebViewObject : public Component {
  public:
    using Callback = std::function<void(const std::string& message)>;
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    // ---- set-up ----
    // `loaded` runs for each page loaded. `transparent` false is an opaque view; an empty user agent is
    // the platform's own.
    void Init(Callback loaded, bool transparent = false, std::string userAgent = "", bool modernEngine = true);
    bool initialized() const { return initialized_; }
    bool transparent() const { return transparent_; }
    const std::string& userAgent() const { return userAgent_; }
    // Distances in pixels from the screen's left, top, right and bottom edges.
    void SetMargins(int left, int top, int right, int bottom);
    const Margins& margins() const { return margins_; }
    void SetVisibility(bool visible) { visible_ = visible; }
    bool GetVisibility() const { return visible_; }

    // ---- pages ----
    // Starts loading `url`; false (nothing loaded) when it is neither a web address nor a file inside the
    // data folder.
    bool LoadURL(const std::string& url);
    // Runs `script` in the current page.
    void EvaluateJS(const std::string& script);
    // The page shown ("" before the first load ends).
    const std::string& url() const { return url_; }
    // Scripts run in this view, in order.
    const std::vector<std::string>& scripts() const { return scripts_; }

    // Whether LoadURL accepts `url`.
    static bool IsAllowedAddress(const std::string& url);

  protected:
    void OnDestroy() override;

  private:
    Callback loaded_;
    bool initialized_ = false;
    bool transparent_ = false;
    std::string userAgent_;
    Margins margins_;
    bool visible_ = false;
    std::string url_;
    std::vector<std::string> scripts_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // loads answered after destruction are dropped
};

}  // namespace platform::services
