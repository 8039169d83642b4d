#include "BoardController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "LetterTile.h"
#include "TimerScript.h"
#include "ZibbolineScript.h"
#include "core/GameController.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
bool SamePosition(engine::Vec3 a, engine::Vec3 b) { return engine::SqrDistance(a, b) < 1e-10f; }

engine::Vec3 CellPosition(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }

// The cell a tile stands exactly in, if it does.
std::optional<Cell> ExactCell(const LetterTile& tile) {
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kLineCells; ++y)
            if (tile.Object().position == CellPosition(x, y)) return Cell{x, y};
    return std::nullopt;
}
}  // namespace

BoardController* BoardController::live_ = nullptr;

BoardController::BoardController() { live_ = this; }

BoardController::~BoardController() {
    if (live_ == this) live_ = nullptr;
}

void BoardController::ResetPots() { model = BoardModel{}; }

void BoardController::Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void BoardController::Show(engine::Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

void BoardController::CreatePotLetters() {
    model.CreatePotLetters(SupplyLetters(), SupplyVowels(), SupplyConsonants());
}

void BoardController::BoardSetup() {
    boardHolder = &Object();
    BoardTiles.assign(kBoardLines, {});
    ShowDrops(model.BoardSetup(GetWorld().GetServices().random->NewGenerator()));
    isLevelSetup = false;
}

void BoardController::CreateBoard(int lettersToGen) {
    ShowDrops(model.CreateBoard(lettersToGen, GetWorld().GetServices().random->NewGenerator()));
}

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

const WordList& BoardController::WordDic() const { return *GameController::instance->WordDictionary; }

void BoardController::AddToSelectedLetters(LetterTile* t) { SelectedLetters.push_back(t); }

void BoardController::UpdateMovement() {
    if (MouseDrag) MouseDrag->text = DisplayLetters;
    if (Zibboline) Zibboline->DisplayWord(DisplayLetters);
}

void BoardController::ResetTileColour() {
    for (LetterTile* tile : SelectedLetters) tile->HighLightTile(false);
}

bool BoardController::AcceptsWordLength(std::size_t length) const { return length < ScoreValues.size(); }

void BoardController::SubmitWord() {
    const std::string word = MouseDrag ? MouseDrag->text : DisplayLetters;
    GameController& game = *GameController::instance;
    if (WordDic().Contains(ToLower(word)) && AcceptsWordLength(word.size())) {
        if (Zibboline) Zibboline->PlayParticle();
        ScoreWord(word);
        int points = static_cast<int>(word.size()) * ScoreValues[word.size()];
        timerScript->AddScoreToTime(static_cast<float>(points) / 100.0f);
        game.PlaySFX_Success();
        const int refill = model.OweLettersOf(word);
        RemoveSelectedLetters(SelectedLetters);
        CreateBoard(refill);
    } else {
        game.PlaySFX_Failed();
        ResetTileColour();
    }
    if (Zibboline) Zibboline->ResetZibbo();
}

void BoardController::ReleaseChain() {
    typed_.Clear();
    SubmitWord();
    MouseDown = false;
    DisplayLetters.clear();
    ClearSelectedLetter();
    UpdateMovement();
}

bool BoardController::AcceptsKeys() const { return GamePlaying && !MouseDown; }

bool BoardController::OnLetterTyped(char letter) {
    if (!AcceptsKeys()) return MouseDown;
    if (!typed_.Type(letter, TypedLetters())) {
        // Refused: the chain label shakes, once however fast the keys come, and makes no sound.
        if (shake_ && Object().ActiveInHierarchy()) StopSequence(shake_);
        shake_ = StartSequence(ShakeChainLabel());
        return true;
    }
    ShowTypedChain();
    return true;
}

bool BoardController::OnKeyPressed(engine::Key key) {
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

TypedChain::Letters BoardController::TypedLetters() const {
    return [this](int column, int row) -> std::string {
        LetterTile* tile = static_cast<std::size_t>(column) < BoardTiles.size() ? TileAt(column, row) : nullptr;
        return tile ? ToUpper(tile->Letter) : std::string();
    };
}

void BoardController::RetypeChain() {
    const std::string typed = typed_.Typed();
    typed_.Clear();
    for (char letter : typed)
        if (!typed_.Type(letter, TypedLetters())) break;
    ShowTypedChain();
}

void BoardController::DropTypedChain() {
    if (typed_.Empty()) return;
    typed_.Clear();
    ShowTypedChain();
}

void BoardController::ShowTypedChain() {
    ResetTileColour();
    ClearSelectedLetter();
    DisplayLetters.clear();
    for (const auto& [column, row] : typed_.Best()) {
        LetterTile* tile = TileAt(column, row);
        DisplayLetters += tile->Letter;
        AddToSelectedLetters(tile);
        tile->HighLightTile(true);
    }
    UpdateMovement();
}

engine::Sequence BoardController::ShakeChainLabel() {
    if (!MouseDrag) co_return;
    engine::GameObject& label = MouseDrag->Object();
    if (!shake_) labelRestX_ = label.position.x;
    constexpr float kSeconds = 0.3f, kPixels = 14.0f, kSwings = 3.0f;
    for (float t = 0.0f; t < kSeconds; t += GetWorld().DeltaTime()) {
        const float fade = 1.0f - t / kSeconds;
        label.position.x = labelRestX_ + kPixels * fade * std::sin(t / kSeconds * kSwings * 2.0f * 3.14159265f);
        co_await engine::NextFrame();
    }
    label.position.x = labelRestX_;
}

// A tile is taken out of the cell it stands exactly in; one still on its way keeps its place.
void BoardController::RemoveSelectedLetters(const std::vector<LetterTile*>& tilesToRemove) {
    std::vector<Cell> cells;
    for (const LetterTile* tile : tilesToRemove)
        if (std::optional<Cell> cell = ExactCell(*tile)) cells.push_back(*cell);
    for (Cell cell : model.RemoveCells(cells)) {
        auto& line = BoardTiles[static_cast<std::size_t>(cell.x)];
        line[static_cast<std::size_t>(cell.y)]->Destroy();
        line.erase(line.begin() + cell.y);
    }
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
    if (MovingTiles.empty()) ProcessAllMovementFinished();
}

LetterTile* BoardController::TileAt(int x, int y) const {
    const auto& line = BoardTiles[static_cast<std::size_t>(x)];
    return static_cast<std::size_t>(y) < line.size() ? line[static_cast<std::size_t>(y)] : nullptr;
}

void BoardController::NoteTilesAtRest() {
    for (int x = 0; x < kBoardLines; ++x) {
        auto& line = model.lines[static_cast<std::size_t>(x)];
        for (std::size_t y = 0; y < line.size(); ++y)
            line[y].resting =
                SamePosition(TileAt(x, static_cast<int>(y))->Object().position, CellPosition(x, static_cast<int>(y)));
    }
}

void BoardController::ProcessAllMovementFinished() {
    NoteTilesAtRest();
    GemSearch search(model);
    while (std::optional<std::vector<Cell>> found = search.Next()) {
        std::vector<LetterTile*> chain;
        for (Cell cell : *found) chain.push_back(TileAt(cell.x, cell.y));
        RemoveSelectedLetters(chain);
        ScoreGemChain(chain);
        GameController::instance->PlaySFX_GemSubmit();
        CreateBoard(model.OweConsonants(static_cast<int>(chain.size())));
    }
    // Gems taken away while a chain was being typed have moved the tiles under it.
    if (!typed_.Empty()) RetypeChain();
}

}  // namespace wordwyrm
