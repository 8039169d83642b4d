// One automation protocol session: each line of the input is a command to the built-in game,
// answered as the session answers on stdout. Time that a line asks for is capped so that one
// input plays at most a minute of the game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzGame.h"

namespace {

using namespace wordwyrm;
using nlohmann::json;

constexpr double kSecondsPerInput = 60.0;

// The line with the time it asks to advance cut to what is left of the input's minute.
std::string Capped(const std::string& line, double& secondsLeft) {
    json command = json::parse(line, nullptr, false);
    if (!command.is_object() || command.value("cmd", json()) != "advance") return line;
    auto seconds = command.find("seconds");
    if (seconds == command.end() || !seconds->is_number()) return line;
    const double asked = seconds->get<double>();
    if (!(asked >= 0.0) || asked > 24 * 3600.0) return line;  // refused by the session: no time passes
    if (asked <= secondsLeft) {
        secondsLeft -= asked;
        return line;
    }
    *seconds = secondsLeft;
    secondsLeft = 0.0;
    return command.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    fuzz::FuzzGame game(content, nullptr);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    double secondsLeft = kSecondsPerInput;
    bool quit = false;
    std::size_t at = 0;
    while (!quit && at < input.size()) {
        std::size_t end = input.find('\n', at);
        if (end == std::string_view::npos) end = input.size();
        const std::string line(input.substr(at, end - at));
        at = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;  // skipped, as the session skips it
        game.SendLine(Capped(line, secondsLeft), quit);
    }
    return 0;
}
