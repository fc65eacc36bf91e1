// An HTTP backend for integration tests that passes every request on to the engine's client and keeps
// its address, path, JSON body and authorization, in order. It installs itself for its lifetime.
#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/JsonText.h"
#include "platform/net/HttpBackend.h"
#include "platform/net/HttpRequest.h"

namespace glix::integration {

// Construction puts this backend in front of the current one and destruction puts the earlier one
// back, so nested recorders must end in reverse order. In between, Start notes a request and
// forwards it, and the queries read copies from that growing list, which is never cleared.
class RecordingHttp : public platform::HttpBackend {
  public:
    struct Sent {
        std::string url;
        std::string path;
        platform::Json body;
        std::string authorization;
    };
    // real_ is read before Install, or Start would forward to itself.
    RecordingHttp() : real_(platform::HttpBackend::Current()) { previous_ = Install(this); }
    ~RecordingHttp() override { Install(previous_); }

    void Start(platform::HttpRequest& request) override {
        Sent s;
        s.url = request.url();
        size_t host = s.url.find("://");
        size_t slash = host == std::string::npos ? std::string::npos : s.url.find('/', host + 3);
        s.path = slash == std::string::npos ? "" : s.url.substr(slash, s.url.find('?', slash) - slash);
        std::string text(request.uploadData().begin(), request.uploadData().end());
        // Anything before the first brace is skipped; without a brace, body stays null.
        size_t open = text.find('{');
        if (open != std::string::npos) platform::TryParseJson(text.substr(open), s.body);
        for (const auto& [name, value] : request.requestHeaders()) {
            if (name == "Authorization") s.authorization = value;
        }
        // Recorded before forwarding, so a request that later fails or is cancelled still counts.
        sent_.push_back(std::move(s));
        real_->Start(request);
    }
    void Cancel(platform::HttpRequest& request) override { real_->Cancel(request); }

    // Matches the whole path, so pass it without a query.
    std::vector<Sent> Of(const std::string& path) const {
        std::vector<Sent> out;
        for (const auto& s : sent_)
            if (s.path == path) out.push_back(s);
        return out;
    }
    std::vector<std::string> ApiPaths() const {
        std::vector<std::string> out;
        for (const auto& s : sent_)
            if (s.path.rfind("/api/", 0) == 0) out.push_back(s.path);
        return out;
    }

  private:
    platform::HttpBackend* real_ = nullptr;
    platform::HttpBackend* previous_ = nullptr;
    std::vector<Sent> sent_;
};

}  // namespace glix::integration
