// The exported wrappers hold one plain pointer, as their hosts expect, and yet copies of them share the
// engine. So the count of owners lives with the engine. Every function here accepts a null engine.
#pragma once

#include <atomic>
#include <functional>
#include <utility>

#include "platform/guard.h"

namespace lumora {

template <typename Engine>
struct Shared final : Engine {
    using Engine::Engine;
    std::atomic<int> owners = 1;
};

template <typename Engine>
Engine* Retain(Engine* engine) {
    if (engine) ++static_cast<Shared<Engine>*>(engine)->owners;
    return engine;
}

template <typename Engine>
void Release(Engine* engine) {
    auto* shared = static_cast<Shared<Engine>*>(engine);
    if (shared && --shared->owners == 0) delete shared;
}

template <typename Engine>
void Share(Engine*& into, Engine* engine) {
    Release(std::exchange(into, Retain(engine)));
}

/// Calls a member of the engine, or a function on it. No engine, or an exception, gives the neutral result.
template <typename Engine, typename Action, typename... Arguments>
auto Forward(Engine* engine, Action action, Arguments&&... arguments) noexcept {
    using Result = std::invoke_result_t<Action, Engine&, Arguments...>;
    return Guarded([&] {
        return engine ? std::invoke(action, *engine, std::forward<Arguments>(arguments)...) : Result();
    });
}

}  // namespace lumora
