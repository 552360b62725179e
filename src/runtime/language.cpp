#include "runtime/language.h"

#include <algorithm>
#include <optional>

#include "formats/decimal.h"
#include "platform/ini_section.h"
#include "platform/text.h"
#include "runtime/folders.h"

namespace lumora {
namespace {

using enum LanguageIndex;

struct BuiltInLanguage {
    int primaryId;
    LanguageIndex index;
    std::wstring_view code;
    bool rightToLeft = false;
};

constexpr BuiltInLanguage kEnglish{LANG_ENGLISH, English, L"EN"};
constexpr BuiltInLanguage kSimplifiedChinese{LANG_CHINESE, SimplifiedChinese, L"SC"};

// English is not listed, so that a language file can replace it.
constexpr BuiltInLanguage kListedLanguages[] = {
    {LANG_CHINESE, TraditionalChinese, L"TC"},
    kSimplifiedChinese,
    {LANG_FRENCH, French, L"FRA"},
    {LANG_GERMAN, German, L"GEM"},
    {LANG_JAPANESE, Japanese, L"JPN"},
    {LANG_POLISH, Polish, L"POL"},
    {LANG_PORTUGUESE, Portuguese, L"PTU"},
    {LANG_RUSSIAN, Russian, L"RUS"},
    {LANG_SPANISH, Spanish, L"SPN"},
    {LANG_KOREAN, Korean, L"EN"},
    {LANG_ARABIC, Arabic, L"ARB", true},
    {LANG_HEBREW, Hebrew, L"HEB", true},
    {LANG_HUNGARIAN, Hungarian, L"HUN"},
    {LANG_ITALIAN, Italian, L"ITA"},
    {LANG_CZECH, Czech, L"CZH"},
    {LANG_SLOVAK, Czech, L"CZH"},
    {LANG_DANISH, Danish, L"DAN"},
    {LANG_THAI, Thai, L"TAI"},
    {LANG_DUTCH, Dutch, L"NLD"},
    {LANG_SERBIAN, Serbian, L"SRL"},
    {LANG_FARSI, Farsi, L"PRS", true},
};

template <typename Value, typename Field>
std::optional<BuiltInLanguage> FindListed(const Value& value, Field field) {
    const auto found = std::ranges::find(kListedLanguages, value, field);
    return found == std::end(kListedLanguages) ? std::nullopt : std::optional(*found);
}

std::optional<BuiltInLanguage> ListedLanguageOf(LANGID id) {
    if (PRIMARYLANGID(id) == LANG_CHINESE) {
        const int region = SUBLANGID(id);
        if (region == SUBLANG_NEUTRAL || region > SUBLANG_CHINESE_SINGAPORE) return kEnglish;
        if (region == SUBLANG_CHINESE_SIMPLIFIED || region == SUBLANG_CHINESE_SINGAPORE) {
            return kSimplifiedChinese;
        }
    }
    return FindListed(PRIMARYLANGID(id), &BuiltInLanguage::primaryId);
}

struct NewLanguage {
    int primaryId;
    int subId;  // 0 for any
    std::wstring code;
    std::wstring face;
    bool rightToLeft;
};

/// Nothing unless all six elements of that number are there.
std::optional<NewLanguage> ReadNewLanguage(const XmlElement& table, int number) {
    constexpr size_t kCodeLength = 6;
    constexpr size_t kFaceLength = 18;

    bool complete = true;
    const auto text = [&](const wchar_t* prefix) {
        const XmlElement* element = table.Child(prefix + std::to_wstring(number));
        complete = complete && element;
        return element ? element->text : L"";
    };
    const auto decimal = [&](const wchar_t* prefix) { return ParseDecimal(Narrow(text(prefix))); };

    text(L"LAN_NAME_");  // Required, though no dialog shows it.
    NewLanguage language{decimal(L"LAN_OS_PRIID_"), decimal(L"LAN_OS_SUBID_"),
                         text(L"LAN_XMLID_").substr(0, kCodeLength),
                         text(L"LAN_FONT_").substr(0, kFaceLength), decimal(L"LAN_RIGHTLEFT_") != 0};
    return complete ? std::optional(std::move(language)) : std::nullopt;
}

}  // namespace

LanguageFont FontOf(LanguageIndex language) {
    switch (language) {
        case SimplifiedChinese: return {L"宋体", FW_MEDIUM, GB2312_CHARSET};
        case TraditionalChinese: return {L"新細明體"};
        case Japanese: return {L"MS UI Gothic", FW_LIGHT, SHIFTJIS_CHARSET};
        case Thai: return {L"Tahoma"};
        default: return {};
    }
}

CLanguage::CLanguage() {
    const auto listed = ListedLanguageOf(GetSystemDefaultLangID());
    const BuiltInLanguage language = listed.value_or(kEnglish);
    m_index = language.index;
    m_unlisted = !listed;
    Select(std::wstring(language.code), FontOf(language.index), language.rightToLeft);
}

std::string CLanguage::DefaultPath() {
    return ExePath("Lumora.xml");
}

bool CLanguage::LoadLanguage(const std::string& path) {
    if (m_loaded) return true;
    auto document = XmlDocument::Create();
    if (!document) return false;

    if (document->Load(path)) {
        m_texts = document->Root(2);
        m_loaded = true;
        if (m_unlisted) SelectNewLanguage();
    } else {
        DebugText("Failed to load(%s) : %s\n", path.c_str(), Narrow(document->FailureReason()).c_str());
    }
    ApplyBrandFile();
    return m_loaded;
}

std::wstring CLanguage::GetString(std::string_view key) const {
    const XmlElement* translations = m_texts.Child(std::wstring(key.begin(), key.end()));
    if (!translations) return {};
    const XmlElement* translation = translations->Child(m_code);
    if (!translation || translation->text.empty()) translation = translations->Child(kEnglish.code);
    return translation ? translation->text : L"";
}

HFONT CLanguage::GetLangFont() {
    if (!m_font) {
        m_font.reset(CreateFontW(-12, 0, 0, 0, m_fontChoice.weight, FALSE, FALSE, FALSE, m_fontChoice.charSet,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 VARIABLE_PITCH | FF_MODERN, m_fontChoice.face.c_str()));
    }
    return m_font.get();
}

void CLanguage::SelectNewLanguage() {
    constexpr int kMaxNewLanguages = 40;
    const XmlElement* table = m_texts.Child(L"IDS_NEW_LANGUAGE");
    const LANGID system = GetSystemDefaultLangID();

    for (int number = 1; table && number <= kMaxNewLanguages; ++number) {
        const auto language = ReadNewLanguage(*table, number);
        if (!language) return;
        if (language->primaryId == PRIMARYLANGID(system) &&
            (language->subId == 0 || language->subId == SUBLANGID(system))) {
            return Select(language->code, {language->face}, language->rightToLeft);
        }
    }
}

void CLanguage::ApplyBrandFile() {
    char windows[MAX_PATH] = {};
    const bool knowsWindows = GetWindowsDirectoryA(windows, MAX_PATH) != 0;
    // A bare file name is looked up in the Windows directory too.
    const IniSection brand((knowsWindows ? std::string(windows) + "\\" : "") + "VEXBRAND.INI", "General");

    const std::wstring code = Widen(brand.Text("Lang", "NONE"));
    if (code == L"NONE") return;
    const BuiltInLanguage language = FindListed(code, &BuiltInLanguage::code).value_or(kEnglish);
    Select(code, FontOf(language.index), knowsWindows ? brand.Int("LangRightToLeft", 0) != 0 : m_rightToLeft);
}

void CLanguage::Select(std::wstring code, LanguageFont font, bool rightToLeft) {
    m_code = std::move(code);
    m_fontChoice = std::move(font);
    m_font.reset();
    m_rightToLeft = rightToLeft;
}

}  // namespace lumora
