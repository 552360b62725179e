/*
 * Decides for each incoming frame whether there is motion. MotionDetection is the entry: when the
 * interval has passed it calls Analyse, otherwise BetweenAnalyses answers from the last state.
 * Analyse brings the frame into m_field, then either follows an object with the tracker or derives
 * a difference image, from the background model or a reference frame, whose blobs JudgeBlobs tests
 * for size. Changes of settings or areas only set m_changed; the next analysis acts on it by
 * learning anew or taking a new reference. Result turns m_motion, the votes or the duration into
 * the answer.
 */
#include "engines/motion/motion_engine.h"

#include <cstring>
#include <new>
#include <utility>

namespace lumora {
namespace {

// Indexed by sensitivity level: at level 3 the shorter side of a box must exceed 31.
constexpr SizeTable kModelSizes = {49, 43, 37, 31, 25, 19, 13, 7, 2, 1};
constexpr SizeTable kReducedModelSizes = {25, 22, 19, 16, 13, 10, 7, 4, 2, 1};

constexpr SizeTable ReducedSizeTable(int minPixel) {
    return {28, 25, 22, 19, 16, 13, 10, 7, 4, minPixel};
}

/// Outlines a box of the working image in red on a YUY2 frame.
void DrawBox(const FrameView& frame, Size working, const Rect& workingBox) {
    constexpr uint8_t kRedPair[] = {0x4C, 0x55, 0x4C, 0xFF};
    // Writes a whole pixel pair and skips one that would cross the right edge. Only x is tested,
    // so y must already be a row of the frame.
    const auto paint = [&](int x, int y) {
        if (x + 1 < frame.size.width)
            std::memcpy(frame.pixels + (size_t(y) * frame.size.width + x) * 2, kRedPair, sizeof kRedPair);
    };

    Rect box = Rescaled(workingBox, working, frame.size);
    // Rounded down to even: YUY2 shares chroma between pixel pairs.
    box.left &= ~1;
    box.right &= ~1;
    for (int x = box.left; x <= box.right; x += 2) {
        paint(x, box.top);
        paint(x, box.bottom);
    }
    for (int y = box.top; y < box.bottom; ++y) {
        paint(box.left, y);
        paint(box.right, y);
    }
}

}  // namespace

// Later initialisers read m_reduced, m_sensitivity and m_field, so those must be declared before
// the members built from them.
CMotionEngine::CMotionEngine(const MotionSetup& setup)
    : m_reduced(setup.reduced),
      m_sensitivity(LimitSensitivity(setup.sensitivity)),
      m_sizes(m_reduced ? ReducedSizeTable(setup.constants.minPixel)
                        : FullSizeTable(setup.constants.minPixel)),
      m_modelSizes(m_reduced ? kReducedModelSizes : kModelSizes),
      m_debugText(setup.debugText),
      m_field(m_reduced ? kReducedSize : kStandardSize, m_sensitivity, setup.constants.pixelDiff),
      m_tracker(m_field.Dimensions()),
      m_map(m_field.Dimensions()) {
    m_rects.reserve(kMaxRects);
    ChangeSetting(setup.options);
}

void CMotionEngine::ChangeSetting(const MotionOptions& options) {
    Invalidate();
    m_options = options;
    // Qualifies compares the limits with boxes in working-image pixels, so the reduced engine
    // needs them halved.
    if (m_reduced) m_options.limits = options.limits.Halved();
    m_duration.SetSeconds(options.minDurSec);
}

void CMotionEngine::AddMotionArea(const Rect& area, Size frame, int sensitivity) {
    if (frame.IsEmpty()) return;
    Invalidate();
    const Size working = m_field.Dimensions();
    // Included areas never reach the last row or column of the working image, even if the caller's
    // area covers the whole frame.
    const Rect withoutLastRowAndColumn{0, 0, working.width - 1, working.height - 1};
    m_field.Include(Intersection(Rescaled(area, frame, working), withoutLastRowAndColumn), sensitivity);
}

void CMotionEngine::DelMotionArea(const Rect& area, Size frame) {
    if (frame.IsEmpty()) return;
    Invalidate();
    m_field.Exclude(Rescaled(ReachingEdges(area, frame), frame, m_field.Dimensions()));
}

// Invalidate alone keeps the last verdict; this drops it too.
void CMotionEngine::ResetDetection() {
    Invalidate();
    m_motion = false;
}

// If memory runs out, the exception ends here and m_model stays null, so the engine goes on with
// the reference frame. Asking for the current state changes nothing and keeps what was learned.
void CMotionEngine::SetBGModel(bool on) try {
    if (on == bool(m_model)) return;
    m_changed = true;
    m_votes.reset();
    m_model = on ? std::make_unique<BackgroundModel>(m_field.Dimensions()) : nullptr;
} catch (const std::bad_alloc&) {
}

void CMotionEngine::Invalidate() {
    // While the engine counts as changed the model stays empty, and a region can be thousands of areas.
    if (m_model && !m_changed) m_model->Clear();
    m_votes.reset();
    // Set last, because the test above needs the old value.
    m_changed = true;
}

// At most ten, two or five analyses a second; tracking takes precedence over the reduced size.
uint32_t CMotionEngine::IntervalMs() const {
    return m_options.tracking ? 100 : m_reduced ? 500 : 200;
}

bool CMotionEngine::Result() const {
    if (m_duration.IsOn()) return m_duration.IsReached();
    // Needs a strict majority of all the votes, so after a reset the empty slots count against
    // motion.
    return m_model ? m_votes.count() > m_votes.size() / 2 : m_motion;
}

bool CMotionEngine::MotionDetection(uint8_t* pixels, Size size, bool yuy2, bool motionMapRequest, Tick now) {
    const FrameView frame{pixels, size, MotionFrameFormat(m_rgbMode, yuy2)};
    if (!frame.IsValid()) return false;
    m_mapRequested = motionMapRequest;
    // Sees the verdict of earlier calls, as this frame has not been judged yet.
    m_duration.Observe(m_motion, now);

    const bool mayDraw = m_drawRects && yuy2;
    if (TicksBetween(now, m_analysed) < IntervalMs()) return BetweenAnalyses(frame, mayDraw);
    if (m_field.ContinuesWith(frame)) return Analyse(frame, mayDraw, now);

    // The frame does not continue the previous ones, so the evidence is dropped. m_analysed stays
    // as it is, so the next frame need not wait for an interval.
    m_votes.reset();
    m_duration.Revoke();
    m_motion = false;
    if (m_model) m_model->RestartLearning();
    return false;
}

bool CMotionEngine::BetweenAnalyses(const FrameView& frame, bool mayDraw) {
    const bool sameSize = m_field.HasSizeOf(frame);
    // Spare frames speed up learning. After a change they would be wasted, since the next analysis
    // restarts it.
    if (sameSize && m_model && m_model->IsLearning() && !m_changed && !m_options.tracking) {
        m_field.Take(frame);
        m_field.Blur(m_options.blurRadius);
        m_model->Learn(m_field.current);
    }
    if (m_drawRects) {
        // Searches the last difference image again, so the outlines also appear on frames between
        // analyses. This can raise m_motion but never clears it.
        for (const Blob& blob : m_field.blobFinder.Find(m_field.difference)) {
            if (!Qualifies(blob.Box())) continue;
            m_motion = true;
            if (mayDraw && sameSize && !m_options.limits.InForce())
                DrawBox(frame, m_field.Dimensions(), blob.Box());
        }
    }
    return Result();
}

bool CMotionEngine::Analyse(const FrameView& frame, bool mayDraw, Tick now) {
    m_analysed = now;
    m_field.Take(frame);
    if (!m_options.tracking) m_field.Blur(m_options.blurRadius);
    m_field.BlankExcluded();
    // The flag is taken only if there is a model; otherwise it stays set for the reference step
    // below.
    if (m_model && std::exchange(m_changed, false)) m_model->RestartLearning();
    if (m_options.tracking) return Track(now);

    m_rects.clear();
    if (m_model && m_model->IsLearning()) {
        m_model->Learn(m_field.current);
        // The frame that completes the learning goes on to be classified.
        if (m_model->IsLearning()) return false;
    }

    m_motion = false;
    // Reached with the flag set only without a model. The first frame after a change becomes the
    // reference, so it cannot show motion itself.
    if (std::exchange(m_changed, false)) {
        m_field.KeepAsReference();
        m_debugText("Pellow_ResetBK");
        return Result();
    }

    if (m_model) {
        m_model->Update(m_field.current, m_field.difference);
    } else {
        m_field.CompareWithReference(now);
    }
    JudgeBlobs(frame, mayDraw);
    // Shifts out the oldest vote and puts the newest in bit 0.
    if (m_model && !m_duration.IsOn()) (m_votes <<= 1)[0] = m_motion;
    return Result();
}

bool CMotionEngine::Track(Tick now) {
    // Without a step m_motion keeps its value, although the answer is false.
    if (!m_tracker.Step(m_field, m_sizes[m_sensitivity], now)) return false;
    const auto box = m_tracker.Confirmed();
    const ObjectLimits& limits = m_options.limits;
    m_motion = box && (limits.InForce() ? limits.Admit(*box) : m_field.IsLargeEnough(*box, m_sizes));
    return m_duration.IsOn() ? m_duration.IsReached() : m_motion;
}

void CMotionEngine::JudgeBlobs(const FrameView& frame, bool mayDraw) {
    const Size working = m_field.Dimensions();
    const bool keepRects = m_keepRects && !m_model;
    const float x = float(frame.size.width) / working.width;
    const float y = float(frame.size.height) / working.height;

    for (const Blob& blob : m_field.blobFinder.Find(m_field.difference)) {
        const Rect box = blob.Box();
        const bool qualifies = Qualifies(box);
        m_motion |= qualifies;
        // Once one blob has qualified, later ones enter the map whatever their size.
        if (m_motion && m_mapRequested) m_map.MarkChanges(m_field.difference, box);
        if (!qualifies || m_options.limits.InForce()) continue;

        if (keepRects && m_rects.size() < kMaxRects) m_rects.push_back(Scaled(box, x, y));
        if (mayDraw) DrawBox(frame, working, box);
        // One qualifying blob settles the verdict, so the search goes on only if rectangles are
        // collected or drawn.
        if (!keepRects && !m_drawRects) return;
    }
}

bool CMotionEngine::Qualifies(const Rect& box) const {
    if (m_options.limits.InForce()) return m_options.limits.Admit(box);
    if (!m_model) return m_field.IsLargeEnough(box, m_sizes);

    // The braces make minmax return values; plain arguments would leave references to expired
    // temporaries.
    const auto [shorter, longer] = std::minmax({box.Width(), box.Height()});
    // One level found in the box is enough: a 20 x 60 box passes with the full-size table at level
    // 5, which asks for more than 19, but not at level 4, which asks for more than 25. The highest
    // level tests the longer side alone.
    return longer > m_modelSizes.back() && m_field.AnySensitivityIn(box, [&, extent = shorter](int level) {
        return level == kHighestSensitivity || extent > m_modelSizes[level];
    });
}

// Follows the request made with the last valid frame; without one the map is left untouched.
std::optional<MotionMapBitmap> CMotionEngine::TakeMotionMap(const std::optional<DetectedObjects>& objects) {
    return m_mapRequested ? std::optional(m_map.Take(objects)) : std::nullopt;
}

}  // namespace lumora
