// WebParameter: the editor-made address builder of a static file server: a scheme, two hosts and a port,
// the host chosen by the asset-bundle source (AssetBundleUrl::Bundle): Host2 for "rd", Host for "prod".
// Under any other source no host is known, so no address is built: GetUri gives "" and callers request
// nothing. The asset-bundle address asset derives from it and gives BuildUriBase its own meaning.
//
//   WebParameter web;  web._WebInformation = {WebScheme::Https, "cdn.example", "rd.example", 0};
//   AssetBundleUrl::Bundle = "rd";
//   web.GetUri("text/en.json", "", "", "");   // "https://rd.example/text/en.json"
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data/Record.h"

enum class WebScheme : int32_t { Http = 0, Https = 1, Ws = 2, Wss = 3, File = 4, FilePath = 5 };

// The scheme's name in lower case ("filepath" for FilePath); throws platform::UriFormatException for a
// value outside the enumeration.
const char* WebSchemeName(WebScheme scheme);

struct WebInformation {
    WebScheme Scheme = WebScheme::Http;
    std::string Host;   // the host under the source "prod"
    std::string Host2;  // the host under the source "rd"
    int32_t Port = 0;   // used when above 0

    static constexpr auto Fields() {
        return std::tuple{
            platform::Field("Scheme", &WebInformation::Scheme), platform::Field("Host", &WebInformation::Host),
            platform::Field("Host2", &WebInformation::Host2), platform::Field("Port", &WebInformation::Port)};
    }
};

class WebParameter {
  public:
    virtual ~WebParameter() = default;

    WebInformation _WebInformation;

    // ---- addresses; an empty argument is left out ----
    // The address BuildUri builds; "" when it cannot be built.
    std::string GetUri(const std::string& path, const std::string& query, const std::string& userName,
                       const std::string& password) const;
    // The same with BuildUriBase.
    std::string GetUriBase(const std::string& path, const std::string& query, const std::string& userName,
                           const std::string& password) const;

    // The absolute address: scheme, "://", the user information, the host, ":" and the port when set, the
    // path with a leading "/", and "?" with the query. Throws platform::UriFormatException when there is
    // no host or the parts make no address.
    virtual std::string BuildUri(const std::string& path, const std::string& query, const std::string& userName,
                                 const std::string& password) const;
    // "" here; the asset-bundle address asset gives its own.
    virtual std::string BuildUriBase(const std::string& path, const std::string& query, const std::string& userName,
                                     const std::string& password) const;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_WebInformation", &WebParameter::_WebInformation)};
    }
};
