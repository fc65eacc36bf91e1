// The decoded-JSON value of the whole client: objects keep their key order (answers are walked in the
// server's order), integers are 64-bit, fractions are doubles.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

}  // namespace platform
