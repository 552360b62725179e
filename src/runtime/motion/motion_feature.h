#pragma once

#include <memory>

#include "base/cameras.h"
#include "lumora/motion.h"
#include "runtime/exports.h"

namespace lumora {

/// Motion detection for all cameras.
struct MotionFeature {
    /// Null while the camera is closed. Guarded by g_csMotion.
    PerCamera<std::unique_ptr<CQmMotionDetection>> m_pMotion;

    /// On at start-up whatever is stored; only an answer changes it.
    CameraFlags<kCameraCount> m_bMotionApply{true};
    CameraFlags<kCameraCount> m_bMotionMap;
    CameraFlags<kCameraCount> m_bMotionCamera;
    CameraFlags<kCameraCount> m_bMotionCamera2;
};

}  // namespace lumora
