#pragma once

#include <map>
#include <string>
#include <vector>

#include "../Services.h"

namespace engine {

// In-memory stand-ins for the platform services. Each records what it was
// asked, so a test can check "the success sound played once".

class MemoryStore : public KeyValueStore {
public:
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) override;
    std::string GetString(const std::string& key, const std::string& fallback) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    std::vector<Entry> AllEntries() override;

private:
    std::map<std::string, std::int32_t> ints_;
    std::map<std::string, std::string> strings_;
};

class RecordingAudio : public Audio {
public:
    void PlayOnce(const std::string& clip) override { played.push_back(clip); }
    void PlayMusic(const std::string& clip) override { music = clip; }
    void StopMusic() override { music.clear(); }
    std::vector<std::string> played;
    std::string music;
};

class RecordingAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsValues values;
    };
    void Report(const std::string& event, const AnalyticsValues& values) override { events.push_back({event, values}); }
    std::vector<Event> events;
};

class RecordingLinks : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool HasNotices() const override { return !notices.empty(); }
    bool OpenNotices() override { return HasNotices() && Open(notices); }
    std::vector<std::string> opened;
    std::string notices;  // where the licences would be shown from; none when empty
};

class RecordingLog : public Log {
public:
    void Write(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// Generators seeded from a fixed seed and a counter, so a run repeats exactly.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : seed_(seed), guids_(seed ^ 0x6a09e667f3bcc908ull) {}
    RandomGenerator NewGenerator() override { return RandomGenerator(seed_ * 0x9E3779B97F4A7C15ull + ++count_); }
    Guid NewGuid() override;

private:
    std::uint64_t seed_;
    std::uint64_t count_ = 0;
    RandomGenerator guids_;
};

// A clock that only moves when told to.
class ManualClock : public Clock {
public:
    std::uint64_t TickMilliseconds() override { return ticks; }
    Date TodayUtc() override { return today; }
    std::uint64_t ticks = 0;
    Date today{2026, 12, 22};
};

// A full set of recording services, ready to hand to a World.
struct MemoryServices {
    MemoryStore store;
    RecordingAudio audio;
    RecordingAnalytics analytics;
    RecordingLinks links;
    RecordingLog log;
    SeededRandomSource random{1};
    ManualClock clock;
    Services Get() { return {&store, &audio, &analytics, &links, &log, &random, &clock}; }
};

}  // namespace engine
