#include "SqliteStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace engine {

namespace {
struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
    return Statement(raw);
}
}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) : file_(file) {
    // Create the file ourselves first so that it is private to the player.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError("cannot open the store " + file.string() + ": " + std::strerror(errno));
    ::close(fd);
    try {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            Fail("cannot open the store");
        sqlite3_busy_timeout(db_, 2000);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=FULL");
        Exec("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)");
    } catch (const StoreError&) {
        // No destructor runs for a store that failed to open.
        sqlite3_close(db_);
        throw;
    }
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::Fail(const std::string& what) const {
    std::string detail = db_ ? sqlite3_errmsg(db_) : "out of memory";
    throw StoreError(what + " " + file_.string() + ": " + detail);
}

void SqliteStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StoreError("cannot use the store " + file_.string() + ": " + message);
    }
}

std::int32_t SqliteStore::GetInt(const std::string& key, std::int32_t fallback) {
    Statement s = Prepare(db_, "SELECT int_value FROM store WHERE key = ?1 AND int_value IS NOT NULL");
    if (!s) return fallback;
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.get()) != SQLITE_ROW) return fallback;
    return static_cast<std::int32_t>(sqlite3_column_int64(s.get(), 0));
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) {
    Statement s = Prepare(db_, "SELECT text_value FROM store WHERE key = ?1 AND text_value IS NOT NULL");
    if (!s) return fallback;
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.get()) != SQLITE_ROW) return fallback;
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    int length = sqlite3_column_bytes(s.get(), 0);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)) : fallback;
}

void SqliteStore::SetInt(const std::string& key, std::int32_t value) {
    Statement s = Prepare(db_, "INSERT INTO store (key, int_value, text_value) VALUES (?1, ?2, NULL) "
                               "ON CONFLICT(key) DO UPDATE SET int_value = ?2, text_value = NULL");
    if (!s) Fail("cannot write to the store");
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s.get(), 2, value);
    if (sqlite3_step(s.get()) != SQLITE_DONE) Fail("cannot write to the store");
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    Statement s = Prepare(db_, "INSERT INTO store (key, int_value, text_value) VALUES (?1, NULL, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET int_value = NULL, text_value = ?2");
    if (!s) Fail("cannot write to the store");
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s.get(), 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.get()) != SQLITE_DONE) Fail("cannot write to the store");
}

bool SqliteStore::HasKey(const std::string& key) {
    Statement s = Prepare(db_, "SELECT 1 FROM store WHERE key = ?1");
    if (!s) return false;
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s.get()) == SQLITE_ROW;
}

std::vector<KeyValueStore::Entry> SqliteStore::AllEntries() {
    std::vector<Entry> out;
    Statement s = Prepare(db_, "SELECT key, int_value, text_value FROM store ORDER BY key");
    if (!s) return out;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        if (sqlite3_column_type(s.get(), 1) != SQLITE_NULL) {
            out.push_back({key, static_cast<std::int32_t>(sqlite3_column_int64(s.get(), 1))});
        } else {
            const unsigned char* text = sqlite3_column_text(s.get(), 2);
            out.push_back({key, std::string(text ? reinterpret_cast<const char*>(text) : "")});
        }
    }
    return out;
}

}  // namespace engine
