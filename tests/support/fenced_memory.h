#pragma once

#include <windows.h>

#include <cstdint>
#include <new>
#include <span>

namespace lumora::test {

/// Memory between two pages that cannot be touched, so that a step over its edge ends the process.
class FencedMemory {
public:
    explicit FencedMemory(size_t capacity) : m_capacity((capacity + kPage - 1) / kPage * kPage) {
        m_block =
            static_cast<uint8_t*>(VirtualAlloc(nullptr, m_capacity + 2 * kPage, MEM_RESERVE, PAGE_NOACCESS));
        if (!m_block || !VirtualAlloc(m_block + kPage, m_capacity, MEM_COMMIT, PAGE_READWRITE))
            throw std::bad_alloc();
    }
    ~FencedMemory() { VirtualFree(m_block, 0, MEM_RELEASE); }
    FencedMemory(const FencedMemory&) = delete;
    FencedMemory& operator=(const FencedMemory&) = delete;

    std::span<uint8_t> First(size_t bytes) const { return {m_block + kPage, bytes}; }
    std::span<uint8_t> Last(size_t bytes) const { return {m_block + kPage + m_capacity - bytes, bytes}; }

private:
    static constexpr size_t kPage = 4096;

    size_t m_capacity;
    uint8_t* m_block;
};

}  // namespace lumora::test
