#pragma once

#include "engines/image/blobs.h"
#include "engines/object_rules.h"

namespace lumora {

constexpr Size kReducedSize{160, 120};

/// The RGB switch overrules what a call says of its frame.
constexpr PixelFormat MotionFrameFormat(bool rgbMode, bool yuy2) {
    return rgbMode ? PixelFormat::Bgr24 : yuy2 ? PixelFormat::Yuy2 : PixelFormat::Grey;
}

/// The two constants that both motion engines take from the settings file.
struct MotionConstants {
    int pixelDiff = 20;
    int minPixel = kDefaultMinPixel;
};

/// What both motion engines work on: the images at the working size, where to look and how sensitively.
class MotionField {
public:
    MotionField(Size size, int sensitivity, int threshold);

    Size Dimensions() const { return current.Dimensions(); }

    /// Areas are in working coordinates.
    void Include(const Rect& area, int sensitivity);
    void Exclude(const Rect& area);
    void SetSensitivityEverywhere(int sensitivity) { m_sensitivity.Fill(LimitSensitivity(sensitivity)); }

    /// Whether the frame has the size of the one before; if not, it becomes the reference.
    bool ContinuesWith(const FrameView& frame);
    bool HasSizeOf(const FrameView& frame) const { return frame.size == m_frameSize; }

    // Steps on the current image.
    void Take(const FrameView& frame);
    void Blur(int radius);
    void BlankExcluded();
    void KeepAsReference() { m_reference = current; }

    /// Fills `difference`, and renews the reference once a second.
    void CompareWithReference(Tick now);

    /// Whether a pixel of the box has a sensitivity at which `qualifies(sensitivity)`.
    bool AnySensitivityIn(const Rect& box, auto qualifies) const {
        unsigned levels = 0;
        for (int level = 0; level <= kHighestSensitivity; ++level)
            levels |= unsigned{qualifies(level)} << level;
        for (int y = box.top; levels && y < box.bottom; ++y) {
            const uint8_t* row = m_sensitivity.Row(y);
            if (std::any_of(row + box.left, row + box.right, [&](int level) { return levels >> level & 1; }))
                return true;
        }
        return false;
    }

    /// Whether the box is wider or higher than the table demands somewhere inside it.
    bool IsLargeEnough(const Rect& box, const SizeTable& table) const {
        const int extent = std::max(box.Width(), box.Height());
        return extent > table.back() &&
               AnySensitivityIn(box, [&](int level) { return extent > table[level]; });
    }

    const int pixelDiff;
    Plane current;
    Plane difference;
    Plane scratch;
    BlobFinder blobFinder;

private:
    Plane m_reference;
    Plane m_areaMask;
    Plane m_sensitivity;
    Size m_frameSize;
    Tick m_referenceRenewed = 0;
};

}  // namespace lumora
