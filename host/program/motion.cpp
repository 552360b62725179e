/*
 * Follows motion through the video and leaves one picture of it. The constructor applies region
 * and sensitivity before it opens the engine; Process feeds in a copy of each frame and then asks
 * for the boxes. From these it reports changes between motion and rest, and remembers the busiest
 * frame for Finish.
 */
#include <windows.h>

#include <algorithm>

#include "answer.h"
#include "lumora/lumora.h"
#include "open_features.h"
#include "output.h"

namespace host {
namespace {

void Outline(Frame& frame, const RECT& box) {
    constexpr int kThickness = 2;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // The distance to the nearest edge decides. In a box from 10 to 20, columns 10, 11, 18
            // and 19 give 0, 1, 1 and 0 and are painted; column 12 gives 2 and is skipped, unless
            // its row is near an edge.
            if (std::min<int>({x - box.left, box.right - 1 - x, y - box.top, box.bottom - 1 - y}) >=
                kThickness)
                continue;
            uint8_t* pixel = &frame.yuy2[(y * frame.width + x) * 2];
            pixel[0] = 76;
            // Two neighbouring pixels share one U and one V: even columns write U, odd ones V.
            pixel[1] = x % 2 ? 255 : 85;
        }
    }
}

/// Reports when motion begins and ends, and keeps the frame with the most of it.
class Motion : public Feature {
public:
    Motion() {
        // Everything below the sky, at sensitivity 8.
        Answer("MotionDetectionDlg", "RgnIndexCam 0  RgnIndex 8 RgnNo 1  40 240 0 320");
        MotionDetectionOpen(kCamera, 0, 0);
        SetMotionDetectionRect(kCamera, TRUE);
    }
    ~Motion() override { MotionDetectionClose(kCamera); }

    void Process(const Frame& original) override {
        Frame frame = original;
        const bool motion = MotionDetection(kCamera, frame.yuy2.data(), frame.width, frame.height);
        RECT boxes[300];
        int count = 0;
        GetMotionDetectionRect(kCamera, boxes, &count);

        if (motion && !m_motion) Report("motion", "begins at (%ld, %ld)", boxes[0].left, boxes[0].top);
        if (!motion && m_motion) Report("motion", "ends");
        m_motion = motion;

        // Boxes over much of the picture are a change of view, not something that moves.
        int area = 0;
        for (int i = 0; i < count; ++i)
            area += (boxes[i].right - boxes[i].left) * (boxes[i].bottom - boxes[i].top);
        // At 640 x 480 the limit is 38400 pixels. A tie keeps the earlier frame, and a frame
        // without boxes has area 0, which never passes.
        if (area <= m_largestArea || area > frame.width * frame.height / 8) return;
        m_largestArea = area;
        for (int i = 0; i < count; ++i) Outline(frame, boxes[i]);
        m_picture = std::move(frame);
    }

    void Finish() override {
        if (m_largestArea > 0) SavePicture("motion", m_picture);
    }

private:
    bool m_motion = false;
    int m_largestArea = 0;
    Frame m_picture;
};

}  // namespace

std::unique_ptr<Feature> OpenMotion() {
    return std::make_unique<Motion>();
}

}  // namespace host
