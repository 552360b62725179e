#pragma once

#include <windows.h>

#include <optional>

#include "frame.h"
#include "options.h"

namespace host {

/// Delivers frames in real time, as a camera would: Lumora's engines go by the clock.
class Player {
public:
    explicit Player(const Options& options);

    /// Dispatches the thread's messages until the next frame is due, which is what lets Lumora's timers
    /// fire, and hands that frame to the scaling library too. Nothing at the end of the video.
    std::optional<Frame> NextFrame();

    int FramesPlayed() const { return m_played; }

private:
    std::optional<Frame> Decode() const;

    bool m_fromInput;
    std::optional<int> m_seconds;
    int m_played = 0;
    DWORD m_due = GetTickCount();
};

}  // namespace host
