#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardMode.h"
#include "BoardModel.h"
#include "TypedChain.h"
#include "engine/Component.h"
#include "engine/KeyRouter.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Services.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

class LetterTile;
class TimerScript;
class ZibbolineScript;
class WordList;

// What a board scene shows around the board, as its kit built it: the playing panel with the
// level and score labels and the timer, the chain label, the mascot and the panel at the end.
struct BoardView {
    engine::GameObject& GameScoresPanel;
    engine::Label& LevelText;
    engine::Label& ScoreText;
    TimerScript& timerScript;
    engine::Label& MouseDrag;  // the chain label
    ZibbolineScript& Zibboline;
    engine::GameObject& gameOverPanel;
    engine::GameObject& pausePanel;  // covers the board while the round is paused
};

// A scene's view, which the scene's kit attaches as it builds the scene.
template <class T>
class AttachedView {
public:
    void Attach(const T& view) { view_.emplace(view); }
    const T& View() const { return view_.value(); }

private:
    std::optional<T> view_;
};

// The one board of the numbered, endless and challenge rounds: tiles, selection and submission
// over the board's rules (BoardModel: pots, the fill, removal, falling and the gem search), and the
// round's timer. Its mode (BoardMode) decides only what differs: where the level comes from, how a
// word and a gem chain score, when the round ends and what follows. A chain is built with a drag,
// or by typing.
class BoardController final : public engine::Component, public engine::KeyHandler, public AttachedView<BoardView> {
public:
    using TileFactory = std::function<LetterTile&(engine::GameObject& board, engine::Vec3 position)>;

    explicit BoardController(std::unique_ptr<BoardMode> mode);
    ~BoardController() override;

    BoardMode& Mode() const { return *mode_; }

    // Becomes the session's live board: the board of the scene being played, whatever its mode.
    void Awake() override;
    // The mode's scene is claimed (a second board destroys its own object, and starts up all
    // the same), the board is fresh, and the mode begins.
    void Start() override;
    // The timer runs while the round is played, until the time is up or the mode's target is met.
    void Update(float dt) override;
    // Play starts: the end panel goes, the playing panel and the mascot show, the mode announces
    // the round, the pots are made and the board fills.
    void StartRound();

    // --- Pause ---
    // While the round is paused the timer stands still, the tiles are hidden under the pause panel
    // and a chain in hand is let go. A round that is over does not pause.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }

    // --- Scene data ---
    TileFactory Tile;
    engine::Color Tile_Colour_Default;
    engine::Color Tile_Colour_Highlight;
    engine::Color Tile_Colour_Replacement;
    engine::Color Tile_Colour_Refused;  // the flash of a refused word's tiles

    // --- State ---
    // The rules' board with its one chain; BoardTiles holds its tiles' views, line for line.
    BoardModel model;
    std::vector<std::vector<LetterTile*>> BoardTiles;
    bool MouseDown = false;
    bool GamePlaying = true;
    engine::GameObject* boardHolder = nullptr;
    bool isLevelSetup = true;
    std::vector<engine::Guid> MovingTiles;

    // --- Board set-up and letter supply ---
    void CreatePotLetters();
    void BoardSetup();
    void CreateBoard(int lettersToGen);
    LetterTile& CreateLetterTile(const std::string& letter, int sx, int sy, int dx, int dy);
    void PlaceOnBoard(engine::GameObject& object);
    void AddToBoardLetters(LetterTile& tile);
    const WordList& WordDic() const;

    // The results' bonuses counted in so far, and the score as the player sees it with them.
    std::int32_t countedBonus = 0;
    std::int32_t ShownScore() const { return model.score + countedBonus; }

    // --- Events ---
    // Everything that happens on the board, in order, once the board has shown it.
    using Listener = std::function<void(const BoardEvent&)>;
    void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    // --- The chain ---
    // The tile shown in a cell, if any, and the cell a tile is shown in.
    LetterTile* TileAt(Cell cell) const;
    std::optional<Cell> CellOf(const LetterTile& tile) const;
    bool InChain(const LetterTile& tile) const;
    // A press starts a drag on a tile, and the drag takes the neighbours it enters.
    void PressTile(LetterTile& tile);
    void EnterTile(LetterTile& tile);
    // The chain label and the mascot show the chain's word.
    void UpdateMovement();
    void ResetTileColour();
    void SubmitWord();
    // The chain is let go (the pointer is released, or Enter is pressed): it is submitted and cleared.
    void ReleaseChain();
    // A tile of the chain has left the screen: the chain ends, unsubmitted.
    void AbandonChain();

    // --- Typing ---
    // Letters extend the chain, Backspace takes one back, Enter submits, Escape clears. With no
    // chain, Escape pauses, and so does P where no tile takes it; while paused, either resumes.
    bool OnLetterTyped(char letter) override;
    bool OnKeyPressed(engine::Key key) override;
    // Forgets a typed chain and its highlight (a drag starts, or the chain can no longer be shown).
    void DropTypedChain();
    const TypedChain& Typed() const { return typed_; }

    // --- Falling and gems ---
    void AddToMovingList(const engine::Guid& g);
    bool InMovingList(const engine::Guid& g) const;
    void RemoveFromMovingList(const engine::Guid& g);
    // The board has come to rest: gem chains are collected and refilled.
    void ProcessAllMovementFinished();

    // The inclusive gem-level range of the level being played.
    int GemRangeMin() const { return mode_->GemRangeMin(); }
    int GemRangeMax() const { return mode_->GemRangeMax(); }
    // The random source of the board's letters and gems' kinds (BoardMode::OwnRandom).
    engine::RandomSource& Random() const;

private:
    std::unique_ptr<BoardMode> mode_;
    // A fresh empty board with empty pots, as every scene start has it.
    void ResetPots();
    bool AcceptsKeys() const;
    TypedChain::Letters TypedLetters() const;
    // Finds the typed letters again on a board that has changed, as far as they go.
    void RetypeChain();
    // Shows the typed chain's path as the selection, exactly as a drag over it would.
    void ShowTypedChain();
    engine::Sequence ShakeChainLabel();
    bool paused_ = false;
    std::uint64_t aways_ = 0;  // the world's count of the player turning away, as last seen
    void ShowTiles(bool shown);
    TypedChain typed_{4, 4};
    engine::SequenceId shake_ = 0;
    float labelRestX_ = 0.0f;
    engine::Color labelColour_{};
    std::vector<Listener> listeners_;
    // Shows a fill: the tiles above emptied cells fall to their new cells, new tiles drop in.
    void ShowDrops(const std::vector<Drop>& drops);
    // Tells the rules which tiles the view has brought to rest in their cells, and the gems' kinds.
    void NoteTilesAtRest(bool (*atRest)(engine::Vec3 position, engine::Vec3 cell));
    // The pointer is up and the chain empty, and so is its label.
    void EndChain();
    // Shows what the rules did, and tells the listeners.
    void Present(const BoardEvents& events);
    void Present(const BoardEvent& event);
};

}  // namespace wordwyrm
