// "VideoIPCVASet.ini", and the host's camera list "IPCameraSetting.ini". Any integer serves as a camera.
#pragma once

#include <array>

namespace lumora {

/// In the order of the file and of the analysis dialog.
enum IpcvaAnalysis {
    kIpcMotion,
    kIpcIntruder,
    kIpcPeopleCount,
    kIpcMissing,
    kIpcUnattended,
    kIpcLoitering,
    kIpcTampering,
    kIpcAnalysisCount
};

using IpcvaSwitches = std::array<bool, kIpcAnalysisCount>;

/// As stored: any value but 0 is on.
IpcvaSwitches ReadIpcvaSwitches(int camera);
bool WriteIpcvaSwitches(int camera, const IpcvaSwitches& switches);
bool WriteIpcvaMotion(int camera, bool on);

/// Whether the camera is of the model that has more analyses than motion.
bool ReadIsRK7300(int camera);

/// A change of model switches every analysis off.
bool WriteCameraType(int camera, int type);

/// What the host's list says of a camera.
struct HostCamera {
    int brandId = 0;
    /// Not 0: the camera speaks the REST interface. 1: its areas can be read too.
    int isUBrandCamera = 0;
    bool isQMProduct = false;

    static HostCamera Read(int camera);

    bool IsBrand218() const { return isUBrandCamera == 0 && brandId == 218; }

    /// Whether the library may switch the camera's own motion detection.
    bool HonoursMotion() const {
        return isUBrandCamera == 1 || isUBrandCamera == 2 || isQMProduct || IsBrand218();
    }
};

/// Whether the camera's own motion detection is in use. Until somebody decides, it is for the makes that
/// default to it, unless the library's motion detection has been set up for the camera.
bool ReadBuiltInMotion(int camera, const HostCamera& host);

}  // namespace lumora
