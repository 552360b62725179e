#include "runtime/app.h"
#include "runtime/bridge/branches.h"
#include "runtime/bridge/records.h"

namespace lumora {

void ListIpcvaCameras(TokenWriter& list) {
    list.Add("IniPath", theApp.m_strIPCVADataDir);
    AddCameras(list, [](int camera) { return theApp.ipcva.m_bIPCVACamera[camera]; });
}

void ListIpcvaSettingCamera(TokenWriter& list) {
    AddFrame(list);
    list.Add("GrabCam", theApp.ipcva.m_nIPCVASettingCam.load());
}

}  // namespace lumora
