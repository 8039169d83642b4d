/*
 * Passes reads and writes on to another store and holds in memory what that store fails to take. A
 * write first enters unsaved_ and order_, which hold the same keys, and SaveWaiting then empties
 * both from the oldest key on until one throws. Reads look in unsaved_ first, so a waiting value
 * hides the stored one.
 */
#include "SafeStore.h"

#include <algorithm>
#include <exception>

namespace engine {

std::int32_t SafeStore::GetInt(const std::string& key, std::int32_t fallback) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) {
        const auto* value = std::get_if<std::int32_t>(&it->second);
        // A key waiting with text gives the fallback, not the older integer the store may still
        // hold.
        return value ? *value : fallback;
    }
    try {
        return inner_.GetInt(key, fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}

std::string SafeStore::GetString(const std::string& key, const std::string& fallback) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) {
        const auto* value = std::get_if<std::string>(&it->second);
        return value ? *value : fallback;
    }
    try {
        return inner_.GetString(key, fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}

void SafeStore::SetInt(const std::string& key, std::int32_t value) { Write(key, value); }
void SafeStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void SafeStore::Write(const std::string& key, Value value) {
    unsaved_[key] = std::move(value);
    // A rewritten key moves to the back: with a, b waiting, writing a again leaves b, a.
    order_.erase(std::remove(order_.begin(), order_.end(), key), order_.end());
    order_.push_back(key);
    SaveWaiting();
}

SafeStore::~SafeStore() {
    if (!order_.empty()) SaveWaiting();
}

void SafeStore::SaveWaiting() {
    // Everything waiting goes first, in the order it was written, so the store never holds a
    // newer value under an older one.
    try {
        while (!order_.empty()) {
            const std::string& next = order_.front();
            const Value& v = unsaved_.at(next);
            if (const auto* n = std::get_if<std::int32_t>(&v))
                inner_.SetInt(next, *n);
            else
                inner_.SetString(next, std::get<std::string>(v));
            // Reached only once the store took the value, so one that throws keeps its place in
            // front. `next` refers into order_, so the map entry must go first.
            unsaved_.erase(next);
            order_.erase(order_.begin());
        }
        if (failing_) log_.Write("store: progress is saved again");
        failing_ = false;
    } catch (const std::exception& e) {
        if (!failing_) log_.Write(std::string("store: progress cannot be saved for now, kept in memory: ") + e.what());
        failing_ = true;
        // told_ stays set for the run: a failure after a recovery is logged again, but the player
        // is not told twice.
        if (!told_) pending_ = true;
    }
}

bool SafeStore::HasKey(const std::string& key) {
    if (unsaved_.count(key)) return true;
    try {
        return inner_.HasKey(key);
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<KeyValueStore::Entry> SafeStore::AllEntries() {
    std::vector<Entry> entries;
    try {
        entries = inner_.AllEntries();
    } catch (const std::exception&) {
    }
    // Runs even when the store could not be read, so waiting values are still listed.
    for (const auto& [key, value] : unsaved_) {
        auto it = std::find_if(entries.begin(), entries.end(), [&name = key](const Entry& e) { return e.key == name; });
        if (it != entries.end())
            it->value = value;
        else
            entries.push_back({key, value});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

std::string SafeStore::TakeSaveProblem() {
    if (!pending_) return {};
    pending_ = false;
    told_ = true;
    return kSaveProblemMessage;
}

}  // namespace engine
