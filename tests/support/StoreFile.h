#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace wordwyrm::testing {

// The player's store file as another program sees it, through its own SQLite connection.

// Runs `sql` on the store file; the error text, or "" when it went through.
inline std::string Sql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string problem;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        problem = db ? sqlite3_errmsg(db) : "out of memory";
    } else {
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) problem = error ? error : "error";
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return problem;
}

// The journal mode the file is in ("wal", "delete", ...), or "" when it cannot be read.
inline std::string JournalMode(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string mode;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return mode;
}

struct StoreContents {
    std::string integrity;                             // what PRAGMA integrity_check says: "ok" for a sound file
    nlohmann::json values = nlohmann::json::object();  // key to value, as the game's state reports them
};

// Reads every row the way the game's state reports it: integers as numbers, text as strings.
inline StoreContents ReadStoreFile(const std::filesystem::path& file) {
    StoreContents contents;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        contents.integrity = std::string("cannot open: ") + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return contents;
    }
    auto each = [&](const char* sql, auto&& row) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            contents.integrity += std::string(sqlite3_errmsg(db)) + "; ";
            return;
        }
        while (sqlite3_step(s) == SQLITE_ROW) row(s);
        sqlite3_finalize(s);
    };
    each("PRAGMA integrity_check",
         [&](sqlite3_stmt* s) { contents.integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0)); });
    // A file the game has not set up yet (it was stopped while making it) holds nothing.
    bool table = false;
    each("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'store'", [&](sqlite3_stmt*) { table = true; });
    if (table)
        each("SELECT key, int_value, text_value FROM store WHERE key IS NOT NULL", [&](sqlite3_stmt* s) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (sqlite3_column_type(s, 1) != SQLITE_NULL)
                contents.values[key] = sqlite3_column_int64(s, 1);
            else if (sqlite3_column_type(s, 2) != SQLITE_NULL)
                contents.values[key] = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            else
                contents.values[key] = "";
        });
    sqlite3_close(db);
    return contents;
}

}  // namespace wordwyrm::testing
