#pragma once

#include <windows.h>

#include <string>

#include "base/geometry.h"
#include "runtime/language.h"

namespace lumora {

/// Shows a text pop-up at a point of the screen. The four characters \r\n in the text break the line.
void ShowHelpPopup(HWND owner, Point point, std::wstring text, LanguageIndex language);

}  // namespace lumora
