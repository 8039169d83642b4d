/*
 * Picks word-list files out of a folder by their names and merges their lines into one set without
 * duplicates. Entries asks Files for the paths, and Files passes each regular file's name through
 * Selects. A missing folder or an empty selection throws, so a wrong path cannot pass for an empty
 * word list.
 */
#include "ScowlLists.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace dictionary {

namespace {

constexpr std::string_view kWordsPart = "-words.";

}  // namespace

const std::vector<std::string>& ScowlLists::DefaultCategories() {
    // British and American spellings, with the common variants of each.
    static const std::vector<std::string> categories{"english", "american", "british", "variant_1",
                                                     "british_variant_1"};
    return categories;
}

ScowlLists::ScowlLists(std::filesystem::path folder, int maxSize, std::vector<std::string> categories)
    : folder_(std::move(folder)), maxSize_(maxSize), categories_(std::move(categories)) {}

bool ScowlLists::Selects(const std::string& fileName) const {
    // "variant_1-words.35" splits into category "variant_1" and size text "35"; "english-upper.10"
    // lacks the separator and is refused.
    const auto split = fileName.find(kWordsPart);
    if (split == std::string::npos) return false;
    const std::string category = fileName.substr(0, split);
    if (std::find(categories_.begin(), categories_.end(), category) == categories_.end()) return false;
    const std::string sizeText = fileName.substr(split + kWordsPart.size());
    int size = 0;
    const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // The number must use up the whole suffix: "10.bak" parses as 10 but stops early, so it is
    // refused, as is an empty suffix.
    return error == std::errc() && end == sizeText.data() + sizeText.size() && size <= maxSize_;
}

std::vector<std::filesystem::path> ScowlLists::Files() const {
    // With an error_code, is_directory returns false instead of throwing, so a path that cannot be
    // examined gets the message below too.
    std::error_code error;
    if (!std::filesystem::is_directory(folder_, error))
        throw std::runtime_error(folder_.string() + " is not a folder of SCOWL word lists (Debian package scowl)");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.is_regular_file() && Selects(entry.path().filename().string())) files.push_back(entry.path());
    if (files.empty())
        throw std::runtime_error("no SCOWL word lists up to size " + std::to_string(maxSize_) + " in " +
                                 folder_.string());
    std::sort(files.begin(), files.end());
    return files;
}

std::set<std::string> ScowlLists::Entries() const {
    std::set<std::string> entries;
    for (const auto& file : Files()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + file.string());
        std::string line;
        while (std::getline(in, line)) {
            // Binary mode can leave the carriage return of a CRLF file on the word, and IsPlayable
            // would then reject it.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            entries.insert(line);
        }
    }
    return entries;
}

}  // namespace dictionary
