#include "net/http/WebParameter.h"

#include <exception>

#include "content/AssetBundleUrl.h"
#include "foundation/core/Debug.h"
#include "platform/text/Uri.h"

const char* WebSchemeName(WebScheme scheme) {
    switch (scheme) {
        case WebScheme::Http:
            return "http";
        case WebScheme::Https:
            return "https";
        case WebScheme::Ws:
            return "ws";
        case WebScheme::Wss:
            return "wss";
        case WebScheme::File:
            return "file";
        case WebScheme::FilePath:
            return "filepath";
    }
    throw platform::UriFormatException("unknown scheme " + std::to_string(static_cast<int32_t>(scheme)));
}

namespace {

// The built address, or "" when building fails for any reason (the failure goes to the silent channel).
template <class Build>
std::string WebParameterOrEmpty(Build&& build) {
    try {
        return build();
    } catch (const std::exception& e) {
        Debug::Log(std::string("WebParameter: ") + e.what());
        return {};
    }
}

}  // namespace

std::string WebParameter::GetUri(const std::string& path, const std::string& query, const std::string& userName,
                                 const std::string& password) const {
    return WebParameterOrEmpty([&] { return BuildUri(path, query, userName, password); });
}

std::string WebParameter::GetUriBase(const std::string& path, const std::string& query, const std::string& userName,
                                     const std::string& password) const {
    return WebParameterOrEmpty([&] { return BuildUriBase(path, query, userName, password); });
}

std::string WebParameter::BuildUri(const std::string& path, const std::string& query, const std::string& userName,
                                   const std::string& password) const {
    const WebInformation& info = _WebInformation;
    std::string host;
    if (AssetBundleUrl::Bundle == "rd") {
        host = info.Host2;
    } else if (AssetBundleUrl::Bundle == "prod") {
        host = info.Host;
    }
    // Without a host the address would name a bare path on whatever server the client talks to.
    if (host.empty()) throw platform::UriFormatException("no host for the source \"" + AssetBundleUrl::Bundle + "\"");

    std::string text = std::string(WebSchemeName(info.Scheme)) + "://";
    if (!userName.empty()) {
        text += userName;
        if (!password.empty()) text += ":" + password;
        text += "@";
    }
    text += host;
    if (info.Port > 0) text += ":" + std::to_string(info.Port);
    if (path.empty() || path.front() != '/') text += "/";
    text += path;
    if (!query.empty()) text += "?" + query;
    // Parsed once to refuse what is no address (a host with spaces, a port out of range) and to give the
    // normal form.
    return platform::Uri(text).AbsoluteUri();
}

std::string WebParameter::BuildUriBase(const std::string&, const std::string&, const std::string&,
                                       const std::string&) const {
    return {};
}
