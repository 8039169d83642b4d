#include "SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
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

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool ValidUtf8(const unsigned char* text, std::size_t length) {
    std::size_t i = 0;
    while (i < length) {
        const unsigned char c = text[i];
        std::size_t extra = 0;
        std::uint32_t code = 0, least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1, code = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, code = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, code = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= length || (text[i + k] & 0xC0) != 0x80) return false;
            code = (code << 6) | (text[i + k] & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// A stored integer as the game's 32-bit value; one outside that range is damaged.
bool Fits32(sqlite3_int64 value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) : file_(file) {
    // Create the file ourselves first so that it is private to the player.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw StoreError("cannot open the store " + file.string() + ": " + std::strerror(errno));
    // A store made by an older build, or copied in, may be readable by others: it is the player's own.
    ::fchmod(fd, 0600);
    ::close(fd);
    try {
        Open(false);
    } catch (const StoreError&) {
        const bool full = DiskFull();
        sqlite3_close(db_);  // no destructor runs for a store that failed to open
        db_ = nullptr;
        if (!full) throw;
        // On a full disk SQLite cannot make the shared-memory file through which WAL mode reads.
        // Holding the file's lock for the whole run, it keeps that index in the game's memory
        // instead, so the player's progress still reads and writes wait for room like any other.
        try {
            Open(true);
        } catch (const StoreError&) {
            sqlite3_close(db_);
            throw;
        }
    }
}

void SqliteStore::Open(bool exclusive) {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        Fail("cannot open the store");
    sqlite3_busy_timeout(db_, 2000);
    if (exclusive) Exec("PRAGMA locking_mode=EXCLUSIVE");
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Exec("CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)");
    CheckShape();
    // SQLite makes the journal files with the store's mode, but older ones keep theirs.
    for (const char* suffix : {"-wal", "-shm"}) ::chmod((file_.string() + suffix).c_str(), 0600);
}

bool SqliteStore::DiskFull() const {
    if (!db_) return false;
    const int error = sqlite3_system_errno(db_);
    return sqlite3_errcode(db_) == SQLITE_FULL || error == ENOSPC || error == EDQUOT;
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::Fail(const std::string& what) const {
    std::string detail = db_ ? sqlite3_errmsg(db_) : "out of memory";
    throw StoreError(what + " " + file_.string() + ": " + detail);
}

void SqliteStore::CheckShape() {
    // A table of another shape would be accepted here and fail on the first write during play.
    Statement s = Prepare(db_, "SELECT name FROM pragma_table_info('store') ORDER BY cid");
    if (!s) Fail("cannot read the store");
    std::string columns;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(s.get(), 0);
        columns += std::string(columns.empty() ? "" : ",") + (name ? reinterpret_cast<const char*>(name) : "");
    }
    if (columns != "key,int_value,text_value")
        throw StoreError("the store " + file_.string() + " is not this game's: its table has the columns (" + columns +
                         "), not (key,int_value,text_value); move the file away to start afresh");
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
    const sqlite3_int64 value = sqlite3_column_int64(s.get(), 0);
    return Fits32(value) ? static_cast<std::int32_t>(value) : fallback;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) {
    Statement s = Prepare(db_, "SELECT text_value FROM store WHERE key = ?1 AND text_value IS NOT NULL");
    if (!s) return fallback;
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.get()) != SQLITE_ROW) return fallback;
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    const auto length = static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0));
    // Text damaged outside the game reads as absent.
    if (!text || !ValidUtf8(text, length)) return fallback;
    return std::string(reinterpret_cast<const char*>(text), length);
}

void SqliteStore::Write(const std::string& key, const std::int32_t* number, const std::string* text) {
    const char* sql = number ? "INSERT INTO store (key, int_value, text_value) VALUES (?1, ?2, NULL) "
                               "ON CONFLICT(key) DO UPDATE SET int_value = ?2, text_value = NULL"
                             : "INSERT INTO store (key, int_value, text_value) VALUES (?1, NULL, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET int_value = NULL, text_value = ?2";
    auto attempt = [&] {
        Statement s = Prepare(db_, sql);
        if (!s) return false;
        sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (number)
            sqlite3_bind_int64(s.get(), 2, *number);
        else
            sqlite3_bind_text(s.get(), 2, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        return sqlite3_step(s.get()) == SQLITE_DONE;
    };
    if (attempt()) return;
    // Another program may have dropped the table while the game runs: it is made anew, once.
    const std::string first = sqlite3_errmsg(db_);
    if (first.rfind("no such table", 0) == 0 &&
        sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)",
                     nullptr, nullptr, nullptr) == SQLITE_OK &&
        attempt())
        return;
    Fail("cannot write to the store");
}

void SqliteStore::SetInt(const std::string& key, std::int32_t value) { Write(key, &value, nullptr); }
void SqliteStore::SetString(const std::string& key, const std::string& value) { Write(key, nullptr, &value); }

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
        // A row without a key can be neither read nor written by the game: it is left out.
        const unsigned char* rawKey = sqlite3_column_text(s.get(), 0);
        if (!rawKey) continue;
        std::string key = reinterpret_cast<const char*>(rawKey);
        if (sqlite3_column_type(s.get(), 1) != SQLITE_NULL) {
            // An integer outside the game's range is reported as the text of its digits.
            const sqlite3_int64 value = sqlite3_column_int64(s.get(), 1);
            if (Fits32(value))
                out.push_back({key, static_cast<std::int32_t>(value)});
            else
                out.push_back({key, std::to_string(value)});
        } else {
            const unsigned char* text = sqlite3_column_text(s.get(), 2);
            const auto length = static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 2));
            std::string value = text ? std::string(reinterpret_cast<const char*>(text), length) : "";
            out.push_back({key, std::move(value)});
        }
    }
    return out;
}

}  // namespace engine
