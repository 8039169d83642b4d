#pragma once

#include "../Services.h"

namespace engine {

// Hands every report to two analytics services.
class TeeAnalytics : public Analytics {
public:
    TeeAnalytics(Analytics& first, Analytics& second) : first_(first), second_(second) {}
    void Report(const std::string& event, const AnalyticsValues& values) override {
        first_.Report(event, values);
        second_.Report(event, values);
    }

private:
    Analytics& first_;
    Analytics& second_;
};

// Writes every line to two logs.
class TeeLog : public Log {
public:
    TeeLog(Log& first, Log& second) : first_(first), second_(second) {}
    void Write(const std::string& line) override {
        first_.Write(line);
        second_.Write(line);
    }

private:
    Log& first_;
    Log& second_;
};

}  // namespace engine
