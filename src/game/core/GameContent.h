#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Challengelevel.h"
#include "LevelDetails.h"
#include "Translations.h"
#include "WordList.h"

namespace wordwyrm {

// Content that cannot be used. The message names the resource, the record and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the four text resources come from, by name ("Levels", "Dictionary",
// "translations", "Challenges").
class ContentSource {
public:
    virtual ~ContentSource() = default;
    virtual std::optional<std::string> Read(const std::string& resource) const = 0;
    // Where a resource is looked for, for messages.
    virtual std::string Where(const std::string& resource) const = 0;
};

// The content compiled into the game.
class BuiltInContent : public ContentSource {
public:
    std::optional<std::string> Read(const std::string& resource) const override;
    std::string Where(const std::string& resource) const override;
};

// A folder holding Levels.json, Dictionary.txt, translations.json and Challenges.json.
class DirectoryContent : public ContentSource {
public:
    explicit DirectoryContent(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> Read(const std::string& resource) const override;
    std::string Where(const std::string& resource) const override;

private:
    std::filesystem::path folder_;
};

// The file name of a resource inside a content folder.
std::string ResourceFileName(const std::string& resource);

// Everything the game reads from its content, parsed and checked once.
struct GameContent {
    Levels levels;
    std::shared_ptr<const WordList> dictionary;
    translations allTranslations;
    Challenges challenges;
    std::string challengesText;  // the resource text as read
};

// Reads and checks the four resources; throws ContentError on the first problem.
std::shared_ptr<const GameContent> LoadContent(const ContentSource& source);

// The parsers behind LoadContent, one per resource.
Levels ParseLevels(const std::string& text);
WordList ParseDictionary(std::string text);
// Why a word list cannot be played with (no entry of 3 to 8 of the letters a to z), or empty.
std::string UnusableDictionary(const WordList& words);
translations ParseTranslations(const std::string& text);
Challenges ParseChallenges(const std::string& text);

// The same parsers reading on past a problem: each one is appended to `problems` with the
// message the forms above would throw, and the field keeps its default. Malformed JSON, which
// leaves nothing to read, still throws.
Levels ParseLevels(const std::string& text, std::vector<std::string>& problems);
translations ParseTranslations(const std::string& text, std::vector<std::string>& problems);
Challenges ParseChallenges(const std::string& text, std::vector<std::string>& problems);

}  // namespace wordwyrm
