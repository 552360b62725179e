#include "platform/dialog.h"

#include "platform/guard.h"
#include "platform/handles.h"

namespace lumora {

INT_PTR Dialog::RunModal(HWND owner) {
    return DialogBoxParamW(ThisModule(), MAKEINTRESOURCEW(m_templateId), IsWindow(owner) ? owner : nullptr,
                           Procedure, reinterpret_cast<LPARAM>(this));
}

void Dialog::CreateModeless(HWND parent) {
    CreateDialogParamW(ThisModule(), MAKEINTRESOURCEW(m_templateId), parent, Procedure,
                       reinterpret_cast<LPARAM>(this));
}

void Dialog::Destroy() {
    if (!m_window) return;
    SetWindowLongPtrW(m_window, DWLP_USER, 0);
    if (DestroyWindow(m_window)) return;

    // Only its own thread can destroy a window, and by then this library may be gone.
    SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
    PostMessageW(m_window, WM_CLOSE, 0, 0);
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!dialog) return FALSE;

    dialog->m_window = window;
    const INT_PTR result = Guarded([&] { return dialog->Dispatch(message, wParam, lParam); });
    if (message == WM_NCDESTROY) dialog->m_window = nullptr;
    return result;
}

INT_PTR Dialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto result = OnMessage(message, wParam, lParam)) {
        SetWindowLongPtrW(m_window, DWLP_MSGRESULT, *result);
        return TRUE;
    }
    if (message == WM_INITDIALOG) {
        try {
            OnInitDialog();
        } catch (...) {
            End(IDCANCEL);  // Half filled in, it could save values that the user never chose.
        }
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;

    switch (const int id = LOWORD(wParam)) {
        case IDOK: OnOK(); break;
        case IDCANCEL: OnCancel(); break;
        default: OnCommand(id, HIWORD(wParam));
    }
    return TRUE;
}

}  // namespace lumora
