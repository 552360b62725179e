/*
 * Loads Lumora.dll on demand for the tests and holds one reference to it. A call to an export
 * finds its address through FindLumoraExport, which asks Library() for the module, so the first
 * call after a release loads it anew. Further helpers shut the library down from a second thread,
 * count access violations and run work inside a DLL's attach.
 */
#include "library/library_test.h"

#include <atomic>

#include "support/imports.h"

namespace lumora::test {
namespace {

std::atomic<HMODULE> g_library;
const std::function<void()>* g_workOfAttach;

}  // namespace

HMODULE Library() {
    if (!g_library) g_library = LoadLibraryA("Lumora.dll");
    if (!g_library) throw std::runtime_error("Lumora.dll does not load");
    return g_library;
}

void UnloadLibrary() {
    ReleaseLibrary();
    EXPECT_EQ(GetModuleHandleA("Lumora.dll"), nullptr) << "the library is still loaded";
}

void ReleaseLibrary() {
    // The exchange empties the handle in one step, so two threads that release at once free the
    // reference only once.
    if (HMODULE library = g_library.exchange(nullptr)) FreeLibrary(library);
}

void PinImportedLibraries() {
    // Mapped without its entry point being run or its imports being loaded, so the import table
    // can be read before any real start-up.
    HMODULE unresolved = LoadLibraryExA("Lumora.dll", nullptr, DONT_RESOLVE_DLL_REFERENCES);
    for (const Import& import : ImportsOf(unresolved)) LoadLibraryA(import.library.c_str());
    FreeLibrary(unresolved);
}

std::thread ShutDownOnceRaised(Signal& ready, Signal& done) {
    return std::thread([&] {
        if (ready.Wait()) {
            VideoProcessTerminate();
            ReleaseLibrary();
        }
        done.Raise();
    });
}

AccessViolations::AccessViolations() : m_handler(AddVectoredExceptionHandler(TRUE, Note)) {
    // The handler is a static function and so are the count and the thread it uses: each new
    // instance starts them afresh, and two at once would share them.
    s_count = 0;
    s_thread = GetCurrentThreadId();
}

AccessViolations::~AccessViolations() {
    RemoveVectoredExceptionHandler(m_handler);
}

LONG WINAPI AccessViolations::Note(EXCEPTION_POINTERS* exception) {
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION &&
        GetCurrentThreadId() == s_thread)
        ++s_count;
    return EXCEPTION_CONTINUE_SEARCH;
}

void RunUnderTheLoaderLock(const std::function<void()>& work) {
    // The attach inside LoadLibraryA finds the work here. The pointer refers to the caller's
    // object, so it is cleared straight after.
    g_workOfAttach = &work;
    const HMODULE host = LoadLibraryA("attaching_host.dll");
    g_workOfAttach = nullptr;
    ASSERT_TRUE(host);
    FreeLibrary(host);
}

}  // namespace lumora::test

// What the host's library of RunUnderTheLoaderLock calls as it is loaded.
extern "C" __declspec(dllexport) void WorkOfAttach() {
    if (lumora::test::g_workOfAttach) (*lumora::test::g_workOfAttach)();
}

// Every call of an export goes through here, and so finds the library that is loaded at that moment.
extern "C" FARPROC FindLumoraExport(const char* name) {
    return GetProcAddress(lumora::test::Library(), name);
}
