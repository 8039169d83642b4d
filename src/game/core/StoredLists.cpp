/*
 * Turns the strings kept in the store into lists, numbers and word counts and back again. Reading
 * is lenient: a damaged number becomes 0 instead of an error, so one bad entry does not cost the
 * others. The word-count functions build on SplitList, EntryToInt and CounterPlus and take over
 * their rules for empty, unreadable and overflowing input.
 */
#include "StoredLists.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "LevelDetails.h"
#include "engine/Services.h"

namespace wordwyrm {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            // After a trailing separator start equals the text's length, which substr accepts and
            // answers with an empty piece: "a," gives "a" and "".
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

// Changes only A to Z, whatever the locale; other bytes, such as those of UTF-8 letters, pass
// through.
std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::string ToUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

std::int32_t EntryToInt(const std::string& entry) {
    std::int32_t value = 0;
    return ParseInt32(entry, value) ? value : 0;
}

std::int32_t CounterPlus(std::int32_t total, std::int32_t more) {
    // Added in 64 bits, where two 32-bit values cannot overflow, and then clamped: 2147483647 plus
    // 1 stays 2147483647.
    const std::int64_t sum = std::int64_t{total} + more;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::string DateText(const engine::Date& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
    return text;
}

std::vector<std::string> SplitList(const std::string& text) {
    // Split alone would make one empty entry out of an empty list.
    if (text.empty()) return {};
    return Split(text, ',');
}

std::int32_t TotalAt(const std::vector<std::string>& entries, std::size_t index) {
    return index < entries.size() ? EntryToInt(entries[index]) : 0;
}

std::vector<std::pair<std::string, std::int32_t>> ParseWordCounts(const std::string& text) {
    std::vector<std::pair<std::string, std::int32_t>> counts;
    for (const std::string& entry : SplitList(text)) {
        std::size_t colon = entry.find(':');
        std::int32_t count = colon == std::string::npos ? 0 : EntryToInt(entry.substr(colon + 1));
        // Without a colon, substr(0, npos) takes the whole entry: "cat:2,dog" gives cat with 2 and
        // dog with 0.
        counts.emplace_back(entry.substr(0, colon), count);
    }
    return counts;
}

std::string AddToWordCounts(const std::string& stored, const std::vector<std::string>& words) {
    std::vector<std::pair<std::string, std::int32_t>> merged;
    // Maps a word to its index in merged; an index stays valid when the vector grows, where a
    // pointer would not.
    std::unordered_map<std::string, std::size_t> entryOf;
    auto add = [&](std::string word, std::int32_t count) {
        // merged.size() is the place a new word is about to take. The key is a copy, so word can
        // still be moved below.
        const auto [at, isNew] = entryOf.try_emplace(word, merged.size());
        if (isNew)
            merged.emplace_back(std::move(word), count);
        else
            merged[at->second].second = CounterPlus(merged[at->second].second, count);
    };
    // Stored entries go first to keep their order: "cat:2,dog,cat:1" with dog and owl added
    // becomes "cat:3,dog:1,owl:1".
    for (auto& [word, count] : ParseWordCounts(stored)) add(std::move(word), count);
    for (const std::string& word : words) add(word, 1);
    std::string out;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        if (i) out += ',';
        out.append(merged[i].first).append(":").append(std::to_string(merged[i].second));
    }
    return out;
}

}  // namespace wordwyrm
