/*
 * Converts life-cycle event names to enumeration values and back through one table in which an
 * entry's position is its value. FromString tries the names first and a decimal number second, and
 * ToString indexes the same table, so the order here must match the enumeration.
 */
#include "net/socket/SystemEvents.h"

#include <array>
#include <charconv>

namespace socket_io {

namespace {
constexpr std::array<std::string_view, 10> kSystemEventNames = {
    "connect",   "connectTimeOut", "reconnectAttempt", "reconnectFailed", "disconnect",
    "reconnect", "reconnecting",   "connectError",     "reconnectError",  "Max"};
}  // namespace

SystemEvents SystemEventHelper::FromString(std::string_view name) {
    // Stops before the last entry, so the text "Max" is not matched here and ends as Max through
    // the failed number parse.
    for (size_t i = 0; i + 1 < kSystemEventNames.size(); ++i) {
        if (kSystemEventNames[i] == name) return static_cast<SystemEvents>(i);
    }
    // A decimal value names its member too; values outside the enumeration are no system event.
    int32_t value = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole text must be the number: "4" gives disconnect, while "4x", "-1" and "9" all give
    // Max.
    if (!name.empty() && error == std::errc() && end == name.data() + name.size() && value >= 0 &&
        value < static_cast<int32_t>(SystemEvents::Max)) {
        return static_cast<SystemEvents>(value);
    }
    return SystemEvents::Max;
}

std::string SystemEventHelper::ToString(SystemEvents value) {
    auto index = static_cast<int32_t>(value);
    if (index < 0 || index >= static_cast<int32_t>(SystemEvents::Max)) return "";
    return std::string(kSystemEventNames[static_cast<size_t>(index)]);
}

}  // namespace socket_io
