/*
 * Runs the letter board: BoardTiles holds one list per x, in which a tile's index is its y, and
 * CreateBoard tops the lists up with tiles that drop in. A word gathers in SelectedLetters and
 * DisplayLetters; ReleaseChain has SubmitWord score it, take its tiles away and refill the gaps.
 * Moving tiles are listed in MovingTiles, and when the last one is removed
 * ProcessAllMovementFinished looks for gem groups, which can set off another refill.
 * CreatePotLetters has to fill the pots before BoardSetup draws from them.
 */
#include "BoardController.h"

#include <algorithm>
#include <cmath>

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

Pot MakePot(const std::string& supply) {
    std::vector<std::string> letters = LevelDetails::GetLetters(supply);
    return std::make_shared<std::deque<std::string>>(letters.begin(), letters.end());
}

// Takes the front letter of a pot and puts it back at the end.
std::string Draw(std::deque<std::string>& pot) {
    // The pot must not be empty. It does not shrink: A, B, C gives A and leaves B, C, A.
    std::string letter = pot.front();
    pot.pop_front();
    pot.push_back(letter);
    return letter;
}
}  // namespace

BoardController* BoardController::live_ = nullptr;

BoardController::BoardController() { live_ = this; }

BoardController::~BoardController() {
    // A newer controller may already have taken live_, and then its pointer must stay.
    if (live_ == this) live_ = nullptr;
}

void BoardController::ResetPots() {
    potLetters = std::make_shared<std::deque<std::string>>();
    potVowels = std::make_shared<std::deque<std::string>>();
    potConsonants = std::make_shared<std::deque<std::string>>();
}

void BoardController::Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void BoardController::Show(engine::Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

void BoardController::CreatePotLetters() {
    potLetters = MakePot(SupplyLetters());
    potVowels = MakePot(SupplyVowels());
    potConsonants = MakePot(SupplyConsonants());
}

void BoardController::BoardSetup() {
    boardHolder = &Object();
    BoardTiles.assign(4, {});
    CreateBoard(columns * rows);
    isLevelSetup = false;
    // The first fill may draw from the SupplyLetters pot; from here on potLetters and
    // potConsonants are the same pot, so refills that are not vowels are consonants.
    potLetters = potConsonants;
}

void BoardController::CreateBoard(int lettersToGen) {
    std::vector<std::string> letters = GenerateLetters(lettersToGen);
    std::size_t i = 0;
    for (int x = 0; x < rows; ++x) {
        int k = 0;
        auto& line = BoardTiles[static_cast<std::size_t>(x)];
        for (int y = 0; y < columns; ++y) {
            engine::Vec3 cell{static_cast<float>(x), static_cast<float>(y), 0.0f};
            if (static_cast<std::size_t>(y) < line.size()) {
                LetterTile* tile = line[static_cast<std::size_t>(y)];
                // After a removal the tiles further along the list have moved to lower indexes, so
                // each is sent to the cell its index now names.
                if (!SamePosition(tile->Destination, cell)) tile->Destination = cell;
            } else if (i < letters.size()) {
                // New tiles start above the board, stacked by k so they do not overlap: a column
                // missing y 2 and 3 gets tiles starting at 4 and 5, each with 2 to fall.
                LetterTile& tile = CreateLetterTile(letters[i], x, 4 + k, x, y);
                line.push_back(&tile);
                ++i;
                ++k;
            }
        }
    }
}

std::vector<std::string> BoardController::GenerateLetters(int numberToGenerate) {
    std::vector<std::string> result;
    for (int n = 0; n < numberToGenerate; ++n) {
        // Vowels still owed are drawn first, then the rest from potLetters; the shuffle at the end
        // keeps the vowels from all landing in the first columns.
        if (numberOfVowelsToCreate > 0) {
            result.push_back(Draw(*potVowels));
            --numberOfVowelsToCreate;
        } else {
            result.push_back(Draw(*potLetters));
            --numberOfConsonantsToCreate;
        }
    }
    return Shuffle(result);
}

std::vector<std::string>& BoardController::Shuffle(std::vector<std::string>& list) {
    engine::RandomGenerator random = GetWorld().GetServices().random->NewGenerator();
    auto n = static_cast<std::int32_t>(list.size());
    while (n > 1) {
        // k indexes the list, so Range must leave out its upper bound. Each round settles the last
        // open place with one of the letters not yet placed.
        std::int32_t k = random.Range(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
    return list;
}

LetterTile& BoardController::CreateLetterTile(const std::string& letter, int sx, int sy, int dx, int dy) {
    engine::GameObject& holder = boardHolder ? *boardHolder : Object();
    LetterTile& tile = Tile(holder, {static_cast<float>(sx), static_cast<float>(sy), 0.0f});
    tile.board = this;
    tile.Destination = {static_cast<float>(dx), static_cast<float>(dy), 0.0f};
    tile.Letter = letter;
    tile.Colour_Highlight = Tile_Colour_Highlight;
    // BoardSetup clears isLevelSetup after the first fill, so later refills get the replacement
    // colour.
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

std::vector<std::string> BoardController::GetLetters(const std::string& word) { return LevelDetails::GetLetters(word); }

const WordList& BoardController::WordDic() const { return *GameController::instance->WordDictionary; }

void BoardController::AddToSelectedLetters(LetterTile* t) { SelectedLetters.push_back(t); }

void BoardController::UpdateMovement() {
    if (MouseDrag) MouseDrag->text = DisplayLetters;
    if (Zibboline) Zibboline->DisplayWord(DisplayLetters);
}

void BoardController::ResetTileColour() {
    for (LetterTile* tile : SelectedLetters) tile->HighLightTile(false);
}

// The length is used as an index into ScoreValues, so 8 entries accept words of up to 7 letters.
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
        // Counts what the word takes off the board, so the refill brings back as many vowels and
        // consonants: CRANE asks for 2 and 3 if Vowels holds a and e.
        numberOfVowelsToCreate = 0;
        numberOfConsonantsToCreate = 0;
        for (const std::string& letter : GetLetters(word)) {
            if (std::find(Vowels.begin(), Vowels.end(), ToLower(letter)) != Vowels.end())
                ++numberOfVowelsToCreate;
            else
                ++numberOfConsonantsToCreate;
        }
        // Must come before CreateBoard, which only fills places past the end of each list.
        RemoveSelectedLetters(SelectedLetters);
        CreateBoard(numberOfVowelsToCreate + numberOfConsonantsToCreate);
    } else {
        game.PlaySFX_Failed();
        ResetTileColour();
    }
    if (Zibboline) Zibboline->ResetZibbo();
}

void BoardController::ReleaseChain() {
    // Emptied first, so a finished movement finds no typed chain to retype. The text and the
    // selection are cleared after SubmitWord, which still reads them.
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
        // TileAt does not check its column, so that is done here. The returned function captures
        // this and reads the board at each call, so it must not outlive the controller.
        LetterTile* tile = static_cast<std::size_t>(column) < BoardTiles.size() ? TileAt(column, row) : nullptr;
        return tile ? ToUpper(tile->Letter) : std::string();
    };
}

void BoardController::RetypeChain() {
    // Copied before Clear, then replayed on the changed board up to the first letter that no
    // longer fits; that one and the rest are dropped.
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
    // Has to run while SelectedLetters still lists the old tiles, so before ClearSelectedLetter.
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
    // Read only while shake_ is unset, since a label caught in mid-swing would give a displaced x
    // as its rest.
    if (!shake_) labelRestX_ = label.position.x;
    constexpr float kSeconds = 0.3f, kPixels = 14.0f, kSwings = 3.0f;
    for (float t = 0.0f; t < kSeconds; t += GetWorld().DeltaTime()) {
        const float fade = 1.0f - t / kSeconds;
        // Three swings in 0.3 seconds, fading to nothing: a quarter through the first, at 0.025
        // seconds, the label is about 12.8 pixels off.
        label.position.x = labelRestX_ + kPixels * fade * std::sin(t / kSeconds * kSwings * 2.0f * 3.14159265f);
        co_await engine::NextFrame();
    }
    label.position.x = labelRestX_;
}

void BoardController::RemoveSelectedLetters(const std::vector<LetterTile*>& tilesToRemove) {
    for (int x = 0; x < 4; ++x) {
        // From the highest index down, so an erase does not move the places still to be checked:
        // taking out 3 first leaves 1 where it was.
        for (int y = 3; y >= 0; --y) {
            engine::Vec3 cell{static_cast<float>(x), static_cast<float>(y), 0.0f};
            for (LetterTile* tile : tilesToRemove) {
                auto& line = BoardTiles[static_cast<std::size_t>(x)];
                if (static_cast<std::size_t>(y) >= line.size()) break;
                if (tile->Object().position == cell) {
                    line[static_cast<std::size_t>(y)]->Destroy();
                    line.erase(line.begin() + y);
                }
            }
        }
    }
}

void BoardController::AddToMovingList(const engine::Guid& g) {
    // Listing a tile only once lets a single removal take it off completely.
    if (!InMovingList(g)) MovingTiles.push_back(g);
}

bool BoardController::InMovingList(const engine::Guid& g) const {
    return std::find(MovingTiles.begin(), MovingTiles.end(), g) != MovingTiles.end();
}

void BoardController::RemoveFromMovingList(const engine::Guid& g) {
    auto it = std::find(MovingTiles.begin(), MovingTiles.end(), g);
    // A tile that is not listed must not set off another search.
    if (it == MovingTiles.end()) return;
    MovingTiles.erase(it);
    if (MovingTiles.empty()) ProcessAllMovementFinished();
}

bool BoardController::TileIsGem(int x, int y) const {
    // Only a gem at rest in its cell joins a chain; one still dropping in waits for the next search.
    LetterTile* tile = TileAt(x, y);
    return tile && tile->Letter == "#" &&
           SamePosition(tile->Object().position, {static_cast<float>(x), static_cast<float>(y), 0.0f});
}

LetterTile* BoardController::TileAt(int x, int y) const {
    const auto& line = BoardTiles[static_cast<std::size_t>(x)];
    return static_cast<std::size_t>(y) < line.size() ? line[static_cast<std::size_t>(y)] : nullptr;
}

bool BoardController::Marked(int x, int y) const {
    return tested[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] != nullptr;
}

void BoardController::Mark(int x, int y) {
    // An empty cell stores null, which Marked reads as not marked; such a cell is simply looked at
    // again and refused by TileIsGem.
    tested[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = TileAt(x, y);
}

void BoardController::ProcessAllMovementFinished() {
    tested = {};
    for (int x = 0; x < rows; ++x) {
        for (int y = 0; y < columns; ++y) {
            FoundInChain.clear();
            if (Marked(x, y)) continue;
            Mark(x, y);
            if (!TileIsGem(x, y)) continue;
            FoundInChain.push_back(TileAt(x, y));
            CheckForMatches(x, y);
            if (FoundInChain.size() < 3) continue;
            const std::vector<LetterTile*> chain = FoundInChain;
            RemoveSelectedLetters(chain);
            ScoreGemChain(chain);
            GameController::instance->PlaySFX_GemSubmit();
            // GenerateLetters takes these off again as it draws, so with no vowels owed the count
            // ends where it began. The new tiles are still above their cells, so this search
            // passes over any gem among them.
            numberOfConsonantsToCreate += static_cast<int>(chain.size());
            CreateBoard(static_cast<int>(chain.size()));
        }
    }
    // Gems taken away while a chain was being typed have moved the tiles under it.
    if (!typed_.Empty()) RetypeChain();
}

// Each cell is marked before it is added, so it enters FoundInChain at most once and the recursion
// ends. The bounds are tested first, since Marked and TileAt index by x without a check.
void BoardController::CheckForMatches(int x, int y) {
    if (y + 1 < columns && !Marked(x, y + 1)) {
        Mark(x, y + 1);
        if (TileIsGem(x, y + 1)) {
            FoundInChain.push_back(TileAt(x, y + 1));
            CheckForMatches(x, y + 1);
        }
    }
    if (y - 1 >= 0 && !Marked(x, y - 1)) {
        Mark(x, y - 1);
        if (TileIsGem(x, y - 1)) FoundInChain.push_back(TileAt(x, y - 1));
    }
    if (x + 1 < rows && TileIsGem(x + 1, y) && !Marked(x + 1, y)) {
        Mark(x + 1, y);
        FoundInChain.push_back(TileAt(x + 1, y));
        CheckForMatches(x + 1, y);
    }
}

}  // namespace wordwyrm
