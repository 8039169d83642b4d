// Start-up content work and the word check.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/GameContent.h"

namespace {

using namespace wordwyrm;

void BM_LoadAllFourResources(benchmark::State& state) {
    // The result is dropped at the end of each pass, so releasing it is timed along with loading.
    for (auto _ : state) benchmark::DoNotOptimize(LoadContent(BuiltInContent{}));
}
BENCHMARK(BM_LoadAllFourResources)->Unit(benchmark::kMillisecond);

// Half the probes are words of the list, half are not.
std::vector<std::string> Probes(const WordList& list) {
    std::vector<std::string> probes;
    const auto& words = list.Words();
    // The large strides, taken modulo the list's size, scatter the picks instead of taking
    // neighbours. Words and altered words alternate, 128 in all, and the list must not be empty.
    for (std::size_t i = 0; i < 64; ++i) {
        probes.push_back(words[(i * 7919) % words.size()]);
        probes.push_back(words[(i * 104729) % words.size()] + "qz");
    }
    return probes;
}

void BM_WordCheckHashSet(benchmark::State& state) {
    auto content = LoadContent(BuiltInContent{});
    std::vector<std::string> probes = Probes(*content->dictionary);
    std::size_t i = 0;
    // The probes are built beforehand, so string building stays out of the timing; the index wraps
    // after 128.
    for (auto _ : state) benchmark::DoNotOptimize(content->dictionary->Contains(probes[i++ % probes.size()]));
}
BENCHMARK(BM_WordCheckHashSet);

void BM_WordCheckListScan(benchmark::State& state) {
    auto content = LoadContent(BuiltInContent{});
    const auto& words = content->dictionary->Words();
    std::vector<std::string> probes = Probes(*content->dictionary);
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& probe = probes[i++ % probes.size()];
        // A probe that is absent costs a pass over the whole list, while a present one stops at
        // its position.
        benchmark::DoNotOptimize(std::find(words.begin(), words.end(), probe) != words.end());
    }
}
BENCHMARK(BM_WordCheckListScan);

}  // namespace

BENCHMARK_MAIN();
