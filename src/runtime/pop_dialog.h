#pragma once

#include "platform/dialog.h"
#include "resource_ids.h"

namespace lumora {

/// The hidden window that receives the host's password-update broadcast. Nothing here depends on the
/// password, so the message is only acknowledged.
class CPopDialog : public Dialog {
public:
    CPopDialog() : Dialog(IDD_POP_UP) {}

    /// Keeps the window if there is one already.
    void CreateOnDesktop() {
        if (!Window()) CreateModeless(GetDesktopWindow());
    }

private:
    bool TakesFocus() const override { return false; }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        return message == m_passwordUpdate ? std::optional<LRESULT>(0) : std::nullopt;
    }

    const UINT m_passwordUpdate = RegisterWindowMessageA("VexPasswordUpdateMSG");
};

}  // namespace lumora
