#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Persistent key-value store of 32-bit integers and strings, read with a default.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t fallback) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;

    struct Entry {
        std::string key;
        std::variant<std::int32_t, std::string> value;
    };
    // Every stored key, sorted by name.
    virtual std::vector<Entry> AllEntries() = 0;
    // A message for the player, once, when values could not be saved; empty otherwise.
    virtual std::string TakeSaveProblem() { return {}; }
};

// Sound playback. Clips are named; the backend knows what each name sounds like.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void PlayOnce(const std::string& clip) = 0;
    virtual void PlayMusic(const std::string& clip) = 0;
    virtual void StopMusic() = 0;
};

using AnalyticsValue = std::variant<std::int32_t, std::string>;
using AnalyticsValues = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Report(const std::string& event, const AnalyticsValues& values) = 0;
};

// Opens an external web page with the system's handler.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // False when the address is refused or the handler could not be started.
    virtual bool Open(const std::string& url) = 0;
    // Whether this build can show the licences of the game and of what it carries from others.
    virtual bool HasNotices() const { return false; }
    // Shows those licences (a file of the build's own, never an outside address); false where the
    // build has none or the handler could not be started.
    virtual bool OpenNotices() { return false; }
};

class Log {
public:
    virtual ~Log() = default;
    virtual void Write(const std::string& line) = 0;
};

// A small, fast pseudo-random generator (xoshiro128**), the same everywhere.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);
    std::uint32_t Next();
    // Uniform integer from minInclusive to maxExclusive - 1; minInclusive when the range is empty.
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);

private:
    std::array<std::uint32_t, 4> state_{};
};

using Guid = std::array<std::uint8_t, 16>;
std::string GuidText(const Guid& guid);

// Where randomness comes from: new generators (seeded from the millisecond tick
// count in a real run) and GUIDs.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual RandomGenerator NewGenerator() = 0;
    virtual Guid NewGuid() = 0;
};

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t TickMilliseconds() = 0;
    virtual Date TodayUtc() = 0;
};

// The platform services handed to the game at start-up. Not owned.
struct Services {
    KeyValueStore* store = nullptr;
    Audio* audio = nullptr;
    Analytics* analytics = nullptr;
    LinkOpener* links = nullptr;
    Log* log = nullptr;
    RandomSource* random = nullptr;
    Clock* clock = nullptr;
};

}  // namespace engine
