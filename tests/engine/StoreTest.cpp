#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "TempFolder.h"
#include "engine/services/MemoryServices.h"
#include "engine/services/SafeStore.h"
#include "engine/services/SqliteStore.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::SqliteStore;
using engine::StoreError;

class FolderTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// One implementation to run the contract against. The open function is handed a file path in every
// case; the memory store ignores it.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const fs::path& file)> open;
};

const StoreKind kStores[] = {
    {"Memory", [](const fs::path&) { return std::make_unique<engine::MemoryStore>(); }},
    {"Sqlite", [](const fs::path& file) { return std::make_unique<SqliteStore>(file); }},
};

class StoreContractTest : public FolderTest, public ::testing::WithParamInterface<StoreKind> {
protected:
    // The initialiser needs both base classes ready: FolderTest has made the folder, and the test
    // parameter is set before the fixture is constructed. On the way out the store is destroyed
    // first, so its file is closed before the folder is removed.
    std::unique_ptr<KeyValueStore> store = GetParam().open(folder / "store.db");
};

const std::int32_t kInts[] = {
    0, 1, -1, 42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
// Covers text that tends to get damaged: the empty string, which must stay distinct from a missing
// key, multi-byte characters, quotes that would break a statement pasted together from text, a
// line break, and 10000 characters.
const std::string kStrings[] = {"",
                                "HELLO",
                                "été 漢字 🐉",
                                "it's \"quoted\"; DROP TABLE store; --",
                                "3,0,12,7,1,0",
                                "line\nbreak",
                                std::string(10000, 'x')};

TEST_P(StoreContractTest, ValuesReadBackAsWritten) {
    for (std::size_t i = 0; i < std::size(kInts); ++i) store->SetInt("int" + std::to_string(i), kInts[i]);
    for (std::size_t i = 0; i < std::size(kStrings); ++i) store->SetString("text" + std::to_string(i), kStrings[i]);
    for (std::size_t i = 0; i < std::size(kInts); ++i) {
        // The fallbacks 99 and "fallback" don't occur among the stored values, so a lost value
        // can't pass for one read back.
        EXPECT_EQ(store->GetInt("int" + std::to_string(i), 99), kInts[i]);
        EXPECT_EQ(store->GetString("int" + std::to_string(i), "fallback"), "fallback") << "an int is not a string";
    }
    for (std::size_t i = 0; i < std::size(kStrings); ++i) {
        EXPECT_EQ(store->GetString("text" + std::to_string(i), "fallback"), kStrings[i]);
        EXPECT_EQ(store->GetInt("text" + std::to_string(i), 99), 99) << "a string is not an int";
    }
}

TEST_P(StoreContractTest, MissingKeysReadAsTheFallback) {
    store->SetInt("Level", 3);
    EXPECT_FALSE(store->HasKey("level")) << "keys are case sensitive";
    EXPECT_EQ(store->GetInt("level", -7), -7);
    EXPECT_EQ(store->GetString("AskedForReview", ""), "");
    EXPECT_TRUE(store->HasKey("Level"));
    store->SetString("", "empty key");
    EXPECT_EQ(store->GetString("", ""), "empty key");
}

// Ints and strings share one set of keys. If each type were kept apart without clearing the other,
// the old int 5 would still be readable after the string is written, and one key would be listed
// twice.
TEST_P(StoreContractTest, AKeyRewrittenWithTheOtherTypeKeepsOnlyTheNewValue) {
    store->SetInt("lettersFound", 5);
    store->SetString("lettersFound", "0,1,2,3,4,5");
    EXPECT_EQ(store->GetInt("lettersFound", -1), -1);
    EXPECT_EQ(store->GetString("lettersFound", ""), "0,1,2,3,4,5");
    store->SetInt("lettersFound", 6);
    EXPECT_EQ(store->GetString("lettersFound", "none"), "none");
    EXPECT_EQ(store->GetInt("lettersFound", -1), 6);
    store->SetInt("lettersFound", 7);
    EXPECT_EQ(store->GetInt("lettersFound", -1), 7);
    ASSERT_EQ(store->AllEntries().size(), 1u);
    // std::get throws if the entry holds the other type, so this checks the type as well as the
    // value.
    EXPECT_EQ(std::get<std::int32_t>(store->AllEntries()[0].value), 7);
}

TEST_P(StoreContractTest, AllEntriesAreSortedByKey) {
    // Written out of order and with the types mixed. Listing the ints first and the strings after
    // them would give a, c, b and fail.
    store->SetString("b", "two");
    store->SetInt("c", 3);
    store->SetInt("a", 1);
    std::vector<KeyValueStore::Entry> all = store->AllEntries();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "a");
    EXPECT_EQ(std::get<std::int32_t>(all[0].value), 1);
    EXPECT_EQ(all[1].key, "b");
    EXPECT_EQ(std::get<std::string>(all[1].value), "two");
    EXPECT_EQ(all[2].key, "c");
    EXPECT_EQ(std::get<std::int32_t>(all[2].value), 3);
}

// Names each run after its store, as in ValuesReadBackAsWritten/Sqlite. GoogleTest wants these
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContractTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

class SqliteStoreTest : public FolderTest {
protected:
    fs::path file = folder / "progress.db";
};

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndReopening) {
    {
        SqliteStore store(file);
        store.SetInt("Level", 12);
        store.SetString("badgesCollected", "bugs,wyrms");
        // Level changes from int to string and back before closing, so the reopened file must hold
        // a single entry for it: 2 entries in total, not 3.
        store.SetString("Level", "twelve");
        store.SetInt("Level", 13);
    }
    SqliteStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Level", 0), 13);
    EXPECT_EQ(reopened.GetString("badgesCollected", ""), "bugs,wyrms");
    EXPECT_EQ(reopened.AllEntries().size(), 2u);
}

TEST_F(SqliteStoreTest, EachSetIsCommittedAtOnce) {
    SqliteStore writer(file);
    // A second connection to the same file sees committed data only. Reading while the writer is
    // still open shows that a set is not held back in an open transaction or left until closing.
    SqliteStore reader(file);
    writer.SetInt("HighScore0", 420);
    EXPECT_EQ(reader.GetInt("HighScore0", 0), 420);
    writer.SetString("AskedForReview", "22/12/2026");
    EXPECT_EQ(reader.GetString("AskedForReview", ""), "22/12/2026");
}

// Asks SQLite for the file's journal mode over a separate read-only connection. Returns an empty
// string if opening or the query fails.
std::string JournalMode(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string mode;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The column text belongs to the statement, so it is copied into mode before this call.
        // The statement has to go before the connection is closed, or sqlite3_close would refuse
        // with a busy error. Finalizing a null statement does nothing.
        sqlite3_finalize(s);
    }
    // Runs after a failed open too, since SQLite usually hands back a connection object even then
    // and it must be released.
    sqlite3_close(db);
    return mode;
}

TEST_F(SqliteStoreTest, TheFilesArePrivateToThePlayerWhateverTheUmask) {
    // Call this while a store is open: SQLite normally deletes the -wal and -shm files when the
    // last connection closes, and stat would then fail. The ASSERT leaves just this lambda, so the
    // test still goes on to restore the umask.
    auto expectPrivate = [&] {
        for (const std::string suffix : {"", "-wal", "-shm"}) {
            fs::path f = file.string() + suffix;
            struct stat info {};
            ASSERT_EQ(stat(f.c_str(), &info), 0) << f;
            EXPECT_EQ(info.st_mode & 0777, 0600u) << f;
        }
    };
    // With a umask of 0 nothing is masked off, so files created with wider permissions show up as
    // such. The umask belongs to the whole process, hence the restore at the end.
    mode_t saved = umask(0);
    {
        SqliteStore store(file);
        store.SetInt("Level", 1);
        expectPrivate();
        EXPECT_EQ(JournalMode(file), "wal");
    }
    // A store left readable by others, with its journal files, is made private when it is opened.
    for (const std::string suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix)) chmod((file.string() + suffix).c_str(), 0644);
    {
        SqliteStore reopened(file);
        reopened.SetInt("Level", 2);
        // The main file existed with mode 0644, so setting permissions at creation alone would not
        // satisfy this check.
        expectPrivate();
    }
    umask(saved);
}

TEST_F(SqliteStoreTest, AnUnusableLocationThrowsAReadableStoreError) {
    fs::create_directory(folder / "a-folder");
    struct Case {
        const char* name;
        fs::path file;
    };
    const Case cases[] = {
        {"in a missing folder", folder / "missing" / "store.db"},
        {"a folder", folder / "a-folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Construction itself must fail, with a StoreError that starts with "cannot " and names
        // the path. Another exception type is not caught here and fails the test.
        try {
            SqliteStore store(c.file);
            ADD_FAILURE() << "no error";
        } catch (const StoreError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.file.string()));
            EXPECT_THAT(e.what(), ::testing::StartsWith("cannot "));
        }
    }
}

// A store whose writes fail while `broken` is set.
class FlakyStore : public engine::MemoryStore {
public:
    bool broken = false;
    void SetInt(const std::string& key, std::int32_t value) override {
        // Throws before touching the memory store, so a failed write leaves the old value in
        // place. That is why inner still holds Level 1 below.
        if (broken) throw StoreError("database or disk is full");
        MemoryStore::SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (broken) throw StoreError("database or disk is full");
        MemoryStore::SetString(key, value);
    }
};

TEST(SafeStore, UnsavedValuesStayInMemoryUntilAWriteSucceedsAndThePlayerIsToldOnce) {
    FlakyStore inner;
    engine::RecordingLog log;
    engine::SafeStore store(inner, log);
    store.SetInt("Level", 1);
    inner.broken = true;
    store.SetString("HighScores", "120");
    store.SetInt("Level", 2);
    // Reads must prefer the waiting value over the one underneath: Level reads as 2 here while
    // inner still has 1.
    EXPECT_EQ(store.GetString("HighScores", ""), "120");
    EXPECT_EQ(store.GetInt("Level", 0), 2);
    EXPECT_TRUE(store.HasKey("HighScores"));
    EXPECT_EQ(inner.GetInt("Level", 0), 1);
    // Two writes failed but there is a single line: the log records the change to failing, not
    // each failure.
    EXPECT_THAT(log.lines, ::testing::ElementsAre(::testing::HasSubstr("database or disk is full")));
    EXPECT_THAT(store.TakeSaveProblem(), ::testing::HasSubstr("can't be saved"));
    // Taking the message also clears it.
    EXPECT_EQ(store.TakeSaveProblem(), "");
    // The next write that goes through takes everything waiting with it, oldest first.
    inner.broken = false;
    store.SetInt("Gems", 5);
    EXPECT_FALSE(store.HasUnsaved());
    EXPECT_EQ(inner.GetString("HighScores", ""), "120");
    EXPECT_EQ(inner.GetInt("Level", 0), 2);
    EXPECT_EQ(inner.GetInt("Gems", 0), 5);
    EXPECT_EQ(log.lines.back(), "store: progress is saved again");
    // Failing again later is logged again, but the player was told already.
    inner.broken = true;
    store.SetInt("Gems", 6);
    // The three lines are the first failure, the recovery and this second failure.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(store.TakeSaveProblem(), "");
}

}  // namespace
}  // namespace enginetest
