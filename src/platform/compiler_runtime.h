#pragma once

namespace lumora {

/// After this, any thread can throw and catch without memory. Call it once, at start-up.
void PrepareCompilerRuntime();

/// Frees what the runtime would keep until the process ends. Call it last, when the library is unloaded.
void ReleaseCompilerRuntime();

}  // namespace lumora
