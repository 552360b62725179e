#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "runtime/language.h"

namespace lumora {

/// Stands for the dialog's caption in a table of texts.
constexpr int kCaption = 0;

/// A row of a dialog's table of texts.
struct ControlText {
    int id;
    /// Null for a control that only takes the language's font.
    const char* key = nullptr;
    /// Shown when the key yields no text.
    const wchar_t* fallback = L"";
};

/// The twin of a template that suits the application's layout.
int TemplateForLayout(int leftToRightId, int mirroredId);

/// A dialog that speaks the user's language. The language file is read when the object is built.
/// A dialog without a mirrored twin mirrors itself by overriding MirrorsTemplate.
class LanguageDialog : public Dialog {
protected:
    explicit LanguageDialog(int templateId);

    const CLanguage& Language() const { return m_language; }
    std::wstring Text(std::string_view key, const wchar_t* fallback = L"") const;

    /// Gives the controls their texts and the language's font. Without a language file the template's stay.
    void ApplyTexts(std::span<const ControlText> texts);

    /// A message box with the key's text under the caption "IDC_Warning". Hold no lock that frames need.
    void Warn(std::string_view key) const;

    /// Takes the result of one save, however many keys and files it wrote.
    void WarnUnlessSaved(bool saved) const;

    /// Gives a static control with SS_NOTIFY the help cursor, and makes a click on it show the key's text.
    void AddHelpIcon(int id, const char* key);

    /// Shows a text in a pop-up at the cursor.
    void ShowHelp(const std::wstring& text) const;

    /// An override passes on what it does not handle.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CLanguage m_language;
    std::map<int, const char*> m_helpKeys;
};

}  // namespace lumora
