#pragma once

#include <mutex>

#include "engines/heatmap/heat_field.h"

namespace lumora {

/// The heat image for frames of one size and format, YUY2 or grey.
/// One thread may overlay it while another renders or handles the outline.
class HeatCanvas {
public:
    HeatCanvas(Size size, PixelFormat format);

    Size Dimensions() const { return m_outline.Dimensions(); }
    bool Suits(const FrameView& frame) const {
        return frame.size == Dimensions() && frame.format == m_format;
    }

    /// Makes the overlay fade out towards the border of the areas, until ForgetOutline.
    void TraceOutline(const HeatAreas& areas);
    void ForgetOutline();

    /// Replaces the image row by row, so an overlay never waits for more than one.
    void Render(const HeatField& field, const CHeatColor& colors, const HeatAreas& areas);
    void Clear();

    /// Leaves a frame alone that the canvas does not suit.
    void OverlayOnFrame(const FrameView& frame) const;

private:
    void BlackenOutside(const HeatAreas& areas, int y, uint8_t* row) const;

    const PixelFormat m_format;
    /// Overlays read it only once it is ready, and it is written only before.
    Plane m_outline;

    mutable std::mutex m_outputLock;
    Plane m_bytes;
    bool m_outlineReady = false;
};

}  // namespace lumora
