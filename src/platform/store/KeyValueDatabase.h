// The SQLite file under both stores: one table of keys with a typed value. A commit writes a batch of
// changes in one transaction, so that a crash or a power loss leaves the file as it was before the
// commit or after it, never half-written (WAL journal; a power loss may lose the last commit, no more).
// Keys and values are bound as statement parameters, never spliced into SQL.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A store's file could not be opened or written. The message names the file and SQLite's reason,
// never a key or a value.
class StoreError : public std::runtime_error {
  public:
    explicit StoreError(const std::string& what) : std::runtime_error(what) {}
};

struct StoredValue {
    enum class Kind { String = 0, Int = 1, Float = 2 };
    Kind kind = Kind::String;
    std::string text;
    int64_t integer = 0;
    double real = 0;
    bool operator==(const StoredValue&) const = default;
};

class KeyValueDatabase {
  public:
    struct Options {
        bool ownerOnly = false;     // the file (and its journal) readable and writable by the owner only
        bool secureDelete = false;  // deleted and replaced values are overwritten in the file and the
                                    // journal is emptied after each commit, so no old value stays behind
    };
    struct Change {
        std::string key;
        std::optional<StoredValue> value;  // empty: delete the key
    };

    // ":memory:" keeps the table in memory. A file that is not a database is moved aside (as
    // "<name>.corrupt") and a new one made.
    KeyValueDatabase(const std::filesystem::path& file, Options options);
    ~KeyValueDatabase();
    KeyValueDatabase(const KeyValueDatabase&) = delete;
    KeyValueDatabase& operator=(const KeyValueDatabase&) = delete;

    std::vector<std::pair<std::string, StoredValue>> LoadAll();
    // One transaction: everything first removed when `clearFirst`, then the changes in order.
    void Commit(bool clearFirst, const std::vector<Change>& changes);
    const std::filesystem::path& file() const { return file_; }

  private:
    void Open(const Options& options);
    void Close();
    [[noreturn]] void Fail(const char* what) const;
    void Execute(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    bool truncateJournal_ = false;
};

}  // namespace platform
