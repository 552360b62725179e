#include "dialogs/help_popup.h"

#include <htmlhelp.h>

#include "platform/text.h"

namespace lumora {
namespace {

constexpr COLORREF kDefaultColour = -1;
constexpr COLORREF kPaleYellow = RGB(255, 255, 208);
constexpr RECT kDefaultMargins{-1, -1, -1, -1};

/// Only the two Chinese faces have names that are not ASCII.
std::string PopupFont(LanguageIndex language) {
    constexpr UINT kGbk = 936;
    constexpr UINT kBig5 = 950;
    const UINT codePage = language == LanguageIndex::TraditionalChinese ? kBig5 : kGbk;
    return Narrow(FontOf(language).face, codePage) + ",9,,";
}

}  // namespace

void ShowHelpPopup(HWND owner, Point point, std::wstring text, LanguageIndex language) {
    // Before narrowing: in double-byte code pages a backslash may be half of a character.
    constexpr std::wstring_view kEscapedBreak = L"\\r\\n";
    for (size_t at; (at = text.find(kEscapedBreak)) != text.npos;) {
        text.replace(at, kEscapedBreak.size(), L"\r\n");
    }
    const std::string narrowText = Narrow(text);
    const std::string font = PopupFont(language);

    HH_POPUP popup{};
    static_assert(sizeof popup == 52);
    popup.cbStruct = sizeof popup;
    popup.pszText = narrowText.c_str();
    popup.pt = {point.x, point.y};
    popup.clrForeground = kDefaultColour;
    popup.clrBackground = kPaleYellow;
    popup.rcMargins = kDefaultMargins;
    popup.pszFont = font.c_str();
    HtmlHelpA(owner, nullptr, HH_DISPLAY_TEXT_POPUP, reinterpret_cast<DWORD_PTR>(&popup));
}

}  // namespace lumora
