// Hosts, paths and settings files speak the system's code page; windows and the language file, UTF-16.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace lumora {

std::wstring Widen(std::string_view text, UINT codePage = CP_ACP);
std::string Narrow(std::wstring_view text, UINT codePage = CP_ACP);

/// Sends a text to the debugger, cut to 1,023 characters.
[[gnu::format(gnu_printf, 1, 2)]] void DebugText(const char* format, ...);

}  // namespace lumora
