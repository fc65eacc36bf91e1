/*
 * Turns JSON members into typed values and answers bad input with a fallback. The readers fetch a
 * value through Member and check its kind before converting it; colours, vectors and sprites
 * written as objects read their parts through the same readers.
 */
#include "foundation/assets/ParameterJson.h"

#include <limits>

#include "foundation/core/AnswerValue.h"
#include "platform/ui/Sprite.h"

// The pointer leads into `obj` and is valid only while that lives unchanged. A member that is JSON
// null still gives a pointer, so callers must check the kind.
const platform::Json* ParameterJson::Member(const platform::Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

const platform::Json& ParameterJson::EmptyObject() {
    // Being static, the object outlives the call, so the returned reference stays valid.
    static const platform::Json empty = platform::Json::object();
    return empty;
}

std::string ParameterJson::Text(const platform::Json& obj, std::string_view key, std::string fallback) {
    const platform::Json* v = Member(obj, key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

int32_t ParameterJson::Int32(const platform::Json& obj, std::string_view key, int32_t fallback) {
    const platform::Json* v = Member(obj, key);
    if (!v) return fallback;
    // signed and unsigned members alike: a value beyond 32 bits is out of range
    if (v->is_number_integer()) return AnswerValue::Of<int32_t>(*v).value_or(fallback);
    return fallback;
}

double ParameterJson::Double(const platform::Json& obj, std::string_view key, double fallback) {
    const platform::Json* v = Member(obj, key);
    return v && v->is_number() ? AnswerValue::Of<double>(*v).value_or(fallback) : fallback;
}

float ParameterJson::Single(const platform::Json& obj, std::string_view key, float fallback) {
    // The fallback serves twice: Double returns it for a missing member, and value_or for a number
    // too large for a float.
    return AnswerValue::Float(Double(obj, key, fallback)).value_or(fallback);
}

bool ParameterJson::Flag(const platform::Json& obj, std::string_view key, bool fallback) {
    const platform::Json* v = Member(obj, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::shared_ptr<platform::Sprite> ParameterJson::Sprite(const platform::Json& obj, std::string_view key) {
    const platform::Json* v = Member(obj, key);
    if (!v) return nullptr;
    if (v->is_string()) {
        std::string name = v->get<std::string>();
        if (name.empty()) return nullptr;
        return platform::Sprite::Create(std::move(name), 0, 0);
    }
    if (v->is_object()) {
        std::string name = Text(*v, "name");
        // An object without a name gives no sprite, even when its size is present.
        if (name.empty()) return nullptr;
        return platform::Sprite::Create(std::move(name), Single(*v, "width"), Single(*v, "height"));
    }
    return nullptr;
}

platform::Color ParameterJson::Color(const platform::Json& obj, std::string_view key, platform::Color fallback) {
    const platform::Json* v = Member(obj, key);
    if (!v || !v->is_object()) return fallback;
    // Once the member is an object, `fallback` no longer counts: {"r": 1} gives 1, 0, 0 and alpha
    // 0.
    auto channel = [&](const char* name) { return Single(*v, name); };
    return platform::Color(channel("r"), channel("g"), channel("b"), channel("a"));
}

platform::Vector2 ParameterJson::Vector2(const platform::Json& obj, std::string_view key, platform::Vector2 fallback) {
    const platform::Json* v = Member(obj, key);
    if (!v || !v->is_object()) return fallback;
    // Here too a missing part is 0 whatever the fallback holds: {"x": 5} gives (5, 0).
    return platform::Vector2{Single(*v, "x"), Single(*v, "y")};
}
