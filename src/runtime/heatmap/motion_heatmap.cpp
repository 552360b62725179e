// CQmMotionHeatmap: a heat-map engine with a camera's files, the clock and the library's workers.
#include "engines/heatmap/heatmap_engine.h"
#include "lumora/heatmap.h"
#include "platform/region.h"
#include "runtime/app.h"
#include "runtime/heatmap/heatmap_settings.h"
#include "runtime/locks.h"
#include "runtime/microsoft_abi.h"
#include "runtime/shared_engine.h"

using namespace lumora;

static_assert(kGridSize == Size{HEATMAP_GRID_WIDTH, HEATMAP_GRID_HEIGHT});

namespace {

HeatScale ScaleFor(bool fullSpectral) {
    return fullSpectral ? HeatScale::FullSpectral : HeatScale::SingleHue;
}

void Apply(CHeatmapEngine& engine, const HeatmapDisplaySettings& stored) {
    engine.GenerateHeatmapOnVideo(stored.checkScreen);
    engine.SetProgressionMode(ScaleFor(stored.progression == stored.kFullSpectral));
    engine.SetThresholdMode(stored.autoThreshold);
    engine.SetHeatmapThreshold(stored.denominator);
    engine.SetDwellSecond(stored.dwellSecond);
}

bool Differ(const HeatmapDisplaySettings& stored, const CHeatmapEngine::Setting& current) {
    const int otherProgression =
        current.style.scale == HeatScale::FullSpectral ? stored.kSingleHue : stored.kFullSpectral;
    return stored.checkScreen != current.onVideo || stored.denominator != current.style.threshold ||
           Saturate(int64_t{stored.dwellSecond} * 1000) != current.dwellMs ||
           stored.progression == otherProgression || stored.autoThreshold != current.style.automatic;
}

void AddAreas(CHeatmapEngine& engine, const std::optional<HeatmapAreaFile>& file) {
    if (!file) return;
    const bool mirrored = theApp.IsRightToLeft();
    for (const Rect& rect : Region::FromRects(file->rects).Rects())
        engine.AddHeatmapArea(mirrored ? Mirrored(rect, file->drawingSize.width) : rect, file->drawingSize);
}

CHeatmapEngine* BuildEngine(int camera) {
    // The files are read first, so that no other camera's engine waits for them.
    const HeatmapOptions options = ReadHeatmapOptions(camera);
    const auto display = HeatmapDisplaySettings::Read(camera);
    const auto areas = HeatmapAreaFile::Read(camera);
    std::unique_ptr<Shared<CHeatmapEngine>> engine;
    {
        std::scoped_lock lock(g_csEngineCreate);
        engine = std::make_unique<Shared<CHeatmapEngine>>(
            kDefaultSensitivity, options, std::bind_front(&WorkerPool::MakeWorker, &theApp.heatmap.workers));
    }
    Apply(*engine, display);
    AddAreas(*engine, areas);
    return engine.release();
}

bool Reload(CHeatmapEngine& engine, int camera) {
    const auto stored = HeatmapDisplaySettings::Read(camera);
    const bool changed = Differ(stored, engine.GetHeatmapSetting());
    if (changed) Apply(engine, stored);
    engine.ClearHeatmapArea();
    AddAreas(engine, HeatmapAreaFile::Read(camera));
    return changed;
}

}  // namespace

LUMORA_MICROSOFT_CONSTRUCTOR(CQmMotionHeatmap, (CQmMotionHeatmap * self, int camera), (self, camera))
LUMORA_MICROSOFT_COPY_CONSTRUCTOR(CQmMotionHeatmap)

CQmMotionHeatmap::CQmMotionHeatmap(int camera) : m_pEngine(Guarded([&] { return BuildEngine(camera); })) {}

CQmMotionHeatmap::CQmMotionHeatmap(const CQmMotionHeatmap& other) : m_pEngine(Retain(other.m_pEngine)) {}

CQmMotionHeatmap& CQmMotionHeatmap::operator=(const CQmMotionHeatmap& other) {
    Share(m_pEngine, other.m_pEngine);
    return *this;
}

CQmMotionHeatmap::~CQmMotionHeatmap() {
    Release(m_pEngine);
}

bool CQmMotionHeatmap::MotionHeatmap(unsigned char* frame, int width, int height, bool yuy2) {
    const FrameView view{frame, {width, height}, yuy2 ? PixelFormat::Yuy2 : PixelFormat::Grey};
    return Forward(m_pEngine, &CHeatmapEngine::MotionHeatmap, view, GetTickCount());
}

void CQmMotionHeatmap::ChangeSetting(int blurRadius, int minDurSec, int maxObjH, int maxObjV, int minObjH,
                                     int minObjV) {
    Forward(m_pEngine, &CHeatmapEngine::ChangeSetting,
            HeatmapOptions{blurRadius, minDurSec, {maxObjH, maxObjV, minObjH, minObjV}});
}

void CQmMotionHeatmap::SetDwellSecond(int seconds) {
    Forward(m_pEngine, &CHeatmapEngine::SetDwellSecond, seconds);
}

bool CQmMotionHeatmap::ReloadHeatmapSetting(int camera) {
    return Forward(m_pEngine, Reload, camera);
}

void CQmMotionHeatmap::ResetHeatmap() {
    Forward(m_pEngine, &CHeatmapEngine::ResetHeatmap);
}

void CQmMotionHeatmap::ResetBackground(bool full) {
    Forward(m_pEngine, &CHeatmapEngine::ResetBackground, full, GetTickCount());
}

void CQmMotionHeatmap::StopHeatmapProcess(bool pause) {
    Forward(m_pEngine, &CHeatmapEngine::StopHeatmapProcess, pause, GetTickCount());
}

void CQmMotionHeatmap::AddHeatmapArea(int x1, int y1, int x2, int y2, int width, int height) {
    Forward(m_pEngine, &CHeatmapEngine::AddHeatmapArea, Rect{x1, y1, x2, y2}, Size{width, height});
}

void CQmMotionHeatmap::DelHeatmapArea(int x1, int y1, int x2, int y2, int width, int height) {
    Forward(m_pEngine, &CHeatmapEngine::DelHeatmapArea, Rect{x1, y1, x2, y2}, Size{width, height});
}

void CQmMotionHeatmap::ClearHeatmapArea() {
    Forward(m_pEngine, &CHeatmapEngine::ClearHeatmapArea);
}

void CQmMotionHeatmap::SetProgressionMode(bool fullSpectral) {
    Forward(m_pEngine, &CHeatmapEngine::SetProgressionMode, ScaleFor(fullSpectral));
}

void CQmMotionHeatmap::SetHeatmapThreshold(int threshold) {
    Forward(m_pEngine, &CHeatmapEngine::SetHeatmapThreshold, threshold);
}

void CQmMotionHeatmap::SetThresholdMode(bool automatic) {
    Forward(m_pEngine, &CHeatmapEngine::SetThresholdMode, automatic);
}

void CQmMotionHeatmap::GenerateHeatmapOnVideo(bool on, RECT) {
    Forward(m_pEngine, &CHeatmapEngine::GenerateHeatmapOnVideo, on);
}

void CQmMotionHeatmap::GenerateHeatmap(unsigned char* image, int width, int height) {
    Forward(m_pEngine, &CHeatmapEngine::GenerateHeatmap, image, Size{width, height});
}

void CQmMotionHeatmap::GetOutputStruct(int& dwellMs, int& threshold, unsigned short* grid) {
    Forward(m_pEngine, &CHeatmapEngine::GetOutputStruct, dwellMs, threshold, grid);
}

void CQmMotionHeatmap::BlendOutputOnImage(unsigned char* image, int width, int height, int* grid, int,
                                          bool rgb) {
    const FrameView view{image, {width, height}, rgb ? PixelFormat::Bgr24 : PixelFormat::Yuy2};
    Forward(m_pEngine, &CHeatmapEngine::BlendOutputOnImage, view, grid);
}
