// Five game-minutes of one "Game" round played word after word at 60 frames per second: the frame logic's median
// and 99th percentile over the frames of the first and of the last minute, and the resident memory. The session is
// played several times (it plays the same each time) and each figure is the median over the sessions, which keeps
// a busy machine's bursts out. Prints one "name value" line per figure, after a line starting with '#' that says
// what was played.
// Usage: session_bench [--minutes N] [--sessions N]  (defaults 5 and 5)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "PlaySession.h"
#include "board/GameBoardController.h"
#include "engine/World.h"

namespace {

using namespace wordwyrm;

constexpr long kFramesPerMinute = 60 * 60;

double Percentile(std::vector<double> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) * static_cast<std::size_t>(percent) / 100];
}

struct Minute {
    std::vector<double> micros;
    double median = 0, p99 = 0;
    long residentKiB = 0, objects = 0;
};

struct Session {
    int words = 0;
    long startKiB = 0;
    Minute first, last;
};

Session PlayOneSession(long minutes, bench::SessionSetup& setup) {
    Session session;
    long frames = 0;
    bench::PlaySession(
        [&](engine::World& world, BoardController& board, float dt) {
            if (frames == 0) session.startKiB = bench::ResidentKiB();
            const double micros = bench::FrameLogicMicros(world, dt);
            const long minute = frames++ / kFramesPerMinute;
            if (minute == 0) session.first.micros.push_back(micros);
            if (minute == minutes - 1) session.last.micros.push_back(micros);
            if (frames % kFramesPerMinute != 0) return true;
            for (Minute* done :
                 {minute == 0 ? &session.first : nullptr, minute == minutes - 1 ? &session.last : nullptr}) {
                if (!done) continue;
                done->median = Percentile(done->micros, 50);
                done->p99 = Percentile(done->micros, 99);
                done->residentKiB = bench::ResidentKiB();
                done->objects = bench::CountObjects(world);
            }
            session.words = bench::WordsPlayed(board);
            return minute < minutes - 1;
        },
        &setup);
    return session;
}

}  // namespace

int main(int argc, char** argv) {
    long minutes = 5, sessions = 5;
    for (int i = 1; i < argc; i += 2) {
        long* option = std::strcmp(argv[i], "--minutes") == 0    ? &minutes
                       : std::strcmp(argv[i], "--sessions") == 0 ? &sessions
                                                                 : nullptr;
        if (!option || i + 1 == argc) minutes = 0;
        if (option && i + 1 < argc) *option = std::atol(argv[i + 1]);
    }
    if (minutes < 1 || sessions < 1) {
        std::fprintf(stderr,
                     "usage: session_bench [--minutes N] [--sessions N]  (each at least 1; defaults 5 and 5)\n");
        return 2;
    }
    try {
        bench::SessionSetup setup;
        std::vector<Session> played;
        for (long i = 0; i < sessions; ++i) played.push_back(PlayOneSession(minutes, setup));
        std::printf(
            "# level %d, seed %llu, the %s player, %ld game-minutes at 60 frames per second; times: the median of %ld "
            "sessions, memory: the first session's; the timer bar is topped up every frame to keep one round going\n",
            setup.levelShown, static_cast<unsigned long long>(setup.seed), setup.player, minutes, sessions);
        const Session& firstSession = played.front();
        std::printf("words %d\nstart_rss_kib %ld\n", firstSession.words, firstSession.startKiB);
        auto print = [&](long number, Minute Session::*minute) {
            std::vector<double> medians, p99s;
            for (const Session& session : played) {
                medians.push_back((session.*minute).median);
                p99s.push_back((session.*minute).p99);
            }
            std::printf("minute%ld_median_us %.2f\nminute%ld_p99_us %.2f\n", number, Percentile(medians, 50), number,
                        Percentile(p99s, 50));
            std::printf("minute%ld_rss_kib %ld\nminute%ld_objects %ld\n", number, (firstSession.*minute).residentKiB,
                        number, (firstSession.*minute).objects);
        };
        print(1, &Session::first);
        if (minutes > 1) print(minutes, &Session::last);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "session_bench: %s\n", e.what());
        return 1;
    }
}
