// The decoded-JSON value of the whole client: objects keep their key order (answers are walked in the
// server's order) and find a key without walking the object (JsonObjectMap), integers are 64-bit,
// fractions are doubles.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/data/JsonObjectMap.h"

namespace platform {

using Json = nlohmann::basic_json<JsonObjectMap>;

}  // namespace platform
