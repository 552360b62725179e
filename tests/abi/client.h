// The frame of a client that is compiled as a Microsoft-built host would be: other names for members, other
// expectations of constructors, and a stack aligned to 4 bytes. It has no C runtime and no <windows.h>.
#pragma once

#include "lumora/lumora.h"

struct tagRECT {
    long left, top, right, bottom;
};

extern "C" __declspec(dllimport) void __stdcall Sleep(unsigned long milliseconds);
extern "C" __declspec(dllimport) __declspec(noreturn) void __stdcall ExitProcess(unsigned status);

inline void* operator new(unsigned, void* place) {
    return place;
}

/// Ends the client with a message unless `condition` holds.
#define CHECK(condition) ((condition) ? void() : Fail(__FILE__ ": failed: " #condition "\n"))

extern "C" __declspec(dllimport) void* __stdcall GetStdHandle(unsigned long which);
extern "C" __declspec(dllimport) int __stdcall WriteFile(void* file, const void* bytes, unsigned long count,
                                                         unsigned long* written, void* overlapped);

template <unsigned Length>
void Fail(const char (&message)[Length]) {
    constexpr unsigned long kStandardError = -12;
    unsigned long written;
    WriteFile(GetStdHandle(kStandardError), message, Length - 1, &written, nullptr);
    ExitProcess(1);
}

void RunClient();

extern "C" void Start() {
    RunClient();
    ExitProcess(0);
}
