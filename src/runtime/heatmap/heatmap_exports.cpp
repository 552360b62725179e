/*
 * Exposes each camera's heat map to the host as plain functions. MotionHeatmapOpen creates the map
 * and MotionHeatmapClose destroys it; calls in between go through Call, which takes the camera's
 * lock and finds the map. The on/off flags, the callback and the file locations lie outside that
 * lock and can be used while a camera is closed.
 */
#include <cstring>

#include "lumora/heatmap.h"
#include "runtime/app.h"
#include "runtime/locks.h"
#include "runtime/shared_engine.h"

using namespace lumora;

namespace {

/// Calls a member of the camera's heat map under its lock. A closed camera gives the neutral result.
template <typename Member, typename... Arguments>
auto Call(int camera, Member member, Arguments&&... arguments) {
    // The lock is held until the member returns, so a close on another thread waits for a frame in
    // progress and cannot destroy the map under it.
    return WithCameraLock(g_csHeatmap, camera, [&] {
        auto& open = theApp.heatmap.m_pHeatmap[camera];
        return Forward(open ? &open->heatmap : nullptr, member, arguments...);
    });
}

/// A host that passes a bool leaves anything in the other three bytes.
bool IsOn(int value) {
    // Only the low byte counts: 0x100 is off, 0x101 is on.
    return static_cast<uint8_t>(value) != 0;
}

/// A constructor cannot report that it had no memory for its engine; only an engine has a dwell time.
bool HasEngine(CQmMotionHeatmap& heatmap) {
    constexpr int kNoWholeSeconds = 1;
    // Starts from 1 ms, a value that no dwell time in whole seconds can equal. If it is still 1
    // after the call, nothing filled it in, and the map has no engine; a dwell time of 3 seconds
    // would give 3000.
    int dwellMs = kNoWholeSeconds, threshold;
    heatmap.GetOutputStruct(dwellMs, threshold, nullptr);
    return dwellMs != kNoWholeSeconds;
}

}  // namespace

int LUMORA_CALL MotionHeatmapOpen(int camera, int, int) {
    return WithCameraLock(g_csHeatmap, camera, [&] {
        auto& open = theApp.heatmap.m_pHeatmap[camera];
        // Opening twice keeps the existing map and the heat it has gathered.
        if (open) return true;

        theApp.heatmap.StartHourTimer();
        // The engine can be tested only once the map is built. A map without one is dropped again,
        // so the camera counts as closed and a later open can try anew.
        if (!HasEngine(open.emplace(camera).heatmap)) open.reset();
        return open.has_value();
    });
}

int LUMORA_CALL MotionHeatmapClose(int camera) {
    return WithCameraLock(g_csHeatmap, camera, [&] {
        // Closing a camera that is already closed also succeeds; only one without a lock gives 0.
        theApp.heatmap.m_pHeatmap[camera].reset();
        return true;
    });
}

char LUMORA_CALL MotionHeatmap(int camera, unsigned char* frame, int width, int height) {
    return Call(camera, &CQmMotionHeatmap::MotionHeatmap, frame, width, height, true);
}

void LUMORA_CALL MotionHeatmapGetState(int camera, char* on) {
    // Reads the flag without the camera's lock. A camera out of range reports 0.
    if (on) *on = theApp.heatmap.m_bHeatmapApply[camera];
}

void LUMORA_CALL ResetMotionHeatmap(int camera) {
    Call(camera, &CQmMotionHeatmap::ResetHeatmap);
}

void LUMORA_CALL ResetBackground(int camera, int full) {
    Call(camera, &CQmMotionHeatmap::ResetBackground, IsOn(full));
}

void LUMORA_CALL StopHeatmapProcess(int camera, int pause) {
    Call(camera, &CQmMotionHeatmap::StopHeatmapProcess, IsOn(pause));
}

void LUMORA_CALL SetHeatmapMode(int camera, int mode) {
    Call(camera, &CQmMotionHeatmap::SetProgressionMode, mode == 1);
}

void LUMORA_CALL SetHeatmapMaxCount(int camera, int count) {
    Call(camera, &CQmMotionHeatmap::SetHeatmapThreshold, count);
}

void LUMORA_CALL SetDwellSecond(int camera, int seconds) {
    Call(camera, &CQmMotionHeatmap::SetDwellSecond, seconds);
}

void LUMORA_CALL GenerateHeatmapOnVideo(int camera, int on) {
    Call(camera, &CQmMotionHeatmap::GenerateHeatmapOnVideo, IsOn(on), RECT{});
}

void LUMORA_CALL GenerateHeatmap(int camera, unsigned char* image, int width, int height) {
    Call(camera, &CQmMotionHeatmap::GenerateHeatmap, image, width, height);
}

void LUMORA_CALL GetOutputStruct(int camera, int* dwellMs, int* threshold, unsigned short* grid) {
    // The member takes references, so a null pointer from the host is replaced by this throwaway
    // variable. Both may share it, as its value is not read here.
    int unwanted;
    Call(camera, &CQmMotionHeatmap::GetOutputStruct, dwellMs ? *dwellMs : unwanted,
         threshold ? *threshold : unwanted, grid);
}

void LUMORA_CALL BlendOutputOnImage(int camera, unsigned char* image, int width, int height, int* grid,
                                    int threshold, int rgb) {
    Call(camera, &CQmMotionHeatmap::BlendOutputOnImage, image, width, height, grid, threshold, IsOn(rgb));
}

char LUMORA_CALL ReloadHeatmapSetting(int camera) {
    return Call(camera, &CQmMotionHeatmap::ReloadHeatmapSetting, camera);
}

HeatmapCallback LUMORA_CALL HeatmapAddCallbackFunction(HeatmapCallback callback) {
    // Returns the callback just set, not the previous one.
    return theApp.heatmap.m_pfnHeatmapCallback = callback;
}

void LUMORA_CALL SetHeatmapFilePath(const char* path) {
    Guarded([&] { theApp.heatmap.locations.SetFolder(path); });
}

int LUMORA_CALL SetCamGUID(int camera, CameraGuid guid) {
    // Stops one byte before the end of the array, so a text without a terminator is not read past
    // it.
    const std::string_view text(guid.text, strnlen(guid.text, sizeof(guid.text) - 1));
    Guarded([&] { theApp.heatmap.locations.SetGuid(camera, text); });
    return camera;
}

int LUMORA_CALL AddMotionHeatmapCamera(int camera) {
    // A camera out of range is ignored here, yet its index is still returned.
    theApp.heatmap.m_bHeatmapCamera.Set(camera, true);
    return camera;
}

int LUMORA_CALL RemoveMotionHeatmapCamera(int camera) {
    theApp.heatmap.m_bHeatmapCamera.Set(camera, false);
    return camera;
}
