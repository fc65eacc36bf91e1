// SpriteLookup: the scan the key-to-picture assets share: the icon of the first entry (in table order)
// whose key field equals the asked key, compared exactly; none when no entry has it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Sprite.h"

template <class Entry>
std::shared_ptr<platform::Sprite> FirstIconWithKey(const std::vector<Entry>& table, std::string Entry::*keyField,
                                                   std::string_view key) {
    for (const Entry& entry : table) {
        if (entry.*keyField == key) return entry.icon;
    }
    return nullptr;
}
