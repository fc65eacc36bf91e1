// The names of classes as the system writes them in logs and uses them as default storage names: the
// full name ("SlotModule.GameProxy", nested classes joined by "."), and the short name (the class's own
// name without namespaces or enclosing classes, "GameProxy"). Texts, flags and numbers carry the names
// the stored records and logs use for them ("String", "Boolean", "Int32", ...).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace type_name_detail {
std::string FullName(const std::type_info& type);
std::string ShortName(const std::type_info& type);

template <class T>
const char* BuiltInName() {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::string>) return "String";
    if constexpr (std::is_same_v<V, bool>) return "Boolean";
    if constexpr (std::is_same_v<V, int8_t>) return "SByte";
    if constexpr (std::is_same_v<V, uint8_t>) return "Byte";
    if constexpr (std::is_same_v<V, int16_t>) return "Int16";
    if constexpr (std::is_same_v<V, uint16_t>) return "UInt16";
    if constexpr (std::is_same_v<V, int32_t>) return "Int32";
    if constexpr (std::is_same_v<V, uint32_t>) return "UInt32";
    if constexpr (std::is_same_v<V, int64_t>) return "Int64";
    if constexpr (std::is_same_v<V, uint64_t>) return "UInt64";
    if constexpr (std::is_same_v<V, float>) return "Single";
    if constexpr (std::is_same_v<V, double>) return "Double";
    return nullptr;
}
}  // namespace type_name_detail

template <class T>
std::string FullTypeName() {
    if (const char* n = type_name_detail::BuiltInName<T>()) return std::string("System.") + n;
    return type_name_detail::FullName(typeid(T));
}

template <class T>
std::string ShortTypeName() {
    if (const char* n = type_name_detail::BuiltInName<T>()) return n;
    return type_name_detail::ShortName(typeid(T));
}
