#include "net/http/SafeEndPoint.h"

#include "platform/text/Uri.h"

namespace {

bool SafeEndPointDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters a host name, an IPv4 or bracketed IPv6 address and a port are written with. Anything
// else in the authority ("@", "\", "%", spaces, ...) is read differently by different URL readers.
bool SafeEndPointAuthorityChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || SafeEndPointDigit(c) || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
}

// 127.0.0.0/8 written as an address: four decimal numbers of 0 to 255 without leading zeros, the first 127.
// Shortened ("127.1"), octal, hexadecimal or whole-number forms are refused rather than interpreted.
bool SafeEndPointLoopbackV4(std::string_view host) {
    int parts = 0;
    size_t at = 0;
    while (at <= host.size()) {
        size_t dot = host.find('.', at);
        std::string_view part = host.substr(at, dot == std::string_view::npos ? std::string_view::npos : dot - at);
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
        int value = 0;
        for (char c : part) {
            if (!SafeEndPointDigit(c)) return false;
            value = value * 10 + (c - '0');
        }
        if (value > 255 || (parts == 0 && value != 127)) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        at = dot + 1;
    }
    return parts == 4;
}

}  // namespace

bool SafeEndPoint::IsLoopbackHost(const platform::Uri& uri) {
    const std::string& host = uri.Host();
    return host == "localhost" || host == "[::1]" || SafeEndPointLoopbackV4(host);
}

bool SafeEndPoint::IsAllowed(std::string_view address) {
    // the text as written, before any reader trims or rewrites it
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return false;
    for (char c : address.substr(0, schemeEnd))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    const std::string_view rest = address.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty()) return false;
    for (char c : authority)
        if (!SafeEndPointAuthorityChar(c)) return false;

    platform::Uri uri;
    if (!platform::Uri::TryCreate(address, uri)) return false;
    if (uri.Host().empty() || !uri.UserInfo().empty()) return false;
    if (uri.Scheme() == "https") return true;
    return uri.Scheme() == "http" && IsLoopbackHost(uri);
}
