#include "platform/text.h"

#include <cstdarg>
#include <cstdio>

namespace lumora {

std::wstring Widen(std::string_view text, UINT codePage) {
    const auto convert = [&](wchar_t* out, int capacity) {
        return MultiByteToWideChar(codePage, 0, text.data(), text.size(), out, capacity);
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

std::string Narrow(std::wstring_view text, UINT codePage) {
    const auto convert = [&](char* out, int capacity) {
        return WideCharToMultiByte(codePage, 0, text.data(), text.size(), out, capacity, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

void DebugText(const char* format, ...) {
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    OutputDebugStringA(text);
}

}  // namespace lumora
