/*
 * Puts together the game objects of a scene with a board and ties them to its BoardController.
 * BuildBoardArea comes first, since the later builders take the controller it returns.
 * BuildPlayPanel then hangs the labels, timer, mascot, pause panel and leave question under `ui`,
 * and the PlayPanel it returns carries references to those parts on to the popups, the banners and
 * the layout. FollowTheWindow goes last, because it looks up the finished frame and banners and
 * moves `ui`. The builders pass plain references and pointers, which hold only as long as the
 * scene's objects live.
 */
#include "BoardSceneKit.h"

#include <utility>

#include "BoardLayout.h"
#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "board/BoardController.h"
#include "board/ChainLine.h"
#include "board/GoalTrack.h"
#include "board/LetterTile.h"
#include "board/PraiseBanner.h"
#include "board/ScorePopups.h"
#include "board/TimerScript.h"
#include "board/ZibboLetterScript.h"
#include "board/ZibbolineScript.h"
#include "core/ComfortSettings.h"
#include "core/LargeTextLabel.h"
#include "engine/World.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm::kit {

using engine::Vec2;
using engine::Vec3;

namespace {

// Canvas y grows downwards while the board's rows count upwards, so the middle of the 4 by 4 cells
// is at x + 1.5 * kCell and y - 1.5 * kCell. The frame's x in BuildBoardArea is a plain 540, which
// matches 202.5 + 1.5 * kCell for a cell of 225; a new origin or cell size needs a new number
// there.
constexpr Vec2 kBoardOrigin{202.5f, 1617.5f};  // canvas centre of cell (0, 0)
constexpr float kMascotUnit = 210.0f;          // canvas pixels per mascot unit

// Index 0 is A and index 25 is Z, so a letter's picture sits at c - 'A'. The list holds addresses,
// so the pictures must outlive the tiles that keep it.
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

engine::ParticleEffect::Settings BurstImpl(const engine::World& world, int count, std::vector<engine::Color> colours,
                                           float speed, float size) {
    engine::ParticleEffect::Settings s;
    s.picture = &pictures::ParticleStar();
    s.colours = std::move(colours);
    // Read once, as the settings are built. A count of 0 still leaves a real effect in the scene,
    // so the scripts that hold a pointer to it need no special case.
    s.count = ComfortSettings::ReduceMotion(world) ? 0 : count;
    s.minSpeed = speed * 0.4f;
    s.maxSpeed = speed;
    s.minSize = size * 0.5f;
    s.maxSize = size;
    s.lifetime = 0.8f;
    return s;
}

ZibbolineScript& BuildMascot(engine::GameObject& parent, Vec2 position) {
    engine::GameObject& root = parent.CreateChild("Zibboline");
    root.position = {position.x, position.y, 0};
    // The negative y turns the canvas's downward axis over, so offsets inside the mascot count
    // upwards. A head 1.0 unit wide comes out 210 pixels wide, the 0.8 by 0.6 tail 168 by 126.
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
        BurstImpl(parent.GetWorld(), 28,
                  {palette::kGold, palette::kWyrmBody, engine::Hex(0xff8fa3), engine::Hex(0xffffff)}, 4.0f, 0.25f));
    mascot.ZibboHead = &head;
    mascot.ZibboTail = &tail;
    mascot.ZibboSegments = &segments;
    mascot.SuccessParticle = &success;
    mascot.Idle = {&pictures::WyrmHead(), &pictures::WyrmHeadBlink(), pictures::WyrmTailSway()};
    // The same 0.6 as the width of the segment picture made below; change the two together.
    mascot.Letter.imageWidth = 0.6f;
    // Makes one body segment each time it is called. It captures nothing, so it can outlive this
    // function, and the letter's picture starts as null because the segment is made before its
    // letter is known.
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

// Asks before a round with a score is thrown away. The round is paused while it asks; "Stay" (or
// Escape) takes the player back to where the question found them, played or paused.
class LeaveQuestion final : public engine::Component, public engine::KeyHandler {
public:
    explicit LeaveQuestion(BoardController& board) : board_(board) {}

    void Place(engine::GameObject& panel) { panel_ = &panel; }
    // Leaves at once when the round has nothing to lose; otherwise asks first.
    void Ask(std::function<void()> leave) {
        // Nothing is stored or paused on this path: `leave` runs straight away and the panel stays
        // hidden.
        if (!board_.GamePlaying || board_.model.score <= 0) return leave();
        leave_ = std::move(leave);
        // Must be read before Pause(), or Stay() would take every round for one that was already
        // paused and leave it so.
        wasPaused_ = board_.Paused();
        board_.Pause();
        panel_->SetActive(true);
    }
    void Leave() {
        panel_->SetActive(false);
        // The callback is moved out and leave_ emptied before the call, so the call does not
        // depend on this component's field if leaving tears the scene down. Ask() must have stored
        // a callback first: calling an empty std::function throws.
        std::exchange(leave_, {})();
    }
    void Stay() {
        panel_->SetActive(false);
        if (!wasPaused_) board_.Resume();
    }

    // While it asks, Escape stays, and no letter reaches the board beneath.
    bool OnKeyPressed(engine::Key key) override {
        if (!Asking() || key != engine::Key::Escape) return false;
        Stay();
        return true;
    }
    bool OnLetterTyped(char) override { return Asking(); }

private:
    // The panel's own active flag is the whole state, so showing or hiding the panel is what
    // starts or ends the question. The null check covers the time before Place(), as
    // BuildPlayPanel makes this component well before the panel.
    bool Asking() const { return panel_ && panel_->ActiveSelf(); }
    BoardController& board_;
    engine::GameObject* panel_ = nullptr;
    std::function<void()> leave_;
    bool wasPaused_ = false;
};

// The card over the board while the round is paused: it hides every tile.
engine::GameObject& BuildPausePanel(engine::GameObject& ui, BoardController& board, const PlayPanelStyle& style) {
    using pictures::ButtonStyle;
    engine::GameObject& panel = AddPanel(ui, "PausePanel", {0, kBoardOrigin.y - kCell * 1.5f}, {1000, 1000});
    AddLabel(panel, "Title", "Paused", 120, {0, -300}, {700, 160}, palette::kOrangeBottom);
    AddButton(
        panel, "ResumeButton", "Resume", "Resume", [&board] { board.Resume(); }, {0, -110}, {620, 150},
        ButtonStyle::Orange);
    // `style.restart` and `style.menu` are already wrapped by BuildPlayPanel, so these two buttons
    // go through LeaveQuestion, while Resume calls the board directly.
    AddButton(panel, "RestartButton", "RestartLevel", "Restart level", style.restart, {0, 60}, {620, 150},
              ButtonStyle::Teal);
    AddButton(panel, "PauseMenuButton", "PauseMenu", "Menu", style.menu, {0, 230}, {620, 150}, ButtonStyle::Pink);
    panel.SetActive(false);
    return panel;
}

// The track of the goals, just under the timer bar and as long as it.
void BuildGoalTrack(engine::GameObject& scores, BoardController& board, const PlayPanelStyle& style,
                    const engine::GameObject& timer) {
    // The timer must have its Image by now, as the pointer is used unchecked.
    const engine::Image& bar = *timer.GetComponent<engine::Image>();
    constexpr float kMark = 54.0f;
    engine::GameObject& track = scores.CreateChild("GoalTrack");
    // Half the bar, half a mark and a gap of 12: with the timer at 375 and a bar 56 high, the
    // track lies at 375 + 28 + 27 + 12 = 442. Its length is the bar's less one mark, 920 - 54 =
    // 866, so marks centred on its two ends finish flush with the bar.
    track.position = {timer.position.x, timer.position.y + bar.size.y * 0.5f + kMark * 0.5f + 12.0f, 0};
    track.AddComponent<GoalTrack>(
        board, GoalTrack::Look{bar.size.x - kMark, kMark, 42.0f, style.goalOpen, style.goalOpenTint, style.goalMark});
}

}  // namespace

engine::ParticleEffect::Settings Burst(const engine::World& world, int count, std::vector<engine::Color> colours,
                                       float speed, float size) {
    return BurstImpl(world, count, std::move(colours), speed, size);
}

// Works in board space, where one unit is one cell: a face of 0.94 leaves a gap of 0.06 between
// neighbours. BuildBoardArea gives this function to the controller as its tile factory, so it must
// leave a complete tile behind on each call.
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
        BurstImpl(board.GetWorld(), 18, {palette::kGold, engine::Hex(0xffffff), engine::Hex(0x9fe8ff)}, 3.0f, 0.22f));
    particle.SetActive(false);
    auto& tile = object.AddComponent<LetterTile>();
    tile.face = &face;
    tile.letterSprites = LetterGlyphs();
    // The index in GemSprites is the gem level, 0 to 3, so the order of pushing matters.
    for (int level = 0; level < 4; ++level) tile.GemSprites.push_back(&pictures::Gem(level));
    tile.GemSparkle = &sparkle;
    tile.Particle = &particle;
    return tile;
}

BoardController& BuildBoardArea(engine::World& world, std::unique_ptr<BoardMode> mode) {
    AddBackground(world);
    // The board: a frame, then board space with the tiles clipped to the 4 by 4 square.
    engine::GameObject& frame = world.CreateObject("BoardFrame");
    frame.position = {540, kBoardOrigin.y - kCell * 1.5f, 0};
    // 25 pixels of frame show on each side of the four cells.
    frame.AddComponent<engine::Image>(&pictures::BoardFrame(), Vec2{kCell * 4 + 50, kCell * 4 + 50});
    engine::GameObject& view = world.CreateObject("BoardView");
    view.position = {kBoardOrigin.x, kBoardOrigin.y, 0};
    view.AddComponent<engine::WorldView>(kCell);
    engine::GameObject& boardObject = view.CreateChild("Board");
    // Cell centres run from 0 to 3, so a 4 by 4 square centred on 1.5 reaches from -0.5 to 3.5 and
    // takes in the outer halves of the edge cells.
    boardObject.AddComponent<engine::ClipRect>(Vec2{4.0f, 4.0f}, Vec2{1.5f, 1.5f});
    auto& board = boardObject.AddComponent<BoardController>(std::move(mode));
    // A sibling of the board, not a child: it shares the cell coordinates of the view but stays
    // outside the board's clipping.
    engine::GameObject& chain = view.CreateChild("ChainLine");
    chain.AddComponent<ChainLine>(board, pictures::ChainLink(), palette::kOrangeBottom.WithAlpha(0.9f));
    board.Tile = MakeTile;
    board.Tile_Colour_Default = palette::kTileDefault;
    board.Tile_Colour_Highlight = palette::kTileHighlight;
    board.Tile_Colour_Replacement = palette::kTileReplacement;
    board.Tile_Colour_Refused = palette::kTileRefused;
    return board;
}

PlayPanel BuildPlayPanel(engine::GameObject& ui, BoardController& board, PlayPanelStyle style) {
    // Leaving the round, to the menu or to start it again, asks first when the round has a score.
    auto& question = ui.AddComponent<LeaveQuestion>(board);
    // The inner lambda keeps its own copy of `leave` and hands Ask() another, so a button still
    // works after the player chose to stay. Both callbacks of the style must be set, since an
    // empty one would be wrapped all the same and throw when called.
    auto asking = [&question](std::function<void()> leave) {
        return [&question, leave = std::move(leave)] { question.Ask(leave); };
    };
    // Wrapped before any button is made: the menu button here and the pause panel's buttons all
    // copy these fields.
    style.menu = asking(std::move(style.menu));
    style.restart = asking(std::move(style.restart));
    engine::GameObject& scores = ui.CreateChild("GameScoresPanel");
    AddButton(scores, "MenuButton", style.menuHandler, "Menu", style.menu, {-400, 100}, {220, 150},
              pictures::ButtonStyle::Pink);
    AddButton(
        scores, "PauseButton", "Pause", "Pause", [&board] { board.Pause(); }, {400, 265}, {200, 150},
        pictures::ButtonStyle::Blue);
    // Grown, the level and the target no longer fit side by side centred where they are: the level moves
    // left and the target keeps to the right edge.
    const bool large = ComfortSettings::LargeText(ui.GetWorld());
    // With large text the level's box runs from -270 to 150, which keeps it 20 clear of the menu
    // button's right edge at -290. The target's box ends at 520, and its text is set against that
    // edge.
    engine::Label& level = LargeTextLabel::Follow(
        AddLabel(scores, "LevelText", style.levelFormat, 58, {large ? -60.0f : 0.0f, 100}, {420, 90}, style.accent));
    engine::Label& target = LargeTextLabel::Follow(
        AddLabel(scores, style.targetName, style.targetFormat, 46, {large ? 320.0f : 330.0f, 100}, {400, 90},
                 palette::kGold, large ? engine::TextAlign::Right : engine::TextAlign::Centre));
    engine::Label& score = LargeTextLabel::Follow(
        AddLabel(scores, "ScoreText", style.scoreText, 84, {0, 265}, {900, 110}, palette::kLightText));
    engine::GameObject& timer = scores.CreateChild("Timer");
    timer.position = {0, 375, 0};
    timer.AddComponent<engine::Image>(&pictures::TimerBarBack(), Vec2{920, 56});
    engine::GameObject& bar = timer.CreateChild("Bar");
    // The bar's origin is at its left end and the fill is shifted back by half its width, so
    // scaling the bar in x shortens it from the right: at half scale it would run from -450 to 0.
    bar.position = {-450, 0, 0};
    auto& fill = bar.AddComponent<engine::Image>(&pictures::TimerBarFill(), Vec2{900, 40});
    fill.offset = {450, 0};
    TimerScript& timerScript = timer.AddComponent<TimerScript>();
    engine::Label& chain =
        LargeTextLabel::Follow(AddLabel(ui, "MouseDrag", "", 96, {0, 720}, {1000, 120}, palette::kGold));
    ZibbolineScript& mascot = BuildMascot(ui, {0, 520});
    BuildGoalTrack(scores, board, style, timer);
    engine::GameObject& pausePanel = BuildPausePanel(ui, board, style);
    // Built after the pause panel so that it lies over it, as the question can be asked from there
    // too.
    engine::GameObject& leave =
        BuildQuestionPanel(ui, {"Leave", "Leave this round?", "Your score will be lost.", "Leave", "Leave",
                                [&question] { question.Leave(); }, "Stay", "Stay", [&question] { question.Stay(); }});
    // Its buttons were drawn for the menus' larger type: a little larger, they can be pressed on any phone.
    leave.FindChild("Panel")->AddComponent<CentredPanel>(engine::Rect{-450, -535, 900, 965}, 150.0f / 130.0f);
    question.Place(leave);
    return {scores, level, target, score, timerScript, chain, mascot, pausePanel};
}

void AddScorePopups(engine::GameObject& ui, BoardController& board, const PlayPanel& panel) {
    // Relative to GameScoresPanel, and good as a place under `ui` because that panel still sits at
    // the origin of `ui`.
    const engine::Vec3 score = panel.ScoreText.Object().position;
    ui.AddComponent<ScorePopups>(
        board, ScorePopups::Layout{
                   {kBoardOrigin.x - ui.position.x, kBoardOrigin.y - ui.position.y}, kCell, {score.x, score.y}});
}

void AddPraiseBanner(engine::GameObject& ui, BoardController& board,
                     std::function<bool(const std::string& word)> challengeWord) {
    // Canvas coordinates less the position of `ui`, as the banner is its component. With `ui` at y
    // 0 the y is unchanged.
    const Vec2 middle{kBoardOrigin.x + 1.5f * kCell - ui.position.x, kBoardOrigin.y - 1.5f * kCell - ui.position.y};
    auto stars = Burst(ui.GetWorld(), 48,
                       {palette::kGold, palette::kPinkTop, palette::kTealTop, palette::kBlueTop, engine::Hex(0xffffff)},
                       900.0f, 50.0f);
    ui.AddComponent<PraiseBanner>(board, PraiseBanner::Layout{middle, std::move(stars), std::move(challengeWord)});
}

void AddTimeUpBanner(engine::GameObject& ui, const PlayPanel& panel) {
    engine::Label& label = AddLabel(ui, "TimeUpBanner", "Time's up!", 150, {0, kBoardOrigin.y - kCell * 1.5f},
                                    {1000, 200}, palette::kOrangeBottom);
    // `panel` is const, but its timer is a reference, so this reaches the TimerScript itself.
    panel.timer.timeUpBanner = &label.Object().AddComponent<TimeUpBanner>();
}

void FollowTheWindow(engine::GameObject& ui, BoardController& board, const PlayPanel& panel) {
    ui.position = {0, 0, 0};
    engine::GameObject& frame = *ui.GetWorld().SceneRoot().FindChild("BoardFrame");
    // The board's parent is the BoardView, so the tiles and the chain line move as one. The
    // time-up and praise banners are dereferenced and must exist by now; the score popups go in as
    // a pointer, which is null in a scene without them.
    ui.AddComponent<BoardLayout>(BoardParts{frame, *board.Object().Parent(), panel.GameScoresPanel,
                                            panel.Zibboline.Object(), panel.MouseDrag.Object(), panel.pausePanel,
                                            *ui.FindChild("TimeUpBanner"), ui.GetComponent<ScorePopups>(),
                                            *ui.GetComponent<PraiseBanner>(), panel.ScoreText.Object()});
}

BoardView PlayPanel::With(engine::GameObject& gameOverPanel) const {
    // The fields go in by position, so the order must match BoardView. `target` is not among them
    // and is reached through the PlayPanel alone.
    return {GameScoresPanel, LevelText, ScoreText, timer, MouseDrag, Zibboline, gameOverPanel, pausePanel};
}

}  // namespace wordwyrm::kit
