#pragma once

#include "engines/motion/tracker.h"

namespace lumora {

/// A simpler motion detector that its owner sets up by hand: differencing or tracking, and a flag as the
/// only result. Used by one thread at a time.
class CMotionEngineExt {
public:
    CMotionEngineExt(int sensitivity, bool tracking, int blurRadius, bool fullSize,
                     const MotionConstants& constants);

    /// The sensitivity replaces that of every area.
    void ChangeSetting(int sensitivity, int blurRadius);
    void AddMotionArea(const Rect& area, Size frame, int sensitivity);
    void DelMotionArea(const Rect& area, Size frame);
    void ResetDetection();
    void SetRGBMode(bool on) { m_rgbMode = on; }

    bool MotionDetection(uint8_t* pixels, Size size, bool yuy2, Tick now);

private:
    bool Track(Tick now);
    bool Difference(Tick now);

    const bool m_tracking;
    const SizeTable m_sizes;
    int m_sensitivity;
    int m_blurRadius;
    bool m_rgbMode = false;

    MotionField m_field;
    Tracker m_tracker;
    bool m_changed = true;
    bool m_motion = false;
    Tick m_analysed = 0;
};

}  // namespace lumora
