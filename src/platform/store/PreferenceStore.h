// The preference store: values under text keys in an SQLite file, as the engine's player preferences
// keep them. A key holds one value of one kind (text, 32-bit integer or float); a get of another kind
// gives the default. Sets and deletes are seen by every get at once but reach the file only with
// Save(), which writes everything changed since the last save in one transaction: a crash before it
// loses those changes, never the file. A save costs the keys changed, not the size of the store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/store/KeyValueDatabase.h"

namespace platform {

namespace store_detail {
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using ValueMap = std::unordered_map<std::string, StoredValue, TextHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, TextHash, std::equal_to<>>;
}  // namespace store_detail

class PreferenceStore {
  public:
    // Opens (or makes) the file; ":memory:" keeps nothing on disk. Throws StoreError when it cannot.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last save in one transaction. Throws StoreError when the file cannot
    // be written; the changes then stay pending for the next save.
    void Save();
    bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }
    size_t Count() const { return values_.size(); }
    const std::filesystem::path& file() const { return db_->file(); }

  protected:
    PreferenceStore(const std::filesystem::path& file, KeyValueDatabase::Options options);

  private:
    void Set(std::string_view key, StoredValue value);
    const StoredValue* Find(std::string_view key) const;

    std::unique_ptr<KeyValueDatabase> db_;
    store_detail::ValueMap values_;  // the saved values with the pending changes applied
    store_detail::KeySet dirty_;     // keys changed since the last save
    bool clearAll_ = false;          // DeleteAll since the last save
};

}  // namespace platform
