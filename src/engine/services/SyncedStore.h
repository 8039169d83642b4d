#pragma once

#include <functional>
#include <string>

#include "../Services.h"

namespace engine {

// A store whose file lives in memory until it is copied to where it is kept (the browser's
// storage): every write is handed on to the store beneath, then the copy is asked for. A copy
// that fails is told to the player once, as a failed write is, and the next write asks again;
// so is a place that refused to keep anything from the start, where no copy is asked for and
// progress lasts as long as the page.
class SyncedStore : public KeyValueStore {
public:
    // `sync` starts a copy; whoever runs it answers with SyncDone. `refusal`, when not empty, is
    // why the place keeps nothing (as the browser said it).
    SyncedStore(KeyValueStore& inner, Log& log, std::function<void()> sync, std::string refusal = {});

    std::int32_t GetInt(const std::string& key, std::int32_t fallback) override { return inner_.GetInt(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return inner_.GetString(key, fallback);
    }
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override { return inner_.HasKey(key); }
    std::vector<Entry> AllEntries() override { return inner_.AllEntries(); }
    std::string TakeSaveProblem() override;

    // The answer to a copy: `failure` empty when everything written before it is kept.
    void SyncDone(const std::string& failure);
    bool Kept() const { return refusal_.empty(); }

    static constexpr const char* kRefusedMessage =
        "This browser won't keep your progress,\nso it lasts only until the page is closed.";

private:
    void Written();

    KeyValueStore& inner_;
    Log& log_;
    std::function<void()> sync_;
    std::string refusal_;
    bool failing_ = false;
    bool told_ = false;
    bool pending_ = false;
};

}  // namespace engine
