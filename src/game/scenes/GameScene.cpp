/*
 * Builds the level, endless and daily screens with one function, BuildBoardScene, driven by a
 * constant style record for each. The style picks the controller, texts, accent colour and button
 * actions; the layout is shared, apart from the daily screen's extra shared-result block. Buttons
 * call the GameUIController, except the rating prompt's, which goes to the mode. The results
 * sequence and the mode are given pointers and references to the finished parts. Panels are hidden
 * at the end of their own construction, and the mode is attached once they all exist.
 */
#include <array>

#include "BoardLayout.h"
#include "BoardSceneKit.h"
#include "RatingPromptKit.h"
#include "SceneKit.h"
#include "Scenes.h"
#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "board/GameBoardController.h"
#include "board/GameUIController.h"
#include "board/ScoreCountUp.h"
#include "core/ComfortSettings.h"
#include "core/LargeTextLabel.h"
#include "daily/DailyModeController.h"
#include "endless/RandomModeController.h"
#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"
#include "results/ResultsObjectScript.h"
#include "results/StarScript.h"

namespace wordwyrm {

using engine::Vec2;

namespace {

// A result-screen button: the handler name it is bound to and what it calls.
struct ResultButton {
    // Passed to the button as a name only. The press runs `action`, so the two have to be kept in
    // step by hand.
    const char* handler;
    // A pointer to a member function needs no object yet, which lets the styles be compile-time
    // constants. AddResultButton pairs it with the scene's own GameUIController.
    void (GameUIController::*action)();
};

// Decides which controller MakeMode creates. The other differences between the screens are data in
// the style.
enum class BoardKind { Level, Endless, Daily };

// What tells the scenes that play a level record apart: the board, its texts, its accent and the
// handlers and captions of its buttons.
struct BoardSceneStyle {
    BoardKind kind;
    // The text "{0}" marks the place of the number, as in "Level {0}".
    const char* levelFormat;
    engine::Color accent;  // the level label
    const char* badLuckMessage;
    // Used twice: for "Play again" on the result screen and for the restart callback of the play
    // panel, so both restart the round in the same way.
    ResultButton playAgain;
    // The first of the three result buttons. It leads to the next level in two styles and shares
    // the result in the daily one, which is why its caption is a separate field.
    ResultButton next;
    ResultButton menu;
    const char* nextCaption;
};

// The values are matched to the fields by position, so a new field in BoardSceneStyle has to be
// added at the same place in all three records.
constexpr BoardSceneStyle kLevelStyle{
    BoardKind::Level,
    "Level {0}",
    palette::kLightText,
    "So close! Have another go.",
    {"PlayAgain", &GameUIController::PlayAgain},
    {"PlayNextLevel", &GameUIController::PlayNextLevel},
    {"ReturnToMenuFromGameCompleteScreen", &GameUIController::ReturnToMenuFromGameCompleteScreen},
    "Next level"};
constexpr BoardSceneStyle kEndlessStyle{
    BoardKind::Endless,
    "Endless {0}",
    palette::kPinkTop,
    "300 points earn a star\nand the next level!",
    {"ReplayEndlessLevel", &GameUIController::ReplayEndlessLevel},
    {"NextEndlessLevel", &GameUIController::NextEndlessLevel},
    {"ReturnToMenuFromEndlessScreen", &GameUIController::ReturnToMenuFromEndlessScreen},
    "Next level"};
// The bad-luck text is empty here, but its label is still created, because the mode's Attach takes
// one for each style.
constexpr BoardSceneStyle kDailyStyle{BoardKind::Daily,
                                      "Daily {0}",
                                      palette::kBlueTop,
                                      "",
                                      {"ReplayDaily", &GameUIController::ReplayDaily},
                                      {"ShareDaily", &GameUIController::ShareDaily},
                                      {"ReturnToMenuFromDailyScreen", &GameUIController::ReturnToMenuFromDailyScreen},
                                      "Share"};

std::unique_ptr<GameBoardController> MakeMode(const BoardSceneStyle& style) {
    // There is no default label, so a compiler that checks enum switches can report a new kind
    // left out here.
    switch (style.kind) {
        case BoardKind::Endless:
            return std::make_unique<RandomModeController>();
        case BoardKind::Daily:
            return std::make_unique<DailyModeController>();
        // Leaves the switch for the plain GameBoardController below, the base that the other two
        // modes are returned as.
        case BoardKind::Level:
            break;
    }
    return std::make_unique<GameBoardController>();
}

engine::Button& AddResultButton(engine::GameObject& parent, const std::string& name, const ResultButton& button,
                                GameUIController& buttons, const std::string& caption, Vec2 position, Vec2 size,
                                pictures::ButtonStyle look) {
    // The closure copies the member pointer, so it doesn't depend on `button` after this call. It
    // holds `buttons` by reference, so that component has to outlive the button.
    return kit::AddButton(
        parent, name, button.handler, caption, [&buttons, action = button.action] { (buttons.*action)(); }, position,
        size, look);
}

// Where the daily results show what was shared, in the summary's place: the text's lines, with its
// stars drawn (the game's font has no star symbols).
void AddSharedResult(engine::GameObject& results, DailyModeController& daily) {
    engine::GameObject& panel = results.CreateChild("SharedResult");
    // The same centre as the round's summary, whose place this block takes. Both start hidden.
    panel.position = {110, -150, 0};
    engine::Label& heading =
        kit::AddLabel(panel, "SharedHeading", "", 44, {0, -175}, {700, 64}, palette::kOrangeBottom);
    engine::Label& title = kit::AddLabel(panel, "SharedTitle", "", 50, {0, -95}, {700, 70}, palette::kInk);
    std::array<engine::Image*, 3> stars{};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        engine::GameObject& star = panel.CreateChild("SharedStar");
        // The centres fall at -205, -135 and -65. The last star, 72 wide, ends at -29, and the
        // points label starts at -25: its centre is 155 and half its width is 180.
        star.position = {-205.0f + 70.0f * static_cast<float>(i), -22, 0};
        stars[i] = &star.AddComponent<engine::Image>(&pictures::StarEmpty(), Vec2{72, 72});
    }
    // Left-aligned from just right of the stars.
    engine::Label& points = kit::AddLabel(panel, "SharedPoints", "", 50, {-25 + 180, -20}, {360, 70}, palette::kInk,
                                          engine::TextAlign::Left);
    engine::Label& rest = kit::AddLabel(panel, "SharedRest", "", 48, {0, 95}, {700, 140}, palette::kInk);
    panel.SetActive(false);
    // Hands over the parts still blank: the labels have no text and the stars show the empty
    // picture until the daily controller fills them.
    daily.AttachShared({panel, heading, title, stars, points, rest});
}

void BuildBoardScene(engine::World& world, const BoardSceneStyle& style) {
    using pictures::ButtonStyle;
    // Ownership moves to the board area two lines on and leaves `owned` null, so the reference has
    // to be taken in between.
    std::unique_ptr<GameBoardController> owned = MakeMode(style);
    GameBoardController& mode = *owned;
    BoardController& board = kit::BuildBoardArea(world, std::move(owned));
    engine::GameObject& ui = world.CreateObject("GameUI");
    // Sits on the UI root and takes the presses of the play panel, the result screen and the
    // tutorial. It is created before them because their callbacks capture it.
    auto& buttons = ui.AddComponent<GameUIController>();
    // The restart callback copies the action out of the style, while GameUIController is captured
    // by reference.
    const kit::PlayPanel panel = kit::BuildPlayPanel(
        ui, board,
        {style.levelFormat, style.accent, "StarTargetText", "Target: {0}", "Score: 0", &pictures::StarFull(),
         &pictures::StarEmpty(), engine::Color{1, 1, 1, 1}, "ReturnToMenu", [&buttons] { buttons.ReturnToMenu(); },
         [&buttons, restart = style.playAgain.action] { (buttons.*restart)(); }});

    // The result screen.
    engine::GameObject& over = ui.CreateChild("gameOverPanel");
    over.position = {0, 960, 0};
    over.AddComponent<engine::Panel>(&pictures::Panel(), Vec2{1000, 1840});
    // The area is relative to the panel's centre and repeats its size: 920 is half of 1840. Both
    // have to change together.
    over.AddComponent<kit::CentredPanel>(engine::Rect{-500, -920, 1000, 1840});
    // Gives the board its play panel with the end panel added, ahead of the mode's own Attach near
    // the end of this function.
    board.Attach(panel.With(over));
    kit::AddScorePopups(ui, board, panel);
    kit::AddPraiseBanner(ui, board);
    kit::AddTimeUpBanner(ui, panel);
    // The counter is told how to word the score by a pointer to GameBoardController's ScoreLine,
    // so the text's form stays with the controller.
    panel.ScoreText.Object().AddComponent<ScoreCountUp>(board, panel.ScoreText, &GameBoardController::ScoreLine);
    engine::Label& finalScore =
        kit::AddLabel(over, "FinalScore", "SCORE: 0", 110, {0, -700}, {900, 140}, palette::kInk);
    StarScript& stars = kit::AddStars(over, {0, -500}, 200, 230);
    kit::AddStarGoals(stars, 125, 44, palette::kOrangeBottom);
    engine::GameObject& results = over.CreateChild("ResultsText");
    auto& sequence = results.AddComponent<ResultsObjectScript>();
    // Put on the whole end panel and not on the results object, but given the sequence that lives
    // there.
    over.AddComponent<HurryOnTap>(sequence);
    engine::GameObject& bubble = results.CreateChild("SpeachBubble");
    bubble.position = {90, -150, 0};
    bubble.AddComponent<engine::Image>(&pictures::SpeechBubble(), Vec2{780, 420});
    // The points are large already. A larger line of three rows above them takes nearly all of the
    // bubble: the two move apart to its edges.
    const float apart = ComfortSettings::LargeText(world) ? 8.0f : 0.0f;
    // With large text the title sits at -68 and the points at 103 instead of -60 and 95. The
    // title's box then starts at -188, still inside the bubble's top edge at -210.
    sequence.Title =
        &LargeTextLabel::Follow(kit::AddLabel(bubble, "Title", "", 56, {0, -60 - apart}, {680, 240}, palette::kInk));
    sequence.Points = &kit::AddLabel(bubble, "Points", "", 72, {0, 95 + apart}, {680, 100}, palette::kOrangeBottom);
    // Once the bubble goes, the round's summary takes its place.
    sequence.Summary =
        &LargeTextLabel::Follow(kit::AddLabel(results, "Summary", "", 48, {110, -150}, {700, 440}, palette::kInk));
    // The summary overlaps the speech bubble, so it stays hidden while the bubble is there.
    sequence.Summary->Object().SetActive(false);
    // The cast gives null for the level and endless controllers, so the block is built just for
    // the daily mode.
    if (auto* daily = dynamic_cast<DailyModeController*>(&mode)) AddSharedResult(results, *daily);
    engine::GameObject& head = results.CreateChild("ZibboHead");
    head.position = {-360, 60, 0};
    head.AddComponent<engine::Image>(&pictures::WyrmHead(), Vec2{210, 210});
    engine::GameObject& bonus = results.CreateChild("BonusParticles");
    // The same centre as the bubble, so the bonus burst spreads out from behind or over the
    // points.
    bonus.position = {90, -150, 0};
    bonus.AddComponent<engine::ParticleEffect>(kit::Burst(
        world, 40, {palette::kGold, palette::kPinkTop, palette::kTealTop, palette::kBlueTop}, 700.0f, 46.0f));
    // One parent for the high score, the messages and the buttons, so that the sequence can bring
    // them in with a single switch.
    engine::GameObject& uiButtons = results.CreateChild("UIButtons");
    engine::Label& highScore =
        kit::AddLabel(uiButtons, "HighScore", "HIGH SCORE: 0", 62, {0, 220}, {900, 90}, palette::kInk);
    // Shares the spot at 325 with the bad-luck message below, so the two must not show together.
    engine::GameObject& newHigh = uiButtons.CreateChild("NewHighScorePanel");
    newHigh.position = {0, 325, 0};
    // A bright caption, not a button shape: nothing here is to be pressed.
    kit::AddLabel(newHigh, "Text", "New high score!", 68, {0, 0}, {800, 100}, palette::kOrangeBottom);
    engine::Label& badLuck = kit::AddLabel(uiButtons, "UIButtons_BadLuckMessage", style.badLuckMessage, 56, {0, 325},
                                           {900, 130}, palette::kInk);
    badLuck.Object().SetActive(false);  // the result decides which message shows
    // The way on comes first; when it is hidden, the gap it leaves sits under the message.
    engine::GameObject& playNext = AddResultButton(uiButtons, "PlayNextButton", style.next, buttons, style.nextCaption,
                                                   {0, 470}, {620, 150}, ButtonStyle::Orange)
                                       .Object();
    // The three buttons stand 160 apart and are 150 high, which leaves gaps of 10. The lowest ends
    // at 865, inside the panel's edge at 920.
    AddResultButton(uiButtons, "PlayAgainButton", style.playAgain, buttons, "Play again", {0, 630}, {620, 150},
                    ButtonStyle::Teal);
    AddResultButton(uiButtons, "ResultsMenuButton", style.menu, buttons, "Menu", {0, 790}, {620, 150},
                    ButtonStyle::Pink)
        .goesBack = true;
    uiButtons.SetActive(false);
    bonus.SetActive(false);
    // These two are hidden by opacity and not by SetActive, so their objects stay active inside
    // the bubble.
    sequence.Title->SetOpacity(0.0f);
    sequence.Points->SetOpacity(0.0f);
    // From here the sequence gets plain pointers to parts that the panel's objects own. They are
    // set before the panel is hidden and before the mode is attached.
    sequence.SpeachBubble = &bubble;
    sequence.UIButtons = &uiButtons;
    sequence.BonusParticles = &bonus;
    sequence.ZibboHead = &head;
    sequence.ZibboHeadNormal = &pictures::WyrmHead();
    sequence.ZibboHeadEmbarressed = &pictures::WyrmHeadEmbarrassed();
    sequence.ZibboHeadSad = &pictures::WyrmHeadSad();
    sequence.StarRatings = &stars;
    sequence.board = &mode;
    over.SetActive(false);

    // The tutorial, told by the mascot.
    engine::GameObject& tutorial = ui.CreateChild("TutorialPanel");
    tutorial.position = {0, 1060, 0};
    tutorial.AddComponent<engine::Panel>(&pictures::Panel(), Vec2{960, 1340});
    // Larger than the panel picture because the wyrm's head sticks out. The head is centred at
    // -700 and 300 high, so the area starts at -850; it ends at 670, the panel's lower edge.
    tutorial.AddComponent<kit::CentredPanel>(engine::Rect{-480, -850, 960, 1520});
    engine::GameObject& tutorHead = tutorial.CreateChild("Wyrm");
    tutorHead.position = {0, -700, 0};
    tutorHead.AddComponent<engine::Image>(&pictures::WyrmHead(), Vec2{300, 300});
    engine::Label& zibboSays =
        LargeTextLabel::Follow(kit::AddLabel(tutorial, "ZibboSaysText", "", 50, {0, -80}, {860, 900}, palette::kInk));
    engine::GameObject& starsTip =
        LargeTextLabel::Follow(kit::AddLabel(tutorial, "StarsTip",
                                             "Points earn stars, and one star opens the next level. The track "
                                             "under the timer shows the points for each.",
                                             48, {0, 320}, {860, 140}, palette::kOrangeBottom))
            .Object();
    // Hidden separately from the tutorial, so showing the tutorial panel does not by itself bring
    // up the tip.
    starsTip.SetActive(false);
    kit::AddButton(tutorial, "TutorialButton", "CompleteTutorial", "Let's play!",
                   [&buttons] { buttons.CompleteTutorial(); }, {0, 520}, {600, 150})
        .goesBack = true;
    tutorial.SetActive(false);

    // The rating prompt; its thank-you button starts play.
    engine::GameObject& rating = ui.CreateChild("AndroidRatingPanel");
    kit::AddRatingPrompt(rating, {0, 1000}, {"StartGame", [&mode] { mode.StartGame(); }});
    // The holder stays at the origin, so this area is in its coordinates and not centred on the
    // panel. The panels are centred at 1000 and 860 high, ending at 1430; the head's top is at
    // 1000 - 430 - 20 - 125 = 425, which gives the height of 1005.
    rating.AddComponent<kit::CentredPanel>(engine::Rect{-460, 425, 920, 1005});
    rating.SetActive(false);
    // Matched by position, and done last because it needs parts from the play panel, the results,
    // the tutorial and the rating prompt.
    mode.Attach({panel.target, tutorial, zibboSays, starsTip, rating, finalScore, stars, sequence, highScore, newHigh,
                 badLuck, playNext});
    kit::FollowTheWindow(ui, board, panel);
}

}  // namespace

// Another board mode would need a BoardKind, a case in MakeMode and a style record beside these
// builders.
void BuildGameScene(engine::World& world) { BuildBoardScene(world, kLevelStyle); }
void BuildEndlessScene(engine::World& world) { BuildBoardScene(world, kEndlessStyle); }
void BuildDailyScene(engine::World& world) { BuildBoardScene(world, kDailyStyle); }

}  // namespace wordwyrm
