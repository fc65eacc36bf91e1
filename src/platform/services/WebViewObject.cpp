#include "platform/services/WebViewObject.h"

#include <filesystem>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"

namespace platform::services {

namespace {

int WebViewHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a "file://" address with its %XX escapes decoded; false when an escape is broken or decodes
// to a NUL.
bool WebViewFilePath(const std::string& url, std::string& path) {
    const std::string scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    path.clear();
    for (size_t i = scheme.size(); i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        if (i + 2 >= url.size()) return false;
        const int hi = WebViewHexDigit(url[i + 1]), lo = WebViewHexDigit(url[i + 2]);
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return false;
        path += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return !path.empty() && path[0] == '/';
}

}  // namespace

WebViewStandIn& WebViewStandIn::Current() {
    return Services::Get<WebViewStandIn>([] { return std::make_unique<WebViewStandIn>(); });
}

void WebViewStandIn::Loading(const std::string& object, const std::string& url,
                             std::function<void(const StandInReply&)> done) {
    Record("Load", {{"object", object}, {"url", url}});
    Deliver(NextReply("Load"), std::move(done));
}

void WebViewStandIn::Evaluating(const std::string& object, const std::string& script) {
    Record("EvaluateJS", {{"object", object}, {"script", script}});
}

bool WebViewObject::IsAllowedAddress(const std::string& url) {
    if (Application::IsWebAddress(url)) return true;
    std::string path;
    if (!WebViewFilePath(url, path)) return false;
    // Inside the data folder once "..", "." and links are resolved.
    std::error_code error;
    const auto folder = std::filesystem::weakly_canonical(Application::persistentDataPath(), error);
    if (error || folder.empty()) return false;
    const auto file = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    const auto relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

void WebViewObject::Init(Callback loaded, bool transparent, std::string userAgent, bool modernEngine) {
    (void)modernEngine;  // the headless view has one engine
    loaded_ = std::move(loaded);
    transparent_ = transparent;
    userAgent_ = std::move(userAgent);
    initialized_ = true;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
    margins_ = {left, top, right, bottom};
}

bool WebViewObject::LoadURL(const std::string& url) {
    if (!IsAllowedAddress(url)) {
        Log::Warning("WebViewObject: only web addresses and files of the data folder are loaded");
        return false;
    }
    const std::string name = sceneObject() ? sceneObject()->name() : std::string();
    WebViewStandIn::Current().Loading(name, url, [this, alive = alive_, url](const StandInReply& reply) {
        if (!*alive || !reply.answered()) return;
        url_ = url;
        if (loaded_) loaded_(url);
    });
    return true;
}

void WebViewObject::EvaluateJS(const std::string& script) {
    scripts_.push_back(script);
    WebViewStandIn::Current().Evaluating(sceneObject() ? sceneObject()->name() : std::string(), script);
}

void WebViewObject::OnDestroy() {
    *alive_ = false;
}

}  // namespace platform::services
