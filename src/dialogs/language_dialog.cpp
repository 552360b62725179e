/*
 * Looks up a dialog's texts by key in the language object loaded at construction, and puts them on
 * the controls in that language's font. Warnings and help pop-ups draw on the same object.
 * OnMessage adds two services: at WM_INITDIALOG it takes over the painting of mirrored labels, and
 * later it answers cursor and click messages for controls registered through AddHelpIcon. An
 * override that doesn't call it loses both.
 */
#include "dialogs/language_dialog.h"

#include <commctrl.h>

#include "dialogs/help_popup.h"
#include "resource_ids.h"
#include "runtime/app.h"

namespace lumora {
namespace {

constexpr int kMirroredTextMargin = 2;

// Paints a label as the system does, but with its text a little off the edge where a mirrored label ends
// it: there a letter that reaches a pixel past its advance would lose that pixel.
LRESULT CALLBACK PaintMirroredLabel(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR) {
    // A subclass has to be removed before its window is gone. The message still goes on to
    // DefSubclassProc in the next line.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(label, PaintMirroredLabel, 0);
    if (message != WM_PAINT) return DefSubclassProc(label, message, wParam, lParam);

    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(label, &paint);
    RECT box{};
    GetClientRect(label, &box);
    // The parent is asked for its brush as a system label would ask, which also lets it set the
    // text colour on this DC. The grey for a disabled label is therefore set afterwards, or the
    // parent's colour could replace it.
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &box, brush ? brush : GetSysColorBrush(COLOR_3DFACE));
    if (!IsWindowEnabled(label)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));

    const LONG style = GetWindowLongW(label, GWL_STYLE);
    UINT format = DT_LEFT | DT_EXPANDTABS | DT_NOCLIP;
    if ((style & SS_TYPEMASK) == SS_LEFT) format |= DT_WORDBREAK;
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    if (style & SS_CENTERIMAGE) format |= DT_SINGLELINE | DT_VCENTER;
    // The DC of a mirrored window counts x from the right, so a larger left moves the text two
    // pixels away from the right-hand edge.
    box.left += kMirroredTextMargin;
    DrawTextW(dc, Control(label).Text().c_str(), -1, &box, format);
    SelectObject(dc, font);
    EndPaint(label, &paint);
    return 0;
}

void KeepMirroredLabelsWhole(HWND dialog) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[8]{};
        const LONG type = GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK;
        // Only static controls with plain left-aligned text qualify, because PaintMirroredLabel
        // draws nothing but text: an icon or bitmap would vanish.
        if (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_LAYOUTRTL &&
            GetClassNameW(child, kind, std::size(kind)) && _wcsicmp(kind, L"Static") == 0 &&
            (type == SS_LEFT || type == SS_LEFTNOWORDWRAP))
            SetWindowSubclass(child, PaintMirroredLabel, 0, 0);
    }
}

}  // namespace

int TemplateForLayout(int leftToRightId, int mirroredId) {
    return theApp.IsRightToLeft() ? mirroredId : leftToRightId;
}

LanguageDialog::LanguageDialog(int templateId) : Dialog(templateId) {
    m_language.LoadLanguage();
}

std::wstring LanguageDialog::Text(std::string_view key, const wchar_t* fallback) const {
    const std::wstring text = m_language.GetString(key);
    return text.empty() ? fallback : text;
}

void LanguageDialog::ApplyTexts(std::span<const ControlText> texts) {
    if (!m_language.IsLoaded()) return;
    for (const auto& [id, key, fallback] : texts) {
        const Control control = id == kCaption ? Control(Window()) : Item(id);
        // The font is set even when the key is null, and before the text, so a row with only an id
        // changes the font alone. The caption is the window itself and keeps its font.
        if (id != kCaption) control.SetFont(m_language.GetLangFont());
        if (key) control.SetText(Text(key, fallback));
    }
}

void LanguageDialog::Warn(std::string_view key) const {
    MessageBoxW(Window(), Text(key).c_str(), Text("IDC_Warning").c_str(), MB_OK);
}

void LanguageDialog::WarnUnlessSaved(bool saved) const {
    if (saved) return;
    MessageBoxW(Window(), Text("IDC_SaveFailed", L"The settings could not be saved.").c_str(),
                Text("IDC_Warning", L"Warning").c_str(), MB_ICONWARNING);
}

void LanguageDialog::AddHelpIcon(int id, const char* key) {
    // The map keeps the pointer, not a copy, so the key must outlive the dialog, as a string
    // literal does. The text is looked up at the click.
    m_helpKeys[id] = key;
    Item(id).Unmirror();
}

void LanguageDialog::ShowHelp(const std::wstring& text) const {
    POINT cursor{};
    GetCursorPos(&cursor);
    ShowHelpPopup(Window(), {cursor.x, cursor.y}, text, m_language.GetLangIndex());
}

std::optional<LRESULT> LanguageDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) KeepMirroredLabelsWhole(Window());
    // For this message wParam is the window under the cursor. Returning TRUE ends the handling, or
    // the default would put its own cursor back.
    if (message == WM_SETCURSOR && m_helpKeys.contains(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)))) {
        SetCursor(LibraryCursor(MAKEINTRESOURCEW(IDC_HELP_CURSOR)));
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED && m_helpKeys.contains(LOWORD(wParam))) {
        ShowHelp(Text(m_helpKeys[LOWORD(wParam)]));
        return 0;
    }
    return std::nullopt;
}

}  // namespace lumora
