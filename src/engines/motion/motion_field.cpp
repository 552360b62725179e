/*
 * Reduces frames to a grey working image and marks where it differs from a stored reference. Two
 * planes of the same size steer this by pixel: a mask that blanks excluded areas, and a
 * sensitivity that decides how large an object must be there.
 */
#include "engines/motion/motion_field.h"

#include "engines/image/grey.h"
#include "engines/image/kernels.h"

namespace lumora {
namespace {

constexpr uint8_t kIncluded = 0xFF;
constexpr uint32_t kReferenceLifeMs = 1000;

}  // namespace

MotionField::MotionField(Size size, int sensitivity, int threshold)
    : pixelDiff(threshold),
      current(size),
      difference(size),
      scratch(size),
      blobFinder(size),
      m_reference(size),
      m_areaMask(size, kIncluded),
      m_sensitivity(size, LimitSensitivity(sensitivity)) {}

void MotionField::Include(const Rect& area, int sensitivity) {
    m_areaMask.Fill(area, kIncluded);
    m_sensitivity.Fill(area, LimitSensitivity(sensitivity));
}

void MotionField::Exclude(const Rect& area) {
    m_areaMask.Fill(area, 0);
    // Level 0 selects the largest extent in the size table.
    m_sensitivity.Fill(area, 0);
}

bool MotionField::ContinuesWith(const FrameView& frame) {
    if (HasSizeOf(frame)) return true;
    m_frameSize = frame.size;
    Take(frame);
    KeepAsReference();
    return false;
}

void MotionField::Take(const FrameView& frame) {
    ReduceToGrey(frame, current);
}

void MotionField::Blur(int radius) {
    BoxBlur(current, radius, scratch);
}

void MotionField::BlankExcluded() {
    And(current.data(), m_areaMask.data(), current.data(), current.size());
}

void MotionField::CompareWithReference(Tick now) {
    MarkDifferences(current.data(), m_reference.data(), pixelDiff, difference.data(), current.size());
    // Renewing after the comparison lets this frame still be judged against the old reference. A
    // reference stored by other methods does not restart this clock.
    if (TicksBetween(now, m_referenceRenewed) > kReferenceLifeMs) {
        KeepAsReference();
        m_referenceRenewed = now;
    }
}

}  // namespace lumora
