#include "dialogs/language_dialog.h"

#include "dialogs/help_popup.h"
#include "resource_ids.h"
#include "runtime/app.h"

namespace lumora {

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
    m_helpKeys[id] = key;
    Item(id).Unmirror();
}

void LanguageDialog::ShowHelp(const std::wstring& text) const {
    POINT cursor{};
    GetCursorPos(&cursor);
    ShowHelpPopup(Window(), {cursor.x, cursor.y}, text, m_language.GetLangIndex());
}

std::optional<LRESULT> LanguageDialog::OnMessage(UINT message, WPARAM wParam, LPARAM) {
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
