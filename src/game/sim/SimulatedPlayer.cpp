/*
 * Plays whole rounds by driving the real game: it launches a world on in-memory services, presses
 * the menu's buttons, drags words across the board and reads the outcome from the scene's
 * controllers. `PlayRound` sets the order, and the state of one round travels through the steps in
 * a `Round`. Game time moves only through `Round::Step`, so waiting means stepping frames until a
 * condition holds. A wait that goes on too long, or a button that is not there, throws instead of
 * returning a partial result.
 */
#include "SimulatedPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <stdexcept>

#include "GameSession.h"
#include "Launch.h"
#include "board/GameBoardController.h"
#include "board/LetterTile.h"
#include "challenge/ChallengeController.h"
#include "challenge/ChallengeMenuController.h"
#include "daily/DailyModeController.h"
#include "endless/RandomModeController.h"
#include "engine/World.h"
#include "engine/services/MemoryServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "results/ResultsObjectScript.h"

namespace wordwyrm {

namespace {
// A fixed frame length keeps the game's clock independent of how fast the machine runs the round.
constexpr float kFrame = 1.0f / 60.0f;
// A round ends long before this however well it goes; it only guards against a board that hangs.
constexpr double kMaxPlaySeconds = 1800.0;
}  // namespace

struct SimulatedPlayer::Round {
    // The player draws from its own generator, seeded differently from the game's source, so the
    // number of choices it makes does not use up the game's random numbers.
    Round(std::uint64_t seed, Kind kind) : random(seed ^ 0x51a7e5eedull), kind(kind) {
        services.random = engine::SeededRandomSource(seed);
    }

    // With 32-bit draws this keeps the upper 24 bits, which a float holds exactly, so the result
    // runs from 0 up to but never reaching 1.
    float Uniform() { return static_cast<float>(random.Next() >> 8) / 16777216.0f; }
    void Step() {
        // A runner takes the place of the plain frame and has to advance the world itself, because
        // the waits end by world time.
        if (runner)
            (*runner)(*world, kFrame);
        else
            world->Frame(kFrame);
        // Adds one time for each new gem, so two gems gained in the same frame get the same time.
        // These are world times until `PlayUntilTimeIsUp` makes them relative to the start of
        // play.
        while (board && static_cast<std::size_t>(Gems()) > result.gemSeconds.size())
            result.gemSeconds.push_back(world->Time());
    }
    BoardController& Board() const { return *board; }
    GameSession& Session() const { return GameSession::Of(*world); }
    // The gems collected so far: a challenge board's score counts them, the others count them apart.
    int Gems() const { return levelMode ? levelMode->gemCounter : board->model.score; }
    // The board of the round's scene, once it is up.
    BoardController* SceneBoard() const {
        const BoardMode* mode = nullptr;
        switch (kind) {
            case Kind::Endless:
                mode = Session().randomModeController;
                break;
            case Kind::Challenge:
                mode = Session().challengeController;
                break;
            case Kind::Numbered:
                mode = Session().gameBoardController;
                break;
            case Kind::Daily:
                mode = Session().dailyModeController;
                break;
        }
        // Null while the scene's controller is not there yet, which lets `EnterLevel` poll this
        // until the board is up.
        return mode ? &mode->Board() : nullptr;
    }

    // Declared before the world, and so destroyed after it: the world is built on these services.
    engine::MemoryServices services;
    std::unique_ptr<engine::World> world;
    engine::RandomGenerator random;
    const FrameRunner* runner = nullptr;
    std::set<std::string> played;
    Kind kind;
    RoundResult result;
    BoardController* board = nullptr;          // once the round's board is up: gem times are taken
    GameBoardController* levelMode = nullptr;  // the board's mode, when it plays a level record
};

SimulatedPlayer::SimulatedPlayer(std::shared_ptr<const GameContent> content, const WordSolver& solver,
                                 SkillProfile skill)
    : content_(std::move(content)), solver_(solver), skill_(std::move(skill)) {}

SimulatedPlayer::~SimulatedPlayer() = default;

void SimulatedPlayer::Watch(std::vector<std::string> words) {
    for (std::string& word : words)
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // `ChooseWord` looks words up with a binary search, which needs them sorted. A further call
    // replaces the list rather than adding to it.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    watched_ = std::move(words);
}

RoundResult SimulatedPlayer::Play(int level, std::uint64_t seed) const {
    const auto count = static_cast<int>(content_->levels.levelDetails.size());
    if (level < 0 || level >= count)
        throw std::out_of_range("level " + std::to_string(level) + " is not one of the " + std::to_string(count) +
                                " numbered levels (0 to " + std::to_string(count - 1) + ")");
    Round round(seed, Kind::Numbered);
    return PlayRound(round, level);
}

RoundResult SimulatedPlayer::PlayEndless(int level, std::uint64_t seed) const {
    // There is no upper limit here, unlike the numbered and challenge levels, which are checked
    // against the content's lists.
    if (level < 0) throw std::out_of_range("endless level " + std::to_string(level) + " is below 0");
    Round round(seed, Kind::Endless);
    return PlayRound(round, level);
}

RoundResult SimulatedPlayer::PlayChallenge(int level, std::uint64_t seed) const {
    const auto count = static_cast<int>(content_->challenges.challengelevels.size());
    if (level < 0 || level >= count)
        throw std::out_of_range("level " + std::to_string(level) + " is not one of the " + std::to_string(count) +
                                " challenge levels (0 to " + std::to_string(count - 1) + ")");
    Round round(seed, Kind::Challenge);
    return PlayRound(round, level);
}

RoundResult SimulatedPlayer::PlayDaily(const engine::Date& date, std::uint64_t seed) const {
    Round round(seed, Kind::Daily);
    // Set before the services are handed to the world, so that the game has this date from its
    // launch on. `EnterLevel` does not use the level of a daily round.
    round.services.clock.today = date;
    return PlayRound(round, 0);
}

RoundResult SimulatedPlayer::PlayRound(Round& round, int level) const {
    if (runner_) round.runner = &runner_;
    round.world = std::make_unique<engine::World>(round.services.Get());
    LaunchGame(*round.world, content_);
    EnterLevel(round, level);
    PlayUntilTimeIsUp(round);
    // The model's score at the end of play. A mode with a level record replaces it below with its
    // final score, which is read only after the results have run.
    round.result.score = round.Board().model.score;
    round.result.gems = round.Gems();
    if (GameBoardController* mode = round.levelMode) {
        WatchResults(round);
        round.result.score = mode->finalScore;
        round.result.stars = mode->stars;
        round.result.finalScoreText = mode->View().FinalScore.text;
        round.result.baseLetters = mode->LevelDetails.BaseLetters;
        round.result.storedHighScore = round.Session().progress.GetLevelHighScore(level);
    } else if (const ChallengeController* challenge = round.Session().challengeController) {
        round.result.finalScoreText = challenge->View().GoCollected.text;
        round.result.baseLetters = challenge->LevelDetails.BaseLetters;
    }
    // Everything is taken out before the world goes, since the board and mode pointers lead into
    // it.
    RoundResult result = std::move(round.result);
    round.world.reset();
    return result;
}

void SimulatedPlayer::EnterLevel(Round& round, int level) const {
    engine::World& world = *round.world;
    AdvanceUntil(
        round, [&] { return world.CurrentSceneName() == "MainMenu"; }, 10.0, "the main menu");
    std::string scene;
    switch (round.kind) {
        case Kind::Numbered:
            // Set before the click, so that the level is already chosen when the button starts the
            // game.
            round.Session().progress.CurrentLevel = level;
            Click(round, "StartGame");
            scene = "Game";
            break;
        case Kind::Endless:
            round.Session().progress.CurrentLevel = level;
            Click(round, "PlayEndlessMode");
            scene = "EndlessMode";
            break;
        case Kind::Daily:
            Click(round, "PlayDaily");
            scene = "DailyMode";
            break;
        case Kind::Challenge:
            Click(round, "OpenChallenge");
            AdvanceUntil(
                round,
                [&] { return world.CurrentSceneName() == "ChallengeMenu" && round.Session().challengeMenuController; },
                10.0, "the challenge menu");
            // As the level's button does once the level is open.
            round.Session().challengeMenuController->StartLevel(level);
            scene = "Challenge";
            break;
    }
    AdvanceUntil(
        round, [&] { return world.CurrentSceneName() == scene && round.SceneBoard(); }, 10.0,
        "the \"" + scene + "\" scene");
    round.Step();  // the board starts: tutorial, rating prompt or play
    // From here on `Step` records gem times, since it skips them while there is no board.
    round.board = round.SceneBoard();
    // Null for a mode that plays no level record; this later decides whether there are results to
    // watch and how gems are counted.
    round.levelMode = dynamic_cast<GameBoardController*>(&round.board->Mode());
    BoardController& board = round.Board();
    GameBoardController* levelMode = round.levelMode;
    if (levelMode && levelMode->View().TutorialPanel.ActiveInHierarchy()) Click(round, "CompleteTutorial");
    if (levelMode && levelMode->View().AndroidRatingPanel.ActiveInHierarchy()) {
        // Happy to play on, but not to rate it now.
        for (const char* answer : {"ShowPositivePanel", "PositivePanelNegative", "StartGame"}) Click(round, answer);
    }
    // A board that is no longer playing also ends the wait, and the play loop then has nothing to
    // do.
    AdvanceUntil(
        round, [&] { return Resting(board) || !board.GamePlaying; }, 10.0, "a first board at rest");
}

void SimulatedPlayer::PlayUntilTimeIsUp(Round& round) const {
    BoardController& board = round.Board();
    const double start = round.world->Time();
    while (board.GamePlaying) {
        // Each pass of the loop steps at least one frame, either here or in `Look`, so world time
        // is sure to reach this limit.
        if (round.world->Time() - start > kMaxPlaySeconds) throw std::runtime_error("the round never ran out of time");
        if (!Resting(board)) {
            round.Step();
            continue;
        }
        Look(round);
        // Looking takes game time, in which the round may have ended or the tiles may have begun
        // to move, so the board is checked again before it is read.
        if (!board.GamePlaying || !Resting(board)) continue;
        if (std::optional<FoundWord> word = ChooseWord(round)) Drag(round, *word);
    }
    round.result.playSeconds = round.world->Time() - start;
    // With play starting at 12.5, a gem at 20.0 is reported as 7.5. One gained before the start
    // counts as 0.
    for (double& at : round.result.gemSeconds) at = std::max(0.0, at - start);
}

void SimulatedPlayer::WatchResults(Round& round) const {
    engine::GameObject* buttons = round.levelMode->View().ResultsText.UIButtons;
    if (!buttons) throw std::runtime_error("the board has no results buttons to wait for");
    AdvanceUntil(
        round, [&] { return buttons->ActiveInHierarchy(); }, 300.0, "the end of the results");
}

void SimulatedPlayer::Look(Round& round) const {
    // With 4 seconds per word and a spread of 0.25, a draw of 0 gives 3 seconds, 0.5 gives 4, and
    // draws near 1 approach 5.
    const float seconds = skill_.secondsPerWord * (1.0f + skill_.timeSpread * (2.0f * round.Uniform() - 1.0f));
    // At least one frame passes even when the skill gives no time at all, which keeps the play
    // loop moving.
    const double until = round.world->Time() + std::max(seconds, kFrame);
    while (round.Board().GamePlaying && round.world->Time() < until) round.Step();
}

// Works in two stages: each word on the board is noticed or missed by chance, then one of the
// noticed words is drawn by weight. An empty result means nothing was noticed, and the caller
// looks again. The draws follow the solver's order, so a change in that order or in the number of
// draws changes what a seed plays.
std::optional<FoundWord> SimulatedPlayer::ChooseWord(Round& round) const {
    std::vector<FoundWord> noticed;
    std::vector<double> weights;
    double total = 0.0;
    for (FoundWord& found : solver_.Solve(ReadBoard(round.Board()))) {
        // Comes before the length and chance tests, so a watched word is recorded even when the
        // player would not notice it. Each is listed once, in the order first seen.
        if (!watched_.empty() && std::binary_search(watched_.begin(), watched_.end(), found.word)) {
            std::vector<std::string>& seen = round.result.watchedOnBoard;
            if (std::find(seen.begin(), seen.end(), found.word) == seen.end()) seen.push_back(found.word);
        }
        // Also protects the unsigned subtraction below, which would wrap round for a word shorter
        // than 3 letters.
        if (found.word.size() < 3 || found.word.size() > 8) continue;
        const auto extra = static_cast<float>(found.word.size() - 3);
        // With a find chance of 0.8 and a length factor of 0.5, a 3-letter word is noticed with
        // 0.8 and a 5-letter one with 0.2; a repeat chance of 0.1 lowers the latter to 0.02 once
        // it has been played.
        float chance = skill_.findChance * std::pow(skill_.lengthFactor, extra);
        if (round.played.count(found.word)) chance *= skill_.repeatChance;
        if (round.Uniform() >= chance) continue;
        // A bias of 2 weighs words of 3, 4 and 5 letters as 1, 2 and 4, so longer words are
        // preferred; a bias of 1 treats them alike.
        weights.push_back(std::pow(static_cast<double>(skill_.lengthBias), extra));
        total += weights.back();
        noticed.push_back(std::move(found));
    }
    if (noticed.empty()) return std::nullopt;
    double pick = static_cast<double>(round.Uniform()) * total;
    // With weights 1, 2 and 4 and a pick of 2.5, the first word is passed, leaving 1.5, which
    // falls within the second. The last word is not tested, so rounding in the sums cannot leave
    // the draw without a word.
    for (std::size_t i = 0; i + 1 < noticed.size(); ++i) {
        if (pick < weights[i]) return std::move(noticed[i]);
        pick -= weights[i];
    }
    return std::move(noticed.back());
}

void SimulatedPlayer::Drag(Round& round, const FoundWord& word) const {
    const engine::WorldView* view = nullptr;
    round.world->VisitActive([&](const engine::GameObject& object) {
        if (!view) view = object.GetComponent<engine::WorldView>();
    });
    if (!view) throw std::runtime_error("there is no board on screen to drag across");
    auto point = [&](const std::pair<int, int>& cell) {
        // A cell's column and row serve directly as its world position, which the view turns into
        // the canvas point the pointer needs.
        return view->ToCanvas({static_cast<float>(cell.first), static_cast<float>(cell.second)});
    };
    engine::PointerRouter& pointer = round.world->Pointer();
    pointer.Down(point(word.path.front()));
    round.Step();
    for (std::size_t i = 1; i < word.path.size(); ++i) {
        pointer.Move(point(word.path[i]));
        // One frame for each tile lets the game handle every pointer position before the next one
        // replaces it.
        round.Step();
    }
    pointer.Up(point(word.path.back()));
    round.Step();
    round.result.words.push_back(word.word);
    // Marks the word as tried, whether or not the game accepted it, so `ChooseWord` applies the
    // repeat chance from now on.
    round.played.insert(word.word);
}

void SimulatedPlayer::Click(Round& round, const std::string& handler) {
    engine::Button* found = nullptr;
    round.world->VisitActive([&](const engine::GameObject& object) {
        if (auto* button = object.GetComponent<engine::Button>();
            !found && button && button->handler == handler && button->interactable)
            found = button;
    });
    if (!found) throw std::runtime_error("the game shows no \"" + handler + "\" button");
    // Pressed only after the walk over the objects has ended, as a handler may change what is
    // active.
    found->Click();
    round.Step();
}

void SimulatedPlayer::AdvanceUntil(Round& round, const std::function<bool()>& done, double seconds,
                                   const std::string& what) {
    const double until = round.world->Time() + seconds;
    // The condition is tested before the first step, so one that already holds costs no game time.
    // The limit is in seconds of game time too.
    while (!done()) {
        if (round.world->Time() > until) throw std::runtime_error("the game never reached " + what);
        round.Step();
    }
}

// At rest means that no tile is moving and all four columns hold four tiles. `ReadBoard` indexes
// the columns without checking, so this has to hold before it is called.
bool SimulatedPlayer::Resting(const BoardController& board) {
    if (!board.MovingTiles.empty() || board.BoardTiles.size() != 4) return false;
    for (const auto& line : board.BoardTiles)
        if (line.size() != 4) return false;
    return true;
}

BoardLetters SimulatedPlayer::ReadBoard(const BoardController& board) {
    BoardLetters letters{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            const LetterTile* tile = board.BoardTiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            // Columns come first: the tile at x 2, y 1 goes to index 9. A missing tile or an empty
            // letter becomes '#', and of a longer text only the first character is read.
            letters[static_cast<std::size_t>(x * 4 + y)] = tile && !tile->Letter.empty() ? tile->Letter[0] : '#';
        }
    return letters;
}

}  // namespace wordwyrm
