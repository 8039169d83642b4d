#pragma once

#include <string>
#include <vector>

#include "board/BoardController.h"
#include "board/LetterTile.h"
#include "board/ModeRules.h"
#include "board/TimerScript.h"
#include "board/ZibbolineScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {

// Words of any length the dictionary has score nothing; gems score their points.
class TestRules : public LevelRules {
public:
    bool AcceptsLength(std::size_t length) const override { return BoardRules::AcceptsLength(length); }
    int WordScore(int) const override { return 0; }
};

// A mode for a bare board: its letters and gem range are the test's, its round never ends, and
// it records the words and gem chains the board played.
class TestMode : public BoardMode {
public:
    std::string letters = "ABC", vowels = "AEIOU", consonants = "BCD";
    int gemMin = 0, gemMax = 0;
    std::vector<std::string> scoredWords;
    std::vector<std::size_t> chains;
    TestRules rules;

    bool Claim() override { return true; }
    void Begin() override {
        Board().Listen([this](const BoardEvent& event) {
            if (const auto* word = std::get_if<WordScored>(&event)) scoredWords.push_back(word->word);
            if (const auto* gems = std::get_if<GemsCollected>(&event)) chains.push_back(gems->cells.size());
        });
    }
    void Announce() override {}
    void EndRound() override {}
    int GemRangeMin() const override { return gemMin; }
    int GemRangeMax() const override { return gemMax; }
    std::string SupplyLetters() const override { return letters; }
    std::string SupplyVowels() const override { return vowels; }
    std::string SupplyConsonants() const override { return consonants; }
    const BoardRules& Rules() const override { return rules; }
};

// A game with a bare test board in board space, 100 canvas pixels per cell.
class BoardFixture : public GameFixture {
protected:
    void SetUp() override {
        keepSplash = true;
        Launch();
        engine::GameObject& view = world->CreateObject("View");
        view.position = {200, 800, 0};
        view.AddComponent<engine::WorldView>(100.0f);
        engine::GameObject& timer = world->CreateObject("Timer");
        timer.CreateChild("Bar");
        timerScript = &timer.AddComponent<TimerScript>();
        engine::GameObject& object = view.CreateChild("Board");
        board = &object.AddComponent<BoardController>(std::make_unique<TestMode>());
        mode = &static_cast<TestMode&>(board->Mode());
        board->Attach(BareView());
        board->Tile = [](engine::GameObject& parent, engine::Vec3 position) -> LetterTile& {
            engine::GameObject& o = parent.CreateChild("Tile");
            o.position = position;
            auto& face = o.AddComponent<engine::Image>(nullptr, engine::Vec2{1, 1});
            o.AddComponent<engine::BoxCollider>(engine::Vec2{0.8f, 0.8f});
            o.CreateChild("LetterSprite").AddComponent<engine::Image>();
            auto& tile = o.AddComponent<LetterTile>();
            tile.face = &face;
            return tile;
        };
        board->Tile_Colour_Default = {1, 1, 1, 1};
        board->Tile_Colour_Highlight = {1, 0, 0, 1};
        board->Tile_Colour_Replacement = {0, 1, 0, 1};
        board->boardHolder = &object;
        board->BoardTiles.assign(4, {});
        Step();  // the board starts, with empty pots
        board->CreatePotLetters();
    }

    // The playing panel and the end panel, bare: plain objects and labels, and a mascot of no parts.
    BoardView BareView() {
        auto label = [this](const char* name) -> engine::Label& {
            return world->CreateObject(name).AddComponent<engine::Label>();
        };
        return {world->CreateObject("GameScoresPanel"),
                label("LevelText"),
                label("ScoreText"),
                *timerScript,
                label("MouseDrag"),
                world->CreateObject("Zibboline").AddComponent<ZibbolineScript>(),
                world->CreateObject("gameOverPanel"),
                world->CreateObject("PausePanel")};
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame(1.0f / 60.0f);
    }
    void Settle() {
        // The first frame runs unconditionally, so that a change just made can start its moves
        // before MovingTiles is tested.
        Step();
        // Gives up silently after 600 frames, which is 10 seconds of game time, so a test that
        // depends on rest should check MovingTiles itself.
        for (int i = 0; i < 600 && !board->MovingTiles.empty(); ++i) Step();
    }

    // Puts resting tiles on the board; rows are given top (y = 3) first, "." for no tile.
    void Layout(const std::vector<std::string>& rowsTopFirst) {
        board->isLevelSetup = false;
        board->model.setUp = true;
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                char c = rowsTopFirst[static_cast<std::size_t>(3 - y)][static_cast<std::size_t>(x)];
                if (c == '.') continue;
                LetterTile& tile = board->CreateLetterTile(std::string(1, c), x, y, x, y);
                board->BoardTiles[static_cast<std::size_t>(x)].push_back(&tile);
                board->model.lines[static_cast<std::size_t>(x)].push_back({c, true});
            }
        }
        Step();
    }

    // The tile objects that exist under the board, shown or not.
    std::size_t TileObjects() {
        std::size_t count = 0;
        for (const auto& child : board->Object().Children()) count += child->GetComponent<LetterTile>() != nullptr;
        return count;
    }

    // The tile has to exist: neither index is checked.
    LetterTile* At(int x, int y) { return board->BoardTiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }

    // The board's letters, top row first, "." for a missing tile.
    std::vector<std::string> Letters() {
        // Mirrors Layout, so a settled board can be compared with rows written the same way. The y
        // < 4 limit below keeps 3 - y from wrapping when a column holds extra tiles.
        std::vector<std::string> rows(4, "....");
        for (int x = 0; x < 4; ++x)
            for (std::size_t y = 0; y < board->BoardTiles[static_cast<std::size_t>(x)].size() && y < 4; ++y)
                rows[3 - y][static_cast<std::size_t>(x)] = board->BoardTiles[static_cast<std::size_t>(x)][y]->Letter[0];
        return rows;
    }

    // Takes board cells, not canvas pixels.
    void Pointer(const char* action, int x, int y) { Send({{"cmd", "pointer"}, {"action", action}, {"cell", {x, y}}}); }

    BoardController* board = nullptr;
    TestMode* mode = nullptr;
    TimerScript* timerScript = nullptr;
};

}  // namespace wordwyrm::testing
