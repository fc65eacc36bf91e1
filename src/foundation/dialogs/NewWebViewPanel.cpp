#include "foundation/dialogs/NewWebViewPanel.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/widgets/CanvasRect.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/WebViewObject.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace {

// Every blank as "%20", as web views take addresses.
std::string WebViewEscapeBlanks(std::string address) {
    std::string out;
    out.reserve(address.size());
    for (char c : address) {
        if (c == ' ')
            out += "%20";
        else
            out += c;
    }
    return out;
}

// The pixel of a margin: the nearest whole number, halves to the even one.
int WebViewMarginPixels(double value) {
    return AnswerValueHeld<int>(platform::RoundHalfEven(value));
}

const std::string kWebViewPageEnding = ".html";

}  // namespace

// ---- life cycle ----

void NewWebViewPanel::Awake() {
    // The outermost canvas among this object's and its parents' (the last one met going up).
    if (!TargetCanvas) {
        std::vector<platform::Canvas*> canvases = GetComponentsInParent<platform::Canvas>(true);
        if (!canvases.empty()) TargetCanvas = canvases.back();
    }
}

void NewWebViewPanel::Start() {
    StartCoroutine(SetUpView());
}

platform::Routine NewWebViewPanel::SetUpView() {
    if (!webViewObject || !dynamic_cast<platform::RectTransform*>(webViewObject->transform())) co_return;
    // A turn under way resizes the canvas; the margins wait for its new dimensions.
    co_await canvas_rect::WaitForTurnedCanvas();
    if (!webViewObject) co_return;
    platform::Ref<platform::services::WebViewObject> view = webViewObject;
    view->Init(
        [view](const std::string&) {
            if (view) view->EvaluateJS(kUserAgentScript);
        },
        false, "", true);
    SetMargins();
}

void NewWebViewPanel::SetMargins() {
    auto* rect = dynamic_cast<platform::RectTransform*>(webViewObject->transform());
    if (!rect) return;
    const auto corners = rect->GetWorldCorners();  // lower left, upper left, upper right, lower right
    const platform::Camera* camera = TargetCanvas ? TargetCanvas->worldCamera() : nullptr;
    const platform::Vector2 topLeft = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
    const platform::Vector2 bottomRight = platform::RectTransformUtility::WorldToScreenPoint(camera, corners[3]);
    const double width = platform::Screen::width();
    const double height = platform::Screen::height();
    webViewObject->SetMargins(WebViewMarginPixels(topLeft.x), WebViewMarginPixels(height - topLeft.y),
                              WebViewMarginPixels(width - bottomRight.x), WebViewMarginPixels(bottomRight.y));
}

// ---- operations ----

void NewWebViewPanel::OpenWebViewPanel(const std::string& WebUrl) {
    if (!webViewObject) return;
    webViewObject->SetVisibility(true);
    Url = WebUrl;
    _OpenPanel.Invoke();
    StartCoroutine(Load(Url));
}

void NewWebViewPanel::CloseWebViewPanel() {
    _ClosePanel.Invoke();
    if (webViewObject) webViewObject->SetVisibility(false);
}

void NewWebViewPanel::LoadURL(const std::string& url) {
    if (webViewObject) webViewObject->LoadURL(url);
}

// ---- loading ----

bool NewWebViewPanel::IsPackagedPageName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    // No scheme, drive, Windows separator or NUL: the name is a plain relative path.
    if (name.find_first_of(std::string(":\\\0", 3)) != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

platform::Routine NewWebViewPanel::Load(std::string WebUrl) {
    if (platform::Application::IsWebAddress(WebUrl)) {
        LoadURL(WebViewEscapeBlanks(WebUrl));
        co_return;
    }
    // A packaged page: its name decides where files are read and written, so it must stay a relative
    // path inside both folders.
    if (!IsPackagedPageName(WebUrl) || platform::Application::streamingAssetsPath().empty() ||
        platform::Application::persistentDataPath().empty()) {
        Debug::LogErrorFormat("[NewWebViewPanel] refused to open \"{0}\": not a web address or a packaged page",
                              WebUrl);
        co_return;
    }
    const bool isPage = WebUrl.size() > kWebViewPageEnding.size() && WebUrl.ends_with(kWebViewPageEnding);
    if (isPage) {
        // The picture and the script of the same base name come along when they exist.
        const std::string base = WebUrl.substr(0, WebUrl.size() - kWebViewPageEnding.size());
        for (const char* extension : {".jpg", ".js"}) {
            bool copied = false;
            co_await CopyPackagedFile(base + extension, &copied);
        }
    }
    bool copied = false;
    co_await CopyPackagedFile(WebUrl, &copied);
    if (!copied) {
        Debug::LogErrorFormat("[NewWebViewPanel] the packaged page \"{0}\" could not be opened", WebUrl);
        co_return;
    }
    LoadURL(WebViewEscapeBlanks("file://" + platform::Application::persistentDataPath() + "/" + WebUrl));
}

platform::Routine NewWebViewPanel::CopyPackagedFile(std::string name, bool* copied) {
    namespace fs = std::filesystem;
    const std::string source = platform::Application::streamingAssetsPath() + "/" + name;
    const fs::path destination = fs::path(platform::Application::persistentDataPath()) / name;
    std::string bytes;
    if (source.find("://") != std::string::npos) {
        // The packaged folder lies inside the app archive: read through a request.
        std::shared_ptr<platform::HttpRequest> request = platform::HttpRequest::Get(source);
        request->Send();
        co_await platform::WaitUntil{[request] { return request->isDone(); }};
        if (request->result() != platform::HttpResult::Success) co_return;
        bytes.assign(request->downloadedData().begin(), request->downloadedData().end());
    } else {
        std::ifstream in(source, std::ios::binary);
        if (!in) co_return;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) co_return;
    }
    std::error_code error;
    fs::create_directories(destination.parent_path(), error);
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        Debug::LogErrorFormat("[NewWebViewPanel] could not write \"{0}\" into the data folder", name);
        co_return;
    }
    *copied = true;
}
