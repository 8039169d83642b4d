#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "../Services.h"
#include "PrivateFile.h"

namespace engine {

// Analytics kept on the player's machine: one JSON object per line appended
// to a file. Nothing is ever sent anywhere.
class JsonLinesAnalytics : public Analytics {
public:
    // The file is the player's own: created, or set, to mode 0600, and kept open. One that cannot be
    // taken (a link, a FIFO, anything but a regular file) is said once to the log, and the game plays
    // on recording no events: they are not the player's progress.
    JsonLinesAnalytics(const std::filesystem::path& file, Clock& clock, Log& log);
    void Report(const std::string& event, const AnalyticsValues& values) override;

private:
    // Whether the file is empty or ends its last line.
    bool EndsWithNewline() const;
    FileDescriptor file_;
    Clock& clock_;
};

// Opens only https:// addresses from the allowed set, and logs any other it is asked for. The
// licences are the build's own file at `notices` (none when empty).
class AllowedLinkOpener : public LinkOpener {
public:
    AllowedLinkOpener(std::set<std::string> allowed, Log& log, std::string notices = {})
        : allowed_(std::move(allowed)), log_(log), notices_(std::move(notices)) {}
    bool Open(const std::string& url) override;
    bool HasNotices() const override { return !notices_.empty(); }
    bool OpenNotices() override { return HasNotices() && Launch(notices_); }
    static bool IsSafeAddress(const std::string& url);

protected:
    // Opens an address that passed the checks.
    virtual bool Launch(const std::string& url) = 0;
    Log& GetLog() { return log_; }

private:
    std::set<std::string> allowed_;
    Log& log_;
    std::string notices_;
};

// Opens web pages with xdg-open, started with an argument vector and no shell.
class XdgLinkOpener : public AllowedLinkOpener {
public:
    using AllowedLinkOpener::AllowedLinkOpener;

protected:
    bool Launch(const std::string& url) override;
};

// Writes each message on stderr as one line, with whatever would act on a terminal escaped.
class StderrLog : public Log {
public:
    void Write(const std::string& line) override;
};

class SystemClock : public Clock {
public:
    std::uint64_t TickMilliseconds() override;
    Date TodayUtc() override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Each new generator is seeded with the millisecond tick count, as the game's
// rules ask; GUIDs come from a generator seeded by the operating system.
class TickRandomSource : public RandomSource {
public:
    explicit TickRandomSource(Clock& clock) : clock_(clock), guids_(std::random_device{}()) {}
    RandomGenerator NewGenerator() override { return RandomGenerator(clock_.TickMilliseconds()); }
    Guid NewGuid() override;

private:
    Clock& clock_;
    std::mt19937_64 guids_;
};

}  // namespace engine
