#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "base/cameras.h"
#include "base/geometry.h"
#include "lumora/ipcva.h"
#include "runtime/exports.h"

namespace lumora {

/// A camera's analysis areas, in its own coordinates.
struct AnalysisAreaSet {
    static constexpr int kFree = -1;

    struct Slot {
        /// The sensitivity, or kFree.
        int id = kFree;
        Rect rect;
    };

    /// Empty if the host has not said.
    Size space;
    std::array<Slot, 8> slots;
    /// The areas are a default that neither the host nor the user has chosen.
    bool standIns = true;
};

/// What passes between the host and the motion dialog for one camera.
struct AreaExchange {
    IPCVA_Setting record = {};
    /// As the dialog last took or confirmed them: taking empties the record. A new record voids them.
    std::optional<AnalysisAreaSet> remembered = {};
};

/// The cameras' area records. Any thread may use them, and none sees a record half written.
class IpcvaAreaTable {
public:
    IpcvaAreaTable() {
        for (AreaExchange& exchange : m_exchanges)
            std::ranges::fill(exchange.record.nRegionId, AnalysisAreaSet::kFree);
    }

    /// Runs `action` on the AreaExchange of a camera 0..63, under the table's lock.
    auto With(int camera, auto action) {
        std::scoped_lock lock(m_lock);
        return action(m_exchanges[camera]);
    }

private:
    CCriticalSection m_lock;
    PerCamera<AreaExchange> m_exchanges;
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
