/*
 * Checks the key-value stores that keep the player's progress. One set of contract tests runs on
 * both the memory and the SQLite store through their common base, and further tests cover what
 * belongs to a database file: its modes, foreign tables, links and locks. SafeStore wraps another
 * store, holds values whose write failed and retries them on a later write or when it is
 * destroyed, so the inner store and the log must outlive it. Tests look past it, at the inner
 * store or through a second connection, to see what was really saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "TempFolder.h"
#include "engine/services/MemoryServices.h"
#include "engine/services/SafeStore.h"
#include "engine/services/SqliteStore.h"
#include "support/StoreFile.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::SqliteStore;
using engine::StoreError;
using ::testing::HasSubstr;
using wordwyrm::testing::JournalMode;
using wordwyrm::testing::Sql;

// Holding the folder in a base class means it exists before the members of derived fixtures are
// initialized, and outlives them.
class FolderTest : public ::testing::Test {
protected:
    TempFolder folder;
};

struct StoreKind {
    // Becomes part of the test's name, where GoogleTest accepts letters, digits and underscores.
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const fs::path& file)> open;
};

// Both openers take a path to share one signature; the memory store ignores it. A further store
// added here goes through all the contract tests.
const StoreKind kStores[] = {
    {"Memory", [](const fs::path&) { return std::make_unique<engine::MemoryStore>(); }},
    {"Sqlite", [](const fs::path& file) { return std::make_unique<SqliteStore>(file); }},
};

class StoreContractTest : public FolderTest, public ::testing::WithParamInterface<StoreKind> {
protected:
    // Opened anew for each test, in the folder that the base class has already made. It is closed
    // before that folder is removed.
    std::unique_ptr<KeyValueStore> store = GetParam().open(folder / "store.db");
};

// Includes both ends of the 32-bit range, where a narrowing or sign mistake on the way through the
// database would show.
const std::int32_t kInts[] = {
    0, 1, -1, 42, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
// The empty string must be told apart from a missing value, and the quotes must reach the database
// as data and not as part of a statement.
const std::string kStrings[] = {"",
                                "HELLO",
                                "été 漢字 🐉",
                                "it's \"quoted\"; DROP TABLE store; --",
                                "3,0,12,7,1,0",
                                "line\nbreak",
                                std::string(10000, 'x')};

TEST_P(StoreContractTest, ValuesReadBackAsWritten) {
    // Everything is written before anything is read, so a write that disturbed another key would
    // be noticed.
    for (std::size_t i = 0; i < std::size(kInts); ++i) store->SetInt("int" + std::to_string(i), kInts[i]);
    for (std::size_t i = 0; i < std::size(kStrings); ++i) store->SetString("text" + std::to_string(i), kStrings[i]);
    for (std::size_t i = 0; i < std::size(kInts); ++i) {
        EXPECT_EQ(store->GetInt("int" + std::to_string(i), 99), kInts[i]);
        // Asking for the wrong type gives the fallback, with no conversion and no error.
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
    // Nothing was stored under this key, so the empty result is the fallback itself.
    EXPECT_EQ(store->GetString("AskedForReview", ""), "");
    EXPECT_TRUE(store->HasKey("Level"));
    // An empty key is a key like any other and can be written and read back.
    store->SetString("", "empty key");
    EXPECT_EQ(store->GetString("", ""), "empty key");
}

TEST_P(StoreContractTest, AKeyRewrittenWithTheOtherTypeKeepsOnlyTheNewValue) {
    store->SetInt("lettersFound", 5);
    // The change of type must clear the old integer, or GetInt on the next line would still find
    // 5.
    store->SetString("lettersFound", "0,1,2,3,4,5");
    EXPECT_EQ(store->GetInt("lettersFound", -1), -1);
    EXPECT_EQ(store->GetString("lettersFound", ""), "0,1,2,3,4,5");
    store->SetInt("lettersFound", 6);
    EXPECT_EQ(store->GetString("lettersFound", "none"), "none");
    EXPECT_EQ(store->GetInt("lettersFound", -1), 6);
    // The same type twice in a row takes the plain overwrite path, unlike the two changes of type
    // above.
    store->SetInt("lettersFound", 7);
    EXPECT_EQ(store->GetInt("lettersFound", -1), 7);
    // Four writes to one key leave one entry, so a change of type must not add a second row.
    ASSERT_EQ(store->AllEntries().size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(store->AllEntries()[0].value), 7);
}

TEST_P(StoreContractTest, AllEntriesAreSortedByKey) {
    // Written in the order b, c, a and with mixed types, so neither insertion order nor grouping
    // by type could pass for sorting by key.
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

// Takes the test's suffix from the case's name, so a failure names the store and not an index.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContractTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

class SqliteStoreTest : public FolderTest {
protected:
    fs::path file = folder / "progress.db";
};

TEST_F(SqliteStoreTest, ValuesSurviveClosingAndReopening) {
    {
        // The scope ends the first connection, so what is read afterwards must come from disk.
        SqliteStore store(file);
        store.SetInt("Level", 12);
        store.SetString("badgesCollected", "bugs,wyrms");
        // Level goes from integer to text and back, so the reopened file must hold two entries and
        // not a leftover text value.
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
    // Both connections stay open throughout. The reader sees each value straight away, which it
    // could not do if the writer left its transaction open.
    SqliteStore reader(file);
    writer.SetInt("HighScore0", 420);
    EXPECT_EQ(reader.GetInt("HighScore0", 0), 420);
    writer.SetString("AskedForReview", "22/12/2026");
    EXPECT_EQ(reader.GetString("AskedForReview", ""), "22/12/2026");
}

TEST_F(SqliteStoreTest, TheFilesArePrivateToThePlayerWhateverTheUmask) {
    auto expectPrivate = [&] {
        for (const std::string suffix : {"", "-wal", "-shm"}) {
            fs::path f = file.string() + suffix;
            struct stat info {};
            // In a lambda an assert leaves just the lambda, so the umask is still restored at the
            // end of the test.
            ASSERT_EQ(stat(f.c_str(), &info), 0) << f;
            EXPECT_EQ(info.st_mode & 0777, 0600u) << f;
        }
    };
    // With an empty umask the system takes no permission bits away, so 0600 has to come from the
    // store itself. The umask belongs to the whole process, hence the restore below.
    mode_t saved = umask(0);
    {
        SqliteStore store(file);
        // The write comes before the check because the journal files need to exist, and the check
        // runs inside the scope because SQLite normally removes them when the last connection
        // closes.
        store.SetInt("Level", 1);
        expectPrivate();
        EXPECT_EQ(JournalMode(file), "wal");
    }
    // A store left readable by others, with its journal files, is made private when it is opened.
    for (const std::string suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix)) chmod((file.string() + suffix).c_str(), 0644);
    {
        // The file now has mode 0644, and opening it must bring it back to 0600.
        SqliteStore reopened(file);
        reopened.SetInt("Level", 2);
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
    // The first path has no parent folder, and the second exists but is a folder. Neither can be
    // opened as a database file.
    const Case cases[] = {
        {"in a missing folder", folder / "missing" / "store.db"},
        {"a folder", folder / "a-folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SqliteStore store(c.file);
            ADD_FAILURE() << "no error";
        } catch (const StoreError& e) {
            // The path has to be in the message, so that the player can tell which file is meant.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.file.string()));
            EXPECT_THAT(e.what(), ::testing::StartsWith("cannot "));
        }
    }
}

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps the bytes exact for before-and-after comparisons. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Why the store at `file` cannot be opened, or "" when it opens.
std::string RefusalOf(const fs::path& file) {
    try {
        // The constructor does all the checking, so building the store is enough. It is closed
        // again on return, and an exception of another type would pass through and fail the test.
        SqliteStore store(file);
        return "";
    } catch (const StoreError& e) {
        return e.what();
    }
}

// A file the game did not make, with a table called store, is refused at once and left as it is,
// rather than failing or hanging on the first write during play. Tables that only look different
// are taken, and a rule added to one never fails a write.
TEST_F(SqliteStoreTest, AStoreTableNotMadeAsTheGameMakesItIsRefusedAtOpen) {
    const std::string table = "CREATE TABLE store (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)";
    struct Case {
        const char* name;
        std::string sql;
        const char* refusal;  // nullptr: the store is taken and writes go through
    };
    // A refusal turns on the shape of the table and on what is attached to it. The second trigger
    // names the table as Store, so the lookup must ignore case, as SQLite does. The trigger on
    // notes merely mentions the store in its body and is accepted. The CHECK rules would reject
    // both 7 and any text, yet the writes below must still go through.
    const Case cases[] = {
        {"no primary key", "CREATE TABLE store (key TEXT, int_value INTEGER, text_value TEXT)",
         "its table is (key TEXT, int_value INTEGER, text_value TEXT), not (key TEXT PRIMARY KEY, "},
        {"a key that is the row's number", "CREATE TABLE store (key INTEGER PRIMARY KEY, int_value, text_value TEXT)",
         "its table is (key INTEGER PRIMARY KEY, int_value, text_value TEXT)"},
        {"a primary key of two columns",
         "CREATE TABLE store (key TEXT, int_value INTEGER, text_value TEXT, PRIMARY KEY (key, int_value))",
         "int_value INTEGER PRIMARY KEY"},
        {"a value that may not be empty",
         "CREATE TABLE store (key TEXT PRIMARY KEY, int_value INTEGER NOT NULL, text_value TEXT)",
         "int_value INTEGER NOT NULL"},
        {"a computed value",
         "CREATE TABLE store (key TEXT PRIMARY KEY, int_value INTEGER AS (length(key)), text_value TEXT)",
         "int_value INTEGER GENERATED"},
        {"a view",
         "CREATE TABLE rows (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT); "
         "CREATE VIEW store AS SELECT * FROM rows",
         "its store is a view, not a table"},
        {"a virtual table", "CREATE VIRTUAL TABLE store USING fts5(key, int_value, text_value)",
         "its store is a virtual table, not a table"},
        {"a unique index on a value", table + "; CREATE UNIQUE INDEX one ON store (int_value)",
         "its table has an index besides its key's"},
        {"a trigger that never ends",
         table + "; CREATE TRIGGER forever AFTER INSERT ON store BEGIN SELECT count(*) FROM (WITH RECURSIVE n(i) AS "
                 "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i FROM n); END",
         "a trigger runs on its table"},
        {"a trigger that calls itself",
         table + "; CREATE TRIGGER again AFTER INSERT ON Store BEGIN "
                 "INSERT INTO store VALUES (new.key || 'x', NULL, NULL); END",
         "a trigger runs on its table"},
        {"the game's own table", table, nullptr},
        {"its name in capitals and without row numbers",
         "CREATE TABLE STORE (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT) WITHOUT ROWID", nullptr},
        {"a rule on a value",
         "CREATE TABLE store (key TEXT PRIMARY KEY, int_value INTEGER CHECK (int_value < 0), "
         "text_value TEXT CHECK (0))",
         nullptr},
        {"other tables, views and triggers beside it",
         table + "; CREATE TABLE notes (x); CREATE VIEW everything AS SELECT * FROM store; "
                 "CREATE TRIGGER elsewhere AFTER INSERT ON notes BEGIN DELETE FROM store; END",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file);
        // The journal mode is recorded in the database file, so setting WAL beforehand means that
        // asking for it again at open has no need to change the bytes compared below.
        ASSERT_EQ(Sql(file, "PRAGMA journal_mode=WAL; " + c.sql), "");
        const std::string before = ReadFile(file);
        if (c.refusal) {
            const std::string refusal = RefusalOf(file);
            // The message is built of three parts: which file it is, what was found in it, and
            // what the player can do.
            EXPECT_THAT(refusal, ::testing::StartsWith("the store " + file.string() + " is not this game's: "));
            EXPECT_THAT(refusal, HasSubstr(c.refusal));
            EXPECT_THAT(refusal, ::testing::EndsWith("; move the file away to start afresh"));
            // Compared as a plain condition, so a failure does not print two whole databases.
            EXPECT_TRUE(ReadFile(file) == before) << "the file is left as it is";
            continue;
        }
        SqliteStore store(file);
        store.SetInt("gemsFound", 7);
        store.SetString("HighScores", "480");
        // The first write of gemsFound inserts a row and this one updates it, so both kinds of
        // write are tried on an accepted table.
        store.SetInt("gemsFound", 8);
        EXPECT_EQ(store.GetInt("gemsFound", 0), 8);
        EXPECT_EQ(store.GetString("HighScores", ""), "480");
    }
}

// A statement that would run on and on (here a trigger another program adds while the game runs)
// is stopped and fails like any other write; the value is kept for later, and the store goes on.
TEST_F(SqliteStoreTest, AStatementThatWouldRunOnIsStoppedAndFailsLikeAnyOtherWrite) {
    SqliteStore sqlite(file);
    engine::RecordingLog log;
    engine::SafeStore store(sqlite, log);
    // Saved before the trigger exists, so that the row is there and the next write is an update,
    // which is what the trigger fires on.
    store.SetInt("gemsFound", 7);
    // A hundred million rows: some twenty seconds of work on the frame.
    ASSERT_EQ(Sql(file,
                  "CREATE TRIGGER slow AFTER UPDATE ON store BEGIN SELECT count(*) FROM (WITH RECURSIVE n(i) AS "
                  "(SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 100000000) SELECT i FROM n); END"),
              "");
    store.SetInt("gemsFound", 8);
    // The write was cut off, so the value 8 waits in SafeStore. Reads through it give 8, while the
    // database still holds 7 because the stopped statement was undone.
    EXPECT_TRUE(store.HasUnsaved());
    EXPECT_EQ(store.GetInt("gemsFound", 0), 8);
    // One line in the log, carrying SQLite's own word for a statement that was stopped.
    EXPECT_THAT(log.lines, ::testing::ElementsAre(HasSubstr("interrupted")));
    EXPECT_EQ(sqlite.GetInt("gemsFound", 0), 7);
    ASSERT_EQ(Sql(file, "DROP TRIGGER slow"), "");
    // Writing a different key is enough to save the waiting one too: afterwards the database holds
    // 8 for gemsFound.
    store.SetInt("PlaySounds", 0);
    EXPECT_FALSE(store.HasUnsaved());
    EXPECT_EQ(sqlite.GetInt("gemsFound", 0), 8);
}

// The store, or a journal file beside it, that is a link (or not a plain file at all) is refused,
// and what it points to is neither written nor made private.
TEST_F(SqliteStoreTest, ALinkOrAnOddFileInThePlaceOfTheStoreIsRefusedAndItsTargetLeftAlone) {
    const fs::path outside = folder / "outside";
    // Says what `outside` is before the link is made: some text, a valid game database, or nothing
    // at all.
    enum class Target { File, Store, Nothing };
    struct Case {
        const char* name;
        std::string linked;  // the name beside the store that is made a link to `outside`
        Target target;
    };
    // The suffix is added to the store's path, so "-wal" makes progress.db-wal the link while
    // progress.db itself does not exist. A link to a valid store is refused as well, so the reason
    // is the link and not the content.
    const Case cases[] = {
        {"the store, to a file", "", Target::File},        {"the store, to another store", "", Target::Store},
        {"the store, to nothing", "", Target::Nothing},    {"its write-ahead log", "-wal", Target::File},
        {"its shared-memory index", "-shm", Target::File},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the link of the case before, not its target, which the next line removes.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
        fs::remove(outside);
        if (c.target == Target::Store) {
            ASSERT_EQ(Sql(outside, "CREATE TABLE store (key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)"),
                      "");
        }
        if (c.target == Target::File) std::ofstream(outside) << "the player's notes";
        // Readable by others on purpose: if the store made its files private through the link, the
        // mode would change to 0600.
        if (c.target != Target::Nothing) fs::permissions(outside, fs::perms(0644));
        const std::string before = ReadFile(outside);
        const fs::path link = file.string() + c.linked;
        fs::create_symlink(outside, link);
        const std::string refusal = RefusalOf(file);
        // The message starts with the store's own path even when the link is one of its journal
        // files.
        EXPECT_THAT(refusal, ::testing::StartsWith("cannot open the store " + file.string() + ": "));
        EXPECT_THAT(refusal, HasSubstr(" is a symbolic link, which the game does not follow"));
        EXPECT_TRUE(fs::is_symlink(link));
        if (c.target == Target::Nothing) {
            // Opening a dangling link with permission to create would make the target appear here.
            EXPECT_FALSE(fs::exists(outside)) << "nothing is made where the link points";
            continue;
        }
        EXPECT_EQ(fs::status(outside).permissions(), fs::perms(0644));
        EXPECT_TRUE(ReadFile(outside) == before) << "what the link points to is written";
    }
    // The last case left a link at the -shm name, which would be refused before the FIFO was
    // looked at.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    // The call must come back with a refusal; a blocking open of a FIFO would wait for a program
    // at the other end.
    EXPECT_THAT(RefusalOf(file), ::testing::EndsWith(" is not a regular file; move it away to start afresh"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
}

// A folder named like an SQLite URI ("file:...") is a folder like any other: the progress is in
// the file there and lasts past the run.
TEST_F(SqliteStoreTest, APathThatLooksLikeAUriIsAPlainFileName) {
    // Relative names are what SQLite would read as URIs, so the test runs in the folder.
    struct InFolder {
        // Initialized before the constructor's body changes the folder, so it holds the old one.
        // The destructor goes back there even when the test ends early.
        const fs::path before = fs::current_path();
        explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
        ~InFolder() { fs::current_path(before); }
    } in(folder / "");
    // Read as a URI, this name would ask for a database in memory, and the progress would be gone
    // when the store closed.
    fs::create_directory("file:dd?mode=memory&");
    for (const char* name : {"file:dd?mode=memory&/progress.db", "file:progress.db"}) {
        SCOPED_TRACE(name);
        // The temporary store is closed at the end of the statement, so the next line has to find
        // the value on disk.
        SqliteStore(name).SetInt("Level", 4);
        // An absolute path starts with a slash and cannot be taken for a URI, so this looks for
        // the file exactly where the literal name puts it.
        EXPECT_EQ(SqliteStore(folder / name).GetInt("Level", 0), 4);
    }
}

// While another program holds the store's write lock, a write does not wait for it: the value is
// kept in memory and saved by the next write once the lock is gone.
TEST_F(SqliteStoreTest, AWriteDoesNotWaitForALockHeldElsewhere) {
    SqliteStore sqlite(file);
    engine::RecordingLog log;
    engine::SafeStore store(sqlite, log);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without having to change anything.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock goes after a second, well before a wait of two seconds would have given up.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    store.SetInt("PlaySounds", 0);
    // A write that waited would have gone through after the release, about a second later, and
    // left nothing unsaved. A value still waiting shows that the write gave up while the lock was
    // held.
    const bool waited = !store.HasUnsaved();
    // Joined before the connection is closed, because the thread still uses it, and before the
    // next write, which needs the lock to be gone.
    release.join();
    sqlite3_close(other);
    EXPECT_FALSE(waited) << "the write waited for the lock";
    EXPECT_THAT(log.lines, ::testing::ElementsAre(HasSubstr("database is locked")));
    EXPECT_EQ(store.GetInt("PlaySounds", 1), 0);
    // Saves Level and, along with it, the PlaySounds value that has been waiting.
    store.SetInt("Level", 2);
    EXPECT_FALSE(store.HasUnsaved());
    // Read from the database store itself, since SafeStore could answer from memory.
    EXPECT_EQ(sqlite.GetInt("PlaySounds", 1), 0);
}

// A store whose writes fail while `broken` is set.
class FlakyStore : public engine::MemoryStore {
public:
    bool broken = false;
    void SetInt(const std::string& key, std::int32_t value) override {
        // Throws before the base class is reached, so a failed write leaves the old value in
        // place. Reads are not overridden and keep working while writes fail.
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
    // SafeStore works on `inner` itself and not on a copy, so the test can break and repair it
    // from outside.
    engine::SafeStore store(inner, log);
    store.SetInt("Level", 1);
    inner.broken = true;
    store.SetString("HighScores", "120");
    // Level was saved as 1 and now waits as 2, so the two stores disagree until a write succeeds.
    store.SetInt("Level", 2);
    EXPECT_EQ(store.GetString("HighScores", ""), "120");
    EXPECT_EQ(store.GetInt("Level", 0), 2);
    EXPECT_TRUE(store.HasKey("HighScores"));
    EXPECT_EQ(inner.GetInt("Level", 0), 1);
    // Two writes have failed but one line is logged, so a full disk does not fill the log with one
    // message per write.
    EXPECT_THAT(log.lines, ::testing::ElementsAre(::testing::HasSubstr("database or disk is full")));
    EXPECT_THAT(store.TakeSaveProblem(), ::testing::HasSubstr("can't be saved"));
    // Taking the message also clears it, so a caller may ask as often as it likes without showing
    // it twice.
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
    // The three lines are the first failure, the recovery and this new failure.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(store.TakeSaveProblem(), "");
}

TEST(SafeStore, WhatStillWaitsWhenTheGameEndsGetsALastTry) {
    FlakyStore inner;
    engine::RecordingLog log;
    {
        engine::SafeStore store(inner, log);
        inner.broken = true;
        store.SetInt("PlaySounds", 0);
        store.SetString("HighScores", "120");
        // The disk recovers, but no further write follows. The saving has to happen in the
        // destructor when the scope ends.
        inner.broken = false;
    }
    // Both values have arrived, so the last try covers everything that was waiting and not just
    // the newest value.
    EXPECT_EQ(inner.GetInt("PlaySounds", 1), 0);
    EXPECT_EQ(inner.GetString("HighScores", ""), "120");
    EXPECT_EQ(log.lines.back(), "store: progress is saved again");
}

}  // namespace
}  // namespace enginetest
