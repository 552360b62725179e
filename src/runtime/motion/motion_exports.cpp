/*
 * Lets the host drive motion detection camera by camera. Opening creates a camera's wrapper and
 * closing destroys it, both under the camera's lock in g_csMotion; whatever goes through
 * WithOpenCamera takes the same lock, so a wrapper cannot vanish while it is in use. Those calls
 * need an open first. The state query and the calls that add or remove a camera touch just the
 * flags in theApp.motion, without that lock and whether or not the camera is open.
 */
#include <algorithm>

#include "lumora/motion.h"
#include "runtime/app.h"
#include "runtime/locks.h"
#include "runtime/motion/motion_settings.h"
#include "runtime/shared_engine.h"

using namespace lumora;

namespace {

/// Calls a member of the camera's wrapper, or a function on it, if the camera is open.
template <typename... Call>
auto WithOpenCamera(int camera, Call... call) noexcept {
    // The wrapper is looked up inside the lock; looked up before it, the pointer could be freed by
    // a close on another thread.
    return WithCameraLock(g_csMotion, camera,
                          [&] { return Forward(theApp.motion.m_pMotion[camera].get(), call...); });
}

std::unique_ptr<CQmMotionDetection> NewWrapper(int camera) {
    // One lock for all cameras, so that engines are created one at a time. An open already holds
    // its camera's lock here; keep that order.
    std::scoped_lock lock(g_csEngineCreate);
    auto wrapper = std::make_unique<CQmMotionDetection>(camera);
    // A constructor cannot report that it had no memory for its engine; only an engine has a map.
    if (Size size; !wrapper->GetDiffMap(size.width, size.height)) throw std::bad_alloc();
    return wrapper;
}

}  // namespace

int LUMORA_CALL MotionDetectionOpen(int camera, int, int) {
    return WithCameraLock(g_csMotion, camera, [&] {
        // Opening an open camera keeps its wrapper and still returns TRUE.
        if (auto& wrapper = theApp.motion.m_pMotion[camera]; !wrapper) {
            theApp.motion.m_bMotionMap.Set(camera, ReadMotionMapSwitch(camera));
            // Assigned once NewWrapper has returned: if it throws, the slot stays null and a later
            // open tries again.
            wrapper = NewWrapper(camera);
        }
        return TRUE;
    });
}

int LUMORA_CALL MotionDetectionClose(int camera) {
    return WithCameraLock(g_csMotion, camera, [&] {
        theApp.motion.m_pMotion[camera].reset();
        return TRUE;
    });
}

char LUMORA_CALL MotionDetection(int camera, unsigned char* frame, int width, int height) {
    return WithOpenCamera(camera, &CQmMotionDetection::MotionDetection, frame, width, height, true);
}

void LUMORA_CALL MotionDetectionGetState(int camera, char* on) {
    if (on) *on = theApp.motion.m_bMotionApply[camera];
}

void LUMORA_CALL ResetMotionDetection(int camera) {
    WithOpenCamera(camera, &CQmMotionDetection::ResetDetection);
}

void LUMORA_CALL WriteMotionMap(int camera, const PVDObjectList* objects) {
    WithOpenCamera(camera, &CQmMotionDetection::WriteMotionMap, const_cast<PVDObjectList*>(objects));
}

void LUMORA_CALL SetMotionDetectionRect(int camera, int keep) {
    // Any non-zero value counts as true, 2 as well as 1.
    WithOpenCamera(camera, &CQmMotionDetection::SetRect2Save, keep != 0);
}

void LUMORA_CALL GetMotionDetectionRect(int camera, RECT* rects, int* count) {
    if (!count) return;
    WithOpenCamera(camera, [&](CQmMotionDetection& wrapper) {
        // The copy is made before the lock is released, while the wrapper that supplied `found`
        // still exists. `rects` must have room for *count entries; if it is null, nothing is
        // copied. For a closed camera *count keeps the caller's value.
        const RECT* found = wrapper.GetRect(*count);
        if (rects) std::copy_n(found, *count, rects);
    });
}

void LUMORA_CALL AddMotionAreaV90(int camera, int x1, int y1, int x2, int y2, int width, int height,
                                  int sensitivity) {
    WithOpenCamera(camera, &CQmMotionDetection::AddMotionArea, x1, y1, x2, y2, width, height, sensitivity);
}

void LUMORA_CALL DelMotionAreaV90(int camera, int x1, int y1, int x2, int y2, int width, int height) {
    WithOpenCamera(camera, &CQmMotionDetection::DelMotionArea, x1, y1, x2, y2, width, height);
}

void LUMORA_CALL UpdateSensitivity(int camera, int ignored) {
    WithOpenCamera(camera, &CQmMotionDetection::UpdateSensitivity, ignored);
}

int LUMORA_CALL AddMotionDetectionCamera(int camera) {
    theApp.motion.m_bMotionCamera.Set(camera, true);
    return camera;
}

int LUMORA_CALL RemoveMotionDetectionCamera(int camera) {
    theApp.motion.m_bMotionCamera.Set(camera, false);
    return camera;
}

int LUMORA_CALL AddMotionDetectionCamera2(int camera) {
    // A set of its own: m_bMotionCamera is not changed by it.
    theApp.motion.m_bMotionCamera2.Set(camera, true);
    return camera;
}

int LUMORA_CALL RemoveMotionDetectionCamera2(int camera) {
    theApp.motion.m_bMotionCamera2.Set(camera, false);
    return camera;
}
