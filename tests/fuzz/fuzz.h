// What the fuzzers are made of. Each defines Fuzz; scripts/fuzz.sh runs them.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "base/bytes.h"
#include "base/ticks.h"
#include "engines/image/image.h"
#include "engines/object_rules.h"

namespace lumora::test {

inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

/// Turns the fuzzer's bytes into values. When they run out, every value is the least that it may be.
class Input : public FuzzedDataProvider {
public:
    using FuzzedDataProvider::FuzzedDataProvider;

    bool Flag() { return ConsumeBool(); }
    int Between(int least, int most) { return ConsumeIntegralInRange(least, most); }

    /// Any number, but mostly one that a picture or a setting could have.
    int Int() {
        switch (Between(0, 7)) {
            case 0:
            case 1: return Between(-2, 12);
            case 6: return PickValueInArray({INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX, 0x7FFF, 0x10000});
            case 7: return ConsumeIntegral<int>();
            default: return Between(-20, 740);
        }
    }

    Rect AnyRect() { return {Int(), Int(), Int(), Int()}; }
    Size AnySize() { return Flag() ? Size{Int(), Int()} : kStandardSize; }
    ObjectLimits AnyLimits() { return Flag() ? ObjectLimits{Int(), Int(), Int(), Int()} : ObjectLimits{}; }

    std::vector<Rect> AnyRects() {
        std::vector<Rect> rects(Between(0, 5));
        for (Rect& rect : rects) rect = AnyRect();
        return rects;
    }

    /// A size whose pixels are worth allocating, though it may be empty.
    Size FrameSize() {
        switch (Between(0, 4)) {
            case 0: return kStandardSize;
            case 1: return {Between(-1, 40), Between(-1, 40)};
            case 2: return {Between(1, 700), Between(1, 500)};
            case 3: return {Between(1, 70'000), Between(1, 3)};
            default: return {Between(1, 3), Between(1, 70'000)};
        }
    }

    /// The time to the next frame; now and then, enough to wrap the clock.
    Tick Pause() { return Between(0, 15) < 15 ? 100 * Between(1, 60) : ConsumeIntegral<Tick>(); }

    /// Calls whichever of the steps the input picks, until it runs out or has had its share of time.
    void Play(auto... steps) {
        constexpr int kMostSteps = 40;
        for (int played = 0; played < kMostSteps && remaining_bytes() > 0; ++played) {
            int chosen = Between(0, sizeof...(steps) - 1);
            ((chosen-- == 0 ? void(steps()) : void()), ...);
        }
    }
};

/// A picture that the input paints step by step.
class Scene {
public:
    explicit Scene(Size size = kStandardSize)
        : m_luma(size.IsEmpty() ? Size{} : size, kGround), m_size(size) {}

    /// Boxes give objects; speckles give more of them than any table holds.
    void Paint(Input& input) {
        const uint8_t luma = input.Between(0, 255);
        if (input.Flag() || m_luma.size() == 0) return m_luma.Fill(input.AnyRect(), luma);

        std::minstd_rand random(luma);
        const int side = input.Between(1, 24);
        for (int count = input.Between(1, 2000); count > 0; --count) {
            const int x = random() % m_size.width, y = random() % m_size.height;
            m_luma.Fill({x, y, x + side, y + side}, luma);
        }
    }

    /// A flickering box on a straight path, as it takes to confirm a track; `feed` is called at each step.
    void Walk(Input& input, auto feed) {
        const Point start{input.Between(-20, 340), input.Between(-20, 260)};
        const Point stride{input.Between(-8, 8), input.Between(-8, 8)};
        const int side = input.Between(1, 100);
        for (int step = input.Between(1, 20); step > 0; --step) {
            const int x = start.x + step * stride.x, y = start.y + step * stride.y;
            m_luma.Fill({x, y, x + side, y + side}, step % 2 ? 220 : 20);
            feed();
            m_luma.Fill({x, y, x + side, y + side}, kGround);
        }
    }

    /// In a buffer without a spare byte, valid until the next call.
    FrameView Frame(PixelFormat format) {
        m_pixels = Bytes(m_luma.size() * BytesPerPixel(format));
        Spread(m_luma.data(), m_luma.size(), BytesPerPixel(format), m_pixels.data());
        return {m_pixels.data(), m_size, format};
    }

private:
    static constexpr uint8_t kGround = 100;

    [[clang::no_sanitize("address", "undefined", "coverage")]] static void Spread(const uint8_t* luma,
                                                                                  size_t count, size_t times,
                                                                                  uint8_t* out) {
        for (size_t i = 0; i < count * times; ++i) out[i] = luma[times == 1 ? i : times == 2 ? i / 2 : i / 3];
    }

    Plane m_luma;
    Size m_size;
    Bytes m_pixels;
};

void Fuzz(Input& input);

}  // namespace lumora::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lumora::test::Input input(data, size);
    lumora::test::Fuzz(input);
    return 0;
}
