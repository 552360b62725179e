#include "platform/dialog.h"

#include <commctrl.h>

#include "base/bytes.h"
#include "platform/guard.h"
#include "platform/handles.h"

namespace lumora {
namespace {

/// How a DIALOGEX template begins.
struct TemplateHeader {
    WORD version;
    WORD signature;
    DWORD helpId;
    DWORD extendedStyle;
};

/// Empty if there is no such template.
Bytes CopyTemplate(int id, bool mirror) {
    const HRSRC resource = FindResourceA(ThisModule(), MAKEINTRESOURCEA(id), RT_DIALOG);
    if (!resource) return {};
    const auto* start = static_cast<const uint8_t*>(LockResource(LoadResource(ThisModule(), resource)));
    Bytes copy(start, start + SizeofResource(ThisModule(), resource));
    // Controls inherit the layout as they are created, so it is too late to set it on the window.
    if (mirror) reinterpret_cast<TemplateHeader*>(copy.data())->extendedStyle |= WS_EX_LAYOUTRTL;
    return copy;
}

}  // namespace

INT_PTR Dialog::RunModal(HWND owner) {
    const Bytes layout = CopyTemplate(m_templateId, MirrorsTemplate());
    if (layout.empty()) return -1;

    const INITCOMMONCONTROLSEX sliders{sizeof sliders, ICC_BAR_CLASSES};
    InitCommonControlsEx(&sliders);
    const Owned<HHOOK, UnhookWindowsHookEx> filter(
        SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId()));
    return DialogBoxIndirectParamW(ThisModule(), reinterpret_cast<const DLGTEMPLATE*>(layout.data()),
                                   IsWindow(owner) ? owner : nullptr, Procedure,
                                   reinterpret_cast<LPARAM>(this));
}

void Dialog::EnableItems(std::initializer_list<int> ids, bool enabled) const {
    for (const int id : ids) Item(id).Enable(enabled);
}

void Dialog::ShowItems(std::initializer_list<int> ids, bool shown) const {
    for (const int id : ids) Item(id).Show(shown);
}

void Dialog::MoveItems(std::initializer_list<int> ids, int dx, int dy) const {
    for (const int id : ids) Item(id).MoveBy(dx, dy);
}

LRESULT CALLBACK Dialog::Filter(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX) {
        const MSG& message = *reinterpret_cast<const MSG*>(lParam);
        const HWND root = GetAncestor(message.hwnd, GA_ROOT);
        const bool ours = GetClassWord(root, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG) &&
                          GetWindowLongPtrW(root, DWLP_DLGPROC) == reinterpret_cast<LONG_PTR>(Procedure);
        auto* dialog = ours ? reinterpret_cast<Dialog*>(GetWindowLongPtrW(root, DWLP_USER)) : nullptr;
        if (dialog && Guarded([&] { return dialog->PreTranslateMessage(message); })) return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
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
        return TakesFocus();
    }
    if (message == WM_HSCROLL && lParam) {
        OnSlider(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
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
