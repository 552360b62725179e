// VideoTextOverlaySet.ini, which the host reads too.
#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace lumora {

/// On recorded video, on screen, the counting result, and the access-control text.
constexpr int kOverlayTypeCount = 4;

/// A file may hold any other number too, which is kept.
enum class OverlayCorner { TopLeft = 1, BottomLeft = 2, TopRight = 4, BottomRight = 5 };

struct OverlayText {
    bool shown = false;
    OverlayCorner corner = OverlayCorner::TopLeft;
};

struct OverlayFont {
    std::string face;
    bool bold = false;
    bool italic = false;
    /// As in a LOGFONT; 0 until a font has been chosen.
    int height = 0;
    bool strikeOut = false;
    bool underline = false;
    COLORREF colour = 0;
    BYTE charSet = 0;
};

struct TextOverlaySettings {
    std::array<OverlayText, kOverlayTypeCount> texts;
    OverlayFont font;
};

TextOverlaySettings ReadTextOverlaySettings(int camera);
bool WriteTextOverlaySettings(int camera, const TextOverlaySettings& settings);
bool WriteOverlayFont(int camera, const OverlayFont& font);

}  // namespace lumora
