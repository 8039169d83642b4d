#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameContent.h"
#include "core/WordSolver.h"
#include "engine/World.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/services/MemoryServices.h"

namespace wordwyrm::fuzz {

// Splits fuzz input into parts at lines that hold only `separator`.
std::vector<std::string> SplitParts(std::string_view input, std::string_view separator);

// Bytes read one at a time; past the end every byte reads as 0.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    bool Empty() const { return at_ >= data_.size(); }
    std::uint8_t Next() { return Empty() ? 0 : static_cast<std::uint8_t>(data_[at_++]); }

private:
    std::string_view data_;
    std::size_t at_ = 0;
};

// A fresh game in memory, driven through the automation protocol as a player would.
class FuzzGame {
public:
    // `store`, when given, stands in for the memory store; `solver`, over the content's dictionary,
    // finds the words that the moves spell.
    FuzzGame(std::shared_ptr<const GameContent> content, std::shared_ptr<const WordSolver> solver,
             engine::KeyValueStore* store = nullptr);
    ~FuzzGame();

    // Answers one command, turned into text as the protocol sends it. Refusals are fine.
    nlohmann::json Send(const nlohmann::json& command);
    nlohmann::json SendLine(const std::string& line, bool& quit);
    void Advance(double seconds);
    bool Click(const std::string& handler);
    std::string Scene() const { return world_->CurrentSceneName(); }
    double Time() const { return world_->Time(); }

    // Plays `moves` for at most `seconds` of game time. Each move is a byte (taken modulo 8) and
    // the bytes it reads: 0 or 1 a drag across the board, 2 a word that the board offers, 3 a tap
    // on a button on screen, 4 a wait of up to two seconds, 5 the pointer at a canvas point, 6 the
    // wheel, 7 a key.
    void Play(Bytes& moves, double seconds);
    // Plays on until the round's results offer their buttons, or `seconds` pass: the first level's
    // lesson is closed and the rating prompt answered as `moves` picks; no word is played.
    void PlayOut(Bytes& moves, double seconds);
    // Back to the main menu from wherever play went.
    void BackToMenu();
    // Drags across a path of neighbouring cells that `moves` picks.
    void Drag(Bytes& moves);
    // Spells one of the words that the board at rest offers, as `moves` picks.
    void SpellWord(Bytes& moves);
    // Taps the middle of a button on screen that `moves` picks.
    void TapButton(Bytes& moves);
    // The handlers of the buttons on screen that can be clicked now.
    std::vector<std::string> Handlers();

    engine::MemoryServices services;

private:
    void DragPath(const std::vector<std::pair<int, int>>& cells);

    std::shared_ptr<const WordSolver> solver_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::headless::HeadlessSession> session_;
};

}  // namespace wordwyrm::fuzz
