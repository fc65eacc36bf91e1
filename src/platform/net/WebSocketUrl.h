// WebSocket addresses ("ws://host:port/path?query", "wss://..."), split into what a connection needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct WebSocketUrl {
    bool secure = false;  // wss: TLS
    std::string host;     // a name or an IP address, IPv6 without its brackets
    uint16_t port = 0;    // the address's port, or 80 (ws) / 443 (wss)
    std::string target;   // path and query as sent in the request line, "/" at least

    // Whether the host is an IP address literal (no SNI, verified against the certificate's IP names).
    bool hostIsAddress() const;
    // The Host header: the host (IPv6 in brackets), with ":port" unless it is the scheme's default.
    std::string hostHeader() const;

    // Parses an address; none, with the reason in `error`, for anything but a well-formed ws or wss
    // address: other schemes, user information, an empty host, a bad port, a fragment, or characters that
    // cannot go into a request line (spaces, control characters).
    static std::optional<WebSocketUrl> Parse(std::string_view url, std::string* error = nullptr);
};

}  // namespace platform
