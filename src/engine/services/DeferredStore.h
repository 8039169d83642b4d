#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Services.h"

namespace engine {

// A store whose file is opened when it is first used, or when asked to, so that the game's first
// picture need not wait for it: in the browser, opening the store the first time takes a while.
// An opening that fails throws what the opener threw, and the next use tries again.
class DeferredStore : public KeyValueStore {
public:
    using Opener = std::function<std::unique_ptr<KeyValueStore>()>;
    explicit DeferredStore(Opener open) : open_(std::move(open)) {}

    // Opens the store now, if it is not open yet.
    KeyValueStore& Open();
    bool IsOpen() const { return inner_ != nullptr; }

    std::int32_t GetInt(const std::string& key, std::int32_t fallback) override { return Open().GetInt(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback) override {
        return Open().GetString(key, fallback);
    }
    void SetInt(const std::string& key, std::int32_t value) override { Open().SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Open().SetString(key, value); }
    bool HasKey(const std::string& key) override { return Open().HasKey(key); }
    std::vector<Entry> AllEntries() override { return Open().AllEntries(); }
    // A store not yet open has had nothing to save.
    std::string TakeSaveProblem() override { return inner_ ? inner_->TakeSaveProblem() : std::string(); }

private:
    Opener open_;
    std::unique_ptr<KeyValueStore> inner_;
};

}  // namespace engine
