/*
 * Watches for a change of the camera's view: the engine's callback reports a new alarm and saves
 * its snapshot, while Process sees from the return value when the alarm is over.
 */
#include "answer.h"
#include "lumora/lumora.h"
#include "open_features.h"
#include "output.h"

namespace host {
namespace {

void LUMORA_CALL OnAlarm(int, const char*, int, int, int isNew, int, int width, int height, int,
                         uint8_t* snapshot) {
    if (!isNew) return;
    Report("video change", "ALARM: the camera is covered, turned or out of focus");
    if (snapshot)
        SavePicture("video-change-snapshot", {width, height, {snapshot, snapshot + width * height * 2}});
}

class VideoChange : public Feature {
public:
    VideoChange() {
        // The path in front of the house is left out: people pass there.
        Answer("SceneChangeDlg",
               "RgnIndex 0 RgnNo 1  148 208 0 320  ApplyFocus 0 1  ApplyView 0 1  DelayTime 0 3");
        // Added before the engine opens, so that the callback is in place for the first alarm.
        SceneChangeAddCallbackFunctionExt(OnAlarm);
        SceneChangeDetectionOpen(kCamera, 0, 0);
    }
    ~VideoChange() override { SceneChangeDetectionClose(kCamera); }

    void Process(const Frame& original) override {
        Frame frame = original;
        char isNewAlarm = 0;
        const bool alarm =
            SceneChangeDetection(kCamera, frame.yuy2.data(), frame.width, frame.height, &isNewAlarm) != 0;
        // m_alarm still holds the previous frame's answer here, so the line appears once, at the
        // change.
        if (m_alarm && !alarm) Report("video change", "the view is back");
        m_alarm = alarm;
    }

private:
    bool m_alarm = false;
};

}  // namespace

std::unique_ptr<Feature> OpenVideoChange() {
    return std::make_unique<VideoChange>();
}

}  // namespace host
