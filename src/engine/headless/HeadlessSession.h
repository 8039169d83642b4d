#pragma once

#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>

#include "../World.h"
#include "../services/MemoryServices.h"

namespace engine::headless {

// What the session reports as played, reported and logged since the last
// state: the recording halves of the services the world was given.
struct Recorders {
    RecordingAudio* audio = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingLog* log = nullptr;
    RecordingLinks* links = nullptr;
    RecordingSharing* sharing = nullptr;
};

// The automation protocol: one JSON command per line in, one JSON answer per
// line out. Frames advance only on command, 1/60 s each.
class HeadlessSession {
public:
    // Adds what the game knows to a state answer (what is being played, …).
    using StateHook = std::function<void(nlohmann::json& state)>;

    static constexpr float kFrameStep = 1.0f / 60.0f;

    HeadlessSession(World& world, Recorders recorders, StateHook hook = {});

    // Reads commands until "quit" or the end of input; returns the exit code.
    int Run(std::istream& in, std::ostream& out);
    // Answers one command line. Sets `quit` when the session should end.
    nlohmann::json HandleLine(const std::string& line, bool& quit);

    void Step();

private:
    nlohmann::json Handle(const nlohmann::json& command, bool& quit);
    nlohmann::json Advance(const nlohmann::json& command);
    nlohmann::json Click(const nlohmann::json& command);
    nlohmann::json Pointer(const nlohmann::json& command);
    nlohmann::json Wheel(const nlohmann::json& command);
    nlohmann::json Key(const nlohmann::json& command);
    nlohmann::json Resize(const nlohmann::json& command);
    nlohmann::json State();

    World& world_;
    Recorders recorders_;
    StateHook hook_;
};

}  // namespace engine::headless
