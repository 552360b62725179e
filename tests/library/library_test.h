#pragma once

#include <windows.h>

#include "lumora/lumora.h"
#include "support/import_hook.h"
#include "support/sandbox.h"

namespace lumora::test {

/// The library, loaded now if it is not yet.
HMODULE Library();

/// The next call to an export loads it afresh.
void UnloadLibrary();

/// Loads for good the libraries that Lumora.dll imports: what those do as they come and go is not its doing.
void PinImportedLibraries();

/// Tells one thread of a test that another has come to a point. Where the library would deadlock the wait
/// would last for ever; it gives up after half a minute instead, which no busy machine comes near.
class Signal {
public:
    void Raise() { SetEvent(m_event.get()); }
    bool Wait() const { return WaitForSingleObject(m_event.get(), kPatienceMs) == WAIT_OBJECT_0; }

private:
    static constexpr DWORD kPatienceMs = 30'000;
    KernelHandle m_event{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};

/// Tests of the real Lumora.dll. They call its exports as any host does: the first call loads the library,
/// so files written before it are there at start-up, and the end of the test unloads it.
class LibraryTest : public SandboxTest {
protected:
    ~LibraryTest() override { UnloadLibrary(); }
};

}  // namespace lumora::test
