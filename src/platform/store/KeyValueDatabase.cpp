#include "platform/store/KeyValueDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool InMemory(const std::filesystem::path& file) {
    return file == ":memory:";
}

// Makes the file with mode 0600 before SQLite opens it, and narrows the mode of one that exists.
void PrepareOwnerOnlyFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw StoreError("cannot create " + file.string());
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side)) ::chmod(side.c_str(), S_IRUSR | S_IWUSR);
    }
}

}  // namespace

KeyValueDatabase::KeyValueDatabase(const std::filesystem::path& file, Options options) : file_(file) {
    if (!InMemory(file_) && file_.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
    }
    try {
        Open(options);
    } catch (const StoreError&) {
        int code = db_ ? sqlite3_errcode(db_) : SQLITE_OK;
        Close();
        if (InMemory(file_) || (code != SQLITE_NOTADB && code != SQLITE_CORRUPT)) throw;
        // Not a database (or a broken one): keep it aside for inspection and start a new one.
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".corrupt", ec);
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file_.string() + suffix, ec);
        Open(options);
    }
}

KeyValueDatabase::~KeyValueDatabase() {
    Close();
}

void KeyValueDatabase::Open(const Options& options) {
    if (options.ownerOnly && !InMemory(file_)) PrepareOwnerOnlyFile(file_);
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK) Fail("cannot open");
    sqlite3_extended_result_codes(db_, 0);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    if (options.secureDelete) Execute("PRAGMA secure_delete=ON");
    truncateJournal_ = options.secureDelete;
    Execute(
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
        "WITHOUT ROWID");
    upsert_ = Prepare(
        "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    remove_ = Prepare("DELETE FROM entries WHERE key = ?1");
    clear_ = Prepare("DELETE FROM entries");
    select_ = Prepare("SELECT key, kind, value FROM entries");
    if (options.ownerOnly && !InMemory(file_)) PrepareOwnerOnlyFile(file_);
}

void KeyValueDatabase::Close() {
    for (sqlite3_stmt** s : {&upsert_, &remove_, &clear_, &select_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueDatabase::Fail(const char* what) const {
    std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    throw StoreError(std::string(what) + " " + file_.string() + ": " + reason);
}

void KeyValueDatabase::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("cannot prepare");
}

sqlite3_stmt* KeyValueDatabase::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        Fail("cannot prepare");
    return stmt;
}

std::vector<std::pair<std::string, StoredValue>> KeyValueDatabase::LoadAll() {
    std::vector<std::pair<std::string, StoredValue>> out;
    sqlite3_reset(select_);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        StoredValue v;
        int kind = sqlite3_column_int(select_, 1);
        if (kind == static_cast<int>(StoredValue::Kind::Int)) {
            v.kind = StoredValue::Kind::Int;
            v.integer = sqlite3_column_int64(select_, 2);
        } else if (kind == static_cast<int>(StoredValue::Kind::Float)) {
            v.kind = StoredValue::Kind::Float;
            v.real = sqlite3_column_double(select_, 2);
        } else {
            const unsigned char* text = sqlite3_column_text(select_, 2);
            v.text.assign(text ? reinterpret_cast<const char*>(text) : "",
                          static_cast<size_t>(sqlite3_column_bytes(select_, 2)));
        }
        out.emplace_back(std::string(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0))),
                         std::move(v));
    }
    sqlite3_reset(select_);
    if (rc != SQLITE_DONE) Fail("cannot read");
    return out;
}

void KeyValueDatabase::Commit(bool clearFirst, const std::vector<Change>& changes) {
    if (!clearFirst && changes.empty()) return;
    Execute("BEGIN IMMEDIATE");
    auto step = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            std::string reason = sqlite3_errmsg(db_);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw StoreError("cannot write " + file_.string() + ": " + reason);
        }
    };
    if (clearFirst) step(clear_);
    for (const Change& c : changes) {
        if (!c.value) {
            sqlite3_bind_text(remove_, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
            step(remove_);
            continue;
        }
        sqlite3_bind_text(upsert_, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(c.value->kind));
        switch (c.value->kind) {
            case StoredValue::Kind::String:
                sqlite3_bind_text(upsert_, 3, c.value->text.data(), static_cast<int>(c.value->text.size()),
                                  SQLITE_STATIC);
                break;
            case StoredValue::Kind::Int:
                sqlite3_bind_int64(upsert_, 3, c.value->integer);
                break;
            case StoredValue::Kind::Float:
                sqlite3_bind_double(upsert_, 3, c.value->real);
                break;
        }
        step(upsert_);
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string reason = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StoreError("cannot write " + file_.string() + ": " + reason);
    }
    if (truncateJournal_) sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

}  // namespace platform
