/*
 * Builds the two OpenCV chains that serve as peers. Each returned Work owns a Chain, whose images
 * persist from run to run, and refers to a clip that must outlive it. Grey prepares the luma, the
 * lambda finds the foreground, and FindObjects labels it.
 */
#include "peers.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/video/background_segm.hpp>

namespace lumora::bench {
namespace {

struct Chain {
    // The result refers to a member, and the next call overwrites it.
    const cv::Mat& Grey(Clip& clip, int run, Blur blur) {
        const Size size = clip.FrameSize();
        cv::extractChannel(cv::Mat(size.height, size.width, CV_8UC2, clip.Frame(run)), luma, 0);
        if (blur == Blur::None) return luma;
        cv::blur(luma, blurred, {3, 3});
        return blurred;
    }

    void FindObjects() { cv::connectedComponentsWithStats(foreground, labels, boxes, centres); }

    cv::Mat luma, blurred, masked, reference, difference, foreground, labels, boxes, centres;
};

}  // namespace

Work DifferencingChain(Clip& clip, Blur blur) {
    constexpr int kFramesPerReference = 5;
    constexpr int kPixelDiff = 20;
    const cv::Mat area(clip.FrameSize().height, clip.FrameSize().width, CV_8UC1, cv::Scalar(255));

    return [&clip, blur, area, chain = Chain()](int run) mutable {
        cv::bitwise_and(chain.Grey(clip, run, blur), area, chain.masked);
        // The first frame is compared with itself and so shows no motion.
        if (chain.reference.empty()) chain.masked.copyTo(chain.reference);
        cv::absdiff(chain.masked, chain.reference, chain.difference);
        cv::threshold(chain.difference, chain.foreground, kPixelDiff, 255, cv::THRESH_BINARY);
        // Renewed after the comparison: run 5 is still compared with frame 0, and runs 6 to 10
        // with frame 5.
        if (run % kFramesPerReference == 0) chain.masked.copyTo(chain.reference);
        chain.FindObjects();
    };
}

Work BackgroundModelChain(Clip& clip) {
    const auto model = cv::createBackgroundSubtractorMOG2();
    model->setNMixtures(4);
    model->setDetectShadows(false);

    return [&clip, model, chain = Chain()](int run) mutable {
        model->apply(chain.Grey(clip, run, Blur::Radius1), chain.foreground);
        chain.FindObjects();
    };
}

}  // namespace lumora::bench
