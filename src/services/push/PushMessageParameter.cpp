/*
 * Looks up reminder kinds by a linear scan in which the first entry with the id wins. The key and
 * type getters all go through Find, so an unknown kind gives an empty key or None.
 */
#include "services/push/PushMessageParameter.h"

#include "platform/core/Random.h"

const PushMessageParameter::KeyPair* PushMessageParameter::Find(const std::string& id) const {
    if (id.empty()) return nullptr;
    for (const auto& entry : _MessageTable)
        if (entry.id == id) return &entry;
    return nullptr;
}

std::string PushMessageParameter::GetKey(const std::string& id, int32_t index) const {
    const KeyPair* entry = Find(id);
    if (!entry || index < 0 || static_cast<size_t>(index) >= entry->_value.size()) return {};
    return entry->_value[static_cast<size_t>(index)];
}

std::string PushMessageParameter::GetRandomKey(const std::string& id) const {
    const KeyPair* entry = Find(id);
    // The empty list is caught before the draw, so Range is not asked for an index from nothing.
    if (!entry || entry->_value.empty()) return {};
    return GetKey(id, platform::Random::Range(0, static_cast<int32_t>(entry->_value.size())));
}

PushIDType PushMessageParameter::GetType(const std::string& id) const {
    const KeyPair* entry = Find(id);
    return entry ? entry->type : PushIDType::None;
}
