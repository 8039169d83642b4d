#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dictionary {

// The SCOWL word-list files we build from: the "words" lists of the chosen spelling categories
// (never the upper-case, proper-name, abbreviation or contraction lists) up to a size.
class ScowlLists {
public:
    static const std::vector<std::string>& DefaultCategories();

    ScowlLists(std::filesystem::path folder, int maxSize, std::vector<std::string> categories = DefaultCategories());

    // The selected files, sorted by name so that every run reads them in the same order.
    std::vector<std::filesystem::path> Files() const;
    // Every line of the selected files, as written (inflections, possessives and all).
    std::set<std::string> Entries() const;

private:
    bool Selects(const std::string& fileName) const;

    std::filesystem::path folder_;
    int maxSize_;
    std::vector<std::string> categories_;
};

}  // namespace dictionary
