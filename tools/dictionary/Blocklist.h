#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace dictionary {

// Words the game must never accept. Every listed word is blocked with its inflections; an entry
// "!word" protects an everyday word (and its inflections) that an inflection rule would catch.
class Blocklist {
public:
    static Blocklist Load(const std::filesystem::path& path);
    static Blocklist FromEntries(const std::set<std::string>& blocked, const std::set<std::string>& kept = {});

    // The word itself and the regular English inflections we generate for it.
    static std::set<std::string> Inflections(std::string_view word);

    bool Blocks(std::string_view word) const;

private:
    std::set<std::string, std::less<>> listed_;
    std::set<std::string, std::less<>> blocked_;
    std::set<std::string, std::less<>> protected_;
};

}  // namespace dictionary
