#pragma once

namespace lumora {

/// After this, any thread can throw and catch without memory. Call it once, at start-up.
void PrepareExceptions();

}  // namespace lumora
