#include "SceneKit.h"
#include "Scenes.h"
#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "board/ChainLine.h"
#include "board/GameBoardController.h"
#include "board/GameUIController.h"
#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "board/ZibboLetterScript.h"
#include "board/ZibbolineScript.h"
#include "endless/RandomModeController.h"
#include "engine/World.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ParticleEffect.h"
#include "results/ResultsObjectScript.h"
#include "results/StarScript.h"

namespace wordwyrm {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kCell = 225.0f;                  // canvas pixels per board cell
constexpr Vec2 kBoardOrigin{202.5f, 1617.5f};    // canvas centre of cell (0, 0)
constexpr float kMascotUnit = 210.0f;            // canvas pixels per mascot unit

std::vector<const engine::VectorImage*> LetterGlyphs() {
    std::vector<const engine::VectorImage*> glyphs;
    for (char c = 'A'; c <= 'Z'; ++c) glyphs.push_back(&pictures::LetterGlyph(c));
    return glyphs;
}

std::vector<const engine::VectorImage*> SegmentLetters() {
    std::vector<const engine::VectorImage*> glyphs;
    for (char c = 'A'; c <= 'Z'; ++c) glyphs.push_back(&pictures::SegmentLetter(c));
    return glyphs;
}

engine::ParticleEffect::Settings Burst(int count, std::vector<engine::Color> colours, float speed, float size) {
    engine::ParticleEffect::Settings s;
    s.picture = &pictures::ParticleStar();
    s.colours = std::move(colours);
    s.count = count;
    s.minSpeed = speed * 0.4f;
    s.maxSpeed = speed;
    s.minSize = size * 0.5f;
    s.maxSize = size;
    s.lifetime = 0.8f;
    return s;
}

// The tile template: face, letter, gem sparkle, removal particles and a collider.
LetterTile& MakeTile(engine::GameObject& board, Vec3 position) {
    engine::GameObject& object = board.CreateChild("Tile");
    object.position = position;
    auto& face = object.AddComponent<engine::Image>(&pictures::TileFace(), Vec2{0.94f, 0.94f});
    // A little smaller than the cell, so a diagonal drag does not clip the tiles beside it.
    object.AddComponent<engine::BoxCollider>(Vec2{0.8f, 0.8f});
    engine::GameObject& letter = object.CreateChild("LetterSprite");
    letter.AddComponent<engine::Image>(nullptr, Vec2{0.94f, 0.94f});
    engine::GameObject& sparkle = object.CreateChild("GemSparkle");
    sparkle.position = {0.3f, 0.3f, 0};
    sparkle.AddComponent<engine::Image>(&pictures::GemSparkle(), Vec2{0.3f, 0.3f});
    sparkle.SetActive(false);
    engine::GameObject& particle = object.CreateChild("Particle");
    particle.AddComponent<engine::ParticleEffect>(
        Burst(18, {palette::kGold, engine::Hex(0xffffff), engine::Hex(0x9fe8ff)}, 3.0f, 0.22f));
    particle.SetActive(false);
    auto& tile = object.AddComponent<LetterTile>();
    tile.face = &face;
    tile.letterSprites = LetterGlyphs();
    for (int level = 0; level < 4; ++level) tile.GemSprites.push_back(&pictures::Gem(level));
    tile.GemSparkle = &sparkle;
    tile.Particle = &particle;
    return tile;
}

ZibbolineScript& BuildMascot(engine::GameObject& parent, Vec2 position) {
    engine::GameObject& root = parent.CreateChild("Zibboline");
    root.position = {position.x, position.y, 0};
    root.scale = {kMascotUnit, -kMascotUnit, 1};
    auto& mascot = root.AddComponent<ZibbolineScript>();
    engine::GameObject& tail = root.CreateChild("ZibboTail");
    // The pictures sit so that head, body and tail join up at the display's rest positions.
    tail.AddComponent<engine::Image>(&pictures::WyrmTail(), Vec2{0.8f, 0.6f}).offset = {-0.26f, -0.25f};
    engine::GameObject& segments = root.CreateChild("ZibboSegments");
    engine::GameObject& head = root.CreateChild("ZibboHead");
    head.AddComponent<engine::Image>(&pictures::WyrmHead(), Vec2{1.0f, 1.0f}).offset = {0.28f, -0.6f};
    engine::GameObject& particles = root.CreateChild("SuccessParticle");
    auto& success = particles.AddComponent<engine::ParticleEffect>(
        Burst(28, {palette::kGold, palette::kWyrmBody, engine::Hex(0xff8fa3), engine::Hex(0xffffff)}, 4.0f, 0.25f));
    mascot.ZibboHead = &head;
    mascot.ZibboTail = &tail;
    mascot.ZibboSegments = &segments;
    mascot.SuccessParticle = &success;
    mascot.Letter.imageWidth = 0.6f;
    mascot.Letter.create = [](engine::GameObject& under) -> ZibboLetterScript& {
        engine::GameObject& segment = under.CreateChild("Segment");
        segment.AddComponent<engine::Image>(&pictures::WyrmSegment(), Vec2{0.6f, 0.6f});
        engine::GameObject& letter = segment.CreateChild("Letter");
        letter.AddComponent<engine::Image>(nullptr, Vec2{0.42f, 0.42f});
        auto& script = segment.AddComponent<ZibboLetterScript>();
        script.LetterSprites = SegmentLetters();
        return script;
    };
    return mascot;
}

StarScript& BuildStars(engine::GameObject& parent, Vec2 position, float size, float spacing) {
    engine::GameObject& root = parent.CreateChild("StarRatings");
    root.position = {position.x, position.y, 0};
    auto& stars = root.AddComponent<StarScript>();
    stars.StarSprites = {&pictures::StarEmpty(), &pictures::StarFull()};
    engine::GameObject* made[3];
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& star = root.CreateChild("Star" + std::to_string(i + 1));
        star.position = {(static_cast<float>(i) - 1.0f) * spacing, i == 1 ? -size * 0.18f : 0.0f, 0};
        star.AddComponent<engine::Image>(&pictures::StarEmpty(), Vec2{size, size});
        made[i] = &star;
    }
    stars.Star1 = made[0];
    stars.Star2 = made[1];
    stars.Star3 = made[2];
    return stars;
}

// A result-screen button: the handler name it is bound to and what it calls.
struct ResultButton {
    const char* handler;
    void (GameUIController::*action)();
};

// What tells the two scenes that play a level record apart: the board, its texts, its accent
// and the handlers of its buttons.
struct BoardSceneStyle {
    bool endless;
    const char* levelFormat;
    engine::Color accent;  // the level label
    const char* badLuckMessage;
    ResultButton playAgain;
    ResultButton next;
    ResultButton menu;
};

constexpr BoardSceneStyle kLevelStyle{
    false,
    "Level {0}",
    palette::kLightText,
    "So close! Have another go.",
    {"PlayAgain", &GameUIController::PlayAgain},
    {"PlayNextLevel", &GameUIController::PlayNextLevel},
    {"ReturnToMenuFromGameCompleteScreen", &GameUIController::ReturnToMenuFromGameCompleteScreen}};
constexpr BoardSceneStyle kEndlessStyle{
    true,
    "Endless {0}",
    palette::kPinkTop,
    "300 points earn a star\nand the next level!",
    {"ReplayEndlessLevel", &GameUIController::ReplayEndlessLevel},
    {"NextEndlessLevel", &GameUIController::NextEndlessLevel},
    {"ReturnToMenuFromEndlessScreen", &GameUIController::ReturnToMenuFromEndlessScreen}};

GameBoardController& AddBoard(engine::GameObject& object, const BoardSceneStyle& style) {
    if (style.endless) return object.AddComponent<RandomModeController>();
    return object.AddComponent<GameBoardController>();
}

engine::Button& AddResultButton(engine::GameObject& parent, const std::string& name, const ResultButton& button,
                                GameUIController& buttons, const std::string& caption, Vec2 position, Vec2 size,
                                pictures::ButtonStyle look) {
    return kit::AddButton(
        parent, name, button.handler, caption, [&buttons, action = button.action] { (buttons.*action)(); }, position,
        size, look);
}

void BuildBoardScene(engine::World& world, const BoardSceneStyle& style) {
    using pictures::ButtonStyle;
    kit::AddBackground(world);
    // The board: a frame, then board space with the tiles clipped to the 4 by 4 square.
    engine::GameObject& frame = world.CreateObject("BoardFrame");
    frame.position = {540, kBoardOrigin.y - kCell * 1.5f, 0};
    frame.AddComponent<engine::Image>(&pictures::BoardFrame(), Vec2{kCell * 4 + 50, kCell * 4 + 50});
    engine::GameObject& view = world.CreateObject("BoardView");
    view.position = {kBoardOrigin.x, kBoardOrigin.y, 0};
    view.AddComponent<engine::WorldView>(kCell);
    engine::GameObject& boardObject = view.CreateChild("Board");
    boardObject.AddComponent<engine::ClipRect>(Vec2{4.0f, 4.0f}, Vec2{1.5f, 1.5f});
    GameBoardController& board = AddBoard(boardObject, style);
    engine::GameObject& chain = view.CreateChild("ChainLine");
    chain.AddComponent<ChainLine>(board, pictures::ChainLink(), palette::kOrangeBottom.WithAlpha(0.9f));
    board.Tile = MakeTile;
    board.Tile_Colour_Default = palette::kTileDefault;
    board.Tile_Colour_Highlight = palette::kTileHighlight;
    board.Tile_Colour_Replacement = palette::kTileReplacement;

    engine::GameObject& ui = world.CreateObject("GameUI");
    ui.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    auto& buttons = ui.AddComponent<GameUIController>();

    // The playing panel: level, target, score, time bar, chain and mascot.
    engine::GameObject& scores = ui.CreateChild("GameScoresPanel");
    board.GameScoresPanel = &scores;
    kit::AddButton(scores, "MenuButton", "ReturnToMenu", "Menu", [&buttons] { buttons.ReturnToMenu(); }, {-400, 95},
                   {220, 100}, ButtonStyle::Pink);
    board.LevelText = &kit::AddLabel(scores, "LevelText", style.levelFormat, 58, {0, 95}, {420, 90}, style.accent);
    board.StarTargetText =
        &kit::AddLabel(scores, "StarTargetText", "Target: {0}", 46, {330, 95}, {400, 90}, palette::kGold);
    board.ScoreText = &kit::AddLabel(scores, "ScoreText", "Score: 0", 84, {0, 205}, {900, 110}, palette::kLightText);
    engine::GameObject& timer = scores.CreateChild("Timer");
    timer.position = {0, 300, 0};
    timer.AddComponent<engine::Image>(&pictures::TimerBarBack(), Vec2{920, 56});
    engine::GameObject& bar = timer.CreateChild("Bar");
    bar.position = {-450, 0, 0};
    auto& fill = bar.AddComponent<engine::Image>(&pictures::TimerBarFill(), Vec2{900, 40});
    fill.offset = {450, 0};
    board.timerScript = &timer.AddComponent<TimerScript>();
    board.MouseDrag = &kit::AddLabel(ui, "MouseDrag", "", 96, {0, 720}, {1000, 120}, palette::kGold);
    board.Zibboline = &BuildMascot(ui, {0, 520});

    // The result screen.
    engine::GameObject& over = ui.CreateChild("gameOverPanel");
    over.position = {0, 960, 0};
    over.AddComponent<engine::Panel>(&pictures::Panel(), Vec2{1000, 1840});
    board.gameOverPanel = &over;
    board.FinalScore = &kit::AddLabel(over, "FinalScore", "SCORE: 0", 110, {0, -700}, {900, 140}, palette::kInk);
    board.StarRatings = &BuildStars(over, {0, -500}, 200, 230);
    engine::GameObject& results = over.CreateChild("ResultsText");
    auto& sequence = results.AddComponent<ResultsObjectScript>();
    engine::GameObject& bubble = results.CreateChild("SpeachBubble");
    bubble.position = {90, -150, 0};
    bubble.AddComponent<engine::Image>(&pictures::SpeechBubble(), Vec2{780, 420});
    sequence.Title = &kit::AddLabel(bubble, "Title", "", 56, {0, -60}, {680, 240}, palette::kInk);
    sequence.Points = &kit::AddLabel(bubble, "Points", "", 72, {0, 95}, {680, 100}, palette::kOrangeBottom);
    engine::GameObject& head = results.CreateChild("ZibboHead");
    head.position = {-360, 90, 0};
    head.AddComponent<engine::Image>(&pictures::WyrmHead(), Vec2{210, 210});
    engine::GameObject& bonus = results.CreateChild("BonusParticles");
    bonus.position = {90, -150, 0};
    bonus.AddComponent<engine::ParticleEffect>(
        Burst(40, {palette::kGold, palette::kPinkTop, palette::kTealTop, palette::kBlueTop}, 700.0f, 46.0f));
    engine::GameObject& uiButtons = results.CreateChild("UIButtons");
    board.HighScore = &kit::AddLabel(uiButtons, "HighScore", "HIGH SCORE: 0", 62, {0, 270}, {900, 90}, palette::kInk);
    engine::GameObject& newHigh = uiButtons.CreateChild("NewHighScorePanel");
    newHigh.position = {0, 375, 0};
    // A bright caption, not a button shape: nothing here is to be pressed.
    kit::AddLabel(newHigh, "Text", "New high score!", 68, {0, 0}, {800, 100}, palette::kOrangeBottom);
    board.NewHighScorePanel = &newHigh;
    board.UIButtons_BadLuckMessage =
        &kit::AddLabel(uiButtons, "UIButtons_BadLuckMessage", style.badLuckMessage, 56, {0, 375}, {900, 130},
                       palette::kInk);
    board.UIButtons_BadLuckMessage->Object().SetActive(false);  // the result decides which message shows
    // The way on comes first; when it is hidden, the gap it leaves sits under the message.
    board.PlayNextButton =
        &AddResultButton(uiButtons, "PlayNextButton", style.next, buttons, "Next level", {0, 520}, {620, 130},
                         ButtonStyle::Orange)
             .Object();
    AddResultButton(uiButtons, "PlayAgainButton", style.playAgain, buttons, "Play again", {0, 665}, {620, 130},
                    ButtonStyle::Teal);
    AddResultButton(uiButtons, "ResultsMenuButton", style.menu, buttons, "Menu", {0, 810}, {620, 120},
                    ButtonStyle::Pink);
    uiButtons.SetActive(false);
    bonus.SetActive(false);
    sequence.Title->SetOpacity(0.0f);
    sequence.Points->SetOpacity(0.0f);
    sequence.SpeachBubble = &bubble;
    sequence.UIButtons = &uiButtons;
    sequence.BonusParticles = &bonus;
    sequence.ZibboHead = &head;
    sequence.ZibboHeadNormal = &pictures::WyrmHead();
    sequence.ZibboHeadEmbarressed = &pictures::WyrmHeadEmbarrassed();
    sequence.StarRatings = board.StarRatings;
    sequence.board = &board;
    board.ResultsText = &sequence;
    over.SetActive(false);

    // The tutorial, told by the mascot.
    engine::GameObject& tutorial = ui.CreateChild("TutorialPanel");
    tutorial.position = {0, 1060, 0};
    tutorial.AddComponent<engine::Panel>(&pictures::Panel(), Vec2{960, 1340});
    engine::GameObject& tutorHead = tutorial.CreateChild("Wyrm");
    tutorHead.position = {0, -700, 0};
    tutorHead.AddComponent<engine::Image>(&pictures::WyrmHead(), Vec2{300, 300});
    board.ZibboSaysText = &kit::AddLabel(tutorial, "ZibboSaysText", "", 50, {0, -80}, {860, 900}, palette::kInk);
    kit::AddButton(tutorial, "TutorialButton", "CompleteTutorial", "Let's play!", [&buttons] { buttons.CompleteTutorial(); },
                   {0, 520}, {600, 150});
    tutorial.SetActive(false);
    board.TutorialPanel = &tutorial;

    // The rating prompt's place: a simple panel whose close starts play.
    engine::GameObject& rating = ui.CreateChild("AndroidRatingPanel");
    rating.position = {0, 960, 0};
    rating.AddComponent<engine::Panel>(&pictures::Panel(), Vec2{900, 700});
    kit::AddLabel(rating, "Question", "Enjoying Wordwyrm?\nThanks for playing!", 64, {0, -120}, {800, 260},
                  palette::kInk);
    // The level board starts through its handler; the endless board has none of its own.
    std::function<void()> playOn = [&buttons] { buttons.StartGame(); };
    if (style.endless)
        playOn = [] {
            if (RandomModeController::instance) RandomModeController::instance->StartGame();
        };
    kit::AddButton(rating, "RatingCloseButton", "StartGame", "Play on", std::move(playOn), {0, 180}, {560, 150});
    rating.SetActive(false);
    board.AndroidRatingPanel = &rating;
}

}  // namespace

void BuildGameScene(engine::World& world) { BuildBoardScene(world, kLevelStyle); }
void BuildEndlessScene(engine::World& world) { BuildBoardScene(world, kEndlessStyle); }

}  // namespace wordwyrm
