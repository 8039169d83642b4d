#pragma once

#include <cctype>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "RunGame.h"
#include "StateReading.h"
#include "core/GameContent.h"
#include "core/WordSolver.h"

namespace wordwyrm::testing {

// Plays the game's executable through the automation protocol as a player would: it reads the
// screen from the state after every command, chooses what to do from it and from `rng`, and
// records every command. The same commands on the same store with the same seed play the same
// game again.
class ProcessPlayer {
public:
    using Clock = std::chrono::steady_clock;
    // One command with its answer, the store the game reported right after it, and how long the
    // game took to answer it.
    struct Step {
        nlohmann::json command;
        nlohmann::json answer;
        nlohmann::json storeAfter;
        Clock::duration took;
    };

    ProcessPlayer(GameProcess& game, const WordSolver& solver, const GameContent& content, std::mt19937& rng)
        : game_(game), solver_(solver), rng_(rng) {
        for (const Challengelevel& level : content.challenges.challengelevels)
            for (std::string word : level.ChallengeWordList()) {
                for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                hoardWords_.insert(word);
            }
    }

    std::vector<Step> steps;
    std::function<void(const nlohmann::json& state)> onState;  // sees every state read

    const nlohmann::json& State() const { return state_; }

    // Sends a command, then reads the state, and records both.
    void Act(const nlohmann::json& command) {
        const Clock::time_point start = Clock::now();
        nlohmann::json answer = game_.Send(command);
        const Clock::duration took = Clock::now() - start;
        if (answer["ok"] != true) throw std::runtime_error(command.dump() + " was refused: " + answer.dump());
        state_ = game_.State();
        if (onState) onState(state_);
        steps.push_back({command, std::move(answer), state_["store"], took});
    }
    void Click(const std::string& handler) { Act({{"cmd", "click"}, {"handler", handler}}); }
    void Advance(double seconds) { Act({{"cmd", "advance"}, {"seconds", seconds}}); }

    void WaitForScene(const std::string& scene) {
        for (int n = 0; state_.value("scene", "") != scene; ++n) {
            if (n > 100) Stuck("the scene " + scene + " did not come");
            Advance(0.1);
        }
    }
    void ToMainMenu() { WaitForScene("MainMenu"); }

    // Switches the sound a few times; now and then erases the high scores or, with the testers'
    // five taps, gives the list its 249 empty entries.
    void ChangeSettings() {
        Click("GoToSettings");
        WaitForScene("Settings");
        for (int n = Pick(3); n >= 0; --n) Click("ChangeSFXSetting");
        switch (Pick(8)) {
            case 0:
                Click("AskResetHighscore");
                Click("ResetHighscore");
                break;
            case 1:
                for (int tap = 0; tap < 5; ++tap) Click("TapVersionLabel");
                Click("SetMaxHighscore");
                break;
            default:
                break;
        }
        Click("ReturnToMenu");
        WaitForScene("MainMenu");
    }

    // Goes to the settings, switches the sound once and comes back to the main menu.
    void SwitchSound() {
        Click("GoToSettings");
        WaitForScene("Settings");
        Click("ChangeSFXSetting");
        Click("ReturnToMenu");
        WaitForScene("MainMenu");
    }

    // Starts a numbered level ("Play", which goes on in the endless levels once the numbered ones
    // run out) or an endless one, past the tutorial and the rating prompt, until its board settles.
    void StartRound(bool endless) {
        Click(endless ? "PlayEndlessMode" : "StartGame");
        for (int n = 0; !SettledBoard(state_); ++n) {
            if (n > 200) Stuck("the board did not come");
            if (!DismissPanels()) Advance(0.1);
        }
    }

    // Plays the round on to its end, spelling up to `words` words now and then, and goes back to
    // the main menu from the results.
    void FinishRound(int words) {
        // The results' way back to the menu, after a numbered and after an endless level.
        const std::string backs[] = {"ReturnToMenuFromGameCompleteScreen", "ReturnToMenuFromEndlessScreen"};
        for (int n = 0; !Handlers(state_).count(backs[0]) && !Handlers(state_).count(backs[1]); ++n) {
            if (n > 2000) Stuck("the round did not end");
            if (DismissPanels()) continue;
            if (words > 0 && Pick(4) == 0 && SpellAWord()) {
                --words;
                continue;
            }
            PlayOn();
        }
        Click(Handlers(state_).count(backs[0]) ? backs[0] : backs[1]);
        WaitForScene("MainMenu");
    }

    void PlayRound(bool endless) {
        StartRound(endless);
        FinishRound(Pick(3));
    }

    // Opens the challenge, plays one of its open levels (most often the last one open) to its end,
    // spelling a hoard word whenever one is on the board, and goes back to the main menu.
    void PlayChallengeLevel() {
        Click("OpenChallenge");
        WaitForScene("ChallengeMenu");
        while (DismissPanels()) {
        }
        // The buttons of the open levels; a locked one shows a lock mark.
        std::vector<nlohmann::json> open;
        std::set<std::string> locked;
        for (const auto& o : state_["objects"]) {
            const std::string path = o["path"];
            if (o["name"] == "LockMark") locked.insert(path.substr(0, path.rfind('/')));
        }
        for (const auto& o : state_["objects"])
            if (o["name"].get<std::string>().rfind("LevelButton", 0) == 0 && !locked.count(o["path"]))
                open.push_back(o);
        if (open.empty()) Stuck("no challenge level is open");
        const nlohmann::json& button = Pick(2) == 0 ? open.back() : open[static_cast<std::size_t>(Pick(open.size()))];
        const auto& r = button["rect"];
        const nlohmann::json point = {r[0].get<double>() + r[2].get<double>() / 2,
                                      r[1].get<double>() + r[3].get<double>() / 2};
        Act({{"cmd", "pointer"}, {"action", "down"}, {"point", point}});
        Act({{"cmd", "pointer"}, {"action", "up"}, {"point", point}});
        WaitForScene("Challenge");
        for (int n = 0; !Handlers(state_).count("ReplayLevel"); ++n) {
            if (n > 2000) Stuck("the challenge round did not end");
            if (Pick(3) == 0 && SpellAWord(0, true)) continue;
            PlayOn();
        }
        Click("QuitToMenu");
        WaitForScene("ChallengeMenu");
        while (DismissPanels()) {
        }
        Click("ReturnToMenu");
        WaitForScene("MainMenu");
    }

    // Spells a word of at least `minLength` letters found on the settled board, a hoard word when
    // one is there and `hoard` asks for it; false when the board offers none now.
    bool SpellAWord(std::size_t minLength = 0, bool hoard = false) {
        std::optional<BoardLetters> board = SettledBoard(state_);
        if (!board) return false;
        std::vector<FoundWord> found;
        for (FoundWord& f : solver_.Solve(*board))
            if (f.word.size() >= minLength) found.push_back(std::move(f));
        if (found.empty()) return false;
        const FoundWord* chosen = &found[static_cast<std::size_t>(Pick(found.size()))];
        if (hoard)
            for (const FoundWord& f : found)
                if (hoardWords_.count(f.word)) chosen = &f;
        for (const nlohmann::json& command : DragCommands(chosen->path)) Act(command);
        return true;
    }

private:
    int Pick(std::size_t choices) { return static_cast<int>(rng_() % choices); }

    // Lets the round go on: in long strides while the timer bar is well filled, in short ones
    // as the round comes to its end, when the results are written.
    void PlayOn() { Advance(state_.value("timer", 0.0) > 0.15 ? 1.0 : 0.25); }

    [[noreturn]] void Stuck(const std::string& what) const {
        std::string buttons;
        for (const std::string& handler : Handlers(state_)) buttons += " " + handler;
        throw std::runtime_error(what + " after " + std::to_string(steps.size()) + " steps, in the scene " +
                                 state_.value("scene", "?") + " with the buttons" + buttons);
    }

    // The tutorial, the rating prompt (answered "not really", "no, thanks") and the challenge's
    // reward panel: true when one was closed.
    bool DismissPanels() {
        const std::set<std::string> handlers = Handlers(state_);
        for (const char* handler :
             {"CompleteTutorial", "ShowNegativePanel", "NegativePanelNegative", "CloseRewardPanel"})
            if (handlers.count(handler)) {
                Click(handler);
                return true;
            }
        // The rating prompt's thank-you panel starts the level.
        const std::string scene = state_.value("scene", "");
        if ((scene == "Game" || scene == "EndlessMode") && handlers.count("StartGame")) {
            Click("StartGame");
            return true;
        }
        return false;
    }

    GameProcess& game_;
    const WordSolver& solver_;
    std::mt19937& rng_;
    std::set<std::string> hoardWords_;
    nlohmann::json state_ = nlohmann::json::object();
};

// What a player is told, and what the log says, about progress that cannot be saved, gathered
// from every state read.
struct SaveTrouble {
    int notices = 0;  // times the notice came up
    bool shown = false;
    std::vector<std::string> storeLog;  // the store's own log lines

    void See(const nlohmann::json& state) {
        const bool now = HasObject(state, "SaveNoticePanel");
        notices += now && !shown;
        shown = now;
        for (const auto& line : state["log"])
            if (line.get<std::string>().rfind("store: ", 0) == 0) storeLog.push_back(line);
    }
};

}  // namespace wordwyrm::testing
