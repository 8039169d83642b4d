#include "BoardModel.h"

#include <cctype>

namespace wordwyrm {

namespace {
bool IsVowel(char letter) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}
}  // namespace

char LetterPot::Draw() {
    const char letter = letters_[next_];
    next_ = (next_ + 1) % letters_.size();
    return letter;
}

std::string LetterPot::Letters() const { return letters_.substr(next_) + letters_.substr(0, next_); }

void Shuffle(std::string& letters, engine::RandomGenerator& random) {
    auto n = static_cast<std::int32_t>(letters.size());
    while (n > 1) {
        const std::int32_t k = random.Range(0, n);
        --n;
        std::swap(letters[static_cast<std::size_t>(k)], letters[static_cast<std::size_t>(n)]);
    }
}

void BoardModel::CreatePotLetters(const std::string& letters, const std::string& vowels,
                                  const std::string& consonants) {
    potLetters = LetterPot(letters);
    potVowels = LetterPot(vowels);
    potConsonants = LetterPot(consonants);
}

std::vector<Drop> BoardModel::BoardSetup(engine::RandomGenerator random) {
    for (auto& line : lines) line.clear();
    std::vector<Drop> drops = CreateBoard(kBoardLines * kLineCells, random);
    setUp = true;
    return drops;
}

std::vector<Drop> BoardModel::CreateBoard(int lettersToGen, engine::RandomGenerator random) {
    const std::string letters = GenerateLetters(lettersToGen, random);
    std::vector<Drop> drops;
    std::size_t i = 0;
    for (int x = 0; x < kBoardLines; ++x) {
        auto& line = lines[static_cast<std::size_t>(x)];
        for (int k = 0; static_cast<int>(line.size()) < kLineCells && i < letters.size(); ++k, ++i) {
            drops.push_back({{x, static_cast<int>(line.size())}, letters[i], kLineCells + k});
            line.push_back({letters[i], false});
        }
    }
    return drops;
}

std::string BoardModel::GenerateLetters(int numberToGenerate, engine::RandomGenerator& random) {
    std::string result;
    for (int n = 0; n < numberToGenerate; ++n) {
        if (numberOfVowelsToCreate > 0) {
            result += potVowels.Draw();
            --numberOfVowelsToCreate;
        } else {
            result += (setUp ? potConsonants : potLetters).Draw();
            --numberOfConsonantsToCreate;
        }
    }
    Shuffle(result, random);
    return result;
}

int BoardModel::OweLettersOf(const std::string& word) {
    numberOfVowelsToCreate = 0;
    numberOfConsonantsToCreate = 0;
    for (char letter : word) ++(IsVowel(letter) ? numberOfVowelsToCreate : numberOfConsonantsToCreate);
    return numberOfVowelsToCreate + numberOfConsonantsToCreate;
}

std::vector<Cell> BoardModel::RemoveCells(const std::vector<Cell>& cells) {
    std::vector<Cell> removed;
    for (int x = 0; x < kBoardLines; ++x) {
        auto& line = lines[static_cast<std::size_t>(x)];
        for (int y = kLineCells - 1; y >= 0; --y) {
            for (Cell cell : cells) {
                if (static_cast<std::size_t>(y) >= line.size()) break;
                if (cell != Cell{x, y}) continue;
                line.erase(line.begin() + y);
                for (auto above = line.begin() + y; above != line.end(); ++above) above->resting = false;
                removed.push_back(cell);
            }
        }
    }
    return removed;
}

int BoardModel::OweConsonants(int count) {
    numberOfConsonantsToCreate += count;
    return count;
}

void BoardModel::SettleAll() {
    for (auto& line : lines)
        for (BoardTile& tile : line) tile.resting = true;
}

const BoardTile* BoardModel::TileAt(Cell cell) const {
    const auto& line = lines[static_cast<std::size_t>(cell.x)];
    return static_cast<std::size_t>(cell.y) < line.size() ? &line[static_cast<std::size_t>(cell.y)] : nullptr;
}

BoardLetters BoardModel::Letters() const {
    BoardLetters letters{};
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kLineCells; ++y) {
            const BoardTile* tile = TileAt({x, y});
            letters[static_cast<std::size_t>(x * kLineCells + y)] = tile ? tile->letter : '#';
        }
    return letters;
}

std::optional<std::vector<Cell>> GemSearch::Next() {
    while (next_ < kBoardLines * kLineCells) {
        const int x = next_ / kLineCells, y = next_ % kLineCells;
        ++next_;
        FoundInChain.clear();
        if (Marked(x, y)) continue;
        Mark(x, y);
        if (!GemAt(x, y)) continue;
        FoundInChain.push_back({x, y});
        CheckForMatches(x, y);
        if (FoundInChain.size() >= 3) return FoundInChain;
    }
    return std::nullopt;
}

bool GemSearch::GemAt(int x, int y) const {
    const BoardTile* tile = board_.TileAt({x, y});
    return tile && tile->letter == '#' && tile->resting;
}

void GemSearch::Mark(int x, int y) {
    if (board_.TileAt({x, y})) tested_[static_cast<std::size_t>(x * kLineCells + y)] = true;
}

void GemSearch::CheckForMatches(int x, int y) {
    if (y + 1 < kLineCells && !Marked(x, y + 1)) {
        Mark(x, y + 1);
        if (GemAt(x, y + 1)) {
            FoundInChain.push_back({x, y + 1});
            CheckForMatches(x, y + 1);
        }
    }
    if (y - 1 >= 0 && !Marked(x, y - 1)) {
        Mark(x, y - 1);
        if (GemAt(x, y - 1)) FoundInChain.push_back({x, y - 1});
    }
    if (x + 1 < kBoardLines && GemAt(x + 1, y) && !Marked(x + 1, y)) {
        Mark(x + 1, y);
        FoundInChain.push_back({x + 1, y});
        CheckForMatches(x + 1, y);
    }
}

}  // namespace wordwyrm
