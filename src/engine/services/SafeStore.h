#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "../Services.h"

namespace engine {

// Keeps the game going when the player's store fails (a full disk, a lock held elsewhere, a file
// changed under the game): a value that cannot be written stays in memory and is read from there
// for the rest of the run, every later write tries to save it again, the log says why once, and
// the player is told once. A read that fails gives the fallback. What still waits when the game
// ends gets one last try.
class SafeStore : public KeyValueStore {
public:
    SafeStore(KeyValueStore& inner, Log& log) : inner_(inner), log_(log) {}
    ~SafeStore() override;
    SafeStore(const SafeStore&) = delete;
    SafeStore& operator=(const SafeStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t fallback) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    std::vector<Entry> AllEntries() override;
    std::string TakeSaveProblem() override;

    // Whether values are waiting in memory for the store to take them again.
    bool HasUnsaved() const { return !unsaved_.empty(); }

    static constexpr const char* kSaveProblemMessage =
        "Your progress can't be saved right now.\nYou can play on; the game will keep trying.";

private:
    using Value = std::variant<std::int32_t, std::string>;
    void Write(const std::string& key, Value value);
    // Hands the store everything waiting, in the order it was written.
    void SaveWaiting();

    KeyValueStore& inner_;
    Log& log_;
    std::map<std::string, Value> unsaved_;
    std::vector<std::string> order_;  // the unsaved keys, oldest write first
    bool failing_ = false;
    bool told_ = false;     // the player has been told
    bool pending_ = false;  // the player is yet to be told
};

}  // namespace engine
