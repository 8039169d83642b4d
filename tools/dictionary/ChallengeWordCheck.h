#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

namespace dictionary {

// Checks the challenge words of the Challenges resource: each one must be a playable word of our
// dictionary, spellable from its level's letter supply, and the word total must add up.
class ChallengeWordCheck {
public:
    struct Report {
        std::vector<std::string> problems;
        int levels = 0;
        int distinctWords = 0;
    };

    // The game's Dictionary resource: words split at every comma.
    static std::set<std::string> ReadDictionary(const std::filesystem::path& path);

    explicit ChallengeWordCheck(std::set<std::string> dictionary);

    Report CheckFile(const std::filesystem::path& challenges) const;
    Report Check(const nlohmann::json& challenges, const std::string& source) const;

private:
    void CheckLevel(const nlohmann::json& level, int index, const std::string& where, Report& report,
                    std::set<std::string>& distinct) const;
    void CheckWord(const std::string& word, const std::string& supply, const std::string& where, Report& report) const;

    std::set<std::string> dictionary_;
};

}  // namespace dictionary
