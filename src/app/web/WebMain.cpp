// Wordwyrm in the browser: the desktop game, with its SDL backend, drawn into the page's canvas.
// The page (index.html) loads it; the store lives in the browser's storage.

#include <emscripten/eventloop.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BoardReport.h"
#include "BuiltInSounds.h"
#include "Launch.h"
#include "core/GameContent.h"
#include "core/GameController.h"
#include "engine/World.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/DeferredStore.h"
#include "engine/services/RealServices.h"
#include "engine/services/SafeStore.h"
#include "engine/services/SqliteStore.h"
#include "engine/services/SyncedStore.h"
#include "engine/web/BrowserLoop.h"
#include "engine/web/BrowserPage.h"
#include "engine/web/BrowserSound.h"
#include "screens/ExternalPages.h"

namespace {

using namespace wordwyrm;
namespace web = engine::web;

// Everything the game needs, kept for the life of the page: main returns to the browser at once.
struct Game {
    std::shared_ptr<const GameContent> content;
    std::unique_ptr<engine::DeferredStore> file;
    engine::SystemClock clock;
    engine::StderrLog log;
    std::unique_ptr<engine::JsonLinesAnalytics> analytics;
    engine::TickRandomSource random{clock};
    std::unique_ptr<engine::SafeStore> safeStore;
    std::unique_ptr<engine::SyncedStore> store;
    std::unique_ptr<web::BrowserLinkOpener> links;
    web::BrowserSharing sharing;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    std::unique_ptr<web::BrowserSound> sound;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::headless::HeadlessSession> automation;
    std::unique_ptr<web::BrowserLoop> loop;
};

std::unique_ptr<Game> game;

int Fail(const std::string& message) {
    web::ShowFailure(message);
    game.reset();
    return 2;
}

void FailNow(void* message) {
    std::unique_ptr<std::string> owned(static_cast<std::string*>(message));
    Fail(*owned);
}

// The content is read once the splash's first frame is drawn, by the frame that makes the game
// controller. Content that cannot be used stops the game with the reason, in a task of its own,
// as the frame reading it is still running.
std::shared_ptr<const GameContent> Content() {
    if (!game) return nullptr;
    if (game->content) return game->content;
    try {
        game->content = LoadContent(BuiltInContent{});
    } catch (const ContentError& e) {
        emscripten_set_timeout(&FailNow, 0, new std::string(e.what()));
    }
    return game->content;
}

// The store is opened once the first frame is on the screen, in a task of its own so that the
// frame shows first; the splash stays up for a second, and the game reads the store only once the
// splash's first frame is drawn. A store the browser holds but that cannot be opened (a damaged
// file) stops the game with the reason.
void OpenStore(void*) {
    if (!game) return;
    try {
        game->file->Open();
    } catch (const engine::StoreError& e) {
        Fail(std::string(e.what()) + "\nClearing this site's data in the browser starts afresh.");
    }
}

void FirstFrame() {
    web::FirstFrameDrawn();
    emscripten_set_timeout(&OpenStore, 0, nullptr);
}

}  // namespace

int main() {
    game = std::make_unique<Game>();
    const std::filesystem::path dataDir = web::kStorageFolder;
    std::string refusal = web::StorageRefusal();
    game->file = std::make_unique<engine::DeferredStore>(
        [file = dataDir / "progress.sqlite3"] { return std::make_unique<engine::SqliteStore>(file); });
    // The event log stays in the page's memory: it is for whoever debugs the page, not progress.
    std::filesystem::create_directories("/session");
    game->analytics = std::make_unique<engine::JsonLinesAnalytics>("/session/analytics.jsonl", game->clock, game->log);
    game->safeStore = std::make_unique<engine::SafeStore>(*game->file, game->log);
    game->store = std::make_unique<engine::SyncedStore>(*game->safeStore, game->log, web::SyncStorage, refusal);
    game->links = std::make_unique<web::BrowserLinkOpener>(pages::All(), game->log, "notices.txt");

    engine::sdl::SdlOptions options;
    options.title = "Wordwyrm";
    options.sounds = BuiltInSounds();
    options.soundsReadWhenPlayed = {kMusicClip};  // the game may never start it
    try {
        game->backend = std::make_unique<engine::sdl::SdlBackend>(options);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    game->sound = std::make_unique<web::BrowserSound>(game->backend->GetAudio());
    game->world = std::make_unique<engine::World>(engine::Services{game->store.get(), game->sound.get(),
                                                                   game->analytics.get(), game->links.get(), &game->log,
                                                                   &game->random, &game->clock, &game->sharing});
    LaunchGame(*game->world, ContentLoader(Content));

    game->automation = std::make_unique<engine::headless::HeadlessSession>(*game->world, engine::headless::Recorders{},
                                                                           ReportBoard(*game->world));
    web::ExposeState([] {
        if (!game) return std::string("null");
        bool quit = false;
        nlohmann::json state = game->automation->HandleLine(R"({"cmd":"state"})", quit);
        return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    });
    game->loop = std::make_unique<web::BrowserLoop>(*game->backend, *game->world, game->sound.get());
    game->backend->SetInsets(web::PageInsets(), *game->world);
    // SDL fits the canvas to the window's new size itself; the safe area is the page's to tell.
    web::OnLayoutChanged([] {
        if (!game) return;
        game->backend->SetInsets(web::PageInsets(), *game->world);
        game->loop->Wake();
    });
    web::OnStorageSynced([](const std::string& failure) {
        if (!game) return;
        game->store->SyncDone(failure);
        game->loop->Wake();
    });
    game->loop->Start(FirstFrame);
    return 0;
}
