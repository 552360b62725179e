#include "dialogs/text_overlay/font_chooser.h"

#include <commdlg.h>

#include <cstring>

namespace lumora {
namespace {

constexpr std::string_view kFirstFace = "Arial";
constexpr int kFirstHeight = -11;
constexpr int kPointsPerInch = 72;

LOGFONTA ToLogFont(const OverlayFont& font) {
    const bool chosen = font.height != 0;
    LOGFONTA logFont{};
    (chosen ? font.face : kFirstFace).copy(logFont.lfFaceName, LF_FACESIZE - 1);
    logFont.lfHeight = chosen ? font.height : kFirstHeight;
    logFont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = font.italic;
    logFont.lfUnderline = font.underline;
    logFont.lfStrikeOut = font.strikeOut;
    logFont.lfCharSet = font.charSet;
    return logFont;
}

int ScreenHeightOf(int points) {
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return -MulDiv(points, pixelsPerInch, kPointsPerInch);
}

}  // namespace

std::optional<OverlayFont> ChooseOverlayFont(HWND owner, const OverlayFont& current) {
    LOGFONTA logFont = ToLogFont(current);
    CHOOSEFONTA choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.lpLogFont = &logFont;
    choice.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    choice.rgbColors = current.colour;
    if (!ChooseFontA(&choice)) return std::nullopt;

    return OverlayFont{
        .face{logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE - 1)},
        .bold = logFont.lfWeight == FW_BOLD,
        .italic = logFont.lfItalic != 0,
        .height = ScreenHeightOf(choice.iPointSize / 10),
        .strikeOut = logFont.lfStrikeOut != 0,
        .underline = logFont.lfUnderline != 0,
        .colour = choice.rgbColors,
        .charSet = logFont.lfCharSet,
    };
}

}  // namespace lumora
