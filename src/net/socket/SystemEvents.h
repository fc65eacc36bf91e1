// socket_io::SystemEvents: the endpoint's life-cycle callbacks by name ("connect", "disconnect", ...);
// Max means "not a system event".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace socket_io {

enum class SystemEvents : int32_t {
    connect = 0,
    connectTimeOut = 1,
    reconnectAttempt = 2,
    reconnectFailed = 3,
    disconnect = 4,
    reconnect = 5,
    reconnecting = 6,
    connectError = 7,
    reconnectError = 8,
    Max = 9,
};

class SystemEventHelper {
  public:
    // The member of that exact name, or of that decimal value; Max for anything else.
    static SystemEvents FromString(std::string_view name);
    // The member name; "" for Max.
    static std::string ToString(SystemEvents value);
    static bool IsSystemEvent(std::string_view name) { return FromString(name) != SystemEvents::Max; }
};

}  // namespace socket_io
