// Wordwyrm: wires the game to the desktop window or to the automation protocol.

#include <sys/stat.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "BoardReport.h"
#include "BuiltInSounds.h"
#include "CommandLine.h"
#include "Launch.h"
#include "art/IconPicture.h"
#include "core/ContentChecker.h"
#include "core/GameContent.h"
#include "engine/World.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/MemoryServices.h"
#include "engine/services/RealServices.h"
#include "engine/services/SafeStore.h"
#include "engine/services/SqliteStore.h"
#include "engine/services/TeeServices.h"
#include "screens/ExternalPages.h"

namespace {

using namespace wordwyrm;

int Fail(const std::string& message) {
    std::cerr << "wordwyrm: " << message << '\n';
    return 2;
}

// Creates the data folder (private to the player) if needed.
bool PrepareDataDir(const std::filesystem::path& dir, std::string& problem) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        problem = "the data folder " + dir.string() + " is not a folder";
        return false;
    }
    const bool made = !std::filesystem::exists(dir, ec);
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        problem = "cannot create the data folder " + dir.string() + ": " + ec.message();
        return false;
    }
    // A folder the game makes is the player's own, whatever the umask; one given that exists is left as it is.
    if (made) std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
    return true;
}

// Prints one line per problem of the content on stdout, or a summary under the content's `label`
// when there is none; `description` names it in the count of problems.
int ReportContent(const ContentSource& source, const std::string& label, const std::string& description) {
    ContentChecker checker{source};
    for (const std::string& problem : checker.Problems()) std::cout << problem << '\n';
    if (checker.Problems().empty()) {
        std::cout << "ok: " << label << ": " << checker.Summary() << '\n';
        return 0;
    }
    std::size_t count = checker.Problems().size();
    std::cerr << "wordwyrm: " << count << (count == 1 ? " problem" : " problems") << " in " << description << '\n';
    return 1;
}

// Checks the content in `folder`, or the built-in content when it is empty.
int CheckContent(const std::filesystem::path& folder) {
    if (folder.empty()) return ReportContent(BuiltInContent{}, "built-in content", "the built-in content");
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return Fail("the content folder " + folder.string() + " does not exist");
    return ReportContent(DirectoryContent{folder}, folder.string(), "the content folder " + folder.string());
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<Options> options = ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->checkContentDir) return CheckContent(*options->checkContentDir);

    std::shared_ptr<const GameContent> content;
    try {
        if (options->contentDir.empty()) {
            content = LoadContent(BuiltInContent{});
        } else {
            std::error_code ec;
            if (!std::filesystem::is_directory(options->contentDir, ec))
                return Fail("the content folder " + options->contentDir.string() + " does not exist");
            content = LoadContent(DirectoryContent{options->contentDir});
        }
    } catch (const ContentError& e) {
        return Fail(e.what());
    }

    std::filesystem::path dataDir = options->dataDir.empty() ? DefaultDataDir() : options->dataDir;
    if (dataDir.empty()) return Fail("cannot find a data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
    std::string problem;
    if (!PrepareDataDir(dataDir, problem)) return Fail(problem);
    std::unique_ptr<engine::SqliteStore> store;
    try {
        store = std::make_unique<engine::SqliteStore>(dataDir / "progress.sqlite3");
    } catch (const engine::StoreError& e) {
        return Fail(e.what());
    }

    engine::SystemClock clock;
    engine::StderrLog stderrLog;
    engine::JsonLinesAnalytics analyticsFile(dataDir / "analytics.jsonl", clock);
    std::unique_ptr<engine::RandomSource> random;
    if (options->seed)
        random = std::make_unique<engine::SeededRandomSource>(*options->seed);
    else
        random = std::make_unique<engine::TickRandomSource>(clock);

    if (options->headless) {
        engine::RecordingAudio audio;
        engine::RecordingAnalytics analyticsRecord;
        engine::RecordingLog logRecord;
        engine::TeeAnalytics analytics(analyticsFile, analyticsRecord);
        engine::TeeLog log(stderrLog, logRecord);
        engine::SafeStore safeStore(*store, log);
        engine::XdgLinkOpener links(pages::All(), log);
        engine::World world({&safeStore, &audio, &analytics, &links, &log, random.get(), &clock});
        LaunchGame(world, content);
        engine::headless::HeadlessSession session(world, {&audio, &analyticsRecord, &logRecord}, ReportBoard);
        return session.Run(std::cin, std::cout);
    }

    engine::sdl::SdlOptions sdlOptions;
    sdlOptions.sounds = BuiltInSounds();
    sdlOptions.icon = &pictures::GameIcon();
    sdlOptions.maxFrames = options->maxFrames;
    sdlOptions.placementFile = dataDir / "window.json";
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    try {
        backend = std::make_unique<engine::sdl::SdlBackend>(sdlOptions);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    engine::XdgLinkOpener links(pages::All(), stderrLog);
    engine::SafeStore safeStore(*store, stderrLog);
    engine::World world({&safeStore, &backend->GetAudio(), &analyticsFile, &links, &stderrLog, random.get(), &clock});
    LaunchGame(world, content);
    return backend->Run(world);
}
