/*
 * Reads a text file into trimmed entries that keep their line numbers, so that callers can name
 * the exact line of a bad entry.
 */
#include "ListFile.h"

#include <fstream>
#include <stdexcept>

namespace dictionary {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<ListFile::Line> ListFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<Line> lines;
    std::string raw;
    // The number advances on skipped lines too: in "# note", a blank line and "cat", the entry cat
    // gets number 3.
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string text = Trimmed(raw);
        if (text.empty() || text.front() == '#') continue;
        lines.push_back({std::move(text), number});
    }
    return lines;
}

}  // namespace dictionary
