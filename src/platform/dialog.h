#pragma once

#include <windows.h>

#include <optional>

namespace lumora {

/// A dialog window from one of the library's templates. An exception in a handler ends that handler only.
class Dialog {
public:
    explicit Dialog(int templateId) : m_templateId(templateId) {}
    virtual ~Dialog() { Destroy(); }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    /// Returns what the dialog was ended with, such as IDOK. A null or invalid owner counts as none.
    INT_PTR RunModal(HWND owner);

    /// Creates the window without running it; it lives until this object is destroyed.
    void CreateModeless(HWND parent);

    /// Null while there is no window.
    HWND Window() const { return m_window; }

protected:
    virtual void OnInitDialog() {}
    virtual void OnOK() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }

    /// A notification from a control, or a menu command, other than OK and Cancel.
    virtual void OnCommand(int /*id*/, int /*notification*/) {}

    /// Sees every message first. Returns its result, or nothing to have it handled as usual.
    virtual std::optional<LRESULT> OnMessage(UINT /*message*/, WPARAM, LPARAM) { return std::nullopt; }

    void End(INT_PTR result) { EndDialog(m_window, result); }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Destroy();

    int m_templateId;
    HWND m_window = nullptr;
};

}  // namespace lumora
