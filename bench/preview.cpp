/*
 * Times the conversion of a YUY2 frame to a 24-bit picture against OpenCV's cvtColor. Both write
 * into the same picture, whose size and type already fit, so cvtColor does not allocate.
 */
#include <opencv2/imgproc.hpp>

#include "bench.h"
#include "engines/image/yuy2.h"

namespace lumora::bench {
namespace {

void MeasurePreview() {
    Clip& clip = Video();
    const Size size = clip.FrameSize();
    cv::Mat picture(size.height, size.width, CV_8UC3);
    Measure({
        .name = "Yuy2ToRgb24Flip 320 x 240",
        .ours = [&](int run) { Yuy2ToRgb24Flip(clip.Frame(run), picture.data, size.width, size.height); },
        .peerName = "cvtColor",
        .peer =
            [&](int run) {
                // A header around the clip's own bytes; nothing is copied.
                const cv::Mat frame(size.height, size.width, CV_8UC2, clip.Frame(run));
                cv::cvtColor(frame, picture, cv::COLOR_YUV2BGR_YUY2);
            },
        .atMost = 2,
    });
}

const Benchmark kPreview("preview", MeasurePreview);

}  // namespace
}  // namespace lumora::bench
