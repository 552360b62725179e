/*
 * Runs the registered benchmarks and prints a line for each row or memory figure. Benchmark
 * objects enter their functions in a map before main starts; main picks one or all, and these call
 * Measure and MeasureMemory. Both end their line in EndLine, which counts the missed limits in
 * g_missed, and main turns that count into the exit code if --check was given.
 */
#include <malloc.h>
#include <opencv2/core.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string_view>

#include "bench.h"

namespace lumora::bench {
namespace {

constexpr int kWarmUpRuns = 40;
constexpr int kMinRounds = 10;
constexpr int kMaxRounds = 160;
// Taking turns spreads a noisy neighbour over both sides; several runs a turn keep each side's cache warm.
constexpr int kRunsPerTurn = 10;
constexpr std::chrono::seconds kTimePerRow(1);

using Clock = std::chrono::steady_clock;

int g_missed = 0;

// A static inside a function exists as soon as a Benchmark in another file needs it, whatever
// order the files are initialised in. The map sorts by name, and emplace ignores a name that is
// already there.
auto& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

class Stopwatch {
public:
    // The warm-up uses runs 0 to 39, so the timed runs go on from 40 and timestamps made from the
    // run number keep rising. An empty work is skipped.
    explicit Stopwatch(const Work& work) : m_work(work) {
        while (m_work && m_run < kWarmUpRuns) m_work(m_run++);
    }

    void TakeTurn() {
        for (int i = 0; m_work && i < kRunsPerTurn; ++i) {
            const auto start = Clock::now();
            m_work(m_run++);
            m_microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }

    // Needs at least one sample. It reorders the samples, which does not matter to a second call;
    // of 100 it takes the one at index 50.
    double Median() {
        const auto middle = m_microseconds.begin() + m_microseconds.size() / 2;
        std::ranges::nth_element(m_microseconds, middle);
        return *middle;
    }

private:
    // A reference, so the Row must outlive the stopwatch.
    const Work& m_work;
    int m_run = 0;
    std::vector<double> m_microseconds;
};

void EndLine(double value, std::optional<double> limit) {
    const bool missed = limit && value > *limit;
    g_missed += missed;
    if (limit) std::printf("  (at most %g)%s", *limit, missed ? "  MISSED" : "");
    std::printf("\n");
    std::fflush(stdout);
}

size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

Benchmark::Benchmark(std::string name, void (*run)()) {
    Benchmarks().emplace(std::move(name), run);
}

void Measure(const Row& row) {
    Stopwatch ours(row.ours);
    Stopwatch peer(row.peer);
    const auto end = Clock::now() + kTimePerRow;
    // Ten rounds are run however slow the work is; after that the time or 160 rounds ends it. Each
    // side thus gets 100 to 1600 samples.
    for (int round = 0; round < kMinRounds || (round < kMaxRounds && Clock::now() < end); ++round) {
        ours.TakeTurn();
        peer.TakeTurn();
    }

    std::printf("  %-48s %8.1f us", row.name.c_str(), ours.Median());
    if (!row.peer) return EndLine(0, std::nullopt);
    const double ratio = ours.Median() / peer.Median();
    std::printf("  %-28s %8.1f us  %5.2f x", row.peerName.c_str(), peer.Median(), ratio);
    EndLine(ratio, row.atMost);
}

void MeasureMemory(const std::string& name, const std::function<std::shared_ptr<void>()>& make,
                   std::optional<double> atMostMegabytes) {
    const size_t before = HeapInUse();
    const auto held = make();
    // Converted before subtracting, because a heap that shrank would wrap around as size_t.
    const double megabytes = (double(HeapInUse()) - double(before)) / 1e6;
    std::printf("  %-48s %8.2f MB", name.c_str(), megabytes);
    EndLine(megabytes, atMostMegabytes);
}

}  // namespace lumora::bench

// lumora_bench [--check] [NAME], with the video's frames on standard input.
int main(int argc, char** argv) {
    using namespace lumora::bench;
    bool check = false;
    std::string_view only;
    for (const std::string_view argument : std::span(argv + 1, argv + argc)) {
        if (argument == "--check") {
            check = true;
        } else if (Benchmarks().contains(std::string(argument))) {
            only = argument;
        } else {
            std::fprintf(stderr, "There is no benchmark or option '%s'.\n", argument.data());
            return 2;
        }
    }

    // Makes OpenCV run its loops on the calling thread.
    cv::setNumThreads(0);
    for (const auto& [name, run] : Benchmarks()) {
        if (!only.empty() && name != only) continue;
        std::printf("%s\n", name.c_str());
        run();
    }
    return check && g_missed > 0;
}
