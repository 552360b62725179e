#include <cstring>

#include "lumora/heatmap.h"
#include "runtime/app.h"

using namespace lumora;

void LUMORA_CALL MotionHeatmapGetState(int camera, char* on) {
    if (on) *on = theApp.heatmap.m_bHeatmapApply[camera];
}

void LUMORA_CALL SetHeatmapFilePath(const char* path) {
    Guarded([&] { theApp.heatmap.locations.SetFolder(path); });
}

int LUMORA_CALL SetCamGUID(int camera, CameraGuid guid) {
    const std::string_view text(guid.text, strnlen(guid.text, sizeof(guid.text) - 1));
    Guarded([&] { theApp.heatmap.locations.SetGuid(camera, text); });
    return camera;
}

int LUMORA_CALL AddMotionHeatmapCamera(int camera) {
    theApp.heatmap.m_bHeatmapCamera.Set(camera, true);
    return camera;
}

int LUMORA_CALL RemoveMotionHeatmapCamera(int camera) {
    theApp.heatmap.m_bHeatmapCamera.Set(camera, false);
    return camera;
}
