// EnumFlagAttribute: the editor's marker on an enumeration field that is edited as a set of flags, with
// an optional display name. It has no behaviour at run time; scene data may keep it beside the field.
#pragma once

#include <string>

struct EnumFlagAttribute {
    std::string enumName;
};
