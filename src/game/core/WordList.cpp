#include "WordList.h"

namespace wordwyrm {

WordList::WordList(std::vector<std::string> words) : words_(std::move(words)) {
    lookup_.reserve(words_.size());
    for (const std::string& w : words_) lookup_.insert(w);
}

WordList WordList::FromText(std::string_view text) {
    std::vector<std::string> words;
    words.reserve(text.size() / 7 + 1);
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            words.emplace_back(text.substr(start));
            break;
        }
        words.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return WordList(std::move(words));
}

}  // namespace wordwyrm
