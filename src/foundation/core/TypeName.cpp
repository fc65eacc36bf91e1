/*
 * Makes readable names from runtime type information: both public functions start from the same
 * demangled, shortened name, then either turn each "::" into a dot or keep the last segment.
 */
#include "foundation/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace type_name_detail {

namespace {
// The demangled name, with template arguments dropped ("Wrapper<Foo>" gives "Wrapper").
std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free as deleter; if it fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? std::string(raw.get()) : std::string(type.name());
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    return name;
}
}  // namespace

std::string FullName(const std::type_info& type) {
    std::string name = Demangled(type);
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string ShortName(const std::type_info& type) {
    std::string name = Demangled(type);
    // Works because the arguments are already cut: in ns::Wrapper<a::Foo> the last "::" would
    // otherwise lie inside them.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace type_name_detail
