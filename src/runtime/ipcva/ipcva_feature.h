#pragma once

#include <algorithm>
#include <memory>

#include "base/cameras.h"
#include "lumora/ipcva.h"
#include "runtime/exports.h"

namespace lumora {

/// The cameras' area records. Any thread may use them, and none sees a record half written.
class IpcvaAreaTable {
public:
    IpcvaAreaTable() {
        for (IPCVA_Setting& record : m_records) std::ranges::fill(record.nRegionId, -1);
    }

    /// Runs `action` on the record of a camera 0..63, under the table's lock.
    auto With(int camera, auto action) {
        std::scoped_lock lock(m_lock);
        return action(m_records[camera]);
    }

private:
    CCriticalSection m_lock;
    PerCamera<IPCVA_Setting> m_records = {};
};

/// What the library knows of the analyses that IP cameras run themselves.
struct IpcvaFeature {
    /// Null while the camera is closed. Guarded by g_csIPCVA.
    PerCamera<std::unique_ptr<CQmIPCVA>> m_pIPCVA;

    CameraFlags<kCameraCount> m_bIPCVACamera;
    std::atomic<int> m_nIPCVASettingCam = 0;

    /// The last answer of IPCVA_GetState. Guarded by g_csIPCVAState.
    std::array<unsigned char, 64> m_RK7300VAbEnable = {};

    IpcvaAreaTable m_IPCVASetting;

    /// Set by OK in the motion dialog; cleared by its Cancel and by the host's query.
    std::atomic<bool> m_bIPCVAChanged = false;
};

}  // namespace lumora
