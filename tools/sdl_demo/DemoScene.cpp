/*
 * Builds a demonstration screen in two stages. The constructor draws each picture as a list of
 * shapes in fractions of the picture's own box, and Build then creates game objects that place
 * those pictures at canvas positions and sizes. Components receive the pictures by address, so the
 * DemoScene has to stay alive and unmoved while the world's objects use them. Tapping a tile or
 * the play button runs a lambda that reaches the sound through the world's services.
 */
#include "DemoScene.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollContainer.h"

using namespace engine;

namespace {

// Box and radius are fractions of the picture, so one shape serves every drawn size. Pass tinted
// as false for a shape that must keep its own colours when the Image showing it is given a colour.
Shape RoundedRect(Rect box, float radius, Color fill, std::optional<Color> bottom = {}, bool tinted = true) {
    Shape s;
    s.kind = Shape::Kind::RoundedRect;
    s.box = box;
    s.radius = radius;
    s.fill = fill;
    s.fillBottom = bottom;
    s.tinted = tinted;
    return s;
}

// Walks ten points round a centre, 36 degrees apart, alternating between radius 0.5 for tips and
// 0.21 for notches. Starting at -90 degrees puts point 0 at (0.5, 0.03), the top tip, since y
// grows downwards.
std::vector<Vec2> StarPoints() {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        float angle = -1.5707963f + static_cast<float>(i) * 0.62831853f;
        float r = i % 2 == 0 ? 0.5f : 0.21f;
        points.push_back({0.5f + r * std::cos(angle), 0.53f + r * std::sin(angle)});
    }
    return points;
}

// One character per entry of letters_, shown four to a row: WORD, WYRM, SPEL, LQUE. It needs at
// least 16 characters, because the constructor indexes it up to letters_.size() - 1.
constexpr const char* kLetters = "WORDWYRMSPELLQUE";

}  // namespace

DemoScene::DemoScene() {
    background_.name = "Background";
    background_.shapes.push_back(RoundedRect({0, 0, 1, 1}, 0, Hex(0x3a2a7a), Hex(0x120b33), false));

    tile_.name = "Tile";
    Shape face = RoundedRect({0, 0, 1, 1}, 0.22f, Hex(0xffffff), Hex(0xd9d2f5));
    face.outline = Hex(0x5b3fc4);
    face.outlineWidth = 0.04f;
    tile_.shapes.push_back(face);
    // Pushed after the face so it lies on top, and untinted so it stays white when a tap recolours
    // the tile.
    tile_.shapes.push_back(RoundedRect({0.12f, 0.08f, 0.76f, 0.16f}, 0.5f, Hex(0xffffff, 0.55f), {}, false));

    // Letters are pictures of their own, so all 16 tiles can share tile_ and recolouring a face
    // leaves its letter alone.
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        Shape letter;
        letter.kind = Shape::Kind::Text;
        letter.box = {0.1f, 0.15f, 0.8f, 0.7f};
        letter.text = std::string(1, kLetters[i]);
        letter.fill = Hex(0x2b1a6b);
        letter.tinted = false;
        letters_[i].name = "Letter" + letter.text;
        letters_[i].shapes.push_back(letter);
    }

    pill_.name = "Pill";
    Shape pill = RoundedRect({0, 0, 1, 1}, 0.5f, Hex(0xffc94a), Hex(0xf08a1c));
    pill.outline = Hex(0x7a3b00);
    pill.outlineWidth = 0.05f;
    pill_.shapes.push_back(pill);

    star_.name = "Star";
    Shape star;
    star.kind = Shape::Kind::Polygon;
    star.points = StarPoints();
    star.fill = Hex(0xffe066);
    star.fillBottom = Hex(0xffa21a);
    star.outline = Hex(0x8a4b00);
    star.outlineWidth = 0.04f;
    star_.shapes.push_back(star);

    gem_.name = "Gem";
    Shape gem;
    gem.kind = Shape::Kind::Ellipse;
    gem.fill = Hex(0x6ff0ff);
    gem.fillBottom = Hex(0x1a7bd6);
    gem.outline = Hex(0xffffff);
    gem.outlineWidth = 0.06f;
    gem_.shapes.push_back(gem);
    Shape shine;
    shine.kind = Shape::Kind::Ellipse;
    shine.box = {0.22f, 0.15f, 0.3f, 0.2f};
    shine.fill = Hex(0xffffff, 0.7f);
    // Keeps the shine white while the gem's body takes the green passed in BuildButtons.
    shine.tinted = false;
    gem_.shapes.push_back(shine);

    row_.name = "Row";
    // The box leaves 8% free above and below, so rows 100 units high and 100 apart show a 16-unit
    // gap.
    row_.shapes.push_back(RoundedRect({0, 0.08f, 1, 0.84f}, 0.3f, Hex(0xffffff, 0.16f)));

    badge_.name = "Badge";
    Shape word;
    word.kind = Shape::Kind::Text;
    word.text = "x2 BONUS";
    word.box = {0.05f, 0.1f, 0.9f, 0.8f};
    word.fill = Hex(0xfff3b0);
    word.fillBottom = Hex(0xffb300);
    word.outline = Hex(0x6a1b9a);
    word.outlineWidth = 0.08f;
    word.tinted = false;
    badge_.shapes.push_back(word);

    spark_.name = "Spark";
    Shape spark;
    // No fill is chosen here; the particle colours are listed in BuildBoard.
    spark.kind = Shape::Kind::Ellipse;
    spark_.shapes.push_back(spark);
}

void DemoScene::Build(World& world) {
    // Created first so that it lies behind everything made later.
    GameObject& background = world.CreateObject("Background");
    background.position = {kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, 0};
    background.AddComponent<Image>(&background_, Vec2{kCanvasWidth, kCanvasHeight});

    GameObject& title = world.CreateObject("Title");
    title.position = {540, 170, 0};
    title.AddComponent<Label>("Wordwyrm", 120.0f, Hex(0xffffff), Vec2{1000, 160});

    GameObject& hint = world.CreateObject("Hint");
    hint.position = {540, 300, 0};
    hint.AddComponent<Label>("Drag across the letters to spell words. Longer words score far more points!", 44.0f,
                             Hex(0xd9d2f5), Vec2{900, 120});

    BuildBoard(world);
    BuildButtons(world);
    BuildList(world);
}

void DemoScene::BuildBoard(World& world) {
    GameObject& board = world.CreateObject("Board");
    board.position = {540, 780, 0};
    for (int i = 0; i < 16; ++i) {
        GameObject& cell = board.CreateChild("Tile" + std::to_string(i));
        // Centres a 4 by 4 grid on the board with a 200-unit step. Tile 6 is column 2, row 1,
        // giving (100, -100). The division i / 4 is done in integers before 1.5 is subtracted,
        // which yields whole rows.
        cell.position = {static_cast<float>(i % 4 - 1.5f) * 200.0f, static_cast<float>(i / 4 - 1.5f) * 200.0f, 0};
        auto& face = cell.AddComponent<Image>(&tile_, Vec2{184, 184});
        cell.AddComponent<Image>(&letters_[static_cast<std::size_t>(i)], Vec2{184, 184});
        cell.AddComponent<Button>(
            "Tile",
            [&face, &board, &cell, &world] {
                // Each tap flips the face between white and yellow; any colour other than white
                // goes back to white.
                face.colour = face.colour == Hex(0xffffff) ? Hex(0xffd54a) : Hex(0xffffff);
                // Looked up at tap time because the burst is created after this loop. The name has
                // to match that child, as the result is used unchecked. Both are children of the
                // board, so the tile's position can be copied directly.
                GameObject* burst = board.FindChild("Burst");
                burst->position = cell.position;
                burst->GetComponent<ParticleEffect>()->Play();
                world.GetServices().audio->PlayOnce("Pop");
            },
            Vec2{184, 184});
    }
    // Made after the tiles, so it flies above them.
    ParticleEffect::Settings settings;
    settings.picture = &spark_;
    settings.colours = {Hex(0xffe066), Hex(0x6ff0ff), Hex(0xff7ad9)};
    settings.count = 24;
    settings.maxSpeed = 500.0f;
    board.CreateChild("Burst").AddComponent<ParticleEffect>(settings);
}

void DemoScene::BuildButtons(World& world) {
    GameObject& play = world.CreateObject("PlayButton");
    play.position = {540, 1290, 0};
    play.AddComponent<Image>(&pill_, Vec2{520, 140});
    play.AddComponent<Label>("Play", 72.0f, Hex(0x4a2300), Vec2{520, 140});
    play.AddComponent<Button>(
        "Play", [&world] { world.GetServices().audio->PlayOnce("Pop"); }, Vec2{520, 140});

    GameObject& star = world.CreateObject("Star");
    star.position = {150, 1290, 0};
    star.AddComponent<Image>(&star_, Vec2{150, 150});
    GameObject& badge = world.CreateObject("Badge");
    badge.position = {540, 1420, 0};
    badge.AddComponent<Image>(&badge_, Vec2{420, 90});

    GameObject& gem = world.CreateObject("Gem");
    gem.position = {930, 1290, 0};
    gem.AddComponent<Image>(&gem_, Vec2{120, 150}, Hex(0x9dff8a));
}

void DemoScene::BuildList(World& world) {
    GameObject& list = world.CreateObject("Scores");
    list.position = {540, 1640, 0};
    // Seven rows of 100 units make 700, more than the 380-unit view, so there is something to
    // scroll.
    auto& scroll = list.AddComponent<ScrollContainer>(Vec2{900, 380});
    const char* rows[] = {"WYRM  12", "SPELL  9", "WORDS  8", "QUEUE  7", "MELLOW  6", "DRAW  4", "ROW  3"};
    // Rows are placed by their centre, so 50 puts the first one's top edge at 0.
    float y = 50;
    for (const char* text : rows) {
        GameObject& row = scroll.Content().CreateChild(text);
        row.position = {0, y, 0};
        row.AddComponent<Image>(&row_, Vec2{900, 100}, Hex(0xb8a8ff));
        row.AddComponent<Label>(text, 54.0f, Hex(0xffffff), Vec2{820, 100}, TextAlign::Left);
        y += 100;
    }
}
