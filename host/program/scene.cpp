/*
 * Paints the generated video, in which the picture depends on the time alone. RenderScene copies a
 * yard that is drawn once, puts the visitor on it and, late in the story, covers everything. All
 * shapes are rectangles from Fill, and later ones hide earlier ones, so the order of the calls is
 * the depth of the scene.
 */
#include "scene.h"

#include <algorithm>
#include <cmath>

#include "yuy2.h"

namespace host {
namespace {

constexpr Yuv kSky{205, 148, 108};
constexpr Yuv kGrass{112, 100, 108};
constexpr Yuv kPaving{176, 124, 131};
constexpr Yuv kJoint{120, 126, 130};
constexpr Yuv kBrick{118, 106, 164};
constexpr Yuv kWhite{245, 128, 128};
constexpr Yuv kGlass{34, 142, 120};
constexpr Yuv kRoof{44, 128, 134};
constexpr Yuv kDoor{56, 124, 106};
constexpr Yuv kCoat{48, 176, 110};
constexpr Yuv kTrousers{22, 128, 128};
constexpr Yuv kSkin{196, 108, 152};
constexpr Yuv kCloth{58, 122, 136};

// The story, in seconds.
constexpr double kVisitorEnters = 2;
constexpr double kVisitorArrives = 6;
constexpr double kVisitorTurns = 9;
constexpr double kVisitorIsGone = 12;
constexpr double kCameraCovered = 14;

// Clips to the frame, so callers may place shapes partly or wholly outside it, as the visitor is
// when he enters and leaves.
void Fill(Frame& frame, int left, int top, int width, int height, Yuv colour) {
    const int right = std::min(left + width, frame.width);
    for (int y = std::max(top, 0); y < std::min(top + height, frame.height); ++y) {
        uint8_t* row = &frame.yuy2[y * frame.width * 2];
        for (int x = std::max(left, 0); x < right; ++x) {
            row[x * 2] = colour.y;
            row[x * 2 + 1] = x % 2 ? colour.v : colour.u;
        }
    }
}

void DrawWindow(Frame& frame, int left, int top) {
    Fill(frame, left, top, 64, 64, kWhite);
    // Panes of 22 at 6 and 36 leave a white border of 6 and a bar of 8 between them: 6 + 22 + 8 +
    // 22 + 6 is 64.
    for (const int x : {6, 36}) {
        for (const int y : {6, 36}) Fill(frame, left + x, top + y, 22, 22, kGlass);
    }
}

Frame DrawYard() {
    Frame frame;
    Fill(frame, 0, 0, 640, 240, kSky);
    Fill(frame, 0, 240, 640, 240, kGrass);
    Fill(frame, 0, 296, 640, 120, kPaving);
    for (int x = 20; x < 640; x += 60) Fill(frame, x, 296, 2, 120, kJoint);
    for (int y = 296; y <= 416; y += 40) Fill(frame, 0, y, 640, 2, kJoint);

    Fill(frame, 0, 216, 240, 8, kWhite);
    for (int x = 8; x < 240; x += 24) Fill(frame, x, 196, 10, 84, kWhite);

    Fill(frame, 240, 72, 376, 224, kBrick);
    // Each two-row strip starts 2 further left and is 4 wider than the one above, from 312 wide at
    // the top to 404 at the bottom, which overhangs the wall by 14 on both sides.
    for (int y = 0; y < 48; y += 2) Fill(frame, 272 - y, 28 + y, 312 + 2 * y, 2, kRoof);
    for (const int x : {268, 396, 524}) DrawWindow(frame, x, 92);
    for (const int x : {268, 524}) DrawWindow(frame, x, 192);
    Fill(frame, 394, 184, 68, 112, kWhite);
    Fill(frame, 400, 190, 56, 106, kDoor);
    return frame;
}

void DrawVisitor(Frame& frame, double seconds) {
    // Runs from 0 to 1 between the two times and stays at the ends outside them. The times must
    // differ, as their difference is the divisor.
    const auto progress = [&](double from, double to) {
        return std::clamp((seconds - from) / (to - from), 0., 1.);
    };
    const bool waits = seconds > kVisitorArrives && seconds < kVisitorTurns;
    // The two walks add up: x is -40 before second 2, 194 at second 4, 428 while he waits, which
    // is the middle of the door, and 688 at the end, past the right edge.
    const int x =
        -40 + 468 * progress(kVisitorEnters, kVisitorArrives) + 260 * progress(kVisitorTurns, kVisitorIsGone);
    const int stride = waits ? 0 : 8 * std::sin(seconds * 9);

    Fill(frame, x - 10, 262, 20, 24, kSkin);
    Fill(frame, x - 12, 256, 24, 8, kTrousers);
    Fill(frame, x - 20, 286, 40, 56, kCoat);
    Fill(frame, x - 16 - stride, 342, 14, 48, kTrousers);
    Fill(frame, x + 2 + stride, 342, 14, 48, kTrousers);
}

}  // namespace

Frame RenderScene(double seconds) {
    static const Frame yard = DrawYard();
    // Second 23 shows the same picture as second 3.
    seconds = std::fmod(seconds, kSceneSeconds);

    Frame frame = yard;
    DrawVisitor(frame, seconds);
    if (seconds >= kCameraCovered) Fill(frame, 0, 0, frame.width, frame.height, kCloth);
    return frame;
}

}  // namespace host
