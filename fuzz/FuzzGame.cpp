/*
 * Turns fuzz bytes into play on a game that lives in memory. Play reads a byte to choose a move,
 * and the move reads further bytes for its details, so the same bytes choose the same kinds of
 * move. Input goes through Send and SendLine to the headless session as protocol commands, while
 * Handlers, Scene and Time read the world directly. Moves that need to know what is on screen
 * first ask for the state and do nothing if it offers nothing usable.
 */
#include "FuzzGame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BoardReport.h"
#include "Launch.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace wordwyrm::fuzz {

using nlohmann::json;

// There is at least one part, even for empty input. The newline before a separator belongs to
// neither part: "a\nb\n--\nc" split at "--" gives "a\nb" and "c".
std::vector<std::string> SplitParts(std::string_view input, std::string_view separator) {
    std::vector<std::string> parts(1);
    bool startOfPart = true;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = input.find('\n', at);
        const std::string_view line = input.substr(at, end == std::string_view::npos ? end : end - at);
        if (line == separator) {
            parts.emplace_back();
            startOfPart = true;
        } else {
            // The flag, rather than a test for an empty part, decides this, so that blank lines at
            // the start of a part are kept.
            if (!startOfPart) parts.back() += '\n';
            parts.back() += line;
            startOfPart = false;
        }
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

FuzzGame::FuzzGame(std::shared_ptr<const GameContent> content, std::shared_ptr<const WordSolver> solver,
                   engine::KeyValueStore* store)
    : solver_(std::move(solver)) {
    // Only the store is swapped; the recorders below still read the audio, analytics and log of
    // `services`. A store passed in must outlive the game.
    engine::Services used = services.Get();
    if (store) used.store = store;
    world_ = std::make_unique<engine::World>(used);
    LaunchGame(*world_, std::move(content));
    session_ = std::make_unique<engine::headless::HeadlessSession>(
        *world_, engine::headless::Recorders{&services.audio, &services.analytics, &services.log},
        ReportBoard(*world_));
}

// The session was built on the world and the world on `services`, so they go in that order;
// `services`, being a member, is destroyed after this body.
FuzzGame::~FuzzGame() {
    session_.reset();
    world_.reset();
}

json FuzzGame::SendLine(const std::string& line, bool& quit) {
    json answer = session_->HandleLine(line, quit);
    // As the protocol writes it out: stored bytes that are not UTF-8 show as U+FFFD.
    (void)answer.dump(-1, ' ', false, json::error_handler_t::replace);
    return answer;
}

// Without an indent the command stays on one line, and the replace handler keeps bytes that are
// not UTF-8 from throwing. The quit flag is dropped, so callers who need it use SendLine.
json FuzzGame::Send(const json& command) {
    bool quit = false;
    return SendLine(command.dump(-1, ' ', false, json::error_handler_t::replace), quit);
}

void FuzzGame::Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }

bool FuzzGame::Click(const std::string& handler) {
    return Send({{"cmd", "click"}, {"handler", handler}}).value("ok", false);
}

// Presses on the first cell, moves through the rest and lifts on the last. A single cell becomes a
// press and a lift in place; an empty path sends nothing.
void FuzzGame::DragPath(const std::vector<std::pair<int, int>>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const char* action = i == 0 ? "down" : "move";
        Send({{"cmd", "pointer"}, {"action", action}, {"cell", {cells[i].first, cells[i].second}}});
    }
    if (!cells.empty())
        Send({{"cmd", "pointer"}, {"action", "up"}, {"cell", {cells.back().first, cells.back().second}}});
}

void FuzzGame::Drag(Bytes& moves) {
    // Cells one step off the board too: a finger slides past its edge.
    std::vector<std::pair<int, int>> cells{{moves.Next() % 4, moves.Next() % 4}};
    const int steps = 1 + moves.Next() % 6;
    for (int i = 0; i < steps; ++i) {
        // The remainder by 3 steps the first coordinate and the quotient the second, each less 1:
        // 5 gives +1 and 0, and 4 gives 0 and 0.
        const int direction = moves.Next() % 9;  // the eight neighbours, or staying put
        cells.emplace_back(std::clamp(cells.back().first + direction % 3 - 1, -1, 4),
                           std::clamp(cells.back().second + direction / 3 - 1, -1, 4));
    }
    DragPath(cells);
}

// No byte is read until a word is certain to be spelled, so giving up here leaves the later moves'
// bytes where they were.
void FuzzGame::SpellWord(Bytes& moves) {
    if (!solver_) return;
    const json board = Send({{"cmd", "state"}}).value("board", json());
    if (!board.is_array() || board.size() != 16) return;
    BoardLetters letters;
    letters.fill(0);
    for (const json& tile : board) {
        const std::string letter = tile.value("letter", "");
        const float x = tile.value("x", -1.0f), y = tile.value("y", -1.0f);
        // The defaults for absent fields (moving, no letter, -1) fail this test, so an incomplete
        // tile also ends the attempt.
        if (tile.value("moving", true) || letter.size() != 1 || x != std::floor(x) || y != std::floor(y) || x < 0 ||
            x > 3 || y < 0 || y > 3)
            return;  // not at rest
        const char c = letter[0];
        if ((c < 'A' || c > 'Z') && c != '#') return;
        // Cells are numbered along y first: x 2, y 1 is index 9.
        letters[static_cast<std::size_t>(x) * 4 + static_cast<std::size_t>(y)] = c;
    }
    // Sixteen tiles can leave a gap only if two of them share a cell.
    if (std::find(letters.begin(), letters.end(), 0) != letters.end()) return;
    const std::vector<FoundWord> words = solver_->Solve(letters);
    if (words.empty()) return;
    const FoundWord& word = words[moves.Next() % words.size()];
    DragPath({word.path.begin(), word.path.end()});
}

namespace {
// The buttons on screen that the pointer can reach, with the middle of what shows of each.
struct ShownButton {
    std::string handler;
    float x, y;
};
std::vector<ShownButton> ShownButtons(const json& state) {
    std::vector<ShownButton> shown;
    for (const json& object : state.value("objects", json::array())) {
        // An object without a rectangle yields null, whose size is 0, and is passed over. A
        // rectangle of 100, 200, 50, 20 gives the point 125, 210.
        const json rect = object.value("rect", json());
        if (rect.size() == 4 && rect[2].get<float>() > 0 && rect[3].get<float>() > 0)
            shown.push_back({object.value("handler", ""), rect[0].get<float>() + rect[2].get<float>() / 2,
                             rect[1].get<float>() + rect[3].get<float>() / 2});
    }
    return shown;
}
}  // namespace

std::vector<std::string> FuzzGame::Handlers() {
    std::vector<std::string> handlers;
    world_->VisitActive([&](const engine::GameObject& object) {
        if (const auto* button = object.GetComponent<engine::Button>(); button && button->interactable)
            handlers.push_back(button->handler);
    });
    return handlers;
}

void FuzzGame::TapButton(Bytes& moves) {
    const std::vector<ShownButton> shown = ShownButtons(Send({{"cmd", "state"}}));
    if (shown.empty()) return;
    const ShownButton& button = shown[moves.Next() % shown.size()];
    Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {button.x, button.y}}});
    Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {button.x, button.y}}});
}

namespace {
bool Has(const std::vector<std::string>& handlers, const char* handler) {
    return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}
}  // namespace

// Looks at the buttons once per second of game time, so it can run past `seconds` by up to a
// second. The results are checked first, before anything is pressed. The tap may land on whichever
// button is shown, and once `moves` is used up its zeros pick the first.
void FuzzGame::PlayOut(Bytes& moves, double seconds) {
    const double end = Time() + seconds;
    while (Time() < end) {
        const std::vector<std::string> shown = Handlers();
        if (Has(shown, "ReturnToMenuFromGameCompleteScreen") || Has(shown, "ReturnToMenuFromEndlessScreen") ||
            Has(shown, "ReplayLevel"))
            return;
        if (Has(shown, "CompleteTutorial"))
            Click("CompleteTutorial");
        else if (Has(shown, "ShowPositivePanel") || Has(shown, "PositivePanelPositive") ||
                 Has(shown, "NegativePanelPositive") || Has(shown, "StartGame"))
            TapButton(moves);
        Advance(1.0);
    }
}

// Tries each way back once, in this order. A refused click costs no time; an accepted one gets
// half a second to take effect before the scene is checked again.
void FuzzGame::BackToMenu() {
    for (const char* back : {"QuitToMenu", "ReturnToMenuFromGameCompleteScreen", "ReturnToMenuFromEndlessScreen",
                             "ReturnToMainMenu", "ReturnToMenu"}) {
        if (Scene() == "MainMenu") return;
        if (Click(back)) Advance(0.5);
    }
}

void FuzzGame::Play(Bytes& moves, double seconds) {
    static const char* const kKeys[] = {"Up", "Down", "PageUp", "PageDown", "Home", "End"};
    static const char* const kActions[] = {"down", "move", "up"};
    const double end = Time() + seconds;
    // Bytes and time are checked only between moves: a move cut short by the end of the data
    // finishes with zeros, and a wait may run past the end time.
    while (!moves.Empty() && Time() < end) {
        switch (moves.Next() % 8) {
            case 0:
            case 1:
                Drag(moves);
                break;
            case 2:
                SpellWord(moves);
                break;
            case 3:
                TapButton(moves);
                break;
            case 4:
                // Whole frames, from 1 to 120: byte 0 waits 1/60 s and byte 119 waits 2 s.
                Advance((1 + moves.Next() % 120) / 60.0);
                break;
            case 5: {
                const float x = moves.Next() * 1080.0f / 255, y = moves.Next() * 1920.0f / 255;
                // Nothing pairs these actions, so a move or lift may come without a press, and a
                // press may still be held when the next move starts.
                Send({{"cmd", "pointer"}, {"action", kActions[moves.Next() % 3]}, {"point", {x, y}}});
                break;
            }
            case 6: {
                const float x = moves.Next() * 1080.0f / 255, y = moves.Next() * 1920.0f / 255;
                // Byte 128 is no turn, 0 is -8 notches and 255 is just under 8, so fractions of a
                // notch occur too.
                Send({{"cmd", "wheel"}, {"point", {x, y}}, {"notches", (moves.Next() - 128) / 16.0}});
                break;
            }
            default:
                Send({{"cmd", "key"}, {"key", kKeys[moves.Next() % 6]}});
                break;
        }
    }
}

}  // namespace wordwyrm::fuzz
