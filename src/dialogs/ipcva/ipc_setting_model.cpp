/*
 * Limits how many rectangles each function may hold and resets the mode whenever a function is
 * selected.
 */
#include "dialogs/ipcva/ipc_setting_model.h"

namespace lumora {

void IpcSettingModel::SelectFunction(Function function) {
    constexpr Mode kFirstModes[kFunctionCount] = {Mode::Detect, Mode::Intruder, Mode::Unattended,
                                                  Mode::Tampering};
    m_function = function;
    m_mode = kFirstModes[function];
}

bool IpcSettingModel::HasRoom() const {
    return m_rects[m_function].size() < Limit();
}

void IpcSettingModel::Add(const Rect& rect) {
    if (HasRoom()) m_rects[m_function].push_back(rect);
}

// Modes share rectangles, so three drawn under Loitering stay when another mode lowers the limit
// to 2: HasRoom then tests 3 < 2 and Add ignores more.
size_t IpcSettingModel::Limit() const {
    switch (m_function) {
        case kMotion: return 3;
        case kAdvanced: return m_mode == Mode::Loitering ? 3 : 2;
        case kObjects: return 4;
        default: return 0;
    }
}

}  // namespace lumora
