// SafeEndPoint: the one rule for an address that will carry the player's tokens (the API base of the gate
// document, the fish tables' socket, every game-server address an entry answer names). Such an address
// is https to any host, or plain http to this machine's loopback interface only: the address 127.0.0.0/8
// written as four decimal numbers, [::1], or "localhost". It carries no user part, and its authority holds
// only the characters of a host name, an address and a port, so that no other reader of the text (the
// HTTP client, the socket) can find a different host in it than the check did.
//
//   if (!SafeEndPoint::IsAllowed(endPoint)) { ...the entry's error; nothing is sent there... }
#pragma once

#include <string_view>

namespace platform {
class Uri;
}

class SafeEndPoint {
  public:
    // What a refused address shows the player.
    static constexpr const char* kRefusedMessage = "The server address is not secure. Please try again later.";

    // Whether the address may carry tokens (see above).
    static bool IsAllowed(std::string_view address);
    // Whether the parsed address's host is the loopback interface itself.
    static bool IsLoopbackHost(const platform::Uri& uri);
};
