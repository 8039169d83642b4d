// The player's stored values. The store, an SQLite file as the game keeps it, is filled from the
// input, one row a line:
//   i KEY=NUMBER   an integer (64 bits, as a damaged file may hold)
//   s KEY=TEXT     a text (any bytes)
//   r KEY=NUMBER   a real number in the integer column
//   b KEY=BYTES    a blob in the text column
//   n KEY=         neither value
//   x KEY=NUMBER,TEXT  both values
//   > MOVES        the moves of a round (any bytes): the first such line plays the numbered
//                  level, the second the challenge level (its first byte picks which), the
//                  third the endless level
// The game then starts on it and plays a round: a level is started, words are dragged, the time
// runs out; then the level select and the statistics are visited, a challenge level is played to
// its end from the challenge menu, an endless level is started and the settings are visited.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzGame.h"
#include "engine/services/SafeStore.h"
#include "engine/services/SqliteStore.h"

namespace {

using namespace wordwyrm;

// A folder of our own for the store file, made once for the run and removed at its end.
struct StoreFolder {
    std::filesystem::path path;
    StoreFolder() {
        std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string name = base + "/wordwyrm-fuzz-store-XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        path = name;
    }
    ~StoreFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path Fresh() const {
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(path / (std::string("progress.sqlite3") + suffix), ec);
        return path / "progress.sqlite3";
    }
};

// Writes the rows of the input into the store file, past the game's own checks; returns the moves.
std::vector<std::string> Seed(const std::filesystem::path& file, std::string_view input) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store (key, int_value, text_value) VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    std::vector<std::string> moves;
    std::size_t at = 0;
    while (at < input.size()) {
        std::size_t end = input.find('\n', at);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(at, end - at);
        at = end + 1;
        if (line.size() < 2) continue;
        if (line[0] == '>') {
            moves.emplace_back(line.substr(1));
            continue;
        }
        const std::size_t equals = line.find('=', 2);
        if (equals == std::string_view::npos) continue;
        const std::string key(line.substr(2, equals - 2));
        const std::string value(line.substr(equals + 1));
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        switch (line[0]) {
            case 'i':
                sqlite3_bind_int64(insert, 2, std::strtoll(value.c_str(), nullptr, 10));
                break;
            case 's':
                sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                break;
            case 'r':
                sqlite3_bind_double(insert, 2, std::strtod(value.c_str(), nullptr));
                break;
            case 'b':
                sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                break;
            case 'x': {
                const std::size_t comma = value.find(',');
                sqlite3_bind_int64(insert, 2, std::strtoll(value.c_str(), nullptr, 10));
                const std::string text = comma == std::string::npos ? "" : value.substr(comma + 1);
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                break;
        }
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return moves;
}

// Presses the button of challenge level `index` (0 to 8) on the challenge menu: they sit in a
// 3 x 3 grid, and the locked ones only say so.
void PressChallengeLevel(fuzz::FuzzGame& game, int index) {
    const float x = 540.0f + static_cast<float>(index % 3 - 1) * 295.0f;
    const float y = 935.0f + static_cast<float>(index / 3 - 1) * 295.0f;
    game.Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {x, y}}});
    game.Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {x, y}}});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StoreFolder folder;
    static const std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    static const auto solver = std::make_shared<const WordSolver>(*content->dictionary);
    const std::filesystem::path file = folder.Fresh();
    engine::SqliteStore sqlite(file);
    std::vector<std::string> rounds = Seed(file, {reinterpret_cast<const char*>(data), size});
    rounds.resize(3);
    engine::RecordingLog storeLog;
    engine::SafeStore store(sqlite, storeLog);
    fuzz::Bytes moves(rounds[0]);

    fuzz::FuzzGame game(content, solver, &store);
    game.Advance(1.1);
    game.Click("StartGame");
    game.Advance(0.5);
    game.PlayOut(moves, 3.0);
    game.Play(moves, 5.0);
    game.PlayOut(moves, 120.0);
    game.BackToMenu();

    game.Click("GoToLevelSelect");
    game.Advance(0.5);
    game.Send({{"cmd", "key"}, {"key", "End"}});
    game.Advance(0.5);
    game.BackToMenu();

    game.Click("OpenStatistics");
    game.Advance(0.5);
    game.Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {540, 1400}}});
    game.Send({{"cmd", "pointer"}, {"action", "move"}, {"point", {540, 400}}});
    game.Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {540, 400}}});
    game.Advance(0.5);
    game.BackToMenu();

    game.Click("OpenChallenge");
    game.Advance(0.5);
    game.Click("CloseRewardPanel");
    game.Click("ShowChallengeWordsPanel");
    game.Advance(0.5);
    game.Click("HideChallengeWordsPanel");
    fuzz::Bytes challengeMoves(rounds[1]);
    PressChallengeLevel(game, challengeMoves.Next() % 9);
    game.Advance(0.5);
    if (game.Scene() == "Challenge") {
        game.PlayOut(challengeMoves, 3.0);
        game.Play(challengeMoves, 5.0);
        game.PlayOut(challengeMoves, 120.0);
    }
    game.BackToMenu();

    game.Click("PlayEndlessMode");
    game.Advance(0.5);
    fuzz::Bytes endlessMoves(rounds[2]);
    game.Play(endlessMoves, 3.0);
    game.BackToMenu();

    game.Click("GoToSettings");
    game.Advance(0.5);
    game.Click("ChangeSFXSetting");
    game.BackToMenu();
    return 0;
}
