#pragma once

#include <array>
#include <vector>

#include "base/geometry.h"

namespace lumora {

/// What the IP-camera setting dialog holds while it is open.
class IpcSettingModel {
public:
    enum Function { kMotion, kAdvanced, kObjects, kTampering, kFunctionCount };

    /// The choices within a function; each function starts with its first.
    enum class Mode {
        Detect,
        Exclude,
        Intruder,
        PeopleCount,
        Loitering,
        Unattended,
        Missing,
        Both,
        Tampering
    };

    Function CurrentFunction() const { return m_function; }
    Mode CurrentMode() const { return m_mode; }
    void SelectFunction(Function function);
    void SelectMode(Mode mode) { m_mode = mode; }

    /// Each function has its own rectangles, which its modes share. These three work on the current one's.
    bool HasRoom() const;
    void Add(const Rect& rect);
    void Clear() { m_rects[m_function].clear(); }

    const auto& RectsByFunction() const { return m_rects; }

private:
    size_t Limit() const;

    Function m_function = kMotion;
    Mode m_mode = Mode::Detect;
    std::array<std::vector<Rect>, kFunctionCount> m_rects;
};

}  // namespace lumora
