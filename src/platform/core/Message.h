// Messages by operation name: a component registers the operations it handles by name, and a scene
// object delivers a named message to every component of its own that handles it (and to its descendants
// when broadcast). A message carries at most one argument.
#pragma once

#include <functional>
#include <string>
#include <variant>

namespace platform {

class Object;

// The argument of a message: none, an integer, a float, a text or an object.
using MessageArg = std::variant<std::monostate, int, float, std::string, Object*>;

using MessageHandler = std::function<void(const MessageArg&)>;

}  // namespace platform
