/*
 * Builds the paths and section names under which settings are kept. MakeDataFolder must run before
 * DataPath or CameraSection, which build on the folder it sets; CommonPath and ExePath do not
 * depend on it.
 */
#include "runtime/folders.h"

#include "platform/files.h"

namespace lumora {
namespace {

std::string Join(std::string folder, std::string_view name) {
    return folder.append("\\").append(name);
}

}  // namespace

void MakeDataFolder() {
    const std::string appData = GetCommonAppDataDirectory();
    if (appData.empty()) return;

    const std::string productFolder = Join(appData, "Castrel");
    EnterNewFolder(productFolder);
    g_szVADataDir = Join(productFolder, "VAData");
    EnterNewFolder(g_szVADataDir);
    EnterNewFolder(DataPath("Heatmap"));
}

std::string DataPath(std::string_view name) {
    return Join(g_szVADataDir, name);
}

std::string CommonPath(std::string_view name) {
    return Join(Join(GetCommonAppDataDirectory(), "Castrel\\Common"), name);
}

std::string ExePath(std::string_view name) {
    return Join(GetExeDirectory(), name);
}

// Widened before adding, so the largest int gives 2147483648 instead of overflowing. Camera 0
// gives "1".
std::string CameraNumber(int camera) {
    return std::to_string(int64_t{camera} + 1);
}

IniSection CameraSection(std::string_view fileName, int camera) {
    return {DataPath(fileName), "Cam" + CameraNumber(camera)};
}

}  // namespace lumora
