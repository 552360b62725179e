// What the exports of every feature are made of.
#pragma once

#include <array>
#include <atomic>
#include <type_traits>

#include "platform/guard.h"
#include "platform/lock.h"
#include "platform/text.h"

namespace lumora {

/// Runs `action` under the camera's own lock. A camera that has no lock, or an exception, gives the
/// neutral result: zero, false, null or nothing.
template <size_t Count, typename Action>
auto WithCameraLock(std::array<CCriticalSection, Count>& locks, int camera, Action&& action) noexcept {
    return Guarded([&] {
        if (static_cast<size_t>(camera) >= Count) return std::invoke_result_t<Action>();
        std::scoped_lock lock(locks[camera]);
        return action();
    });
}

/// For exports that store settings and have no result to tell of a failure.
inline void ReportUnlessSaved(bool saved, const char* exportName) {
    if (!saved) DebugText("Lumora: %s could not save the settings", exportName);
}

/// One switch per camera that any thread may use without a lock. A camera out of range is always off.
template <size_t Count>
class CameraFlags {
public:
    explicit CameraFlags(bool on = false) {
        for (auto& flag : m_flags) flag = on;
    }

    bool operator[](int camera) const { return static_cast<size_t>(camera) < Count && m_flags[camera]; }

    void Set(int camera, bool on) {
        if (static_cast<size_t>(camera) < Count) m_flags[camera] = on;
    }

private:
    std::array<std::atomic<bool>, Count> m_flags;
};

}  // namespace lumora
