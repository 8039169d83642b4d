/*
 * Checks the game's content resources and gathers what is wrong as lines of text in `problems_`,
 * going on after a finding instead of stopping at the first. The constructor does the whole job:
 * it reads the four resources, prepares the dictionary and its solver, then runs one check per
 * resource. Parsers add to the same list, and later checks look a place up there so as not to
 * complain about it twice. Numbered levels are also played in seeded simulations, whose median
 * word counts decide whether a level offers enough. `Summary` afterwards reports the sizes and the
 * weakest medians.
 */
#include "ContentChecker.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <unordered_map>

#include "WordSolver.h"
#include "board/BoardModel.h"

namespace wordwyrm {

namespace {

// The words the board reacts to with the mascot's embarrassed look; the dictionary must hold them.
constexpr std::string_view kRudeWords[] = {"pants", "bottom", "bum",    "poo",  "wee",  "poop",
                                           "boobs", "willy",  "shlong", "boob", "wang", "fart"};

// Pairs a field's name in the content with a pointer to its member, so that `CheckTranslations`
// can test the texts in one loop and name the one that fails.
struct TextField {
    const char* name;
    std::string translationstrings::*member;
};

// A text left out of this table is not tested for being empty, so a new member of
// `translationstrings` needs its row here.
constexpr TextField kTexts[] = {
    {"language", &translationstrings::language},
    {"game_title", &translationstrings::game_title},
    {"game_level", &translationstrings::game_level},
    {"game_hint", &translationstrings::game_hint},
    {"settings_title", &translationstrings::settings_title},
    {"settings_sfx", &translationstrings::settings_sfx},
    {"settings_findus", &translationstrings::settings_findus},
    {"settings_reset", &translationstrings::settings_reset},
    {"settings_languages", &translationstrings::settings_languages},
    {"review_default_question", &translationstrings::review_default_question},
    {"review_default_positive", &translationstrings::review_default_positive},
    {"review_default_negative", &translationstrings::review_default_negative},
    {"review_positive_question", &translationstrings::review_positive_question},
    {"review_positive_positive", &translationstrings::review_positive_positive},
    {"review_positive_negative", &translationstrings::review_positive_negative},
    {"review_negative_question", &translationstrings::review_negative_question},
    {"review_negative_positive", &translationstrings::review_negative_positive},
    {"review_negative_negative", &translationstrings::review_negative_negative},
    {"review_thankyou_message", &translationstrings::review_thankyou_message},
    {"review_thankyou_button", &translationstrings::review_thankyou_button},
};

// Serves both as the number of letters on the first board and as the limit on passes in
// `CollectGems`.
constexpr int kBoardCells = kBoardLines * kLineCells;

// Knows capitals only: a lower-case vowel or "#" gives false, so callers test for or convert to
// capitals first.
bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Names a place in the content, such as `Levels.json: level 3, field "StarTwo"`. `HasProblem`
// compares places by this exact text, so a change of format here must match the text of the
// problems already in the list.
std::string Field(const std::string& context, const char* field) { return context + ", field \"" + field + "\""; }

// The text in double quotes, with every byte outside printable ASCII written as \xNN.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Without the cast, a byte above 0x7F would be negative where char is signed, and `%02X`
        // would print it sign-extended, as FFFFFFC3 instead of C3.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            // An escape takes four characters and the terminator, so eight bytes are enough.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

// A supply the board can draw from: the parser has already reported any other.
bool Drawable(const std::string& supply) {
    // The test for empty is needed, since `all_of` is true for an empty string and `Unspellable`
    // takes a remainder by the length of `BaseLetters`.
    return !supply.empty() &&
           std::all_of(supply.begin(), supply.end(), [](char c) { return IsCapital(c) || c == '#'; });
}

// The first letter of the wrong kind in a refill pot, as a problem text, or empty.
std::string WrongKindInPot(const std::string& supply, bool vowelPot) {
    // Characters other than capitals are passed over, so "#" may stand in either pot. Positions in
    // the message count from 1: the vowel pot "AEB" gives "character 3 is 'B'".
    for (std::size_t i = 0; i < supply.size(); ++i) {
        char c = supply[i];
        if (IsCapital(c) && IsVowel(c) != vowelPot) {
            std::string at = "character " + std::to_string(i + 1) + " is '" + std::string(1, c) + "'; ";
            return at + (vowelPot ? "the vowel supply holds only A, E, I, O, U and #"
                                  : "the consonant supply holds no A, E, I, O or U");
        }
    }
    return "";
}

// For an even count this is the upper of the two middle values: 2, 4, 6, 8 gives index 2, which is
// 6. An empty list gives 0.
int Median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A new generator for each shuffle, as the game takes one from its random source.
engine::RandomGenerator NextGenerator(std::mt19937& random) { return engine::RandomGenerator(random()); }

// The board comes to rest, and again after each pass that collected gem chains, as the game's board
// does. Bounded, since a consonant pot of gems alone would refill gems forever.
void CollectGems(BoardModel& board, std::mt19937& random) {
    for (int pass = 0; pass < kBoardCells; ++pass) {
        // Settling comes before the search because the refills of the previous pass, or of the
        // word just played, may have changed the board.
        board.SettleAll();
        GemSearch search(board);
        bool collected = false;
        // Each chain is removed and its refill created before the search is asked for the next
        // one, so one pass can collect several chains.
        while (std::optional<std::vector<Cell>> chain = search.Next()) {
            collected = true;
            board.RemoveCells(*chain);
            board.CreateBoard(board.OweConsonants(static_cast<int>(chain->size())), NextGenerator(random));
        }
        // Leaving here means nothing has changed since `SettleAll`, so the board is at rest and
        // the search found no chain on it. Running out of passes promises neither.
        if (!collected) return;
    }
}

// One simulated game: the first board, then a word of three to five letters played (chosen by
// the seed) and refilled, kRefills times. A board with nothing to play counts as no words for
// the rest of the game.
struct SimulatedGame {
    // Both members hold numbers of words on offer, not scores. `Simulate` fills `refilledBoards`
    // with exactly `kRefills` entries, so every game weighs the same in the median.
    int firstBoard = 0;
    std::vector<int> refilledBoards;
};

// Words of up to five letters are preferred, and longer ones are considered only when there are no
// shorter ones. The result points into `found`, which must outlive its use.
const FoundWord* ChooseWord(const std::vector<FoundWord>& found, std::mt19937& random) {
    std::vector<const FoundWord*> typical;
    for (const FoundWord& f : found)
        if (f.word.size() <= 5) typical.push_back(&f);
    if (typical.empty())
        for (const FoundWord& f : found) typical.push_back(&f);
    // Returning here also keeps the remainder below from dividing by zero.
    if (typical.empty()) return nullptr;
    return typical[random() % typical.size()];
}

// The number that `OweLettersOf` returns for the word is the refill `CreateBoard` gets once the
// word's cells are gone. There is no settling here: `CollectGems` does that, so run it before
// counting words again.
void PlayWord(const FoundWord& word, BoardModel& board, std::mt19937& random) {
    const int refill = board.OweLettersOf(word.word);
    std::vector<Cell> cells;
    for (auto [x, y] : word.path) cells.push_back({x, y});
    board.RemoveCells(cells);
    board.CreateBoard(refill, NextGenerator(random));
}

// Shuffles, refills and the choice of words all draw on the one generator seeded here, in a fixed
// order. Adding or moving a draw therefore changes the rest of the simulated game and can shift a
// level's medians.
SimulatedGame Simulate(const LevelDetails& level, const WordSolver& solver, unsigned seed) {
    std::mt19937 random(seed);
    BoardModel board;
    board.CreatePotLetters(level.BaseLetters, level.BaseVowels, level.BaseConsonants);
    board.BoardSetup(NextGenerator(random));
    CollectGems(board, random);
    SimulatedGame game;
    // Counted only after the gems are collected, because collecting them replaces cells and so
    // changes the words on offer.
    game.firstBoard = static_cast<int>(solver.CountWords(board.Letters()));
    for (int refill = 0; refill < ContentChecker::kRefills; ++refill) {
        std::vector<FoundWord> found = solver.Solve(board.Letters());
        const FoundWord* word = ChooseWord(found, random);
        if (!word) {
            // Fills the missing rounds with 0 instead of leaving them out, which would make a
            // level that runs dry look better. A game stuck after two words keeps its two counts
            // and gets 0 for the rest.
            game.refilledBoards.resize(ContentChecker::kRefills, 0);
            break;
        }
        PlayWord(*word, board, random);
        CollectGems(board, random);
        game.refilledBoards.push_back(static_cast<int>(solver.CountWords(board.Letters())));
    }
    return game;
}

// The solver over the entries that score: three letters or more.
std::unique_ptr<WordSolver> ScoringWordSolver(const WordList& dictionary) {
    // Only the solver loses the short entries. The full dictionary is kept apart, so looking a
    // word up in it still finds one of two letters.
    std::vector<std::string> scoring;
    for (const std::string& word : dictionary.Words())
        if (word.size() >= 3) scoring.push_back(word);
    return std::make_unique<WordSolver>(WordList(std::move(scoring)));
}

// Why a challenge word cannot be spelled from its level's supply, or empty. Each letter, as often
// as the word holds it, must be among the sixteen letters of the first board together with one
// round of the pot that refills it: BaseVowels for a vowel, BaseConsonants for any other letter.
std::string Unspellable(const Challengelevel& level, const std::string& word) {
    // The word must be all lower case from a to z, since the sum turns 'c' into 'C' but makes
    // nonsense of other characters. `BaseLetters` must not be empty. `CheckChallengeLevel` ensures
    // both.
    std::map<char, int> needed;
    for (char c : word) ++needed[static_cast<char>(c - 'a' + 'A')];
    for (auto [letter, count] : needed) {
        int held = 0;
        // The first board repeats `BaseLetters` until its cells are full. With "ABCDE" and sixteen
        // cells, A falls on cells 0, 5, 10 and 15 and is held four times, the other letters three
        // times each.
        for (int i = 0; i < kBoardCells; ++i) held += level.BaseLetters[i % level.BaseLetters.size()] == letter;
        const std::string& pot = IsVowel(letter) ? level.BaseVowels : level.BaseConsonants;
        held += static_cast<int>(std::count(pot.begin(), pot.end(), letter));
        // The map runs in alphabetical order, so a word short of several letters is reported for
        // the first of them only.
        if (held < count)
            return Quoted(word) + " needs " + std::to_string(count) + " '" + std::string(1, letter) +
                   "' but the first board and one round of its refill pot hold " + std::to_string(held);
    }
    return "";
}

bool AllLowerCase(const std::string& word) {
    // True for an empty word as well, so both callers deal with empty words first.
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Parses with `parse`, noting its problems; a resource too broken to read counts as one problem.
template <class Parse>
auto ParseNoting(std::vector<std::string>& problems, Parse parse) -> std::optional<decltype(parse(problems))> {
    // Problems the parser noted before throwing stay in the list, with the exception's text after
    // them. Exceptions other than `ContentError` pass through.
    try {
        return parse(problems);
    } catch (const ContentError& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
}

}  // namespace

ContentChecker::ContentChecker(const ContentSource& source) {
    // All four resources are read before any is checked, so one that is missing does not keep the
    // others from being examined.
    std::optional<std::string> levels = Read(source, "Levels");
    std::optional<std::string> dictionary = Read(source, "Dictionary");
    std::optional<std::string> texts = Read(source, "translations");
    std::optional<std::string> challenges = Read(source, "Challenges");
    // This must come before the level and challenge checks: the first plays with `solver_`, the
    // second looks its words up in `dictionary_`.
    if (dictionary) {
        dictionary_ = ParseDictionary(*dictionary);
        solver_ = ScoringWordSolver(*dictionary_);
    }
    if (levels) CheckLevels(*levels);
    if (dictionary_) CheckDictionary();
    if (texts) CheckTranslations(*texts);
    if (challenges) CheckChallenges(*challenges);
}

// Defined here, where WordSolver.h is included, because destroying a `unique_ptr` needs the
// complete type of what it owns.
ContentChecker::~ContentChecker() = default;

bool ContentChecker::HasProblem(const std::string& where) const {
    // The colon ends the place, so "level 1" does not match a problem of "level 10". Nor does it
    // match one of "level 1, field ...": a fault in a single field leaves the record as a whole
    // without a problem.
    return std::any_of(problems_.begin(), problems_.end(),
                       [&](const std::string& problem) { return problem.rfind(where + ":", 0) == 0; });
}

void ContentChecker::Note(const std::string& where, const std::string& problem) {
    // The first problem at a place wins, so a field the parser has complained about gets no second
    // line. Code that wants several lines for one place adds to `problems_` directly.
    if (!HasProblem(where)) problems_.push_back(where + ": " + problem);
}

std::optional<std::string> ContentChecker::Read(const ContentSource& source, const std::string& resource) {
    try {
        std::optional<std::string> text = source.Read(resource);
        // A resource that is not found and one that fails with `ContentError` both end as one
        // problem and an empty result, and the constructor then skips its check.
        if (!text) problems_.push_back(ResourceFileName(resource) + ": not found (" + source.Where(resource) + ")");
        return text;
    } catch (const ContentError& e) {
        problems_.push_back(e.what());
        return std::nullopt;
    }
}

void ContentChecker::CheckLevels(const std::string& text) {
    auto levels =
        ParseNoting(problems_, [&](std::vector<std::string>& problems) { return ParseLevels(text, problems); });
    if (!levels) return;
    levelCount_ = levels->levelDetails.size();
    for (std::size_t i = 0; i < levels->levelDetails.size(); ++i) {
        const LevelDetails& level = levels->levelDetails[i];
        std::string context = "Levels.json: level " + std::to_string(i);
        // A record already reported as a whole is passed over, so that its values cause no
        // follow-up complaints. It still counts in `levelCount_`.
        if (HasProblem(context)) continue;
        // Numbers start at 0 and follow the order of the list: the third record must carry 2.
        if (level.LevelNumber != static_cast<std::int32_t>(i))
            Note(Field(context, "LevelNumber"), "expected " + std::to_string(i) + ", its place in the list, found " +
                                                    std::to_string(level.LevelNumber));
        CheckLevelRules(level, context);
        CheckPlayability(level, context);
    }
}

void ContentChecker::CheckLevelRules(const LevelDetails& level, const std::string& context) {
    if (std::string wrong = WrongKindInPot(level.BaseVowels, true); !wrong.empty())
        Note(Field(context, "BaseVowels"), wrong);
    if (std::string wrong = WrongKindInPot(level.BaseConsonants, false); !wrong.empty())
        Note(Field(context, "BaseConsonants"), wrong);
    // The three scores must rise strictly from above 0. Each is compared only with the one before
    // it, so 500, 200, 300 is reported for StarTwo alone.
    if (level.StarOne <= 0)
        Note(Field(context, "StarOne"), "expected a score above 0, found " + std::to_string(level.StarOne));
    if (level.StarTwo <= level.StarOne)
        Note(Field(context, "StarTwo"), "expected a score above StarOne (" + std::to_string(level.StarOne) +
                                            "), found " + std::to_string(level.StarTwo));
    if (level.StarThree <= level.StarTwo)
        Note(Field(context, "StarThree"), "expected a score above StarTwo (" + std::to_string(level.StarTwo) +
                                              "), found " + std::to_string(level.StarThree));
}

void ContentChecker::CheckPlayability(const LevelDetails& level, const std::string& context) {
    // Without a dictionary there is nothing to count words with, and an empty or undrawable supply
    // cannot be dealt to a board.
    if (!solver_ || !Drawable(level.BaseLetters) || !Drawable(level.BaseVowels) || !Drawable(level.BaseConsonants))
        return;
    std::vector<int> firstBoards, refilledBoards;
    for (int shuffle = 0; shuffle < kShuffles; ++shuffle) {
        // The seeds are 1 to `kShuffles` for every level, so a repeated check of the same content
        // plays the same games.
        SimulatedGame game = Simulate(level, *solver_, static_cast<unsigned>(shuffle + 1));
        firstBoards.push_back(game.firstBoard);
        // Boards from all games and rounds go into one pool, so the median is taken over
        // `kShuffles` times `kRefills` counts, not per game.
        refilledBoards.insert(refilledBoards.end(), game.refilledBoards.begin(), game.refilledBoards.end());
    }
    int first = Median(firstBoards), refilled = Median(refilledBoards);
    if (first < kFirstBoardWords)
        Note(Field(context, "BaseLetters"), "the first board offers a median of " + std::to_string(first) +
                                                " words over " + std::to_string(kShuffles) + " shuffles; at least " +
                                                std::to_string(kFirstBoardWords) + " are needed");
    // This verdict concerns two fields together, so it is added directly instead of through
    // `Note`, which looks up a single place.
    if (refilled < kRefilledBoardWords)
        problems_.push_back(context +
                            ", fields \"BaseVowels\" and \"BaseConsonants\": boards after refills offer a "
                            "median of " +
                            std::to_string(refilled) + " words over " + std::to_string(kShuffles) + " games of " +
                            std::to_string(kRefills) + " words; at least " + std::to_string(kRefilledBoardWords) +
                            " are needed");
    // A negative value means no level has been played yet, which no real count can be. Medians of
    // 12, 9 and 15 leave 12, then 9, then 9. The two minima are kept apart and may come from
    // different levels.
    weakestFirstBoard_ = weakestFirstBoard_ < 0 ? first : std::min(weakestFirstBoard_, first);
    weakestRefilledBoard_ = weakestRefilledBoard_ < 0 ? refilled : std::min(weakestRefilledBoard_, refilled);
}

void ContentChecker::CheckDictionary() {
    if (std::string why = UnusableDictionary(*dictionary_); !why.empty()) problems_.push_back(why);
    const std::vector<std::string>& words = dictionary_->Words();
    // The keys are views into `words`, so the dictionary must not change while this map is in use.
    std::unordered_map<std::string_view, std::size_t> firstAt;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string entry = "Dictionary.txt: entry " + std::to_string(i);
        if (words[i].empty()) {
            problems_.push_back(entry + ": the entry is empty (two commas together, or a comma at an end)");
            continue;
        }
        entry += " (" + Quoted(words[i]) + ")";
        if (!AllLowerCase(words[i]))
            problems_.push_back(entry + ": only the lower-case letters a to z can match a played word");
        // `emplace` leaves an existing key alone, so every later copy is reported against the
        // first: a word at entries 4, 9 and 12 gives two problems, both naming entry 4.
        auto [first, isNew] = firstAt.emplace(words[i], i);
        if (!isNew) problems_.push_back(entry + ": a second copy of entry " + std::to_string(first->second));
    }
    for (std::string_view rude : kRudeWords)
        if (!dictionary_->Contains(rude))
            problems_.push_back("Dictionary.txt: the word " + Quoted(rude) +
                                " is missing; the game has a reaction for it, which it can never show");
}

void ContentChecker::CheckTranslations(const std::string& text) {
    auto all =
        ParseNoting(problems_, [&](std::vector<std::string>& problems) { return ParseTranslations(text, problems); });
    if (!all) return;
    packCount_ = all->packs.size();
    auto english = std::find_if(all->packs.begin(), all->packs.end(),
                                [](const translationpack& pack) { return pack.language == "en"; });
    if (english == all->packs.end()) return;
    std::string context =
        "translations.json: pack " + std::to_string(english - all->packs.begin()) + ", field \"translations\"";
    // Goes through `Note`, so a text the parser has already complained about is not reported as
    // empty too.
    for (const TextField& text : kTexts)
        if ((english->translations.*text.member).empty()) Note(Field(context, text.name), "the English text is empty");
}

void ContentChecker::CheckChallenges(const std::string& text) {
    auto challenges =
        ParseNoting(problems_, [&](std::vector<std::string>& problems) { return ParseChallenges(text, problems); });
    if (!challenges) return;
    challengeLevelCount_ = challenges->challengelevels.size();
    // A word used in several levels counts once in the total.
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < challenges->challengelevels.size(); ++i) {
        const Challengelevel& level = challenges->challengelevels[i];
        std::string context = "Challenges.json: challenge level " + std::to_string(i);
        // Only the checks are skipped for a record already reported; its words still go into the
        // total below.
        if (!HasProblem(context)) CheckChallengeLevel(level, context);
        for (const std::string& word : level.ChallengeWordList())
            if (!word.empty()) distinct.insert(word);
    }
    challengeWordCount_ = distinct.size();
}

void ContentChecker::CheckChallengeLevel(const Challengelevel& level, const std::string& context) {
    if (std::string wrong = WrongKindInPot(level.BaseVowels, true); !wrong.empty())
        Note(Field(context, "BaseVowels"), wrong);
    if (std::string wrong = WrongKindInPot(level.BaseConsonants, false); !wrong.empty())
        Note(Field(context, "BaseConsonants"), wrong);
    std::string supplies = level.BaseLetters + level.BaseVowels + level.BaseConsonants;
    // The search for a gem runs only for a target above 0, so the field gets one complaint at
    // most. A gem in any of the three supplies is enough.
    if (level.GemsTarget <= 0)
        Note(Field(context, "GemsTarget"),
             "expected a number of gems above 0, found " + std::to_string(level.GemsTarget));
    else if (supplies.find('#') == std::string::npos)
        Note(Field(context, "GemsTarget"), "the target can never be reached, no supply holds a gem");
    // Worked out once, since it depends on the level and not on the word. It keeps `Unspellable`
    // away from an empty `BaseLetters`.
    bool drawable = Drawable(level.BaseLetters) && Drawable(level.BaseVowels) && Drawable(level.BaseConsonants);
    std::string field = Field(context, "ChallengeWords");
    // When the list itself has been reported, its words are not judged one by one.
    if (HasProblem(field)) return;
    for (const std::string& word : level.ChallengeWordList()) {
        // The tests run from cheapest to most demanding and a word gets only the first complaint
        // that fits. They add to `problems_` directly, because `Note` would keep just the first
        // bad word of the field.
        if (word.empty()) {
            problems_.push_back(field + ": an empty word (two commas together, or a comma at an end)");
        } else if (!dictionary_ || !dictionary_->Contains(word)) {
            problems_.push_back(field + ": " + Quoted(word) + " is not in the dictionary");
        } else if (std::string why = drawable && AllLowerCase(word) ? Unspellable(level, word) : ""; !why.empty()) {
            problems_.push_back(field + ": " + why);
        }
    }
}

std::string ContentChecker::Summary() const {
    // Adds the plural "s" for every number but 1: "1 language pack", "0 language packs".
    auto count = [](std::size_t n, const std::string& what) {
        return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
    };
    std::string summary = count(levelCount_, "numbered level") + ", " +
                          count(dictionary_ ? dictionary_->Words().size() : 0, "dictionary word") + ", " +
                          count(packCount_, "language pack") + ", " + count(challengeLevelCount_, "challenge level") +
                          " with " + count(challengeWordCount_, "challenge word");
    // No level was played, for instance because the dictionary or the levels could not be read, so
    // there are no medians to report.
    if (weakestFirstBoard_ < 0) return summary;
    return summary + "; the weakest level offers a median of " + std::to_string(weakestFirstBoard_) +
           " words on its first board, " + std::to_string(weakestRefilledBoard_) + " after refills";
}

}  // namespace wordwyrm
