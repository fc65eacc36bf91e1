// The member of an answer object, read without trusting the answer: none when the value is not an
// object or has no such member.
#pragma once

#include <string_view>

#include "platform/data/Json.h"

inline const platform::Json* RankingsMember(const platform::Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
