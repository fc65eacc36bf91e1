/*
 * Splits a ws or wss address into scheme, host, port and request target, and builds the Host
 * header back from those parts. Parse works from left to right: scheme, a character check over the
 * whole remainder, authority, port, then target. The first broken rule ends it through Fail, so a
 * caller gets either a complete result or none. Later steps rely on the earlier checks and do not
 * repeat them.
 */
#include "platform/net/WebSocketUrl.h"

#include <arpa/inet.h>

#include <cctype>

namespace platform {

namespace {

// `prefix` must be in lower case, because only `text` is lowered before the comparison.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// The cast to unsigned char is needed because isalnum is undefined for negative values.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

std::optional<WebSocketUrl> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

bool WebSocketUrl::hostIsAddress() const {
    // Sixteen bytes hold an IPv6 address, the larger of the two forms; the bytes themselves are
    // not used.
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

std::string WebSocketUrl::hostHeader() const {
    // Only an IPv6 host can contain a colon after Parse, so a colon decides on the brackets.
    std::string text = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    // The default depends on the scheme: port 443 is left out for wss but written as ":443" for
    // ws.
    if (port != (secure ? 443 : 80)) text += ":" + std::to_string(port);
    return text;
}

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url, std::string* error) {
    WebSocketUrl result;
    std::string_view rest;
    if (StartsWithNoCase(url, "wss://")) {
        result.secure = true;
        rest = url.substr(6);
    } else if (StartsWithNoCase(url, "ws://")) {
        rest = url.substr(5);
    } else {
        return Fail(error, "the address is not ws:// or wss://");
    }
    // Runs over host, port and target together, so a line break cannot reach the request line or
    // the Host header.
    for (char c : rest) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f)
            return Fail(error, "the address holds a space, control or non-ASCII character");
    }
    if (rest.find('#') != std::string_view::npos) return Fail(error, "the address has a fragment");

    // A query may follow the host directly, so '?' ends the authority as well as '/'.
    size_t authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    // Tested on the authority only; an '@' in the path or query is accepted.
    if (authority.find('@') != std::string_view::npos) return Fail(error, "the address has user information");

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return Fail(error, "the address has an unclosed IPv6 host");
        result.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return Fail(error, "the address has text after its IPv6 host");
            portText = after.substr(1);
            if (portText.empty()) return Fail(error, "the address has an empty port");
        }
        unsigned char buffer[16];
        if (inet_pton(AF_INET6, result.host.c_str(), buffer) != 1) return Fail(error, "the IPv6 host is not valid");
    } else {
        // An IPv6 host without brackets is refused: "::1" splits at its first colon, which leaves
        // the host empty.
        size_t colon = authority.find(':');
        result.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return Fail(error, "the address has an empty port");
        }
        for (char c : result.host) {
            if (!IsNameChar(c)) return Fail(error, "the host name holds a character that names do not have");
        }
    }
    if (result.host.empty()) return Fail(error, "the address has no host");

    result.port = result.secure ? 443 : 80;
    if (!portText.empty()) {
        // Five digits at most keep the sum below 100000, so it cannot overflow; leading zeros
        // count towards the five.
        if (portText.size() > 5) return Fail(error, "the port is not a number from 1 to 65535");
        uint32_t port = 0;
        for (char c : portText) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return Fail(error, "the port is not a number from 1 to 65535");
            port = port * 10 + static_cast<uint32_t>(c - '0');
        }
        if (port == 0 || port > 65535) return Fail(error, "the port is not a number from 1 to 65535");
        result.port = static_cast<uint16_t>(port);
    }

    // The target must start with '/': "?x=1" becomes "/?x=1", and an empty one becomes "/".
    result.target = target.empty() || target.front() == '?' ? "/" + std::string(target) : std::string(target);
    return result;
}

}  // namespace platform
