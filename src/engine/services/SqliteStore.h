#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "../Services.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's store: one SQLite table (key, int_value, text_value) in WAL
// mode. Every set is its own committed transaction, so a crash never loses a
// value once written. The file is created with mode 0600. No statement may run
// long enough to hold up a frame, and a write gives up soon on a lock another
// program holds: either fails like any other write.
class SqliteStore : public KeyValueStore {
public:
    // Throws StoreError with a readable message when the file cannot be opened or written, is a
    // link or not a plain file, or holds a table the game did not make.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t fallback) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    std::vector<Entry> AllEntries() override;

private:
    // Opens `path` (the store or one of its journal files), refusing a link or anything but a
    // plain file, and makes it private to the player; `create` makes a missing one.
    void MakePrivate(const std::filesystem::path& path, bool create) const;
    // Opens the file and makes sure it holds the game's table; `exclusive` keeps it locked for the run.
    void Open(bool exclusive);
    // Whether the last failure came from a disk without room.
    bool DiskFull() const;
    bool TryExec(const char* sql);
    void Exec(const char* sql);
    // The first column of the first row `sql` gives, as text ("" for none).
    std::string Scalar(const char* sql);
    void CheckShape();
    void Refuse(const std::string& why) const;
    // Writes one value: `number` or `text`, whichever is given.
    void Write(const std::string& key, const std::int32_t* number, const std::string* text);
    void Fail(const std::string& what) const;
    // Every statement is prepared, stepped and run through these, which give it a fresh allowance of work.
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    Statement Prepare(const char* sql);
    int Step(sqlite3_stmt* s);
    static int Progress(void* self);

    sqlite3* db_ = nullptr;
    std::filesystem::path file_;  // as the player named it
    std::string opened_;          // the same file as SQLite opens it: an absolute path through no link
    int work_ = 0;                // how often the running statement has reported progress
};

}  // namespace engine
