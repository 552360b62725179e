/*
 * Loads and saves a camera's overlay settings: a switch and a corner for each text, and one font
 * for them all. The type number indexes both key tables and the texts array, so the three must
 * keep the same order. The writers go on after a key that fails and report false at the end, so a
 * false result can still leave the other keys changed. WriteOverlayFont also works alone, leaving
 * the switches and corners as they are.
 */
#include "runtime/text_overlay/text_overlay_settings.h"

#include "runtime/folders.h"

namespace lumora {
namespace {

constexpr const char* kShownKeys[kOverlayTypeCount] = {"CheckStream", "CheckScreen", "CheckCounter",
                                                       "CheckPTV"};
constexpr const char* kCornerKeys[kOverlayTypeCount] = {"Position_0", "Position_1", "Position_2",
                                                        "Position_3"};
constexpr char kFaceKey[] = "Font_FaceName";

/// Visits the font's numbers with their keys, in the order of the file.
void ForEachNumber(auto& font, auto visit) {
    // This one list serves both directions: the reader passes a font it can assign to, the writer
    // a const one. A key added here is thus both read and written.
    visit("Font_Bold", font.bold);
    visit("Font_Italic", font.italic);
    visit("Font_Size", font.height);
    visit("Font_StrikeOut", font.strikeOut);
    visit("Font_UnderLine", font.underline);
    visit("Font_Color", font.colour);
    visit("Font_CharSet", font.charSet);
}

/// Unlike the other settings files, this one counts its cameras from 0.
IniSection Section(int camera) {
    return {DataPath("VideoTextOverlaySet.ini"), "Cam" + std::to_string(camera)};
}

}  // namespace

TextOverlaySettings ReadTextOverlaySettings(int camera) {
    const IniSection section = Section(camera);
    TextOverlaySettings settings;
    for (int type = 0; type < kOverlayTypeCount; ++type) {
        OverlayText& text = settings.texts[type];
        text.shown = section.Int(kShownKeys[type], 0);
        text.corner = OverlayCorner{section.Int(kCornerKeys[type], static_cast<int>(text.corner))};
    }
    // Without a stored face the name becomes the text "0", not an empty string.
    settings.font.face = section.Text(kFaceKey, "0", LF_FACESIZE);
    // The number takes each field's own type, so any non-zero value turns a switch on: a stored 2
    // for Font_Bold reads as true and is written back as 1.
    ForEachNumber(settings.font, [&](const char* key, auto& number) { number = section.Int(key, 0); });
    return settings;
}

bool WriteTextOverlaySettings(int camera, const TextOverlaySettings& settings) {
    const IniSection section = Section(camera);
    bool saved = true;
    for (int type = 0; type < kOverlayTypeCount; ++type)
        saved &= section.Write(kShownKeys[type], settings.texts[type].shown);
    for (int type = 0; type < kOverlayTypeCount; ++type)
        saved &= section.Write(kCornerKeys[type], static_cast<int>(settings.texts[type].corner));
    // The font is written first in this expression, since && would skip it if an earlier key had
    // failed.
    return WriteOverlayFont(camera, settings.font) && saved;
}

bool WriteOverlayFont(int camera, const OverlayFont& font) {
    const IniSection section = Section(camera);
    bool saved = section.Write(kFaceKey, font.face);
    ForEachNumber(font, [&](const char* key, int number) { saved &= section.Write(key, number); });
    return saved;
}

}  // namespace lumora
