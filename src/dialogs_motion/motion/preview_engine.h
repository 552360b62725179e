#pragma once

#include <atomic>
#include <memory>

#include "dialogs_motion/motion/motion_camera.h"
#include "lumora/motion.h"
#include "platform/lock.h"

namespace lumora {

/// The motion dialog's own engine, which shows whether the settings being edited find motion.
/// The feeding thread runs it while the dialog's thread changes it.
class PreviewEngine {
public:
    /// Builds the engine anew from what is stored for the camera. It comes before the setters.
    void Open(int camera);

    void SetOptions(const MotionDetectionSettings& settings);
    void SetBackgroundModel(bool on);

    /// Replaces all areas. The regions lie in `space`, with x running from the right if `mirrored`.
    void SetRegions(const LevelRegions& regions, Size space, bool mirrored);

    /// Takes a 320 x 240 YUY2 frame.
    void Analyse(uint8_t* frame);
    bool SeesMotion() const { return m_motion; }

private:
    CCriticalSection m_lock;
    std::unique_ptr<CQmMotionDetection> m_engine;
    std::atomic<bool> m_motion = false;
};

}  // namespace lumora
