// Where settings live, and what their files have in common.
#pragma once

#include <string>
#include <string_view>

#include "platform/ini_section.h"

namespace lumora {

/// The data folder, without a trailing backslash. Set while the library loads, constant after that.
inline std::string g_szVADataDir;

/// Sets g_szVADataDir and makes that folder and its "Heatmap" folder.
void MakeDataFolder();

/// The path of a file in the data folder.
std::string DataPath(std::string_view name);

/// The path of a file in the host's folder "Common", beside the data folder.
std::string CommonPath(std::string_view name);

/// The path of a file beside the host executable.
std::string ExePath(std::string_view name);

/// The camera's 1-based number, which sections and region files carry. Any index has one.
std::string CameraNumber(int camera);

/// The camera's section "Cam%d" of a settings file in the data folder.
IniSection CameraSection(std::string_view fileName, int camera);

}  // namespace lumora
