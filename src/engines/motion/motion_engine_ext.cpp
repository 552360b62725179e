/*
 * Detects motion in frames shrunk to a working size, either by following tracks or by comparing
 * with a stored reference. A call checks the frame and its interval, refills the field's current
 * image, blanks excluded areas and then takes one of the two paths. Changes to settings or areas,
 * and a reset, raise a shared flag that makes the differencing path start from a new reference.
 */
#include "engines/motion/motion_engine_ext.h"

#include <utility>

namespace lumora {

CMotionEngineExt::CMotionEngineExt(int sensitivity, bool tracking, int blurRadius, bool fullSize,
                                   const MotionConstants& constants)
    : m_tracking(tracking),
      m_sizes(FullSizeTable(constants.minPixel)),
      m_sensitivity(LimitSensitivity(sensitivity)),
      m_blurRadius(blurRadius),
      m_field(fullSize ? kStandardSize : kReducedSize, sensitivity, constants.pixelDiff),
      m_tracker(m_field.Dimensions()) {}

void CMotionEngineExt::ChangeSetting(int sensitivity, int blurRadius) {
    m_sensitivity = LimitSensitivity(sensitivity);
    // Excluded areas stay blank, since this leaves the area mask alone.
    m_field.SetSensitivityEverywhere(sensitivity);
    m_blurRadius = blurRadius;
    m_changed = true;
}

void CMotionEngineExt::AddMotionArea(const Rect& area, Size frame, int sensitivity) {
    if (frame.IsEmpty()) return;
    m_field.Include(Rescaled(area, frame, m_field.Dimensions()), sensitivity);
    m_changed = true;
}

void CMotionEngineExt::DelMotionArea(const Rect& area, Size frame) {
    if (frame.IsEmpty()) return;
    m_field.Exclude(Rescaled(area, frame, m_field.Dimensions()));
    m_changed = true;
}

void CMotionEngineExt::ResetDetection() {
    m_changed = true;
    // Otherwise calls within the interval would go on repeating the old motion.
    m_motion = false;
}

bool CMotionEngineExt::MotionDetection(uint8_t* pixels, Size size, bool yuy2, Tick now) {
    const FrameView frame{pixels, size, MotionFrameFormat(m_rgbMode, yuy2)};
    if (!frame.IsValid()) return false;
    if (TicksBetween(now, m_analysed) < (m_tracking ? 100u : 200u)) return m_motion;
    // m_analysed stays as it was here, so the next frame need not wait out a new interval.
    if (!m_field.ContinuesWith(frame)) return m_motion = false;

    m_analysed = now;
    m_field.Take(frame);
    m_field.BlankExcluded();
    return m_motion = m_tracking ? Track(now) : Difference(now);
}

bool CMotionEngineExt::Track(Tick now) {
    // The tracker filters by the engine-wide sensitivity; the confirmed box must also pass at the
    // sensitivity of its own pixels.
    if (!m_tracker.Step(m_field, m_sizes[m_sensitivity], now)) return false;
    const auto box = m_tracker.Confirmed();
    return box && m_field.IsLargeEnough(*box, m_sizes);
}

bool CMotionEngineExt::Difference(Tick now) {
    m_field.Blur(m_blurRadius);
    // This reference is taken after the blanking and the blur, so later frames meet an image
    // treated like themselves.
    if (std::exchange(m_changed, false)) {
        m_field.KeepAsReference();
        return false;
    }
    m_field.CompareWithReference(now);
    return std::ranges::any_of(m_field.blobFinder.Find(m_field.difference),
                               [&](const Blob& blob) { return m_field.IsLargeEnough(blob.Box(), m_sizes); });
}

}  // namespace lumora
