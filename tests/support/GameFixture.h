#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BoardReport.h"
#include "GameSession.h"
#include "Launch.h"
#include "core/GameContent.h"
#include "core/GameController.h"
#include "engine/World.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/services/MemoryServices.h"
#include "engine/ui/ParticleEffect.h"
#include "screens/SplashScreen.h"

namespace wordwyrm::testing {

inline const char* kSmallLevels = R"({"levelDetails":[
                    {"LevelNumber":0,"BaseLetters":"CATSDOGERATSBEND","BaseVowels":"AEIOU","BaseConsonants":"TSDRNL",
                     "StarOne":50,"StarTwo":100,"StarThree":200},
                    {"LevelNumber":1,"BaseLetters":"ABC","BaseVowels":"AE","BaseConsonants":"BC",
                     "StarOne":60,"StarTwo":120,"StarThree":240,"TutorialText":"Drag+to spell"}]})";
inline const char* kSmallDictionary = "cat,cats,dog,dogs,rat,rats,bend,tea,eat,bends,tease,beds";

// A small content set written in the test, so the rules show in the fixture.
// `challenges`, when given, is the "Challenges" text; otherwise nine levels of "CAT#" with the word "cat".
inline std::shared_ptr<const GameContent> SmallContent(std::string levels = kSmallLevels,
                                                       std::string dictionary = kSmallDictionary,
                                                       std::string challenges = "") {
    struct Texts : ContentSource {
        std::string levels, dictionary, challenges;
        std::optional<std::string> Read(const std::string& resource) const override {
            if (resource == "Levels") return levels;
            if (resource == "Dictionary") return dictionary;
            if (resource == "translations")
                return R"({"packs":[{"language":"en","translations":{"game_title":"Wordwyrm"}}]})";
            if (resource == "Challenges" && !challenges.empty()) return challenges;
            if (resource == "Challenges") {
                std::string records;
                for (int i = 1; i <= 9; ++i) {
                    if (i > 1) records += ",";
                    records +=
                        R"({"LevelNumber":)" + std::to_string(i) +
                        R"(,"BaseLetters":"CAT#","BaseVowels":"A","BaseConsonants":"T#","GemsTarget":3,"ChallengeWords":"cat"})";
                }
                return R"({"challengename":"Test","shortname":"TC","totalchallengewords":1,"challengelevels":[)" +
                       records + "]}";
            }
            return std::nullopt;
        }
        std::string Where(const std::string& resource) const override { return "test " + resource; }
    };
    Texts texts;
    texts.levels = std::move(levels);
    texts.dictionary = std::move(dictionary);
    texts.challenges = std::move(challenges);
    return LoadContent(texts);
}

// A fresh game in memory, driven through the automation protocol.
class GameFixture : public ::testing::Test {
protected:
    // Every front end has its licences to show, as an installed game has.
    GameFixture() { services.links.notices = "/usr/share/doc/wordwyrm/copyright"; }

    void Launch(std::shared_ptr<const GameContent> content = SmallContent()) {
        engine::Services used = services.Get();
        if (store) used.store = store;
        world = std::make_unique<engine::World>(used);
        LaunchGame(*world, std::move(content));
        session = std::make_unique<engine::headless::HeadlessSession>(
            *world, engine::headless::Recorders{&services.audio, &services.analytics, &services.log},
            ReportBoard(*world));
        if (keepSplash)
            world->VisitActive([](const engine::GameObject& o) {
                if (auto* splash = o.GetComponent<SplashScreen>()) splash->delay = 1e9f;
            });
        // The splash's first two frames: the game controller is made on the second.
        Advance(2.0 / 60.0);
    }
    // Keeps the splash screen up for good, so that a test's own objects stay in its scene.
    bool keepSplash = false;

    nlohmann::json Send(const nlohmann::json& command) {
        bool quit = false;
        return session->HandleLine(command.dump(), quit);
    }
    nlohmann::json State() { return Send({{"cmd", "state"}}); }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    nlohmann::json Click(const std::string& handler) { return Send({{"cmd", "click"}, {"handler", handler}}); }
    std::string Scene() { return world->CurrentSceneName(); }
    GameSession& Game() const { return GameSession::Of(*world); }
    GameController& Controller() const { return *Game().gameController; }
    // Whether a burst of particles is flying anywhere on the screen.
    bool ParticlesFlying() {
        bool flying = false;
        world->VisitActive([&](const engine::GameObject& o) {
            if (auto* effect = o.GetComponent<engine::ParticleEffect>()) flying |= effect->IsPlaying();
        });
        return flying;
    }

    void TearDown() override {
        session.reset();
        world.reset();
    }

    engine::MemoryServices services;
    engine::KeyValueStore* store = nullptr;  // in place of the memory store, when set before Launch
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::headless::HeadlessSession> session;
};

}  // namespace wordwyrm::testing
