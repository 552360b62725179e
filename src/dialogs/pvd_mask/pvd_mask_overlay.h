#pragma once

#include "dialogs/pvd_mask/pvd_mask_model.h"
#include "platform/canvas.h"

namespace lumora {

/// Draws the polygons, the delete band and the size gauges. GDI+ runs for as long as this object lives.
class PvdMaskOverlay {
public:
    /// Throws std::runtime_error if GDI+ does not start.
    PvdMaskOverlay();
    ~PvdMaskOverlay();
    PvdMaskOverlay(const PvdMaskOverlay&) = delete;
    PvdMaskOverlay& operator=(const PvdMaskOverlay&) = delete;

    void Draw(Canvas& canvas, const PvdMaskModel& model) const;

private:
    ULONG_PTR m_gdiplus = 0;
};

}  // namespace lumora
