/*
 * Hands each write to the inner store and then asks for a copy, whose outcome arrives separately
 * through SyncDone. A failed copy or a refusal sets pending_, which TakeSaveProblem turns into a
 * message for the player. Once told_ is set, later failed copies raise no other.
 */
#include "SyncedStore.h"

#include <utility>

#include "SafeStore.h"

namespace engine {

SyncedStore::SyncedStore(KeyValueStore& inner, Log& log, std::function<void()> sync, std::string refusal)
    : inner_(inner), log_(log), sync_(std::move(sync)), refusal_(std::move(refusal)) {
    if (refusal_.empty()) return;
    log_.Write("store: the browser keeps no storage for the game, progress lasts until the page closes: " + refusal_);
    pending_ = true;
}

void SyncedStore::SetInt(const std::string& key, std::int32_t value) {
    inner_.SetInt(key, value);
    Written();
}

void SyncedStore::SetString(const std::string& key, const std::string& value) {
    inner_.SetString(key, value);
    Written();
}

void SyncedStore::Written() {
    if (Kept() && sync_) sync_();
}

void SyncedStore::SyncDone(const std::string& failure) {
    if (failure.empty()) {
        if (failing_) log_.Write("store: progress is kept again");
        failing_ = false;
        return;
    }
    // Only the first failure in a row is logged.
    if (!failing_) log_.Write("store: the browser did not keep the progress for now: " + failure);
    failing_ = true;
    if (!told_) pending_ = true;
}

std::string SyncedStore::TakeSaveProblem() {
    // One notice tells of both a failed write and a failed copy.
    std::string problem = inner_.TakeSaveProblem();
    // After a refusal the inner store's message leaves pending_ set, so the next call without one
    // still returns kRefusedMessage.
    if (!problem.empty() && Kept()) {
        told_ = true;
        pending_ = false;
    }
    if (!problem.empty() || !pending_) return problem;
    pending_ = false;
    told_ = true;
    return Kept() ? SafeStore::kSaveProblemMessage : kRefusedMessage;
}

}  // namespace engine
