/*
 * Fills a camera's motion record from the stored settings, saves the event part and exchanges the
 * built-in areas. LoadMotionCamera has to come first, because the fetch and delivery choose their
 * route by the host data and offersBuiltIn that it sets. Rest areas travel through the
 * CameraClient, the others through the shared m_IPCVASetting.
 */
#include "dialogs_motion/motion/motion_storage.h"

#include "platform/text.h"
#include "runtime/app.h"

namespace lumora {
namespace {

constexpr int kBrandWithoutBuiltInMotion = 696;

void LoadBuiltInMotion(int index, MotionCamera& camera) {
    camera.thermal = ReadIsThermalCamera(index);
    DebugText("Tamber210217 GetPrivateProfileSection %zu", MotionSection(index).Length());

    const HostCamera& host = camera.host = HostCamera::Read(index);
    DebugText("Tamber20210324 nCam%d BrandId %d m_IsUBrandCamera %d", index, host.brandId,
              host.isUBrandCamera);

    const bool wanted = ReadBuiltInMotion(index, host);
    DebugText("Tamber191231 Cam%d m_IsUBrandCamera=%d, m_bThermalCam=%d, nBrandId=%d m_bIPCVA_Motion=%d",
              index, host.isUBrandCamera, camera.thermal, host.brandId, wanted);

    camera.offersBuiltIn =
        host.HonoursMotion() && !camera.thermal && host.brandId != kBrandWithoutBuiltInMotion;
    // A stored wish for built-in motion is not enough: the camera must offer it and must not
    // record by PVD.
    camera.builtIn = wanted && camera.offersBuiltIn && !camera.RecordsByPvd();
}

}  // namespace

void LoadMotionCamera(int index, MotionCamera& camera) {
    camera.events = MotionEventSettings::Read(index);
    camera.motionMap = ReadMotionMapSwitch(index);
    camera.pvd = PvdSettings::Read(index);
    camera.offersPvd = theApp.motion.m_bMotionCamera2[index];
    // A stored switch counts only if the camera offers PVD; once it is off, the record type falls
    // back to plain motion too.
    camera.pvd.enabled &= camera.offersPvd;
    if (!camera.pvd.enabled) camera.pvd.recordType = PvdSettings::kRecordMotion;
    // This comes last because it asks RecordsByPvd, so the PVD settings must be settled by then.
    LoadBuiltInMotion(index, camera);
}

bool SaveMotionEventSettings(int index, MotionCamera& camera) {
    // The record itself is adjusted before writing, so the dialog's state and the saved keys
    // agree.
    if (camera.builtIn) {
        camera.motionMap = false;
        if (!camera.RecordsByPvd()) camera.pvd.recordType = PvdSettings::kRecordMotion;
    }
    bool saved = WriteIpcvaMotion(index, camera.builtIn);
    saved &= WriteEventKeys(index, camera.events, camera.motionMap, camera.pvd, camera.offersPvd);
    theApp.motion.m_bMotionMap.Set(index, camera.motionMap);
    return saved;
}

void FetchBuiltInAreas(int index, Size preview, CameraClient& client, MotionCamera& camera) {
    // Both sets start afresh for this preview size, so nothing from an earlier fetch remains if
    // neither branch below runs.
    camera.analysisAreas = AnalysisAreas(preview);
    camera.restAreas = RestAreas(preview);
    if (camera.host.isUBrandCamera == 1) {
        LapiMotionAreas areas;
        const bool read = client.LapiGetMotionAreas(index, preview, areas);
        camera.restAreas = RestAreas(preview, areas, !read);
    } else if (camera.offersBuiltIn && !camera.IsRest()) {
        theApp.ipcva.m_IPCVASetting.With(
            index, [&](AreaExchange& exchange) { camera.analysisAreas.TakeFrom(exchange); });
    }
}

void DeliverBuiltInAreas(int index, CameraClient& client, const MotionCamera& camera) {
    if (camera.IsRest()) {
        // A null result means there is nothing to send, and the camera is left alone.
        if (const LapiMotionAreas* areas = camera.restAreas.ToSend())
            client.LapiPutMotionAreas(index, *areas);
    } else if (!(camera.offersBuiltIn && camera.host.IsBrand218())) {
        theApp.ipcva.m_IPCVASetting.With(
            index, [&](AreaExchange& exchange) { camera.analysisAreas.CopyTo(exchange); });
    }
}

}  // namespace lumora
