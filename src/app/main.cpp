// Wordwyrm: wires the game to the desktop window or to the automation protocol.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BoardReport.h"
#include "BuiltInSounds.h"
#include "CommandLine.h"
#include "Launch.h"
#include "art/IconPicture.h"
#include "core/ContentChecker.h"
#include "core/GameContent.h"
#include "core/GameController.h"
#include "engine/World.h"
#include "engine/headless/HeadlessSession.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/services/MemoryServices.h"
#include "engine/services/RealServices.h"
#include "engine/services/SafeStore.h"
#include "engine/services/SqliteStore.h"
#include "engine/services/TeeServices.h"
#include "screens/ExternalPages.h"

namespace {

using namespace wordwyrm;

// Says why the game cannot start, on one line like every message of the log: what the message
// quotes of a file or a folder's name cannot pass for other lines.
int Fail(const std::string& message) {
    engine::StderrLog().Write("wordwyrm: " + message);
    return 2;
}

// Makes `folder` the player's own, whatever the umask takes from the mode it is made with: 0, or
// the error that stopped it.
int MakePrivateFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0) {
        const int error = errno;
        std::error_code ec;
        return error == EEXIST && std::filesystem::is_directory(folder, ec) ? 0 : error;
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fchmod(fd, 0700) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// Creates the data folder and the folders above it that are missing, each private to the player;
// folders that exist are left as they are. Throws what stops it.
void PrepareDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
        throw std::runtime_error("the data folder " + dir.string() + " is not a folder");
    std::vector<std::filesystem::path> missing;  // the outermost last
    for (std::filesystem::path folder = dir;
         !folder.empty() && !std::filesystem::exists(std::filesystem::symlink_status(folder, ec));
         folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path()) break;
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (const int error = MakePrivateFolder(*folder))
            throw std::runtime_error("cannot create the data folder " + dir.string() + ": " + std::strerror(error));
    }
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

// What the game keeps in the player's data folder.
struct DataFolder {
    std::unique_ptr<engine::SqliteStore> store;
    std::unique_ptr<engine::JsonLinesAnalytics> analytics;
};

// Makes the data folder if needed and opens the store and the event log in it; throws what stops it.
DataFolder OpenDataFolder(const std::filesystem::path& dir, engine::Clock& clock, engine::Log& log) {
    PrepareDataDir(dir);
    DataFolder data;
    data.store = std::make_unique<engine::SqliteStore>(dir / "progress.sqlite3");
    data.analytics = std::make_unique<engine::JsonLinesAnalytics>(dir / "analytics.jsonl", clock, log);
    return data;
}

// Opens the game window, which reads its last place from the data folder without making it.
std::unique_ptr<engine::sdl::SdlBackend> OpenWindow(const Options& options, const std::filesystem::path& dataDir) {
    engine::sdl::SdlOptions sdlOptions;
    sdlOptions.title = "Wordwyrm";
    sdlOptions.sounds = BuiltInSounds();
    sdlOptions.soundsReadWhenPlayed = {kMusicClip};  // the game may never start it
    sdlOptions.icon = &pictures::GameIcon();
    sdlOptions.appId = WORDWYRM_PACKAGE_ID;
    sdlOptions.maxFrames = options.maxFrames;
    sdlOptions.placementFile = dataDir / "window.json";
    return std::make_unique<engine::sdl::SdlBackend>(sdlOptions);
}

// The copyright file that holds the game's licences and the notices of what it carries: the one
// installed with the program, or the build's own for a program run from its build; none if neither is there.
std::string NoticesFile() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::vector<std::filesystem::path> candidates{WORDWYRM_BUILD_NOTICES};
    if (!ec)
        candidates.insert(candidates.begin(),
                          (program.parent_path() / WORDWYRM_NOTICES_FROM_BINDIR).lexically_normal());
    for (const std::filesystem::path& file : candidates)
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
    return {};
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
    engine::SystemClock clock;
    engine::StderrLog stderrLog;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
    DataFolder data;
    try {
        // The window first: a start that fails there leaves no data folder behind.
        if (!options->headless) backend = OpenWindow(*options, dataDir);
        data = OpenDataFolder(dataDir, clock, stderrLog);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }

    std::optional<engine::FixedDayClock> fixedDay;
    if (options->today) fixedDay.emplace(clock, *options->today);
    engine::Clock& today = fixedDay ? static_cast<engine::Clock&>(*fixedDay) : clock;

    std::unique_ptr<engine::RandomSource> random;
    if (options->seed)
        random = std::make_unique<engine::SeededRandomSource>(*options->seed);
    else
        random = std::make_unique<engine::TickRandomSource>(clock);

    if (options->headless) {
        engine::RecordingAudio audio;
        engine::RecordingAnalytics analyticsRecord;
        engine::RecordingLog logRecord;
        engine::TeeAnalytics analytics(*data.analytics, analyticsRecord);
        engine::TeeLog log(stderrLog, logRecord);
        engine::SafeStore safeStore(*data.store, log);
        // A script sees the pages the game opens; none is opened in a browser.
        engine::RecordingLinks links;
        links.notices = NoticesFile();
        engine::RecordingSharing sharing;
        engine::World world({&safeStore, &audio, &analytics, &links, &log, random.get(), &today, &sharing});
        LaunchGame(world, content);
        engine::headless::HeadlessSession session(world, {&audio, &analyticsRecord, &logRecord, &links, &sharing},
                                                  ReportBoard(world));
        return session.Run(std::cin, std::cout);
    }

    engine::XdgLinkOpener links(pages::All(), stderrLog, NoticesFile());
    engine::SafeStore safeStore(*data.store, stderrLog);
    engine::sdl::SdlClipboard clipboard;
    engine::World world(
        {&safeStore, &backend->GetAudio(), data.analytics.get(), &links, &stderrLog, random.get(), &today, &clipboard});
    LaunchGame(world, content);
    return backend->Run(world);
}
