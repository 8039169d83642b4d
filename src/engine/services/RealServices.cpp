#include "RealServices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>
#include <variant>

#include "engine/Utf8.h"

extern char** environ;

namespace engine {

namespace {

std::string Hex(const char* prefix, unsigned value, int digits) {
    char text[12];
    std::snprintf(text, sizeof text, "%s%0*x", prefix, digits, value);
    return text;
}

// How a character is written in a log line; empty for one shown as it is.
std::string Escape(std::uint32_t code) {
    switch (code) {
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (code < 0x20 || code == 0x7F) return Hex("\\x", code, 2);
    if (code >= 0x80 && code < 0xA0) return Hex("\\u", code, 4);
    return "";
}

// The message as one line that a terminal shows as it is: line breaks, escape codes and every other
// control character (C0, DEL and C1), and bytes that are not UTF-8, are written as backslash escapes,
// and a backslash as two, so that what a value holds cannot pass for lines of the log.
std::string OneLine(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    while (!message.empty()) {
        std::uint32_t code = 0;
        const std::size_t length = Utf8Sequence(message, code);
        if (length == 0) {
            out += Hex("\\x", static_cast<unsigned char>(message[0]), 2);
            message.remove_prefix(1);
            continue;
        }
        const std::string escaped = Escape(code);
        if (escaped.empty())
            out.append(message.substr(0, length));
        else
            out += escaped;
        message.remove_prefix(length);
    }
    return out;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& file, Clock& clock, Log& log) : clock_(clock) {
    std::string problem;
    // Read as well as written: the last byte tells whether a line was cut short.
    file_ = OpenPrivateFile(file, O_RDWR | O_CREAT | O_APPEND, problem);
    if (!file_.IsOpen()) log.Write("events are not recorded: " + problem);
}

void JsonLinesAnalytics::Report(const std::string& event, const AnalyticsValues& values) {
    if (!file_.IsOpen()) return;
    nlohmann::json line;
    Date d = clock_.TodayUtc();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
    line["date"] = date;
    line["event"] = event;
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [name, value] : values) std::visit([&, &key = name](const auto& v) { fields[key] = v; }, value);
    line["values"] = fields;
    // Text that is not UTF-8 is written with replacement characters rather than stopping the game.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    // A line cut short (by a full disk or a crash) is left on a line of its own, so that the
    // events after it stay whole.
    if (!EndsWithNewline()) text.insert(text.begin(), '\n');
    WriteAll(file_.Get(), text);
}

bool JsonLinesAnalytics::EndsWithNewline() const {
    struct stat info {};
    if (::fstat(file_.Get(), &info) != 0 || info.st_size <= 0) return true;
    char last = 0;
    return ::pread(file_.Get(), &last, 1, info.st_size - 1) != 1 || last == '\n';
}

bool AllowedLinkOpener::IsSafeAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7F) return false;
    return true;
}

bool AllowedLinkOpener::Open(const std::string& url) {
    if (!IsSafeAddress(url) || allowed_.count(url) == 0) {
        log_.Write("refusing to open an address that is not one of the game's pages: " + url);
        return false;
    }
    return Launch(url);
}

bool XdgLinkOpener::Launch(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        GetLog().Write("could not start xdg-open for " + url);
        return false;
    }
    // Reap the handler when it ends, without holding up the game.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void StderrLog::Write(const std::string& line) { std::cerr << OneLine(line) << '\n'; }

std::uint64_t SystemClock::TickMilliseconds() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
}

Date SystemClock::TodayUtc() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday};
}

Guid TickRandomSource::NewGuid() {
    Guid g{};
    for (std::size_t i = 0; i < g.size(); i += 8) {
        std::uint64_t r = guids_();
        for (std::size_t k = 0; k < 8; ++k) g[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    g[6] = static_cast<std::uint8_t>((g[6] & 0x0F) | 0x40);
    g[8] = static_cast<std::uint8_t>((g[8] & 0x3F) | 0x80);
    return g;
}

}  // namespace engine
