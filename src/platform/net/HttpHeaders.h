// Header maps of the HTTP client: names keep the spelling they were given or received with, and lookups
// ignore case, as HTTP header names do.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// Orders texts by their ASCII lower-case form.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

using HttpHeaders = std::map<std::string, std::string, CaseInsensitiveLess>;

// Whether a header name is an HTTP token and a value has no line break or NUL, so that neither can end
// the header block early or smuggle in a header of its own.
bool IsValidHeaderName(std::string_view name);
bool IsValidHeaderValue(std::string_view value);

}  // namespace platform
