/*
 * Builds the challenge round's screen: a board run by a ChallengeController, the play panel above
 * it, and an end panel that carries the parts for both a met and a missed goal. Parts for opposite
 * outcomes lie on the same spot, and the controller receives them through Attach. Button callbacks
 * and the praise banner reach the controller by reference, so they rely on it living as long as
 * the scene's objects. The end panel is filled first, then handed over, then hidden.
 */
#include "BoardLayout.h"
#include "BoardSceneKit.h"
#include "ChallengeSceneKit.h"
#include "SceneKit.h"
#include "Scenes.h"
#include "art/ChallengePictures.h"
#include "art/LevelSelectPictures.h"
#include "art/Palette.h"
#include "board/LetterTile.h"
#include "challenge/CelebrationScript.h"
#include "challenge/ChallengeController.h"
#include "challenge/ChallengeWidgets.h"
#include "engine/World.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {

using engine::Vec2;

namespace {

// A challenge tile: the board's tile with the one challenge gem.
LetterTile& MakeChallengeTile(engine::GameObject& board, engine::Vec3 position) {
    // The kit builds the whole tile; the assignment then replaces its gem list with a single
    // picture, so a challenge tile has one gem look.
    LetterTile& tile = kit::MakeTile(board, position);
    tile.GemSprites = {&pictures::ChallengeGem()};
    return tile;
}

// The goal's celebration on the end panel: the gem grows in with the final count on it while the
// heading's stars burst and fireworks go up on either side of the gem, one after another. It
// shows while it plays, over everything on the panel.
engine::GameObject& AddGoalCelebration(engine::GameObject& over, engine::ParticleEffect& heading,
                                       engine::GameObject& gem) {
    engine::GameObject& celebration = over.CreateChild("GoalCelebration");
    // Each burst gets a spot object of its own, because the position is set on the parent and not
    // on the effect. The celebration has no offset, so `at` is in the end panel's coordinates,
    // where y grows downwards.
    auto fireworks = [&celebration](const std::string& name, Vec2 at, std::vector<engine::Color> colours) {
        engine::GameObject& spot = celebration.CreateChild(name + "Spot");
        spot.position = {at.x, at.y, 0};
        return &kit::AddFireworks(spot, name, std::move(colours), 36, 760.0f);
    };
    auto& script = celebration.AddComponent<CelebrationScript>();
    script.Fanfare = nullptr;  // the end's own sounds say it
    script.Pop = &gem;
    // Goes with the SetActive(false) below: the celebration is hidden before it plays and hides
    // again once it is over.
    script.HideWhenOver = true;
    // The heading's effect belongs to the "Well done!" object and is only borrowed here. The two
    // fireworks stand 300 units either side of the gem's centre line.
    script.Bursts = {&heading,
                     fireworks("Left", {-300, -520}, {palette::kGold, palette::kPinkTop, engine::Hex(0xffffff)}),
                     fireworks("Right", {300, -520}, {palette::kTealTop, palette::kBlueTop, palette::kGold})};
    celebration.SetActive(false);
    return celebration;
}

}  // namespace

void BuildChallengeScene(engine::World& world) {
    using pictures::ButtonStyle;
    // The reference is taken before the move, since `owned` is null once the board area has the
    // controller. The callbacks below capture `mode`, not the pointer.
    auto owned = std::make_unique<ChallengeController>();
    ChallengeController& mode = *owned;
    BoardController& board = kit::BuildBoardArea(world, std::move(owned));
    board.Tile = MakeChallengeTile;
    engine::GameObject& ui = world.CreateObject("GameUI");
    const kit::PlayPanel panel =
        kit::BuildPlayPanel(ui, board,
                            {"Challenge {0}", palette::kBlueTop, "LevelTargetText", "Goal: {0} gems", "Gems: {0}",
                             &pictures::ChallengeGem(), &pictures::ChallengeGem(), engine::Color{1, 1, 1, 0.3f},
                             "QuitToMenu", [&mode] { mode.QuitToMenu(); }, [&mode] { mode.ReplayLevel(); }});

    // The end panel.
    engine::GameObject& over = kit::AddPanel(ui, "gameOverPanel", {0, 960}, {1000, 1780});
    // The rectangle is measured from the panel's centre: -500 and -890 are half of 1000 and 1780.
    // A change of the panel's size has to be made in both places.
    over.AddComponent<kit::CentredPanel>(engine::Rect{-500, -890, 1000, 1780});
    // The board's own hook-up takes the play panel together with the end panel, so `over` has to
    // exist by now. The challenge's extra parts follow in mode.Attach.
    board.Attach(panel.With(over));
    // The extra test lets the banner ask the controller whether a word is one of the round's
    // challenge words.
    kit::AddPraiseBanner(ui, board, [&mode](const std::string& word) { return mode.IsChallengeWord(word); });
    kit::AddTimeUpBanner(ui, panel);
    // This heading and "Time's up!" are both centred at -720, so the two must not show together.
    engine::GameObject& wellDone = over.CreateChild("WellDone");
    kit::AddLabel(wellDone, "Text", "Well done!", 120, {0, -720}, {900, 160}, palette::kOrangeBottom);
    engine::GameObject& cheer = wellDone.CreateChild("Particles");
    cheer.position = {0, -720, 0};
    auto& heading = cheer.AddComponent<engine::ParticleEffect>(kit::Burst(
        world, 40, {palette::kGold, palette::kPinkTop, palette::kTealTop, palette::kBlueTop}, 700.0f, 46.0f));
    engine::GameObject& timesUp = over.CreateChild("TimesUp");
    kit::AddLabel(timesUp, "Text", "Time's up!", 120, {0, -720}, {900, 160}, palette::kPinkBottom);
    engine::GameObject& gem = over.CreateChild("Gem");
    gem.position = {0, -510, 0};
    gem.AddComponent<engine::Image>(&pictures::ChallengeGem(), Vec2{170, 170});
    // A met goal's final count, on a badge at the gem's corner.
    engine::GameObject& badge = gem.CreateChild("GoalBadge");
    // Measured from the gem's centre. The gem reaches 85 units out and the badge 50 from its own
    // centre, so the badge's right edge is at 132 and it overhangs the lower right corner.
    badge.position = {82, 58, 0};
    badge.AddComponent<engine::Image>(&pictures::LevelNumberBadge(), Vec2{100, 100});
    engine::Label& count = kit::AddLabel(badge, "GoalCount", "", 52, {0, -3}, {92, 70}, palette::kLightText);
    badge.SetActive(false);
    engine::Label& target =
        kit::AddLabel(over, "GoTarget", "Target: {0} gems", 62, {0, -375}, {900, 90}, palette::kInk);
    engine::Label& collected =
        kit::AddLabel(over, "GoCollected", "Collected: {0} gems", 62, {0, -295}, {900, 90}, palette::kInk);
    // Shares its place with the failure message below. Attach takes this one as a label and the
    // other as a plain object.
    engine::Label& complete = kit::AddLabel(over, "LevelCompleteMessage", "Level complete!\nThe next level is open.",
                                            52, {0, -135}, {900, 200}, palette::kTealBottom);
    engine::GameObject& failed =
        kit::AddLabel(over, "LevelFailedMessage", "Try again!\nCollect the gems before the time runs out.", 52,
                      {0, -135}, {900, 200}, palette::kPinkBottom)
            .Object();
    engine::Label& wordsFound =
        kit::AddLabel(over, "GoWordsFound", "Challenge words found: {0} of {1}", 50, {0, 10}, {900, 80}, palette::kInk);
    // A cell is 420 by 92 times 1.5, which is 630 by 138. With the spacing of 12, rows repeat
    // every 150 units. The list starts empty, and the controller is given AddChallengeWordEntry to
    // fill it.
    engine::GameObject& words = over.CreateChild("ChallengeWordListControl");
    words.position = {0, 80, 0};
    // The round shows its entries at one and a half times their size, in one column.
    words.AddComponent<engine::GridLayout>(1, kit::kChallengeWordSize * 1.5f, Vec2{0, 12});
    kit::AddButton(
        over, "ReplayButton", "ReplayLevel", "Play again", [&mode] { mode.ReplayLevel(); }, {0, 595}, {620, 150},
        ButtonStyle::Teal);
    kit::AddButton(
        over, "ChallengeMenuButton", "QuitToMenu", "Challenge menu", [&mode] { mode.QuitToMenu(); }, {0, 755},
        {620, 150}, ButtonStyle::Blue)
        .goesBack = true;
    engine::GameObject& celebration = AddGoalCelebration(over, heading, gem);
    // The list is matched by position, so its order has to stay in step with what Attach expects.
    mode.Attach({panel.target, wellDone, timesUp, target, collected, complete, failed, wordsFound, words,
                 kit::AddChallengeWordEntry, badge, count, celebration});
    over.SetActive(false);
    kit::FollowTheWindow(ui, board, panel);
}

}  // namespace wordwyrm
