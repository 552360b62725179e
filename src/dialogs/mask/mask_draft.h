#pragma once

#include <optional>

#include "dialogs/choosers.h"
#include "platform/region.h"

namespace lumora {

/// One camera's privacy masks while they are being edited.
struct MaskDraft {
    /// Adds the rectangle to one set, taking it from the other, or cuts it out of that set.
    /// False, and the regions stay as they were, if either would become too complex.
    bool Edit(bool inRecoverable, RegionEdit edit, const Rect& rect);

    Region recoverable;
    Region unrecoverable;
    bool enabled = false;
    /// Nothing until the host's list or the user has set it.
    std::optional<bool> blur;

    bool modified = false;
    bool regionsChanged = false;
};

}  // namespace lumora
