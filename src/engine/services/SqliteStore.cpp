#include "SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "PrivateFile.h"
#include "engine/Utf8.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)";
constexpr const char* kColumns = "key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT";

// Opening and reading wait a while for a lock another program holds. A write during play gives up
// soon, so that the frame goes on; SafeStore keeps its value for the next write.
constexpr int kPatientMs = 2000;
constexpr int kWriteWaitMs = 20;

// One statement may take this many of SQLite's steps, a few milliseconds' work: the game's own
// take a hundred or so, while a trigger or query that never ends is stopped.
constexpr int kStepsPerReport = 1000;
constexpr int kReportsPerStatement = 1000;

// The file's name through its folder's real path: absolute, so never read as a URI (a relative
// "file:..." would be), and through no link, so that SQLite may refuse any.
fs::path Resolved(const fs::path& file, std::error_code& ec) {
    const fs::path absolute = fs::absolute(file, ec);
    if (ec) return {};
    return fs::canonical(absolute.parent_path(), ec) / absolute.filename();
}

// A stored integer as the game's 32-bit value; one outside that range is damaged.
bool Fits32(sqlite3_int64 value) {
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) : file_(file) {
    MakePrivate(file_, true);
    for (const char* suffix : {"-wal", "-shm"}) MakePrivate(file_.string() + suffix, false);
    std::error_code ec;
    opened_ = Resolved(file_, ec).string();
    if (ec) throw StoreError("cannot open the store " + file_.string() + ": " + ec.message());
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

void SqliteStore::MakePrivate(const fs::path& path, bool create) const {
    // A store made by an older build, or copied in, may be readable by others: it is the player's
    // own. SQLite makes missing journal files with the store's mode.
    std::error_code ec;
    if (!create && !fs::exists(fs::symlink_status(path, ec))) return;  // no journal yet
    std::string problem;
    if (OpenPrivateFile(path, O_RDWR | O_NOCTTY | (create ? O_CREAT : 0), problem).IsOpen()) return;
    throw StoreError("cannot open the store " + file_.string() + ": " + problem + "; move it away to start afresh");
}

void SqliteStore::Open(bool exclusive) {
    // The name is one SQLite resolves no link in, so it opens the very file checked above, and
    // refuses a link put in its place since.
    if (sqlite3_open_v2(opened_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK)
        Fail("cannot open the store");
    sqlite3_busy_timeout(db_, kPatientMs);
    sqlite3_progress_handler(db_, kStepsPerReport, &SqliteStore::Progress, this);
    if (exclusive) Exec("PRAGMA locking_mode=EXCLUSIVE");
    Exec("PRAGMA synchronous=FULL");
    // The game's table has no CHECK rules: one added to it outside the game would fail every write.
    Exec("PRAGMA ignore_check_constraints=ON");
    Exec(kCreate);
    CheckShape();
    // Switching to WAL writes to the file. On a full disk the store is used in the journal mode it
    // has, and the next start tries again.
    if (!TryExec("PRAGMA journal_mode=WAL") && !DiskFull()) Fail("cannot use the store");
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

void SqliteStore::Refuse(const std::string& why) const {
    throw StoreError("the store " + file_.string() + " is not this game's: " + why +
                     "; move the file away to start afresh");
}

void SqliteStore::CheckShape() {
    // A table of another make would be accepted here, then fail or hang on every write during play.
    const std::string kind =
        Scalar("SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = 'store' COLLATE NOCASE");
    if (kind != "table")
        Refuse(std::string("its store is ") + (kind == "view" ? "a view" : "a virtual table") + ", not a table");
    const std::string names =
        Scalar("SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_xinfo('store') ORDER BY cid)");
    if (names != "key,int_value,text_value")
        Refuse("its table has the columns (" + names + "), not (key,int_value,text_value)");
    const std::string columns = Scalar(
        "SELECT group_concat(c, ', ') FROM (SELECT name || iif(type = '', '', ' ' || upper(type)) || "
        "iif(pk, ' PRIMARY KEY', '') || iif(\"notnull\" AND NOT pk, ' NOT NULL', '') || iif(hidden, ' GENERATED', '') "
        "AS c FROM pragma_table_xinfo('store') ORDER BY cid)");
    if (columns != kColumns) Refuse("its table is (" + columns + "), not (" + kColumns + ")");
    if (Scalar("SELECT count(*) FROM pragma_index_list('store') WHERE origin != 'pk'") != "0")
        Refuse("its table has an index besides its key's");
    if (Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'store' COLLATE NOCASE") !=
        "0")
        Refuse("a trigger runs on its table");
}

std::string SqliteStore::Scalar(const char* sql) {
    Statement s = Prepare(sql);
    if (!s) Fail("cannot read the store");
    const int result = Step(s.get());
    if (result == SQLITE_DONE) return "";
    if (result != SQLITE_ROW) Fail("cannot read the store");
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool SqliteStore::TryExec(const char* sql) {
    work_ = 0;
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteStore::Exec(const char* sql) {
    if (!TryExec(sql)) Fail("cannot use the store");
}

void SqliteStore::StatementDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

SqliteStore::Statement SqliteStore::Prepare(const char* sql) {
    work_ = 0;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
    return Statement(raw);
}

int SqliteStore::Step(sqlite3_stmt* s) {
    work_ = 0;
    return sqlite3_step(s);
}

int SqliteStore::Progress(void* self) {
    // A statement told to stop fails as "interrupted".
    return ++static_cast<SqliteStore*>(self)->work_ > kReportsPerStatement ? 1 : 0;
}

std::int32_t SqliteStore::GetInt(const std::string& key, std::int32_t fallback) {
    Statement s = Prepare("SELECT int_value FROM store WHERE key = ?1 AND int_value IS NOT NULL");
    if (!s) return fallback;
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (Step(s.get()) != SQLITE_ROW) return fallback;
    const sqlite3_int64 value = sqlite3_column_int64(s.get(), 0);
    return Fits32(value) ? static_cast<std::int32_t>(value) : fallback;
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) {
    Statement s = Prepare("SELECT text_value FROM store WHERE key = ?1 AND text_value IS NOT NULL");
    if (!s) return fallback;
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (Step(s.get()) != SQLITE_ROW) return fallback;
    const unsigned char* text = sqlite3_column_text(s.get(), 0);
    const auto length = static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0));
    // Text damaged outside the game reads as absent.
    if (!text || !ValidUtf8({reinterpret_cast<const char*>(text), length})) return fallback;
    return std::string(reinterpret_cast<const char*>(text), length);
}

void SqliteStore::Write(const std::string& key, const std::int32_t* number, const std::string* text) {
    const char* sql = number ? "INSERT INTO store (key, int_value, text_value) VALUES (?1, ?2, NULL) "
                               "ON CONFLICT(key) DO UPDATE SET int_value = ?2, text_value = NULL"
                             : "INSERT INTO store (key, int_value, text_value) VALUES (?1, NULL, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET int_value = NULL, text_value = ?2";
    auto attempt = [&] {
        Statement s = Prepare(sql);
        if (!s) return false;
        sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (number)
            sqlite3_bind_int64(s.get(), 2, *number);
        else
            sqlite3_bind_text(s.get(), 2, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        return Step(s.get()) == SQLITE_DONE;
    };
    sqlite3_busy_timeout(db_, kWriteWaitMs);
    bool done = attempt();
    // Another program may have dropped the table while the game runs: it is made anew, once.
    if (!done && std::string(sqlite3_errmsg(db_)).rfind("no such table", 0) == 0) done = TryExec(kCreate) && attempt();
    sqlite3_busy_timeout(db_, kPatientMs);
    if (!done) Fail("cannot write to the store");
}

void SqliteStore::SetInt(const std::string& key, std::int32_t value) { Write(key, &value, nullptr); }
void SqliteStore::SetString(const std::string& key, const std::string& value) { Write(key, nullptr, &value); }

bool SqliteStore::HasKey(const std::string& key) {
    Statement s = Prepare("SELECT 1 FROM store WHERE key = ?1");
    if (!s) return false;
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return Step(s.get()) == SQLITE_ROW;
}

std::vector<KeyValueStore::Entry> SqliteStore::AllEntries() {
    std::vector<Entry> out;
    Statement s = Prepare("SELECT key, int_value, text_value FROM store ORDER BY key");
    if (!s) return out;
    while (Step(s.get()) == SQLITE_ROW) {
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
