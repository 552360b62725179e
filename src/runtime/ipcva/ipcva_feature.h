#pragma once

namespace lumora {

/// What the library knows of the analyses that IP cameras run themselves.
struct IpcvaFeature {};

}  // namespace lumora
