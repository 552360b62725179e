#include "dialogs_motion/dialog_table.h"

#include "dialogs/mask/mask_dialog.h"

namespace lumora {
namespace {

template <typename Class>
std::unique_ptr<SettingsDialog> Create() {
    return std::make_unique<Class>();
}

constexpr DialogKind kDialogKinds[] = {
    {kMaskDialog, Create<CVideoMaskDlg>, DialogKind::Answers},
};

}  // namespace

const DialogKind* FindDialogKind(std::string_view name) {
    for (const DialogKind& kind : kDialogKinds) {
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

}  // namespace lumora
