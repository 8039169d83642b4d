#include "BoardSceneKit.h"
#include "SceneKit.h"
#include "Scenes.h"
#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "board/LetterTile.h"
#include "challenge/ChallengeController.h"
#include "challenge/ChallengeWidgets.h"
#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {

using engine::Vec2;

namespace {

constexpr float kWordSpacing = 96.0f;  // between the end panel's word entries, in panel pixels

// A challenge tile: the board's tile with the one challenge gem.
LetterTile& MakeChallengeTile(engine::GameObject& board, engine::Vec3 position) {
    LetterTile& tile = kit::MakeTile(board, position);
    tile.GemSprites = {&pictures::Gem(0)};
    return tile;
}

// One word entry of the end panel: the word and its found mark, placed below the entries before it.
ChallengeWordScript& MakeWordEntry(engine::GameObject& list) {
    const auto index = static_cast<float>(list.Children().size());
    engine::GameObject& object = list.CreateChild("ChallengeWord");
    object.position = {0, index * kWordSpacing, 0};
    auto& entry = object.AddComponent<ChallengeWordScript>();
    entry.ChallengeWordText = &kit::AddLabel(object, "ChallengeWordText", "", 40, {20, 0}, {360, 60}, palette::kInk);
    engine::GameObject& found = object.CreateChild("ChallengeWordFoundImage");
    found.position = {-170, 0, 0};
    found.AddComponent<engine::Image>(&pictures::StarFull(), Vec2{46, 46});
    found.SetActive(false);
    entry.ChallengeWordFoundImage = &found;
    return entry;
}

}  // namespace

void BuildChallengeScene(engine::World& world) {
    using pictures::ButtonStyle;
    auto& board = static_cast<ChallengeController&>(kit::BuildBoardArea(
        world,
        [](engine::GameObject& object) -> BoardController& { return object.AddComponent<ChallengeController>(); }));
    board.Tile = MakeChallengeTile;
    engine::GameObject& ui = world.CreateObject("GameUI");
    ui.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    board.LevelTargetText =
        &kit::BuildPlayPanel(ui, board,
                             {"Challenge {0}", palette::kBlueTop, "LevelTargetText", "Target: {0} gems", "Gems: {0}",
                              "QuitToMenu", [&board] { board.QuitToMenu(); }});

    // The end panel.
    engine::GameObject& over = kit::AddPanel(ui, "gameOverPanel", {0, 960}, {1000, 1700});
    board.gameOverPanel = &over;
    engine::GameObject& wellDone = over.CreateChild("WellDone");
    kit::AddLabel(wellDone, "Text", "Well done!", 120, {0, -690}, {900, 160}, palette::kOrangeBottom);
    engine::GameObject& cheer = wellDone.CreateChild("Particles");
    cheer.position = {0, -690, 0};
    cheer.AddComponent<engine::ParticleEffect>(
        kit::Burst(40, {palette::kGold, palette::kPinkTop, palette::kTealTop, palette::kBlueTop}, 700.0f, 46.0f));
    board.WellDone = &wellDone;
    engine::GameObject& timesUp = over.CreateChild("TimesUp");
    kit::AddLabel(timesUp, "Text", "Time's up!", 120, {0, -690}, {900, 160}, palette::kPinkBottom);
    board.TimesUp = &timesUp;
    engine::GameObject& gem = over.CreateChild("Gem");
    gem.position = {0, -480, 0};
    gem.AddComponent<engine::Image>(&pictures::Gem(0), Vec2{170, 170});
    board.GoTarget = &kit::AddLabel(over, "GoTarget", "Target: {0} gems", 62, {0, -330}, {900, 90}, palette::kInk);
    board.GoCollected =
        &kit::AddLabel(over, "GoCollected", "Collected: {0} gems", 62, {0, -240}, {900, 90}, palette::kInk);
    board.LevelCompleteMessage =
        &kit::AddLabel(over, "LevelCompleteMessage", "Level complete!\nThe next level is open.", 52, {0, -110},
                       {900, 140}, palette::kTealBottom)
             .Object();
    board.LevelFailedMessage = &kit::AddLabel(over, "LevelFailedMessage", "So close!\nCollect the gems to pass.", 52,
                                              {0, -110}, {900, 140}, palette::kPinkBottom)
                                    .Object();
    board.GoWordsFound = &kit::AddLabel(over, "GoWordsFound", "Challenge words found: {0} of {1}", 50, {0, 20},
                                        {900, 80}, palette::kInk);
    engine::GameObject& words = over.CreateChild("ChallengeWordListControl");
    words.position = {0, 120, 0};
    board.ChallengeWordListControl = &words;
    board.ChallengeWordPrefab = MakeWordEntry;
    kit::AddButton(
        over, "ReplayButton", "ReplayLevel", "Play again", [&board] { board.ReplayLevel(); }, {0, 560}, {620, 130},
        ButtonStyle::Teal);
    kit::AddButton(
        over, "ChallengeMenuButton", "QuitToMenu", "Challenge menu", [&board] { board.QuitToMenu(); }, {0, 710},
        {620, 120}, ButtonStyle::Blue);
    over.SetActive(false);
}

}  // namespace wordwyrm
