#include "runtime/ipcva/ipcva_settings.h"

#include "runtime/folders.h"
#include "runtime/motion/motion_settings.h"

namespace lumora {
namespace {

constexpr char kIsRK7300[] = "IsRK7300";
constexpr const char* kSwitchKeys[kIpcAnalysisCount] = {
    "ApplyMotion",     "ApplyAlarm",     "ApplyPeopleCnt", "ApplyMissing",
    "ApplyUnattended", "ApplyLoitering", "ApplyTampering",
};

IniSection Section(int camera) {
    return CameraSection("VideoIPCVASet.ini", camera);
}

}  // namespace

IpcvaSwitches ReadIpcvaSwitches(int camera) {
    const IniSection section = Section(camera);
    IpcvaSwitches switches;
    for (int i = 0; i < kIpcAnalysisCount; ++i) switches[i] = section.Int(kSwitchKeys[i], 0) != 0;
    return switches;
}

bool WriteIpcvaSwitches(int camera, const IpcvaSwitches& switches) {
    const IniSection section = Section(camera);
    bool saved = true;
    for (int i = 0; i < kIpcAnalysisCount; ++i) saved &= section.Write(kSwitchKeys[i], switches[i]);
    return saved;
}

bool WriteIpcvaMotion(int camera, bool on) {
    return Section(camera).Write(kSwitchKeys[kIpcMotion], on);
}

bool ReadIsRK7300(int camera) {
    return Section(camera).Int(kIsRK7300, 0) != 0;
}

bool WriteCameraType(int camera, int type) {
    const int previous = ReadIsRK7300(camera);
    return Section(camera).Write(kIsRK7300, type) && (type == previous || WriteIpcvaSwitches(camera, {}));
}

HostCamera HostCamera::Read(int camera) {
    const IniSection section(CommonPath("IPCameraSetting.ini"), "CH" + std::to_string(camera));
    return {section.Int("BrandID", 0), section.Int("IsUBrandCamera", 0), section.Int("IsQMProduct", 0) != 0};
}

bool ReadBuiltInMotion(int camera, const HostCamera& host) {
    constexpr int kNeverSet = -1;
    constexpr size_t kLengthOfSavedSection = 16;

    const int stored = Section(camera).Int(kSwitchKeys[kIpcMotion], kNeverSet);
    if (stored != kNeverSet) return stored > 0 && host.HonoursMotion();
    return (host.isUBrandCamera == 1 || host.isQMProduct) &&
           MotionSection(camera).Length() < kLengthOfSavedSection;
}

}  // namespace lumora
