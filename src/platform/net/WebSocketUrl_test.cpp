#include "platform/net/WebSocketUrl.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WebSocketUrl, SplitsWellFormedAddresses) {
    struct Case {
        const char* url;
        bool secure;
        const char* host;
        uint16_t port;
        const char* target;
        bool hostIsAddress;
        const char* hostHeader;
    };
    const Case cases[] = {
        {"ws://127.0.0.1:8080/socket.io/?EIO=4&transport=websocket&sid=a-b_c", false, "127.0.0.1", 8080,
         "/socket.io/?EIO=4&transport=websocket&sid=a-b_c", true, "127.0.0.1:8080"},
        {"wss://game.example.test/socket.io/", true, "game.example.test", 443, "/socket.io/", false,
         "game.example.test"},
        {"WSS://Host:443", true, "Host", 443, "/", false, "Host"},
        {"ws://host?x=1", false, "host", 80, "/?x=1", false, "host"},
        {"ws://[::1]:9000/a", false, "::1", 9000, "/a", true, "[::1]:9000"},
        {"wss://[::1]/", true, "::1", 443, "/", true, "[::1]"},
        {"ws://localhost:65535", false, "localhost", 65535, "/", false, "localhost:65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        auto url = WebSocketUrl::Parse(c.url, &error);
        ASSERT_TRUE(url.has_value()) << error;
        EXPECT_EQ(url->secure, c.secure);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
        EXPECT_EQ(url->hostIsAddress(), c.hostIsAddress);
        EXPECT_EQ(url->hostHeader(), c.hostHeader);
    }
}

TEST(WebSocketUrl, RefusesAddressesThatCannotBeRequestedSafely) {
    const char* cases[] = {
        "http://host/",              // not a WebSocket scheme
        "ws:/host",                  // no authority
        "ws://",                     // no host
        "ws://:80/",                 // no host before the port
        "ws://user:pw@host/",        // user information
        "ws://host:/",               // empty port
        "ws://host:0/",              // port out of range
        "ws://host:65536/",          // port out of range
        "ws://host:8o/",             // port not a number
        "ws://host/a#frag",          // fragment
        "ws://host/a b",             // space in the request line
        "ws://host/a\r\nX-Evil: 1",  // header injection
        "ws://host/\xc3\xa9",        // non-ASCII must be percent-encoded
        "ws://ho%st/",               // not a host name
        "ws://[::1/",                // unclosed IPv6 host
        "ws://[nothex]:80/",         // not an IPv6 address
        "ws://[::1]x/",              // text after the IPv6 host
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(WebSocketUrl::Parse(text, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace platform
