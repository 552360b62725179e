#include "lumora/ipcva.h"
#include "runtime/app.h"
#include "runtime/ipcva/ipcva_settings.h"
#include "runtime/locks.h"
#include "runtime/microsoft_abi.h"

using namespace lumora;

LUMORA_MICROSOFT_CONSTRUCTOR(CQmIPCVA, (CQmIPCVA * self, int camera), (self, camera))

CQmIPCVA::CQmIPCVA(int) : m_nUnused(0) {}
CQmIPCVA& CQmIPCVA::operator=(const CQmIPCVA&) = default;
CQmIPCVA::~CQmIPCVA() = default;

bool LUMORA_CALL IPCVA_Open(int camera) {
    return WithCameraLock(g_csIPCVA, camera, [&] {
        std::scoped_lock lock(g_csEngineCreate);
        if (auto& mark = theApp.ipcva.m_pIPCVA[camera]; !mark) mark = std::make_unique<CQmIPCVA>(camera);
        return true;
    });
}

bool LUMORA_CALL IPCVA_Close(int camera) {
    return WithCameraLock(g_csIPCVA, camera, [&] {
        theApp.ipcva.m_pIPCVA[camera].reset();
        return true;
    });
}

void LUMORA_CALL IPCVA_GetState(int camera, unsigned char** switches, int* count) {
    constexpr IpcvaAnalysis kAnswerOrder[] = {kIpcMotion,      kIpcUnattended, kIpcMissing,  kIpcIntruder,
                                              kIpcPeopleCount, kIpcLoitering,  kIpcTampering};

    std::scoped_lock lock(g_csIPCVAState);
    const IpcvaSwitches on = Guarded([&] {
        IpcvaSwitches stored = ReadIsRK7300(camera) ? ReadIpcvaSwitches(camera) : IpcvaSwitches{};
        stored[kIpcMotion] = ReadBuiltInMotion(camera, HostCamera::Read(camera));
        return stored;
    });
    auto& answer = theApp.ipcva.m_RK7300VAbEnable;
    std::ranges::transform(kAnswerOrder, answer.begin(),
                           [&](IpcvaAnalysis analysis) { return on[analysis]; });
    if (switches) *switches = answer.data();
    if (count) *count = kIpcAnalysisCount;
}

void LUMORA_CALL SetCameraType(int camera, int type) {
    ReportUnlessSaved(Guarded([&] { return WriteCameraType(camera, type & 0xFF); }), "SetCameraType");
}

int LUMORA_CALL Add_IPCVA_Camera(int camera) {
    theApp.ipcva.m_bIPCVACamera.Set(camera, true);
    return camera;
}

int LUMORA_CALL Remove_IPCVA_Camera(int camera) {
    theApp.ipcva.m_bIPCVACamera.Set(camera, false);
    return camera;
}

int LUMORA_CALL Open_IPCVA_Setting_Camera(int camera) {
    if (IsCamera(camera)) theApp.ipcva.m_nIPCVASettingCam = camera;
    return camera;
}
