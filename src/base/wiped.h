#pragma once

#include <cstddef>
#include <type_traits>

namespace lumora {

/// Zeroes an object in a way that the optimiser may not drop.
template <typename T>
void Wipe(T& object) {
    static_assert(std::is_trivially_copyable_v<T>);
    auto* bytes = reinterpret_cast<volatile unsigned char*>(&object);
    for (size_t i = 0; i < sizeof object; ++i) bytes[i] = 0;
}

/// A T that holds a secret: it starts as zeros, and every copy leaves zeros behind.
template <typename T>
struct Wiped : T {
    Wiped() : T{} {}
    ~Wiped() { Wipe<T>(*this); }
};

}  // namespace lumora
