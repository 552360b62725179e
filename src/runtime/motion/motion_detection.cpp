// CQmMotionDetection: a motion engine with a camera's files, the clock and the storage manager.
#include <memory>

#include "engines/mask_scaling.h"
#include "lumora/motion.h"
#include "platform/text.h"
#include "runtime/app.h"
#include "runtime/microsoft_abi.h"
#include "runtime/motion/debug_image.h"
#include "runtime/motion/motion_map_record.h"
#include "runtime/motion/motion_settings.h"
#include "runtime/region_files.h"
#include "runtime/shared_engine.h"

using namespace lumora;

namespace {

// Turns a stored rectangle into one for the current layout. Unmirrored, it is clipped to the
// standard frame, whose last pixel is at width - 1 and height - 1. Mirrored, it is flipped within
// the reference width of the stored size, and left and right are clamped to 0 through that width;
// top and bottom pass unchanged.
Rect PlaceStoredRect(const Rect& rect, Size stored, bool mirrored) {
    if (!mirrored) {
        return Intersection(rect, {0, 0, kStandardSize.width - 1, kStandardSize.height - 1});
    }
    const int width = ReferenceSize(stored).width;
    const Rect flipped = Mirrored(rect, width);
    return {std::clamp(flipped.left, 0, width), rect.top, std::clamp(flipped.right, 0, width), rect.bottom};
}

/// Without a region file the engine keeps its areas.
void LoadRegions(CMotionEngine& engine, int camera) {
    // The layout in use now decides about mirroring, not a stored flag.
    const bool mirrored = theApp.IsRightToLeft();
    const auto file = MotionRegionFile::Read(camera);
    if (!file) return;

    const Size stored = ReadMotionStoredSize(camera);
    // The whole frame is cleared first, so that areas missing from the file do not survive a
    // reload.
    engine.DelMotionArea(RectOf(kStandardSize), kStandardSize);
    for (const auto& [level, rects] : file->levels.records) {
        for (const Rect& rect : rects) {
            const Rect area = PlaceStoredRect(rect, stored, mirrored);
            // Records of the highest level mark areas to leave out, so they are deleted instead of
            // added.
            if (level == MotionRegionFile::kHighestLevel) {
                engine.DelMotionArea(area, stored);
            } else {
                engine.AddMotionArea(area, stored, level);
            }
        }
    }
}

CMotionEngine* BuildEngine(int camera) {
    const auto settings = MotionDetectionSettings::Read(camera);
    // The unique_ptr owns the engine until the end, so it is freed if LoadRegions throws. Shared
    // is what lets copies of CQmMotionDetection hold the same engine.
    auto engine = std::make_unique<Shared<CMotionEngine>>(MotionSetup{
        .options = settings.Options(),
        .reduced = settings.applyTurbo,
        .constants = ReadMotionConstants(),
        .debugText = [](const char* text) { OutputDebugStringA(text); },
    });
    engine->SetBGModel(settings.enableGaussian);
    engine->SetDrawRect(ReadMotionDrawsRects());
    LoadRegions(*engine, camera);
    return engine.release();
}

std::optional<DetectedObjects> ObjectsOf(const PVDObjectList* list) {
    // No list and an empty list differ: null gives nullopt, while a count of 0 or below gives an
    // object without rectangles.
    if (!list) return std::nullopt;
    const auto* rects =
        reinterpret_cast<const Rect*>(reinterpret_cast<const char*>(list) + offsetof(PVDObjectList, rects));
    // The rectangles are handed on as a pointer and a count, so the caller's list must outlive the
    // result.
    return DetectedObjects{{list->frameWidth, list->frameHeight}, {rects, size_t(std::max(list->count, 0))}};
}

}  // namespace

LUMORA_MICROSOFT_CONSTRUCTOR(CQmMotionDetection, (CQmMotionDetection * self, int camera), (self, camera))
LUMORA_MICROSOFT_COPY_CONSTRUCTOR(CQmMotionDetection)

CQmMotionDetection::CQmMotionDetection(int camera)
    : m_nCamera(camera), m_pEngine(Guarded([&] { return BuildEngine(camera); })) {}

// A copy takes the same engine instead of building one, so areas and settings changed through
// either object affect both.
CQmMotionDetection::CQmMotionDetection(const CQmMotionDetection& other)
    : m_nCamera(other.m_nCamera), m_pEngine(Retain(other.m_pEngine)) {}

CQmMotionDetection& CQmMotionDetection::operator=(const CQmMotionDetection& other) {
    m_nCamera = other.m_nCamera;
    Share(m_pEngine, other.m_pEngine);
    return *this;
}

CQmMotionDetection::~CQmMotionDetection() {
    Release(m_pEngine);
}

void CQmMotionDetection::ChangeSetting(bool tracking, int blurRadius, int minDurSec, int maxObjH, int maxObjV,
                                       int minObjH, int minObjV) {
    Forward(m_pEngine, &CMotionEngine::ChangeSetting,
            MotionOptions{tracking, blurRadius, minDurSec, {maxObjH, maxObjV, minObjH, minObjV}});
}

void CQmMotionDetection::AddMotionArea(int x1, int y1, int x2, int y2, int width, int height,
                                       int sensitivity) {
    Forward(m_pEngine, &CMotionEngine::AddMotionArea, Rect{x1, y1, x2, y2}, Size{width, height}, sensitivity);
}

void CQmMotionDetection::DelMotionArea(int x1, int y1, int x2, int y2, int width, int height) {
    Forward(m_pEngine, &CMotionEngine::DelMotionArea, Rect{x1, y1, x2, y2}, Size{width, height});
}

// The argument is ignored. Sensitivity is stored as the level of each record in the region file,
// so that file is read again.
void CQmMotionDetection::UpdateSensitivity(int) {
    Forward(m_pEngine, LoadRegions, m_nCamera);
    DebugText("Pellow VideoProcess UpdateSensitivity");
}

void CQmMotionDetection::ResetDetection() {
    Forward(m_pEngine, &CMotionEngine::ResetDetection);
}

void CQmMotionDetection::SetRGBMode(bool on) {
    Forward(m_pEngine, &CMotionEngine::SetRGBMode, on);
}

void CQmMotionDetection::SetBGModel(bool on) {
    Forward(m_pEngine, &CMotionEngine::SetBGModel, on);
}

void CQmMotionDetection::SetRect2Save(bool on) {
    Forward(m_pEngine, &CMotionEngine::SetRect2Save, on);
}

bool CQmMotionDetection::MotionDetection(unsigned char* frame, int width, int height, bool yuy2) {
    // The motion-map switch is looked up for every frame, so a change applies from the next call.
    // The camera number is the index and must be in range.
    return Forward(m_pEngine, &CMotionEngine::MotionDetection, frame, Size{width, height}, yuy2,
                   theApp.motion.m_bMotionMap[m_nCamera], GetTickCount());
}

// The rectangles are not copied, so the pointer lasts only as long as the engine's own list. The
// cast needs Rect and RECT to share one layout.
RECT* CQmMotionDetection::GetRect(int& count) {
    const std::span<Rect> rects = Forward(m_pEngine, &CMotionEngine::GetRect);
    count = rects.size();
    return reinterpret_cast<RECT*>(rects.data());
}

unsigned char* CQmMotionDetection::GetDiffMap(int& width, int& height) {
    // Set first, so that both are 0 if the lambda does not run.
    width = height = 0;
    return Forward(m_pEngine, [&](CMotionEngine& engine) {
        Plane& map = engine.GetDiffMap();
        width = map.Width();
        height = map.Height();
        return map.data();
    });
}

void CQmMotionDetection::WriteMotionMap(void* objects) {
    Forward(m_pEngine, [&](CMotionEngine& engine) {
        // A null objects pointer is passed on as the absence of a detection result, and nothing is
        // sent unless the engine has a map to give.
        const auto bitmap = engine.TakeMotionMap(ObjectsOf(static_cast<PVDObjectList*>(objects)));
        if (!bitmap) return;
        SendMotionMap(m_nCamera, *bitmap);
        OutputDebugStringA(objects ? "TamberMotion PVD Motion Map" : "TamberMotion Motion Map");
    });
}

// Reports no human whatever the frame holds; the arguments are not read.
bool CQmMotionDetection::HumanDetection(unsigned char*, int, int, bool) {
    return false;
}

void CQmMotionDetection::SaveImage_Tamber_YUY2(unsigned char* frame, int width, int height, int tag) {
    Guarded([&] { SaveDebugImage({frame, {width, height}}, tag); });
}
