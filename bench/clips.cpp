/*
 * Supplies the benchmarks' clips: one read from standard input, one of seeded random luma, and
 * resized copies. Video() and Noise() build theirs at the first call and then share it, so
 * standard input is read once.
 */
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <random>
#include <stdexcept>

#include "bench.h"

namespace lumora::bench {
namespace {

constexpr size_t kFrameBytes = kStandardSize.width * kStandardSize.height * 2;

Clip ReadVideo() {
    std::vector<Bytes> frames;
    for (Bytes frame(kFrameBytes); std::fread(frame.data(), frame.size(), 1, stdin) == 1;)
        frames.push_back(frame);
    if (frames.size() < 2) throw std::runtime_error("no video on standard input");
    return {kStandardSize, std::move(frames)};
}

Clip MakeNoise() {
    std::mt19937 random(1);
    std::uniform_int_distribution<int> luma(100, 129);
    std::vector<Bytes> frames(64, Bytes(kFrameBytes, 128));
    for (Bytes& frame : frames) {
        for (size_t i = 0; i < frame.size(); i += 2) frame[i] = luma(random);
    }
    return {kStandardSize, std::move(frames)};
}

}  // namespace

uint8_t* Clip::Frame(int run) {
    // Three frames give a period of 4, so runs 0 to 4 show frames 0, 1, 2, 1, 0. The lower bound
    // of 1 keeps the modulo defined for a single frame.
    const size_t period = std::max<size_t>(2 * (m_frames.size() - 1), 1);
    const size_t phase = run % period;
    return m_frames[std::min(phase, period - phase)].data();
}

Clip Clip::Resized(Size size, size_t frameCount) const {
    // A pixel pair is one element, so that luma and chroma stay apart.
    const auto pairs = [](Size of, const Bytes& frame) {
        return cv::Mat(of.height, of.width / 2, CV_8UC4, const_cast<uint8_t*>(frame.data()));
    };
    std::vector<Bytes> frames(std::min(frameCount, m_frames.size()), Bytes(size.width * size.height * 2));
    for (size_t i = 0; i < frames.size(); ++i) {
        // This header wraps the bytes of frames[i]. Its size and type already fit, so resize
        // writes there instead of allocating.
        cv::Mat resized = pairs(size, frames[i]);
        cv::resize(pairs(m_size, m_frames[i]), resized, resized.size());
    }
    return {size, std::move(frames)};
}

Clip& Video() {
    static Clip video = ReadVideo();
    return video;
}

Clip& Noise() {
    static Clip noise = MakeNoise();
    return noise;
}

}  // namespace lumora::bench
