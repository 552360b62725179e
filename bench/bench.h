// A benchmark is a function that makes rows: our code and a peer, timed in turns on one thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"

namespace lumora::bench {

/// One piece of work, given the number of the run: 0, 1, 2 and so on.
using Work = std::function<void(int run)>;

struct Row {
    std::string name;
    Work ours;
    std::string peerName = {};
    Work peer = {};
    /// The most that our median may be, as a multiple of the peer's.
    std::optional<double> atMost = {};
};

/// Times and prints a row. The first runs only warm up, and are enough for any engine to learn its scene.
void Measure(const Row& row);

/// Prints the heap that whatever `make` returns holds on to, and checks it against a limit.
void MeasureMemory(const std::string& name, const std::function<std::shared_ptr<void>()>& make,
                   std::optional<double> atMostMegabytes = {});

/// Defining one of these adds a benchmark to the program.
struct Benchmark {
    Benchmark(std::string name, void (*run)());
};

/// Frames in YUY2 that play forwards and backwards, so that no cut disturbs the analysis.
class Clip {
public:
    Clip(Size size, std::vector<Bytes> frames) : m_size(size), m_frames(std::move(frames)) {}

    Size FrameSize() const { return m_size; }
    uint8_t* Frame(int run);

    /// The first frames at another size.
    Clip Resized(Size size, size_t frameCount) const;

private:
    Size m_size;
    std::vector<Bytes> m_frames;
};

/// People crossing a square, at 320 x 240.
Clip& Video();

/// 320 x 240, with a luma that is uniform in 100..129.
Clip& Noise();

}  // namespace lumora::bench
