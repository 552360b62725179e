// CMotionDetectionExt: the simpler motion engine with the file's two constants and the clock.
#include "engines/motion/motion_engine_ext.h"
#include "lumora/motion.h"
#include "runtime/microsoft_abi.h"
#include "runtime/motion/motion_settings.h"
#include "runtime/shared_engine.h"

using namespace lumora;

// The two unnamed integers exist only for the signature; zeros take their place in the call.
LUMORA_MICROSOFT_CONSTRUCTOR(CMotionDetectionExt,
                             (CMotionDetectionExt * self, int, int, int sensitivity, bool tracking,
                              int blurRadius, bool fullSize),
                             (self, 0, 0, sensitivity, tracking, blurRadius, fullSize))
LUMORA_MICROSOFT_COPY_CONSTRUCTOR(CMotionDetectionExt)

CMotionDetectionExt::CMotionDetectionExt(int, int, int sensitivity, bool tracking, int blurRadius,
                                         bool fullSize)
    : m_pEngine(Guarded([&] {
          // No region file is read here, so later areas come only through AddMotionArea and
          // DelMotionArea. No step follows the construction that could throw, so the pointer needs
          // no temporary owner.
          return new Shared<CMotionEngineExt>(sensitivity, tracking, blurRadius, fullSize,
                                              ReadMotionConstants());
      })) {}

// Copies share one engine, so a reset or a new area through one object affects the others too.
CMotionDetectionExt::CMotionDetectionExt(const CMotionDetectionExt& other)
    : m_pEngine(Retain(other.m_pEngine)) {}

CMotionDetectionExt& CMotionDetectionExt::operator=(const CMotionDetectionExt& other) {
    Share(m_pEngine, other.m_pEngine);
    return *this;
}

CMotionDetectionExt::~CMotionDetectionExt() {
    Release(m_pEngine);
}

// Only these two values can be changed through this class; tracking and fullSize stay as given to
// the constructor.
void CMotionDetectionExt::ChangeSetting(int sensitivity, int blurRadius) {
    Forward(m_pEngine, &CMotionEngineExt::ChangeSetting, sensitivity, blurRadius);
}

void CMotionDetectionExt::AddMotionArea(int x1, int y1, int x2, int y2, int width, int height,
                                        int sensitivity) {
    // The corners become left, top, right and bottom, measured in a frame of width by height.
    Forward(m_pEngine, &CMotionEngineExt::AddMotionArea, Rect{x1, y1, x2, y2}, Size{width, height},
            sensitivity);
}

void CMotionDetectionExt::DelMotionArea(int x1, int y1, int x2, int y2, int width, int height) {
    Forward(m_pEngine, &CMotionEngineExt::DelMotionArea, Rect{x1, y1, x2, y2}, Size{width, height});
}

void CMotionDetectionExt::ResetDetection() {
    Forward(m_pEngine, &CMotionEngineExt::ResetDetection);
}

void CMotionDetectionExt::SetRGBMode(bool on) {
    Forward(m_pEngine, &CMotionEngineExt::SetRGBMode, on);
}

bool CMotionDetectionExt::MotionDetection(unsigned char* frame, int width, int height, bool yuy2) {
    // The tick count is in milliseconds and wraps to 0 after about 49.7 days, so times are
    // comparable only by unsigned difference.
    return Forward(m_pEngine, &CMotionEngineExt::MotionDetection, frame, Size{width, height}, yuy2,
                   GetTickCount());
}
