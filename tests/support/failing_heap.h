#pragma once

#include <malloc.h>

#include <cstdlib>

#include "support/import_hook.h"

namespace lumora::test {

/// A module's heap, which counts its blocks and refuses the calling thread's requests when told to.
class FailingHeap {
public:
    enum class Shortage { Passing, Lasting };

    explicit FailingHeap(HMODULE module)
        : m_malloc(module, "malloc", Malloc),
          m_calloc(module, "calloc", Calloc),
          m_free(module, "free", Free),
          m_alignedMalloc(module, "_aligned_malloc", AlignedMalloc),
          m_alignedFree(module, "_aligned_free", AlignedFree) {}

    /// Runs `action` with memory for `granted` requests. False if that was enough.
    bool RunsShort(int granted, Shortage shortage, auto&& action) {
        s_left = granted;
        s_shortage = shortage;
        s_thread = GetCurrentThreadId();
        action();
        s_thread = 0;
        return s_left < 0;
    }

    /// Only differences mean anything.
    int Blocks() const { return s_blocks; }

private:
    static bool Refuses() {
        if (GetCurrentThreadId() != s_thread) return false;
        return --s_left == -1 || (s_left < 0 && s_shortage == Shortage::Lasting);
    }

    static void* Counted(void* block) {
        s_blocks += block != nullptr;
        return block;
    }

    static void* Malloc(size_t bytes) { return Refuses() ? nullptr : Counted(std::malloc(bytes)); }
    static void* Calloc(size_t count, size_t bytes) {
        return Refuses() ? nullptr : Counted(std::calloc(count, bytes));
    }

    static void Free(void* block) {
        s_blocks -= block != nullptr;
        std::free(block);
    }

    static void* AlignedMalloc(size_t bytes, size_t alignment) {
        return Refuses() ? nullptr : Counted(_aligned_malloc(bytes, alignment));
    }

    static void AlignedFree(void* block) {
        s_blocks -= block != nullptr;
        _aligned_free(block);
    }

    static inline std::atomic<DWORD> s_thread;
    static inline std::atomic<int> s_blocks;
    static inline int s_left;
    static inline Shortage s_shortage;
    ImportHook m_malloc, m_calloc, m_free, m_alignedMalloc, m_alignedFree;
};

}  // namespace lumora::test
