#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>

#include "platform/controls.h"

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

    /// The user has moved the slider `id`.
    virtual void OnSlider(int /*id*/) {}

    /// Sees the messages posted to a modal dialog or its controls, perhaps more than once, before they are
    /// dispatched. Returns true to swallow one.
    virtual bool PreTranslateMessage(const MSG&) { return false; }

    /// Whether a modal run lays the template out from right to left, whatever the template itself says.
    virtual bool MirrorsTemplate() const { return false; }

    /// Whether the first control gets the focus at creation, which activates even a hidden window.
    virtual bool TakesFocus() const { return true; }

    /// Sees every message first. Returns its result, or nothing to have it handled as usual.
    virtual std::optional<LRESULT> OnMessage(UINT /*message*/, WPARAM, LPARAM) { return std::nullopt; }

    void End(INT_PTR result) { EndDialog(m_window, result); }

    /// A control by its id: `Item<Button>(IDC_BLUR).Check(true)`.
    template <typename Kind = Control>
    Kind Item(int id) const {
        return Kind(GetDlgItem(m_window, id));
    }

    void EnableItems(std::initializer_list<int> ids, bool enabled) const;
    void ShowItems(std::initializer_list<int> ids, bool shown) const;
    void MoveItems(std::initializer_list<int> ids, int dx, int dy) const;

private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Destroy();

    int m_templateId;
    HWND m_window = nullptr;
};

}  // namespace lumora
