#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/cameras.h"
#include "platform/ini_section.h"
#include "platform/lock.h"

namespace lumora {

/// Where a camera's heat-map settings lie, which depends on the folder and the GUIDs that the host has
/// named. Any thread may use it, and any index has a location.
class HeatmapLocations {
public:
    /// Creates the folder and its "Heatmap" folder. An empty path goes back to the data folder.
    void SetFolder(const char* path);

    /// A text that could leave the folder or break a section's heading counts as no GUID.
    void SetGuid(int camera, std::string_view text);

    IniSection Section(int camera) const;
    std::string AreaFile(int camera) const;

private:
    std::string Folder() const;
    std::string Guid(int camera) const;

    mutable CCriticalSection m_lock;
    std::optional<std::string> m_strHeatmapPath;
    PerHeatmapCamera<std::string> m_szHeatmapGUID;
};

}  // namespace lumora
