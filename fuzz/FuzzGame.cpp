#include "FuzzGame.h"

#include <algorithm>
#include <vector>

#include "BoardReport.h"
#include "Launch.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace wordwyrm::fuzz {

using nlohmann::json;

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
            if (!startOfPart) parts.back() += '\n';
            parts.back() += line;
            startOfPart = false;
        }
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

FuzzGame::FuzzGame(std::shared_ptr<const GameContent> content, engine::KeyValueStore* store) {
    engine::Services used = services.Get();
    if (store) used.store = store;
    world_ = std::make_unique<engine::World>(used);
    LaunchGame(*world_, std::move(content));
    session_ = std::make_unique<engine::headless::HeadlessSession>(
        *world_, engine::headless::Recorders{&services.audio, &services.analytics, &services.log}, ReportBoard);
}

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

json FuzzGame::Send(const json& command) {
    bool quit = false;
    return SendLine(command.dump(-1, ' ', false, json::error_handler_t::replace), quit);
}

void FuzzGame::Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }

bool FuzzGame::Click(const std::string& handler) {
    return Send({{"cmd", "click"}, {"handler", handler}}).value("ok", false);
}

void FuzzGame::Drag(Bytes& moves) {
    // Cells one step off the board too: a finger slides past its edge.
    auto clamp = [](int v) { return std::clamp(v, -1, 4); };
    int x = moves.Next() % 4, y = moves.Next() % 4;
    auto point = [&](const char* action) { Send({{"cmd", "pointer"}, {"action", action}, {"cell", {x, y}}}); };
    point("down");
    const int steps = 1 + moves.Next() % 6;
    for (int i = 0; i < steps; ++i) {
        const int direction = moves.Next() % 9;  // the eight neighbours, or staying put
        x = clamp(x + direction % 3 - 1);
        y = clamp(y + direction / 3 - 1);
        point("move");
    }
    point("up");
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
    while (!moves.Empty() && Time() < end) {
        switch (moves.Next() % 8) {
            case 0:
            case 1:
            case 2:
                Drag(moves);
                break;
            case 3:
                TapButton(moves);
                break;
            case 4:
                Advance((1 + moves.Next() % 120) / 60.0);
                break;
            case 5: {
                const float x = moves.Next() * 1080.0f / 255, y = moves.Next() * 1920.0f / 255;
                Send({{"cmd", "pointer"}, {"action", kActions[moves.Next() % 3]}, {"point", {x, y}}});
                break;
            }
            case 6: {
                const float x = moves.Next() * 1080.0f / 255, y = moves.Next() * 1920.0f / 255;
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
