#include "platform/file_chooser.h"

#include <commdlg.h>

namespace lumora {

std::optional<std::string> ChooseFileToOpen(HWND owner, const char* filter, const char* defaultExtension,
                                            std::string_view initialName) {
    char path[MAX_PATH] = {};
    initialName.copy(path, sizeof path - 1);
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filter;
    request.lpstrDefExt = defaultExtension;
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    request.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameA(&request) || !*path) return std::nullopt;
    return path;
}

}  // namespace lumora
