#pragma once

#include <atomic>
#include <functional>

#include "platform/handles.h"

namespace lumora {

/// Plays one of the three demonstration videos over and over, on a thread of its own, while it lives.
class DemoPlayer {
public:
    enum class State {
        /// Also where a file that cannot be played leaves it.
        BeforeAlarm,
        Alarm,
        /// The file has the right name but not the right length.
        WrongFile,
    };

    /// Gets each 320 x 240 bottom-up 24-bit picture, on the player's thread. It must not wait for the
    /// owner's.
    using Screen = std::function<void(const uint8_t* picture)>;

    DemoPlayer(int demonstration, Screen screen);
    ~DemoPlayer();

    State CurrentState() const { return m_state; }

private:
    static DWORD WINAPI DemoPlayerThreadProc(void* player);
    void DemoPlayerThread();

    /// False if the player is to stop.
    bool Pause(DWORD milliseconds) const;

    const int m_demonstration;
    const Screen m_screen;
    const KernelHandle m_stop;
    std::atomic<State> m_state = State::BeforeAlarm;
    /// Not a std::thread, which would cost the process a thread-local slot with every load of the library.
    const KernelHandle m_thread;
};

}  // namespace lumora
