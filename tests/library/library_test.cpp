#include "library/library_test.h"

#include <atomic>

#include "support/imports.h"

namespace lumora::test {
namespace {

std::atomic<HMODULE> g_library;

}  // namespace

HMODULE Library() {
    if (!g_library) g_library = LoadLibraryA("Lumora.dll");
    if (!g_library) throw std::runtime_error("Lumora.dll does not load");
    return g_library;
}

void UnloadLibrary() {
    if (HMODULE library = g_library.exchange(nullptr)) FreeLibrary(library);
    EXPECT_EQ(GetModuleHandleA("Lumora.dll"), nullptr) << "the library is still loaded";
}

void PinImportedLibraries() {
    HMODULE unresolved = LoadLibraryExA("Lumora.dll", nullptr, DONT_RESOLVE_DLL_REFERENCES);
    for (const Import& import : ImportsOf(unresolved)) LoadLibraryA(import.library.c_str());
    FreeLibrary(unresolved);
}

}  // namespace lumora::test

// Every call of an export goes through here, and so finds the library that is loaded at that moment.
extern "C" FARPROC FindLumoraExport(const char* name) {
    return GetProcAddress(lumora::test::Library(), name);
}
