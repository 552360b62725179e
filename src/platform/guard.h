// The boundary that no exception crosses: exports, and whatever Windows calls back.
#pragma once

#include <type_traits>

namespace lumora {

/// Runs `action`; if it throws, the result is zero, false, null or nothing.
template <typename Action>
auto Guarded(Action&& action) noexcept {
    try {
        return action();
    } catch (...) {
        return std::invoke_result_t<Action>();
    }
}

}  // namespace lumora
