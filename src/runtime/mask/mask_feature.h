#pragma once

#include <deque>

#include "runtime/mask/camera_mask.h"

namespace lumora {

/// The privacy masks of all cameras. Callers hold g_csApp.
class MaskFeature {
public:
    MaskFeature();

    /// `camera` must be in range.
    CameraMask& operator[](int camera) { return m_cameras[camera]; }

    void LoadMaskSettings();

    /// To be called after an answer has been applied.
    void MarkAllChanged();

    /// To be called when the privacy-mask dialog runs.
    void ForgetRereadLists();

    using Callbacks = std::array<MaskStateCallback, 64>;

    /// Returns the slot taken, or the number of slots if none is free.
    int AddCallback(MaskStateCallback callback);

    /// Both return the callbacks to tell, which the caller calls once it has released g_csApp.
    Callbacks Open(int camera);
    Callbacks Close(int camera);

private:
    /// A deque, because its elements need not be movable.
    std::deque<CameraMask> m_cameras;
    Callbacks m_pfnMaskCallback{};
};

}  // namespace lumora
