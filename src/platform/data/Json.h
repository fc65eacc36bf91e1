// The decoded-JSON value of the whole client: objects keep their key order (answers are walked in the
// server's order) and find a key without walking the object (JsonObjectMap), integers are 64-bit,
// fractions are doubles.
//
// Its nodes and lists come from JsonAllocator, which keeps the small blocks a released value gave back
// for the next values of the thread. Releasing a value frees its containers in place, depth first and without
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
}  // namespace detail

}  // namespace platform

// Every destruction of a platform::Json ends here (declared before any use, in every file that names Json).
template <>
inline void platform::Json::json_value::destroy(value_t t) {
    auto free = [](auto* block) {
        platform::JsonAllocator<std::remove_pointer_t<decltype(block)>> alloc;
        std::allocator_traits<decltype(alloc)>::destroy(alloc, block);
        std::allocator_traits<decltype(alloc)>::deallocate(alloc, block, 1);
    };
    switch (t) {
        case value_t::object:
            if (!object) return;
            if (!object->empty()) platform::detail::ReleaseJsonMembers(*object);
            free(object);
            break;
        case value_t::array:
            if (!array) return;
            if (!array->empty()) platform::detail::ReleaseJsonItems(*array);
            free(array);
            break;
        case value_t::string:
            if (string) free(string);
            break;
        case value_t::binary:
            if (binary) free(binary);
            break;
        default:
            break;
    }
}
