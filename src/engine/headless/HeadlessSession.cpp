/*
 * Drives a World from a text stream: each line that is not blank holds one JSON command and gets
 * one line of JSON back. The line is parsed, handed to the method for its command, and a refused
 * command becomes an error reply instead of ending the session. Commands that bring input hand it
 * to the world first and then run one frame, so that a following "state" shows the effect. "state"
 * and "quit" run no frame. What the recorders gathered stays with them until a "state" takes it.
 */
#include "HeadlessSession.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "../Layout.h"
#include "../ui/Button.h"
#include "../ui/Image.h"
#include "../ui/KeyboardFocus.h"
#include "../ui/Label.h"
#include "../ui/ParticleEffect.h"

namespace engine::headless {

using nlohmann::json;

namespace {

json Error(const std::string& message) { return {{"ok", false}, {"error", message}}; }

// A failed command: answered with its message, the session goes on.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The size is tested before the elements are read, and `what` names the field in the error
// message.
Vec2 ReadPair(const json& value, const char* what) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw CommandError(std::string("\"") + what + "\" must be an array of two numbers");
    return {value[0].get<float>(), value[1].get<float>()};
}

// An integer stays a JSON number and a string a JSON string. Store entries hold the same variant,
// so they pass through here too.
json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return json(v); }, value);
}

// The lines a recorder kept since the last state, taken from it.
json Take(std::vector<std::string>& lines) {
    // Copied before the clear, so that a line shows up in one state reply only.
    json taken = lines;
    lines.clear();
    return taken;
}

}  // namespace

// The world is used in place, not copied, and must outlive the session. The recorders and the hook
// may each be absent; State tests for them.
HeadlessSession::HeadlessSession(World& world, Recorders recorders, StateHook hook)
    : world_(world), recorders_(recorders), hook_(std::move(hook)) {}

// Game time moves by this fixed step and not by the real clock, so the time between two commands
// makes no difference to the game.
void HeadlessSession::Step() { world_.Frame(kFrameStep); }

// Returns 0 both after "quit" and at the end of the input. Each reply is flushed, since a driver
// may wait for it before it sends its next command.
int HeadlessSession::Run(std::istream& in, std::ostream& out) {
    std::string line;
    bool quit = false;
    while (!quit && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Stored text may hold bytes that are not UTF-8: they are shown as U+FFFD, never refused.
        out << HandleLine(line, quit).dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
    }
    return 0;
}

// Parsing has its own try block, so that a malformed line and a well-formed but unusable command
// get different messages. Exceptions other than CommandError and the JSON library's own pass out
// through Run.
json HeadlessSession::HandleLine(const std::string& line, bool& quit) {
    json command;
    try {
        command = json::parse(line);
    } catch (const json::exception&) {
        // Malformed text, and numbers the reader cannot hold (1e400).
        return Error("the line is not valid JSON");
    }
    try {
        return Handle(command, quit);
    } catch (const CommandError& e) {
        return Error(e.what());
    } catch (const json::exception& e) {
        return Error(std::string("bad command: ") + e.what());
    }
}

// Refusals are thrown, not returned. "quit" only sets the flag: Run still writes this reply before
// it tests the flag.
json HeadlessSession::Handle(const json& command, bool& quit) {
    if (!command.is_object()) throw CommandError("a command must be a JSON object");
    auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string()) throw CommandError("a command needs a \"cmd\" string");
    const std::string name = cmd->get<std::string>();
    if (name == "advance") return Advance(command);
    if (name == "click") return Click(command);
    if (name == "pointer") return Pointer(command);
    if (name == "wheel") return Wheel(command);
    if (name == "key") return Key(command);
    if (name == "state") return State();
    if (name == "resize") return Resize(command);
    if (name == "away") {
        // Counted before the frame runs, so that a scene comparing Aways() in its Update notices
        // it in this very step.
        world_.NoteAway();
        Step();
        return {{"ok", true}};
    }
    if (name == "quit") {
        quit = true;
        return {{"ok", true}};
    }
    throw CommandError("unknown command \"" + name + "\"");
}

json HeadlessSession::Advance(const json& command) {
    auto seconds = command.find("seconds");
    if (seconds == command.end() || !seconds->is_number()) throw CommandError("\"advance\" needs \"seconds\"");
    double s = seconds->get<double>();
    // Written as a negated test so that a NaN would fail it too. The upper limit keeps the loop
    // below to 5,184,000 frames.
    if (!(s >= 0.0) || s > 24 * 3600.0) throw CommandError("\"seconds\" must be between 0 and 86400");
    // Whole frames of 1/60 s; a hair of tolerance so that 1.0 means exactly 60 frames.
    auto frames = static_cast<long>(std::ceil(s * 60.0 - 1e-6));
    // 0.5 s runs 30 frames, 0.01 s is rounded up from 0.6 to one frame, and 0 runs none.
    for (long i = 0; i < frames; ++i) Step();
    return {{"ok", true}, {"time", world_.Time()}};
}

// Presses a button by its handler name, without the pointer router, so its place on the screen
// plays no part. When several match, the first in drawing order is taken; one that is not
// interactable is passed over.
json HeadlessSession::Click(const json& command) {
    auto handler = command.find("handler");
    if (handler == command.end() || !handler->is_string()) throw CommandError("\"click\" needs a \"handler\" string");
    const std::string wanted = handler->get<std::string>();
    Button* found = nullptr;
    world_.VisitActive([&](const GameObject& object) {
        // VisitActive cannot be stopped early, so the remaining visits just return.
        if (found) return;
        if (auto* b = object.GetComponent<Button>(); b && b->handler == wanted && b->interactable) found = b;
    });
    if (!found) throw CommandError("no active button is bound to \"" + wanted + "\"");
    // This happens between frames, so a LoadScene called by the handler counts for the coming
    // frame, and the Step below ends with the new scene built. `found` may be gone by then and
    // must not be used after it.
    found->Click();
    Step();
    return {{"ok", true}};
}

// Takes its place from "cell" or "point"; "cell" wins when both are given. Each action gets a
// frame of its own, so a drag is sent as a down, some moves and an up.
json HeadlessSession::Pointer(const json& command) {
    auto action = command.find("action");
    if (action == command.end() || !action->is_string()) throw CommandError("\"pointer\" needs an \"action\"");
    Vec2 point;
    if (auto cell = command.find("cell"); cell != command.end()) {
        Vec2 c = ReadPair(*cell, "cell");
        const WorldView* view = nullptr;
        world_.VisitActive([&](const GameObject& object) {
            if (!view) view = object.GetComponent<WorldView>();
        });
        if (!view) throw CommandError("there is no board on screen to point at");
        // A cell is given in the board's own coordinates; the first active WorldView turns it into
        // the canvas point the router works with.
        point = view->ToCanvas(c);
    } else if (auto p = command.find("point"); p != command.end()) {
        point = ReadPair(*p, "point");
    } else {
        throw CommandError("\"pointer\" needs a \"cell\" or a \"point\"");
    }
    const std::string a = action->get<std::string>();
    if (a == "down")
        world_.Pointer().Down(point);
    else if (a == "move")
        world_.Pointer().Move(point);
    else if (a == "up")
        world_.Pointer().Up(point);
    else
        throw CommandError("\"action\" must be \"down\", \"move\" or \"up\"");
    Step();
    return {{"ok", true}};
}

json HeadlessSession::Wheel(const json& command) {
    auto point = command.find("point");
    auto notches = command.find("notches");
    if (point == command.end() || notches == command.end() || !notches->is_number())
        throw CommandError("\"wheel\" needs a \"point\" and \"notches\"");
    float turned = notches->get<float>();
    if (!std::isfinite(turned) || std::fabs(turned) > 1000.0f)
        throw CommandError("\"notches\" must be between -1000 and 1000");
    // ReadPair runs before the router is called, so a malformed point is refused with no input
    // delivered and no frame run.
    world_.Pointer().Wheel(ReadPair(*point, "point"), turned);
    Step();
    return {{"ok", true}};
}

json HeadlessSession::Key(const json& command) {
    auto key = command.find("key");
    if (key == command.end() || !key->is_string()) throw CommandError("\"key\" needs a \"key\" name");
    const std::string name = key->get<std::string>();
    // A single letter is typed as a character, in the case it was sent; other names are looked up
    // as keys. The cast is needed because isalpha is undefined for negative values, which a plain
    // char may hold.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        world_.Keys().Type(name[0]);
    } else {
        std::optional<engine::Key> pressed = KeyNamed(name);
        if (!pressed) throw CommandError("unknown key \"" + name + "\"");
        world_.Keys().Press(*pressed);
    }
    Step();
    return {{"ok", true}};
}

// Everything is checked before SetScreen, so a refused command leaves the screen as it was.
// Without "insets" all four sides are 0.
json HeadlessSession::Resize(const json& command) {
    auto size = command.find("size");
    if (size == command.end()) throw CommandError("\"resize\" needs a \"size\"");
    const Vec2 window = ReadPair(*size, "size");
    constexpr float kLargest = 16384.0f;
    if (!(window.x >= 1.0f && window.x <= kLargest && window.y >= 1.0f && window.y <= kLargest))
        throw CommandError("\"size\" must be between 1 and 16384 on each side");
    Insets insets;
    if (auto safe = command.find("insets"); safe != command.end()) {
        if (!safe->is_array() || safe->size() != 4 ||
            !std::all_of(safe->begin(), safe->end(), [](const json& v) { return v.is_number(); }))
            throw CommandError("\"insets\" must be an array of four numbers: top, right, bottom, left");
        // The array order must match the order of the members of Insets: top, right, bottom, left.
        insets = {(*safe)[0].get<float>(), (*safe)[1].get<float>(), (*safe)[2].get<float>(), (*safe)[3].get<float>()};
        const float sides[] = {insets.top, insets.right, insets.bottom, insets.left};
        if (!std::all_of(std::begin(sides), std::end(sides), [&](float v) { return v >= 0.0f && v <= kLargest; }))
            throw CommandError("\"insets\" must be between 0 and 16384");
    }
    // Insets larger than the window pass the checks above: with a width of 300 and 200 on both
    // left and right, the clear width is -100, and FitScreen then treats the whole window as safe.
    // SetScreen tells the components of a changed screen at once, before the frame runs.
    world_.SetScreen(FitScreen(window, insets));
    Step();
    return {{"ok", true}};
}

// Describes the world as the last frame left it. Objects and stored values are listed in full each
// time, but sounds, events, log, links and shared texts are taken from their recorders, so a
// second call straight after reports those empty.
json HeadlessSession::State() {
    json state = {{"ok", true}, {"scene", world_.CurrentSceneName()}, {"time", world_.Time()}};
    const Screen& screen = world_.GetScreen();
    state["screen"] = {{"size", {screen.size.x, screen.size.y}},
                       {"safe", {screen.safe.x, screen.safe.y, screen.safe.w, screen.safe.h}},
                       {"pointsPerUnit", screen.pointsPerUnit}};
    json objects = json::array();
    // Objects come in drawing order, the scene's before the persistent ones. A hidden object is
    // left out together with its children.
    world_.VisitActive([&](const GameObject& object) {
        json o = {{"path", object.Path()}, {"name", object.Name()}};
        if (auto* label = object.GetComponent<Label>()) {
            o["text"] = label->text;
            if (label->drawnText) o["drawn"] = *label->drawnText;
            o["opacity"] = label->Opacity();
            const Rect box = CanvasRect(object, label->box);
            o["box"] = {box.x, box.y, box.w, box.h};
            // The size as scaled on the canvas. A mirrored object has a negative scale: a font
            // size of 20 at -0.5 is reported as 10.
            o["fontSize"] = label->fontSize * std::fabs(object.WorldScale().y);
        }
        if (auto* image = object.GetComponent<Image>()) {
            const Rect bounds = image->CanvasBounds();
            o["bounds"] = {bounds.x, bounds.y, bounds.w, bounds.h};
        }
        if (auto* image = object.GetComponent<Image>(); image && image->image) o["picture"] = image->image->name;
        if (auto* button = object.GetComponent<Button>()) {
            o["handler"] = button->handler;
            // The part of the button the pointer can reach: scroll areas hide the rest.
            Rect reach = button->CanvasBounds();
            // The rectangle is cut to the clip that applies to the object, so a point taken from
            // inside it is not in a part scrolled out of view.
            if (std::optional<Rect> clip = ClipFor(object)) reach = reach.Intersect(*clip);
            o["rect"] = {reach.x, reach.y, reach.w, reach.h};
        }
        objects.push_back(std::move(o));
    });
    state["objects"] = std::move(objects);
    const Button* focused = KeyboardFocus::Of(world_).Current();
    // The key is present even without a focused button; it is then null.
    state["focus"] = focused ? json(focused->Object().Path()) : json(nullptr);

    json sounds = json::array();
    if (recorders_.audio) {
        for (const std::string& clip : recorders_.audio->played) sounds.push_back(clip);
        recorders_.audio->played.clear();
    }
    state["sounds"] = std::move(sounds);

    json events = json::array();
    if (recorders_.analytics) {
        for (const auto& event : recorders_.analytics->events) {
            // Made an object explicitly, so that an event without values gives {} and not null. A
            // name that occurs twice in one event keeps its last value.
            json values = json::object();
            for (const auto& [k, v] : event.values) values[k] = ToJson(v);
            events.push_back({{"name", event.name}, {"values", values}});
        }
        recorders_.analytics->events.clear();
    }
    state["events"] = std::move(events);

    // A missing recorder gives an empty array, so a reader finds the same keys whichever recorders
    // are attached.
    state["log"] = recorders_.log ? Take(recorders_.log->lines) : json::array();
    state["links"] = recorders_.links ? Take(recorders_.links->opened) : json::array();
    state["shared"] = recorders_.sharing ? Take(recorders_.sharing->shared) : json::array();

    json store = json::object();
    if (KeyValueStore* kv = world_.GetServices().store)
        for (const auto& entry : kv->AllEntries()) store[entry.key] = ToJson(entry.value);
    state["store"] = std::move(store);

    // Called last, so that the hook gets the state with every part above filled in.
    if (hook_) hook_(state);
    return state;
}

}  // namespace engine::headless
