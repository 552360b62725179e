#pragma once

#include <string>
#include <string_view>

#include "platform/handles.h"
#include "platform/xml_document.h"

namespace lumora {

/// The built-in languages. Korean has an index of its own but no texts.
enum class LanguageIndex {
    English,
    SimplifiedChinese,
    TraditionalChinese,
    French,
    German,
    Japanese,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Korean,
    Arabic,
    Hebrew,
    Hungarian,
    Italian,
    Czech,
    Danish,
    Thai,
    Dutch,
    Serbian,
    Farsi,
};

struct LanguageFont {
    std::wstring face = L"Arial";
    int weight = FW_MEDIUM;
    BYTE charSet = DEFAULT_CHARSET;
};

/// The font that suits a built-in language.
LanguageFont FontOf(LanguageIndex language);

/// The dialogs' texts, font and layout direction. It starts from the system's language; the language file
/// may define one for a system that is not built in, and the host's brand file overrides both.
class CLanguage {
public:
    CLanguage();

    /// The language file beside the host executable.
    static std::string DefaultPath();

    /// Reads the file unless it is loaded already. Fails on a thread without COM.
    bool LoadLanguage(const std::string& path = DefaultPath());
    bool IsLoaded() const { return m_loaded; }

    /// The key's text in the current language, else in English, else "".
    std::wstring GetString(std::string_view key) const;

    /// Stays valid until the next load.
    HFONT GetLangFont();

    bool IsRightToLeft() const { return m_rightToLeft; }

    /// Of the system's language, whatever the files say.
    LanguageIndex GetLangIndex() const { return m_index; }

private:
    void SelectNewLanguage();
    void ApplyBrandFile();
    void Select(std::wstring code, LanguageFont font, bool rightToLeft);

    LanguageIndex m_index = LanguageIndex::English;
    bool m_unlisted = false;
    bool m_loaded = false;
    bool m_rightToLeft = false;
    std::wstring m_code;
    LanguageFont m_fontChoice;
    GdiObject<HFONT> m_font;
    XmlElement m_texts;
};

}  // namespace lumora
