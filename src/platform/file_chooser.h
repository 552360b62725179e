#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// The system's file-open dialog; nothing if it is cancelled. `filter` is a label and a pattern, each ended
/// by a NUL. The current directory stays as it is.
std::optional<std::string> ChooseFileToOpen(HWND owner, const char* filter,
                                            const char* defaultExtension = nullptr,
                                            std::string_view initialName = {});

}  // namespace lumora
