// The decoded-JSON value of the whole client: objects keep their key order (answers are walked in the
// server's order) and find a key without walking the object (JsonObjectMap), integers are 64-bit,
// fractions are doubles.
//
// Its nodes and lists come from JsonAllocator, which keeps the small blocks a released value gave back
// for the next values of the thread; a large answer's come from chunks of its own, cut in the order the
// decoder reads them (JsonRegion). Releasing a value frees its containers in place, depth first and without
// recursion, so that freeing takes no memory beyond a few bytes per level of nesting: the JSON library's own release
// would move every element of a container into a second list of the same size first, doubling a large answer's memory
// at the moment it is freed and costing a move per element.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/JsonAllocator.h"
#include "platform/data/JsonObjectMap.h"

namespace platform {

using Json = nlohmann::basic_json<JsonObjectMap, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                  JsonAllocator>;

namespace detail {
// Frees everything that the elements of a container own below them (the containers among them, and what
// those hold), leaving elements that own nothing but their texts; the container itself is the caller's.
void ReleaseJsonItems(Json::array_t& items) noexcept;
void ReleaseJsonMembers(Json::object_t& members) noexcept;
// Free a value's container, text or binary block (and all it holds).
void FreeJsonArray(Json::array_t* items) noexcept;
void FreeJsonObject(Json::object_t* members) noexcept;
void FreeJsonString(Json::string_t* text) noexcept;
void FreeJsonBinary(Json::binary_t* bytes) noexcept;
}  // namespace detail

}  // namespace platform

// Every destruction of a platform::Json ends here (declared before any use, in every file that names Json).
// Inline, so that a value that owns no block (null, a number, a flag: most of an answer's elements, and
// every value moved from) costs a test; what owns a block is freed out of line.
template <>
inline void platform::Json::json_value::destroy(value_t t) {
    switch (t) {
        case value_t::object:
            if (object) platform::detail::FreeJsonObject(object);
            break;
        case value_t::array:
            if (array) platform::detail::FreeJsonArray(array);
            break;
        case value_t::string:
            if (string) platform::detail::FreeJsonString(string);
            break;
        case value_t::binary:
            if (binary) platform::detail::FreeJsonBinary(binary);
            break;
        default:
            break;
    }
}
