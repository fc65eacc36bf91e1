/*
 * Serves preferences from an in-memory map that the constructor fills from the database, and notes
 * which keys have changed since the last write. Getters read through Find() and the typed setters
 * write through Set(), so the map and the set of changed keys move together. Save() looks up the
 * noted keys as they stand at that moment, so setting one key ten times still costs one change in
 * the commit.
 */
#include "platform/store/PreferenceStore.h"

#include <vector>

namespace platform {

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : PreferenceStore(file, {}) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& file, KeyValueDatabase::Options options)
    : db_(std::make_unique<KeyValueDatabase>(file, options)) {
    for (auto& [key, value] : db_->LoadAll()) values_.emplace(std::move(key), std::move(value));
}

PreferenceStore::~PreferenceStore() = default;

const StoredValue* PreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const StoredValue* v = Find(key);
    return v && v->kind == StoredValue::Kind::String ? v->text : std::string(defaultValue);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const StoredValue* v = Find(key);
    return v && v->kind == StoredValue::Kind::Int ? static_cast<int32_t>(v->integer) : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const StoredValue* v = Find(key);
    return v && v->kind == StoredValue::Kind::Float ? static_cast<float>(v->real) : defaultValue;
}

void PreferenceStore::Set(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    // The lookup comes first so that a key already noted does not cost another string.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // The kind is left at its default, which is the one GetString() accepts.
    StoredValue v;
    v.text = std::string(value);
    Set(key, std::move(v));
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    StoredValue v;
    v.kind = StoredValue::Kind::Int;
    v.integer = value;
    Set(key, std::move(v));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    StoredValue v;
    v.kind = StoredValue::Kind::Float;
    v.real = value;
    Set(key, std::move(v));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // A key that is not held adds no change; if it was deleted earlier in this round, it is
    // already in dirty_.
    if (it == values_.end()) return;
    values_.erase(it);
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // Keys noted so far need no write of their own once the table is cleared; keys set from here
    // on are noted afresh.
    dirty_.clear();
    clearAll_ = true;
}

void PreferenceStore::Save() {
    if (!HasUnsavedChanges()) return;
    std::vector<KeyValueDatabase::Change> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        const StoredValue* v = Find(key);
        // A noted key that is no longer in the map goes out as nullopt, which marks a deletion.
        changes.push_back({key, v ? std::optional<StoredValue>(*v) : std::nullopt});
    }
    db_->Commit(clearAll_, changes);
    // Reached only when Commit() returned: if it throws, dirty_ and clearAll_ stay set and the
    // next Save() sends the same changes.
    dirty_.clear();
    clearAll_ = false;
}

}  // namespace platform
