#pragma once

#include <atomic>
#include <bitset>
#include <memory>

#include "engines/motion/background_model.h"
#include "engines/motion/motion_map.h"
#include "engines/motion/tracker.h"

namespace lumora {

/// The settings that can change while an engine runs. Limits are in pixels of the 320 x 240 frame.
struct MotionOptions {
    bool tracking = false;
    int blurRadius = 0;
    int minDurSec = MinimumDuration::kOff;
    ObjectLimits limits = {};
};

struct MotionSetup {
    MotionOptions options = {};
    bool reduced = false;
    int sensitivity = kDefaultSensitivity;
    MotionConstants constants = {};
    void (*debugText)(const char*) = [](const char*) {};
};

/// One camera's motion detector. It is used by one thread at a time, apart from TakeMotionMap, and
/// allocates only when it is built and when the background model is switched on.
class CMotionEngine {
public:
    static constexpr size_t kMaxRects = 300;

    explicit CMotionEngine(const MotionSetup& setup);

    // After any of these four the engine needs a new reference, or learns its background again.
    void ChangeSetting(const MotionOptions& options);
    void AddMotionArea(const Rect& area, Size frame, int sensitivity);
    void DelMotionArea(const Rect& area, Size frame);
    void ResetDetection();

    /// Stays off if there is no memory for it.
    void SetBGModel(bool on);
    void SetRGBMode(bool on) { m_rgbMode = on; }
    void SetDrawRect(bool on) { m_drawRects = on; }
    void SetRect2Save(bool on) { m_keepRects = on; }

    /// Analyses at most one frame per interval; in between, it repeats its result.
    bool MotionDetection(uint8_t* pixels, Size size, bool yuy2, bool motionMapRequest, Tick now);

    /// The objects of the last analysed frame, in that frame's coordinates.
    std::span<Rect> GetRect() { return m_rects; }
    Plane& GetDiffMap() { return m_field.difference; }

    /// Nothing if the last frame came without a motion-map request.
    std::optional<MotionMapBitmap> TakeMotionMap(const std::optional<DetectedObjects>& objects);

private:
    void Invalidate();
    uint32_t IntervalMs() const;
    bool Result() const;

    bool BetweenAnalyses(const FrameView& frame, bool mayDraw);
    bool Analyse(const FrameView& frame, bool mayDraw, Tick now);
    bool Track(Tick now);
    void JudgeBlobs(const FrameView& frame, bool mayDraw);
    bool Qualifies(const Rect& box) const;

    const bool m_reduced;
    const int m_sensitivity;
    const SizeTable m_sizes;
    const SizeTable m_modelSizes;
    void (*const m_debugText)(const char*);
    MotionOptions m_options;
    bool m_rgbMode = false;
    bool m_drawRects = false;
    bool m_keepRects = false;

    MotionField m_field;
    Tracker m_tracker;
    std::unique_ptr<BackgroundModel> m_model;

    bool m_changed = true;
    bool m_motion = false;
    Tick m_analysed = 0;
    MinimumDuration m_duration;
    std::bitset<5> m_votes;
    std::vector<Rect> m_rects;

    std::atomic<bool> m_mapRequested = false;
    MotionMap m_map;
};

}  // namespace lumora
