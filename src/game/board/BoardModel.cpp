/*
 * Holds the rules of the letter board as plain data: columns of tiles, the pots that letters are
 * drawn from, and the one chain of cells being built. A submitted word or a found gem chain goes
 * through Replace, which takes tiles out, lets those above slide down by index and fills the
 * columns up again, recording the steps as events in order. The resting flag ties this to whatever
 * moves the tiles: fallen and new tiles are not resting until marked so, and until then word
 * removal and the gem search pass them over.
 */
#include "BoardModel.h"

#include <algorithm>
#include <cctype>

#include "core/StoredLists.h"
#include "core/WordList.h"

namespace wordwyrm {

namespace {
bool IsVowel(char letter) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}
}  // namespace

int GemPoints(int gemLevel) {
    if (gemLevel < 0 || static_cast<std::size_t>(gemLevel) >= kGemPoints.size()) return 0;
    return kGemPoints[static_cast<std::size_t>(gemLevel)];
}

// The pot is a ring and does not run out: ABC gives A, B, C, then A again. It must hold at least
// one letter.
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
    // Set only after the first fill, which thus draws from potLetters; refills take from
    // potConsonants instead.
    setUp = true;
    return drops;
}

// Fills the leftmost column to the top, then the next, until the letters run out; letters that
// find no free cell are dropped. k counts the new tiles of a column, so two of them start at
// kLineCells and kLineCells + 1 and fall one above the other.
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

// Owed vowels are drawn first, then the other letters. The shuffle spreads them, as CreateBoard
// places letters in string order and the vowels would otherwise gather on the left.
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

// For CAT this sets one vowel and two consonants and returns 3, so the refill keeps the word's
// balance. Earlier debts are wiped.
int BoardModel::OweLettersOf(const std::string& word) {
    numberOfVowelsToCreate = 0;
    numberOfConsonantsToCreate = 0;
    for (char letter : word) ++(IsVowel(letter) ? numberOfVowelsToCreate : numberOfConsonantsToCreate);
    return numberOfVowelsToCreate + numberOfConsonantsToCreate;
}

// Rows are scanned from the top down, so those not yet reached keep their numbers, and the result
// lists a column's cells top first, which Replace and the board's view rely on. Cells must not
// repeat: a second mention would take the tile that has just slid into the row.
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
                ChainFallsPast(cell);
                removed.push_back(cell);
            }
        }
    }
    return removed;
}

void BoardModel::ChainFallsPast(Cell removed) {
    for (Cell& cell : chain_)
        if (cell.x == removed.x && cell.y > removed.y) --cell.y;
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

// Cell x, y is stored at x * kLineCells + y. An empty cell reads '#', the same as a gem.
BoardLetters BoardModel::Letters() const {
    BoardLetters letters{};
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kLineCells; ++y) {
            const BoardTile* tile = TileAt({x, y});
            letters[static_cast<std::size_t>(x * kLineCells + y)] = tile ? tile->letter : '#';
        }
    return letters;
}

bool BoardModel::InChain(Cell cell) const { return std::find(chain_.begin(), chain_.end(), cell) != chain_.end(); }

std::string BoardModel::Word() const {
    std::string word;
    for (Cell cell : chain_) word += TileAt(cell)->letter;
    return word;
}

bool BoardModel::ExtendChain(Cell cell, const std::function<Place(Cell)>& placeOf) {
    if (InChain(cell) || chain_.empty()) return false;
    const Place here = placeOf(cell), last = placeOf(chain_.back());
    if (!Neighbours(here.x, here.y, last.x, last.y)) return false;
    chain_.push_back(cell);
    return true;
}

BoardEvents BoardModel::Submit(const WordList& words, const BoardRules& rules, engine::RandomSource& random) {
    BoardEvents events;
    const std::string word = Word();
    const std::vector<Cell> cells = std::exchange(chain_, {});
    if (!words.Contains(ToLower(word))) {
        events.emplace_back(WordRefused{word, Refusal::NotAWord, cells});
        return events;
    }
    if (!rules.AcceptsLength(word.size())) {
        events.emplace_back(WordRefused{word, Refusal::Length, cells});
        return events;
    }
    const int points = WordPoints(word.size());
    const int scored = rules.WordScore(points);
    score += scored;
    events.emplace_back(WordScored{word, points, scored, cells});
    std::vector<Cell> resting;
    for (Cell cell : cells)
        if (TileAt(cell)->resting) resting.push_back(cell);
    const int refill = OweLettersOf(word);
    Replace(resting, refill, random, events);
    return events;
}

BoardEvents BoardModel::CollectGems(const BoardRules& rules, engine::RandomSource& random) {
    BoardEvents events;
    GemSearch search(*this);
    // One search goes on across the refills. Tiles that fall or arrive are not resting, so a chain
    // they complete has to wait until the board is at rest again.
    while (std::optional<std::vector<Cell>> found = search.Next()) {
        std::vector<BoardTile> gems;
        for (Cell cell : *found) gems.push_back(*TileAt(cell));
        const int scored = rules.GemScore(gems);
        score += scored;
        events.emplace_back(GemsCollected{*found, scored});
        Replace(*found, OweConsonants(static_cast<int>(found->size())), random, events);
    }
    return events;
}

// before[x][y] ends up as the old row of the tile now in row y. With rows 0 to 3 and row 1 removed
// it holds 0, 2, 3, giving falls from 2 to 1 and from 3 to 2. This is worked out ahead of
// CreateBoard, so new tiles are not among the fallen.
void BoardModel::Replace(const std::vector<Cell>& cells, int refill, engine::RandomSource& random,
                         BoardEvents& events) {
    // Where each tile stood before, followed through the removals, to tell which fell.
    std::array<std::vector<int>, kBoardLines> before;
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < static_cast<int>(lines[static_cast<std::size_t>(x)].size()); ++y)
            before[static_cast<std::size_t>(x)].push_back(y);
    std::vector<Cell> removed = RemoveCells(cells);
    TilesFell fell;
    for (Cell cell : removed) {
        auto& line = before[static_cast<std::size_t>(cell.x)];
        line.erase(line.begin() + cell.y);
    }
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < static_cast<int>(before[static_cast<std::size_t>(x)].size()); ++y)
            if (const int from = before[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; from != y)
                fell.tiles.push_back({{x, from}, {x, y}});
    events.emplace_back(TilesRemoved{std::move(removed)});
    events.emplace_back(std::move(fell));
    events.emplace_back(TilesCreated{CreateBoard(refill, random.NewGenerator())});
}

// Cells are tried column by column from the bottom up. Gems in a chain shorter than three stay
// marked, so they are not tried again as a start.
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

// Goes on from a gem above or to the right, adds a gem directly below without going on from it,
// and does not look left. With gems in columns 0, 1 and 2 of one row, a start in column 0 steps
// right twice and finds three.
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
