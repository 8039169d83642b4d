/*
 * Follows a saved value through stacked stores, checking who holds it and what the player is told
 * when a layer fails. SyncedStore writes to the store beneath, then asks for a copy through a
 * callback; the outcome arrives later through SyncDone, which the tests call by hand. The fixture
 * counts the requests and owns the file and log the stores work on. The last two tests add
 * SafeStore, and DeferredStore under it, to check that failures in separate layers are reported
 * once and that waiting values get through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/services/DeferredStore.h"
#include "engine/services/MemoryServices.h"
#include "engine/services/SafeStore.h"
#include "engine/services/SyncedStore.h"

namespace enginetest {
namespace {

using engine::SyncedStore;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The browser's storage as the store sees it: the copies it was asked for.
struct SyncedFixture : ::testing::Test {
    engine::MemoryStore file;
    engine::RecordingLog log;
    int syncs = 0;
    // The callback captures the fixture, which outlives the store made in the test body. An empty
    // refusal means that storage is available.
    SyncedStore MakeStore(std::string refusal = {}) {
        return SyncedStore(
            file, log, [this] { ++syncs; }, std::move(refusal));
    }
};

TEST_F(SyncedFixture, EveryWriteIsFollowedByACopyAndReadsComeFromTheFile) {
    SyncedStore store = MakeStore();
    store.SetInt("HighScores", 3);
    EXPECT_EQ(syncs, 1);
    store.SetString("lettersFound", "3,0,1");
    EXPECT_EQ(syncs, 2);
    EXPECT_EQ(file.GetInt("HighScores", 0), 3);
    EXPECT_EQ(store.GetString("lettersFound", ""), "3,0,1");
    EXPECT_TRUE(store.HasKey("HighScores"));
    EXPECT_EQ(store.AllEntries().size(), 2u);
    // Reading asks for no copy.
    store.GetInt("HighScores", 0);
    EXPECT_EQ(syncs, 2);
    EXPECT_THAT(store.TakeSaveProblem(), IsEmpty());
}

TEST_F(SyncedFixture, AFailedCopyIsToldOnceAndLoggedUntilOneSucceeds) {
    SyncedStore store = MakeStore();
    store.SetInt("a", 1);
    // A non-empty text reports a failed copy; an empty one reports success.
    store.SyncDone("QuotaExceededError: the quota has been exceeded");
    EXPECT_EQ(store.TakeSaveProblem(), engine::SafeStore::kSaveProblemMessage);
    EXPECT_THAT(store.TakeSaveProblem(), IsEmpty());
    store.SetInt("a", 2);
    EXPECT_EQ(syncs, 2) << "the next write asks for a copy again";
    store.SyncDone("QuotaExceededError: again");
    store.SyncDone("");
    // Three results give two lines: the first failure and the recovery. The repeated failure in
    // between adds none.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], HasSubstr("QuotaExceededError"));
    EXPECT_THAT(log.lines[1], HasSubstr("kept again"));
    // Failing after that is logged, but the player has been told already.
    store.SyncDone("QuotaExceededError: once more");
    EXPECT_THAT(store.TakeSaveProblem(), IsEmpty());
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(SyncedFixture, StorageRefusedAtStartIsToldAndNothingIsCopiedButTheGameStillStores) {
    SyncedStore store = MakeStore("SecurityError: the operation is insecure");
    // The refusal is known from construction, so it is logged before any write, and later writes
    // reach the file without asking for a copy.
    EXPECT_FALSE(store.Kept());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("SecurityError"));
    store.SetInt("HighScores", 7);
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(store.GetInt("HighScores", 0), 7) << "progress lasts as long as the page";
    EXPECT_EQ(store.TakeSaveProblem(), SyncedStore::kRefusedMessage);
    EXPECT_THAT(store.TakeSaveProblem(), IsEmpty());
}

TEST_F(SyncedFixture, AWriteAndACopyThatBothFailAreToldAsOne) {
    // Throws a plain runtime_error, not a StoreError, and SafeStore must still catch it and keep
    // the value waiting, so that the read below gives 1.
    struct Full : engine::MemoryStore {
        void SetInt(const std::string&, std::int32_t) override { throw std::runtime_error("disk full"); }
    } full;
    engine::SafeStore safe(full, log);
    SyncedStore store(safe, log, [this] { ++syncs; });
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a", 0), 1);
    store.SyncDone("QuotaExceededError");
    EXPECT_EQ(store.TakeSaveProblem(), engine::SafeStore::kSaveProblemMessage);
    // Both layers had a problem to tell. The single take above must clear both, or the same
    // message would appear a second time.
    EXPECT_THAT(store.TakeSaveProblem(), IsEmpty());
}

// The store beneath, opened late: what the first use finds, and what a failed opening leaves.
TEST_F(SyncedFixture, ADeferredStoreOpensOnFirstUseAndAFailedOpeningIsTriedAgain) {
    int openings = 0;
    bool refuse = true;
    // Counts the attempts to open. The opened store holds PlaySounds 0, while the reads pass 1 as
    // fallback, so the answer shows whether a real store replied.
    engine::DeferredStore late([&]() -> std::unique_ptr<engine::KeyValueStore> {
        ++openings;
        if (refuse) throw std::runtime_error("file is not a database");
        auto opened = std::make_unique<engine::MemoryStore>();
        opened->SetInt("PlaySounds", 0);
        return opened;
    });
    engine::SafeStore safe(late, log);
    EXPECT_THAT(safe.TakeSaveProblem(), IsEmpty());
    EXPECT_EQ(openings, 0) << "asking after problems opens nothing";
    // Open lets the exception through to its caller, whereas SafeStore turns the same failure into
    // a fallback or a waiting value. With this call, the read and the write below, openings
    // reaches 3.
    EXPECT_THROW(late.Open(), std::runtime_error);
    EXPECT_FALSE(late.IsOpen());
    EXPECT_EQ(safe.GetInt("PlaySounds", 1), 1) << "a store that will not open reads as the fallback";
    safe.SetInt("HighScores", 5);
    EXPECT_EQ(safe.TakeSaveProblem(), engine::SafeStore::kSaveProblemMessage);
    EXPECT_EQ(openings, 3) << "each use tries the opening again";
    refuse = false;
    EXPECT_EQ(late.GetInt("PlaySounds", 1), 0);
    // HighScores 5 is still waiting inside SafeStore. Opening the store underneath does not bring
    // it over; the next successful write does.
    EXPECT_EQ(late.GetInt("HighScores", 0), 0);
    EXPECT_EQ(openings, 4) << "an open store is opened once";
    safe.SetInt("gemsFound", 2);
    EXPECT_EQ(late.GetInt("HighScores", 0), 5) << "what waited in memory reached the store with the next write";
}

}  // namespace
}  // namespace enginetest
