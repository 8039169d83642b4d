/*
 * Reduces word lists on disk to one sorted, comma-joined text. Build reads both hand-kept lists
 * before any SCOWL file, so a bad entry or a clash between them stops the run early. Each playable
 * SCOWL entry then lands in either the kept or the blocked set, and the always-included words are
 * merged in last. Format and Write are separate static steps, so the text can be compared without
 * writing a file.
 */
#include "DictionaryBuilder.h"

#include <fstream>
#include <stdexcept>

#include "Blocklist.h"
#include "ListFile.h"
#include "ScowlLists.h"

namespace dictionary {

bool DictionaryBuilder::IsPlayable(std::string_view word) {
    if (word.size() < kShortestWord || word.size() > kLongestWord) return false;
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::string DictionaryBuilder::Format(const std::set<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) text += ',';
        text += word;
    }
    return text;
}

void DictionaryBuilder::Write(const std::string& text, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a write that fails late, as on a full disk, shows up in the
    // stream state tested next.
    out.close();
    if (!out) throw std::runtime_error("writing " + path.string() + " failed");
}

DictionaryBuilder::DictionaryBuilder(Options options) : options_(std::move(options)) {}

std::set<std::string> DictionaryBuilder::AlwaysIncluded() const {
    std::set<std::string> words;
    for (const ListFile::Line& line : ListFile::Read(options_.alwaysInclude)) {
        if (!IsPlayable(line.text))
            throw std::runtime_error(options_.alwaysInclude.string() + ":" + std::to_string(line.number) + ": \"" +
                                     line.text + "\" is not a lower-case word of 3 to 8 letters");
        words.insert(line.text);
    }
    return words;
}

DictionaryBuilder::Result DictionaryBuilder::Build() const {
    const Blocklist blocklist = Blocklist::Load(options_.blocklist);
    const std::set<std::string> alwaysIncluded = AlwaysIncluded();
    for (const std::string& word : alwaysIncluded)
        if (blocklist.Blocks(word))
            throw std::runtime_error("\"" + word + "\" is both always included and blocked; fix " +
                                     options_.blocklist.string());

    Result result;
    for (const std::string& entry : ScowlLists(options_.scowlFolder, options_.maxSize).Entries()) {
        if (!IsPlayable(entry)) continue;
        (blocklist.Blocks(entry) ? result.blocked : result.words).insert(entry);
    }
    // The second member is true only when the word was not there yet: if SCOWL already gave "cat",
    // listing it here changes nothing and it is not reported as added.
    for (const std::string& word : alwaysIncluded)
        if (result.words.insert(word).second) result.added.insert(word);
    return result;
}

}  // namespace dictionary
