#pragma once

#include <optional>

#include "runtime/text_overlay/text_overlay_settings.h"

namespace lumora {

/// Runs the system's font dialog. Gives nothing if it is cancelled.
std::optional<OverlayFont> ChooseOverlayFont(HWND owner, const OverlayFont& current);

}  // namespace lumora
