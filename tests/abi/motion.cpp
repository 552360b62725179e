/*
 * Puts both exported motion detectors to work through copies, the first of them after its original
 * has been destroyed. Each copy is set up with areas of its own and must then see motion in a
 * flickering picture.
 */
#include "client.h"

namespace {

unsigned char g_frame[320 * 240];

/// Feeds until there is motion; every frame is the negative of the one before.
template <typename Detector>
void ExpectMotion(Detector& detector) {
    // Fails at the 101st frame without motion, which with 210 ms between frames is after about 21
    // seconds.
    for (int i = 0; !detector.MotionDetection(g_frame, 320, 240, false); ++i) {
        CHECK(i < 100);
        // The picture starts as zeros, so each pixel swings between 0 and 255, the largest change
        // there is.
        for (volatile unsigned char& pixel : g_frame) pixel = ~pixel;
        Sleep(210);
    }
}

}  // namespace

void RunClient() {
    void* room[2];
    CQmMotionDetection* detector = new (room) CQmMotionDetection(5);
    CHECK(static_cast<void*>(detector) == room);
    CQmMotionDetection copy(*detector);
    copy = *detector;
    detector->~CQmMotionDetection();

    copy.ChangeSetting(false, 1, -1, -1, -1, -1, -1);
    copy.DelMotionArea(0, 0, 319, 239, 320, 240);
    copy.AddMotionArea(10, 20, 110, 120, 320, 240, 8);
    copy.UpdateSensitivity(0);
    copy.ResetDetection();
    copy.SetRGBMode(false);
    copy.SetBGModel(false);
    copy.SetRect2Save(true);
    ExpectMotion(copy);
    int count, width, height;
    const tagRECT* rects = copy.GetRect(count);
    // One area was added after the whole picture had been taken out, so one rectangle is expected.
    // Its bottom is 119, one less than the 120 passed in.
    CHECK(count == 1 && rects[0].left == 10 && rects[0].bottom == 119);
    CHECK(copy.GetDiffMap(width, height) && width == 320 && height == 240);
    CHECK(!copy.HumanDetection(g_frame, 320, 240, false));
    copy.WriteMotionMap(nullptr);
    // The buffer has 76,800 bytes, but a picture of this size would take 800,000,000 at two bytes
    // a pixel. The call must therefore return without reading that far.
    copy.SaveImage_Tamber_YUY2(g_frame, 20'000, 20'000, 0);

    CMotionDetectionExt ext(0, 0, 8, false, 1, false);
    CMotionDetectionExt twin(ext);
    twin = ext;
    twin.ChangeSetting(9, 0);
    twin.DelMotionArea(0, 0, 100, 100, 320, 240);
    twin.AddMotionArea(0, 0, 50, 50, 320, 240, 3);
    twin.SetRGBMode(false);
    twin.ResetDetection();
    ExpectMotion(twin);
}
