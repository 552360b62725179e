// Owners for Windows handles.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace lumora {

template <auto Close>
struct Closer {
    void operator()(auto handle) const { Close(handle); }
};

/// Owns a handle that is null when absent and that `Close` releases.
template <typename Handle, auto Close>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using KernelHandle = Owned<HANDLE, CloseHandle>;

template <typename Handle>
using GdiObject = Owned<Handle, DeleteObject>;

struct ComReleaser {
    void operator()(auto* object) const { object->Release(); }
};

template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComReleaser>;

/// Passes an owner to a function that returns its handle through a pointer: `Open(Out(owner))`.
template <typename Owner>
class Out {
public:
    explicit Out(Owner& owner) : m_owner(owner) {}
    ~Out() { m_owner.reset(m_handle); }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    operator typename Owner::pointer *() { return &m_handle; }
    void** Untyped() { return reinterpret_cast<void**>(&m_handle); }

private:
    Owner& m_owner;
    typename Owner::pointer m_handle{};
};

/// The module that holds this code and its resources.
inline HINSTANCE ThisModule() {
    extern IMAGE_DOS_HEADER imageBase asm("___ImageBase");
    return reinterpret_cast<HINSTANCE>(&imageBase);
}

}  // namespace lumora
