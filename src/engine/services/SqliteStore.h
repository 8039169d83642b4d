#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "../Services.h"

struct sqlite3;

namespace engine {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's store: one SQLite table (key, int_value, text_value) in WAL
// mode. Every set is its own committed transaction, so a crash never loses a
// value once written. The file is created with mode 0600.
class SqliteStore : public KeyValueStore {
public:
    // Throws StoreError with a readable message when the file cannot be opened or written.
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
    // Opens the file and makes sure it holds the game's table; `exclusive` keeps it locked for the run.
    void Open(bool exclusive);
    // Whether the last failure came from a disk without room.
    bool DiskFull() const;
    void Exec(const char* sql);
    void CheckShape();
    // Writes one value: `number` or `text`, whichever is given.
    void Write(const std::string& key, const std::int32_t* number, const std::string* text);
    void Fail(const std::string& what) const;
    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
};

}  // namespace engine
