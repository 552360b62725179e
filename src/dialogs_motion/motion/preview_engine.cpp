/*
 * Guards one motion engine with a lock, so that one thread can feed it frames while another
 * changes its options and areas. Open has to come first, because the other methods use the engine
 * that it creates. The finding of the latest frame is kept in an atomic, so asking for it never
 * waits for an analysis.
 */
#include "dialogs_motion/motion/preview_engine.h"

namespace lumora {

void PreviewEngine::Open(int camera) {
    // Built before the lock is taken, so frames are not held up meanwhile. After the swap this
    // variable holds the old engine, which goes only once the lock, declared later, has been
    // released.
    auto engine = std::make_unique<CQmMotionDetection>(camera);
    std::scoped_lock lock(m_lock);
    m_engine.swap(engine);
    m_motion = false;
}

void PreviewEngine::SetOptions(const MotionDetectionSettings& settings) {
    const auto [tracking, blurRadius, minDurSec, limits] = settings.Options();
    std::scoped_lock lock(m_lock);
    m_engine->ChangeSetting(tracking, blurRadius, minDurSec, limits.maxWidth, limits.maxHeight,
                            limits.minWidth, limits.minHeight);
}

void PreviewEngine::SetBackgroundModel(bool on) {
    std::scoped_lock lock(m_lock);
    m_engine->SetBGModel(on);
}

void PreviewEngine::SetRegions(const LevelRegions& regions, Size space, bool mirrored) {
    const auto [width, height] = space;
    std::scoped_lock lock(m_lock);
    // Clears the whole frame first, so that nothing remains of earlier areas. The corners are
    // inclusive: a space 320 wide ends at 319.
    m_engine->DelMotionArea(0, 0, width - 1, height - 1, width, height);
    for (int index = 0; index < LevelRegions::kCount; ++index) {
        const RectList rects = regions[index].Rects();
        // A region that does not pass is left out whole, while a rectangle with a negative corner
        // is dropped by itself.
        if (!IsStorable(rects, kMaxSmallRegionBytes)) continue;
        for (const Rect& rect : rects) {
            if (rect.left < 0 || rect.top < 0) continue;
            const auto [left, top, right, bottom] = mirrored ? Mirrored(rect, width) : rect;
            if (index == LevelRegions::kMask) {
                m_engine->DelMotionArea(left, top, right, bottom, width, height);
            } else {
                m_engine->AddMotionArea(left, top, right, bottom, width, height, index);
            }
        }
    }
}

void PreviewEngine::Analyse(uint8_t* frame) {
    std::scoped_lock lock(m_lock);
    m_motion = m_engine->MotionDetection(frame, kStandardSize.width, kStandardSize.height, true);
}

}  // namespace lumora
