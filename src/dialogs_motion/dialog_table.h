#pragma once

#include <memory>
#include <string_view>

#include "dialogs/settings_dialog.h"

namespace lumora {

/// A dialog that the host can open by name.
struct DialogKind {
    enum Reply { Answers, Silent };

    const char* name;
    std::unique_ptr<SettingsDialog> (*create)();
    /// Whether OK leads to the host's callback.
    Reply reply;
};

/// Null for an unknown name.
const DialogKind* FindDialogKind(std::string_view name);

}  // namespace lumora
