/*
 * Runs a round of the letter board: pointer and key input builds one chain of cells in the
 * BoardModel, the model judges it, and the events it returns are replayed on the tiles, the timer,
 * the sounds and the listeners. The model has finished changing before its events are shown, so
 * BoardTiles matches it line for line only once Present has gone through them. When the last
 * moving tile reports in, resting tiles are noted in the model and gem chains are collected, which
 * may start new falls. A round needs its pots made before the board is filled, since the fill
 * draws from them.
 */
#include "BoardController.h"

#include <algorithm>
#include <optional>

#include "GameSession.h"
#include "LetterTile.h"
#include "Shake.h"
#include "TimerScript.h"
#include "ZibbolineScript.h"
#include "art/Palette.h"
#include "art/ShapeKit.h"
#include "core/ComfortSettings.h"
#include "core/GameController.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
bool SamePosition(engine::Vec3 a, engine::Vec3 b) { return engine::SqrDistance(a, b) < 1e-10f; }

engine::Vec3 CellPosition(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// clang 14 deduces no aggregate's template arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

BoardController::BoardController(std::unique_ptr<BoardMode> mode) : mode_(std::move(mode)) { mode_->board_ = this; }

void BoardController::Awake() {
    Session(*this).liveBoard = this;
    aways_ = GetWorld().Aways();
}

BoardController::~BoardController() {
    mode_.reset();  // the mode lets go of its place in the session while its board is whole
    // Another board may have taken the slot in its own Awake, and that entry must survive this
    // one's end.
    if (Session(*this).liveBoard == this) Session(*this).liveBoard = nullptr;
}

void BoardController::Start() {
    if (!mode_->Claim()) Object().Destroy();
    ResetPots();
    mode_->Begin();
}

void BoardController::Update(float) {
    // Coming back to a round left while it was played finds it paused, waiting for the player.
    const bool wasAway = GetWorld().Aways() != aways_;
    // Taken over before the checks below, so an absence while no round is played does not pause
    // the next round.
    aways_ = GetWorld().Aways();
    if (!GamePlaying) return;
    if (wasAway) Pause();
    if (paused_) return;
    View().timerScript.CallTimer();
    // Going on needs both time left and an unmet target. GamePlaying is not cleared here, so
    // EndRound is called again on the next frame if it is still true.
    if (View().timerScript.xScale > 0.0f && !mode_->TargetMet()) return;
    mode_->EndRound();
}

void BoardController::StartRound() {
    View().gameOverPanel.SetActive(false);
    GamePlaying = true;
    View().GameScoresPanel.SetActive(true);
    View().Zibboline.Object().SetActive(true);
    mode_->Announce();
    CreatePotLetters();
    BoardSetup();
}

void BoardController::Pause() {
    if (!GamePlaying || paused_) return;
    paused_ = true;
    AbandonChain();
    ShowTiles(false);
    View().pausePanel.SetActive(true);
}

void BoardController::Resume() {
    if (!paused_) return;
    paused_ = false;
    ShowTiles(true);
    View().pausePanel.SetActive(false);
}

void BoardController::ShowTiles(bool shown) {
    for (const auto& line : BoardTiles)
        for (LetterTile* tile : line) tile->Object().SetActive(shown);
}

engine::RandomSource& BoardController::Random() const {
    engine::RandomSource* own = mode_->OwnRandom();
    return own ? *own : *GetWorld().GetServices().random;
}

void BoardController::ResetPots() { model = BoardModel{}; }

void BoardController::CreatePotLetters() {
    model.CreatePotLetters(mode_->SupplyLetters(), mode_->SupplyVowels(), mode_->SupplyConsonants());
}

void BoardController::BoardSetup() {
    boardHolder = &Object();
    BoardTiles.assign(kBoardLines, {});
    ShowDrops(model.BoardSetup(Random().NewGenerator()));
    isLevelSetup = false;
}

void BoardController::CreateBoard(int lettersToGen) {
    ShowDrops(model.CreateBoard(lettersToGen, Random().NewGenerator()));
}

// Walks the columns and the drops in step, so the drops must be sorted by column and, within one,
// from the lowest row up, as CreateBoard makes them. Pushing in that order puts a new tile at the
// index of its row. Tiles already there head for the row their index now gives: with row 1 of four
// taken out, those from rows 2 and 3 go to 1 and 2, and a new one is pushed at 3.
void BoardController::ShowDrops(const std::vector<Drop>& drops) {
    auto drop = drops.begin();
    for (int x = 0; x < kBoardLines; ++x) {
        auto& line = BoardTiles[static_cast<std::size_t>(x)];
        for (std::size_t y = 0; y < line.size(); ++y) {
            const engine::Vec3 cell = CellPosition(x, static_cast<int>(y));
            if (!SamePosition(line[y]->Destination, cell)) line[y]->Destination = cell;
        }
        for (; drop != drops.end() && drop->cell.x == x; ++drop)
            line.push_back(&CreateLetterTile(std::string(1, drop->letter), x, drop->fromY, x, drop->cell.y));
    }
}

LetterTile& BoardController::CreateLetterTile(const std::string& letter, int sx, int sy, int dx, int dy) {
    engine::GameObject& holder = boardHolder ? *boardHolder : Object();
    LetterTile& tile = Tile(holder, {static_cast<float>(sx), static_cast<float>(sy), 0.0f});
    tile.board = this;
    tile.Destination = {static_cast<float>(dx), static_cast<float>(dy), 0.0f};
    tile.Letter = letter;
    tile.Colour_Highlight = Tile_Colour_Highlight;
    tile.Colour_Default = isLevelSetup ? Tile_Colour_Default : Tile_Colour_Replacement;
    tile.SetStartColour(tile.Colour_Default);
    return tile;
}

void BoardController::PlaceOnBoard(engine::GameObject& object) {
    if (boardHolder) object.SetParent(*boardHolder);
}

void BoardController::AddToBoardLetters(LetterTile& tile) {
    auto x = static_cast<std::size_t>(std::max(0.0f, tile.Object().position.x));
    if (BoardTiles.size() <= x) BoardTiles.resize(x + 1);
    BoardTiles[x].push_back(&tile);
}

const WordList& BoardController::WordDic() const { return *Session(*this).gameController->WordDictionary; }

// The column is not checked and must exist. A row above the column's top gives null, and so does a
// negative one, which turns into a huge index.
LetterTile* BoardController::TileAt(Cell cell) const {
    const auto& line = BoardTiles[static_cast<std::size_t>(cell.x)];
    return static_cast<std::size_t>(cell.y) < line.size() ? line[static_cast<std::size_t>(cell.y)] : nullptr;
}

std::optional<Cell> BoardController::CellOf(const LetterTile& tile) const {
    for (std::size_t x = 0; x < BoardTiles.size(); ++x) {
        const auto& line = BoardTiles[x];
        if (auto it = std::find(line.begin(), line.end(), &tile); it != line.end())
            return Cell{static_cast<int>(x), static_cast<int>(it - line.begin())};
    }
    return std::nullopt;
}

bool BoardController::InChain(const LetterTile& tile) const {
    const std::optional<Cell> cell = CellOf(tile);
    return cell && model.InChain(*cell);
}

void BoardController::PressTile(LetterTile& tile) {
    DropTypedChain();
    const std::optional<Cell> cell = CellOf(tile);
    if (!cell) return;
    MouseDown = true;
    model.AddToChain(*cell);
    UpdateMovement();
    tile.HighLightTile(true);
}

void BoardController::EnterTile(LetterTile& tile) {
    const std::optional<Cell> cell = CellOf(tile);
    if (!cell || !MouseDown) return;
    // Neighbours are judged by where the tiles are on the screen now, not by their cells, so a
    // tile still falling joins only when it is close enough to the last one.
    auto placeOf = [this](Cell c) {
        const engine::Vec3 p = TileAt(c)->Object().position;
        return Place{p.x, p.y};
    };
    if (!model.ExtendChain(*cell, placeOf)) return;
    UpdateMovement();
    tile.HighLightTile(true);
}

void BoardController::UpdateMovement() {
    const std::string word = model.Word();
    View().MouseDrag.text = word;
    View().Zibboline.DisplayWord(word);
}

void BoardController::ResetTileColour() {
    for (Cell cell : model.Chain()) TileAt(cell)->HighLightTile(false);
}

void BoardController::SubmitWord() {
    // A played word takes out only the tiles that stand exactly in their cells.
    NoteTilesAtRest([](engine::Vec3 position, engine::Vec3 cell) { return position == cell; });
    Present(model.Submit(WordDic(), mode_->Rules(), Random()));
    View().Zibboline.ResetZibbo();
}

void BoardController::Present(const BoardEvents& events) {
    for (const BoardEvent& event : events) Present(event);
}

// Events must be shown in the order the model made them, as their cells refer to the board left by
// the one before. Removed cells come from the top of a column downwards, so an erase does not
// shift those still to go. TilesFell needs no work: the TilesCreated after it sends the remaining
// tiles to their new rows, even with no drops in it.
void BoardController::Present(const BoardEvent& event) {
    GameController& game = *Session(*this).gameController;
    std::visit(Overloaded{
                   [&](const WordScored& scored) {
                       View().Zibboline.PlayParticle();
                       // Time comes from the word's points before the mode's scoring: 250 points
                       // add 2.5, whatever WordScore made of them.
                       View().timerScript.AddScoreToTime(static_cast<float>(scored.points) / 100.0f);
                       game.PlaySFX_Success();
                   },
                   [&](const WordRefused& refused) {
                       game.PlaySFX_Failed();
                       const bool still = ComfortSettings::ReduceMotion(GetWorld());
                       for (Cell cell : refused.cells) TileAt(cell)->ShowRefusal(Tile_Colour_Refused, still);
                   },
                   [&](const TilesRemoved& removed) {
                       for (Cell cell : removed.cells) {
                           auto& line = BoardTiles[static_cast<std::size_t>(cell.x)];
                           line[static_cast<std::size_t>(cell.y)]->Destroy();
                           line.erase(line.begin() + cell.y);
                       }
                   },
                   [](const TilesFell&) {},
                   [&](const TilesCreated& created) { ShowDrops(created.drops); },
                   [&](const GemsCollected&) { game.PlaySFX_GemSubmit(); },
               },
               event);
    // Listeners find the tiles already changed for this event, though the model may be further on.
    // They must not call Listen from inside, as a growing list would break this loop.
    for (const Listener& listener : listeners_) listener(event);
}

void BoardController::ReleaseChain() {
    typed_.Clear();
    SubmitWord();
    EndChain();
}

void BoardController::AbandonChain() {
    typed_.Clear();
    ResetTileColour();
    EndChain();
}

void BoardController::EndChain() {
    MouseDown = false;
    model.ClearChain();
    UpdateMovement();
}

bool BoardController::AcceptsKeys() const { return GamePlaying && !MouseDown && !paused_; }

namespace {
bool IsPauseKey(char letter) { return letter == 'p' || letter == 'P'; }
}  // namespace

bool BoardController::OnLetterTyped(char letter) {
    if (paused_) {
        if (IsPauseKey(letter)) Resume();
        return true;
    }
    if (!AcceptsKeys()) return MouseDown;
    if (!typed_.Type(letter, TypedLetters())) {
        if (typed_.Empty() && IsPauseKey(letter)) {
            Pause();
            return true;
        }
        // Refused: the chain label shakes, once however fast the keys come, and makes no sound.
        if (shake_ && Object().ActiveInHierarchy()) StopSequence(shake_);
        shake_ = StartSequence(ShakeChainLabel());
        return true;
    }
    ShowTypedChain();
    return true;
}

bool BoardController::OnKeyPressed(engine::Key key) {
    // Tested ahead of the guard below, which turns away every key while paused or with nothing
    // typed.
    if (key == engine::Key::Escape && (paused_ || (AcceptsKeys() && typed_.Empty()))) {
        paused_ ? Resume() : Pause();
        return true;
    }
    if (!AcceptsKeys() || typed_.Empty()) return false;
    switch (key) {
        case engine::Key::Backspace:
            typed_.Back();
            ShowTypedChain();
            return true;
        case engine::Key::Enter:
            ReleaseChain();
            return true;
        case engine::Key::Escape:
            DropTypedChain();
            return true;
        default:
            return false;
    }
}

// The lookup reads the model at each call, so it follows a changing board, but it holds this board
// and must not outlive it. A cell without a tile gives an empty string.
TypedChain::Letters BoardController::TypedLetters() const {
    return [this](int column, int row) -> std::string {
        const BoardTile* tile = model.TileAt({column, row});
        return tile ? ToUpper(std::string(1, tile->letter)) : std::string();
    };
}

// Types the same letters again from the start and stops at the first one refused, so the path
// stays unbroken: if C, A, T was typed and no T can follow any more, C and A are left.
void BoardController::RetypeChain() {
    const std::string typed = typed_.Typed();
    typed_.Clear();
    for (char letter : typed)
        if (!typed_.Type(letter, TypedLetters())) break;
    ShowTypedChain();
}

void BoardController::DropTypedChain() {
    // A dragged chain lives in the same model, so with nothing typed this must leave it alone.
    if (typed_.Empty()) return;
    typed_.Clear();
    ShowTypedChain();
}

void BoardController::ShowTypedChain() {
    // The old highlight goes while the model still holds the old chain. The model moved that
    // chain's cells down along with the falling tiles, so they still name the right ones.
    ResetTileColour();
    std::vector<Cell> chain;
    for (const auto& [column, row] : typed_.Best()) {
        chain.push_back({column, row});
        TileAt(chain.back())->HighLightTile(true);
    }
    model.SetChain(std::move(chain));
    UpdateMovement();
}

engine::Sequence BoardController::ShakeChainLabel() {
    engine::Label& text = View().MouseDrag;
    engine::GameObject& label = text.Object();
    // The rest position and colour are noted only while shake_ is 0, before a first shake is under
    // way. A later shake may follow one that was cut short, with the label off its place, so it
    // reuses the noted values.
    if (!shake_) {
        labelRestX_ = label.position.x;
        labelColour_ = text.colour;
    }
    // With motion reduced, the refusal shows as a flash of the chain's colour alone.
    const bool still = ComfortSettings::ReduceMotion(GetWorld());
    constexpr float kPixels = 14.0f;
    for (float t = 0.0f; t < kShakeSeconds; t += GetWorld().DeltaTime()) {
        if (still)
            text.colour = pictures::Mix(palette::kTileRefused, labelColour_, t / kShakeSeconds);
        else
            label.position.x = labelRestX_ + kPixels * ShakeSway(t);
        co_await engine::NextFrame();
    }
    // A frame need not end exactly on kShakeSeconds, so the offset or tint left by the last one is
    // put right here.
    label.position.x = labelRestX_;
    text.colour = labelColour_;
}

void BoardController::AddToMovingList(const engine::Guid& g) {
    if (!InMovingList(g)) MovingTiles.push_back(g);
}

bool BoardController::InMovingList(const engine::Guid& g) const {
    return std::find(MovingTiles.begin(), MovingTiles.end(), g) != MovingTiles.end();
}

void BoardController::RemoveFromMovingList(const engine::Guid& g) {
    auto it = std::find(MovingTiles.begin(), MovingTiles.end(), g);
    if (it == MovingTiles.end()) return;
    MovingTiles.erase(it);
    // A removal that empties the list means the board is at rest; an unknown id has returned
    // above. Tiles set moving by the refill can enter the emptied list during the call.
    if (MovingTiles.empty()) ProcessAllMovementFinished();
}

// Copies the tiles' state from the view into the model, which decides by it what a word may remove
// and which gems count. TileAt is used without a null check, so the two boards must match, with
// all events shown.
void BoardController::NoteTilesAtRest(bool (*atRest)(engine::Vec3 position, engine::Vec3 cell)) {
    for (int x = 0; x < kBoardLines; ++x) {
        auto& line = model.lines[static_cast<std::size_t>(x)];
        for (std::size_t y = 0; y < line.size(); ++y) {
            const LetterTile& tile = *TileAt({x, static_cast<int>(y)});
            line[y].resting = atRest(tile.Object().position, CellPosition(x, static_cast<int>(y)));
            line[y].gemLevel = tile.GemLevel;
        }
    }
}

void BoardController::ProcessAllMovementFinished() {
    NoteTilesAtRest(SamePosition);
    Present(model.CollectGems(mode_->Rules(), Random()));
    // Gems taken away while a chain was being typed have moved the tiles under it.
    if (!typed_.Empty()) RetypeChain();
}

}  // namespace wordwyrm
