/*
 * Lets the host open, feed and close video-change detection for a camera. Calls that touch a
 * camera's detector take its lock in g_csScene; the flags and callback pointers in theApp.scene
 * are used without it. SceneChangeDetection collects an alarm under the lock and delivers it
 * afterwards, before it returns the state to the host.
 */
#include "lumora/scene_change.h"
#include "runtime/app.h"
#include "runtime/locks.h"

using namespace lumora;

bool LUMORA_CALL SceneChangeDetectionOpen(int camera, int, int) {
    return WithCameraLock(g_csScene, camera, [&] {
        theApp.scene.Open(camera, theApp.IsRightToLeft());
        return true;
    });
}

bool LUMORA_CALL SceneChangeDetectionClose(int camera) {
    return WithCameraLock(g_csScene, camera, [&] {
        theApp.scene.m_cameras[camera].Close();
        return true;
    });
}

int LUMORA_CALL SceneChangeDetection(int camera, unsigned char* frame, int width, int height,
                                     char* isNewAlarm) {
    SceneFeature& scene = theApp.scene;
    // Read once, so that the test below and the delivery use the same pointer even if the host
    // replaces it meanwhile.
    const SceneAlarmCallback callback = scene.m_pfnSceneCallbackExt;
    std::optional<SceneCamera::Alarm> alarm;
    const int state = WithCameraLock(g_csScene, camera, [&] {
        return scene.m_cameras[camera].Process(frame, {width, height}, isNewAlarm, scene.m_soundPeriodMs,
                                               callback ? &alarm : nullptr);
    });
    // Outside the lock: the host may wait there for a thread that needs the camera.
    if (alarm) alarm->Deliver(callback);
    return state;
}

void LUMORA_CALL SceneChangeGetState(int camera, char* view, char* focus) {
    // Either pointer may be null if the host wants just the other flag.
    if (view) *view = theApp.scene.m_bApplyView[camera];
    if (focus) *focus = theApp.scene.m_bApplyFocus[camera];
}

char LUMORA_CALL SceneChangeIsKeepRecord(int camera) {
    return WithCameraLock(g_csScene, camera, [&] {
        const SceneAlarmActions* actions = theApp.scene.m_cameras[camera].Actions();
        // An open camera answers with the actions loaded when it was opened, a closed one with
        // what is stored now.
        return actions ? actions->keepRecord : ReadSceneKeepsRecord(camera);
    });
}

void* LUMORA_CALL SceneChangeAddCallbackFunction(void* callback) {
    return theApp.scene.m_pfnSceneCallback = callback;
}

SceneAlarmCallback LUMORA_CALL SceneChangeAddCallbackFunctionExt(SceneAlarmCallback callback) {
    // Returns the pointer just stored, not the one it replaces. Null turns delivery off, while
    // detection goes on.
    return theApp.scene.m_pfnSceneCallbackExt = callback;
}

int LUMORA_CALL AddSceneChangeCamera(int camera) {
    theApp.scene.m_bSceneCamera.Set(camera, true);
    return camera;
}

int LUMORA_CALL RemoveSceneChangeCamera(int camera) {
    theApp.scene.m_bSceneCamera.Set(camera, false);
    return camera;
}
