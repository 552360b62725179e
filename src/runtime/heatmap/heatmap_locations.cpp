/*
 * Works out which ini section and which area file belong to a camera. The host's folder replaces
 * the data folder, and a GUID replaces the camera's number; without them the defaults apply. Each
 * accessor copies its text under the lock, so callers never hold a reference to shared state.
 */
#include "runtime/heatmap/heatmap_locations.h"

#include <algorithm>

#include "platform/files.h"
#include "runtime/folders.h"

namespace lumora {
namespace {

constexpr char kAreaFolder[] = "\\Heatmap";

bool IsSafeInName(unsigned char c) {
    constexpr unsigned char kDelete = 0x7F;
    return c >= ' ' && c != kDelete && std::string_view("\\/:[]").find(c) == std::string_view::npos;
}

}  // namespace

void HeatmapLocations::SetFolder(const char* path) {
    std::optional<std::string> folder;
    if (path && *path) {
        folder = MakeFolderChain(path);
        // The folders are made before the lock is taken, so slow disk work does not hold up
        // threads that ask for a location.
        MakeFolder(*folder + kAreaFolder);
    }
    std::scoped_lock lock(m_lock);
    m_strHeatmapPath = std::move(folder);
}

void HeatmapLocations::SetGuid(int camera, std::string_view text) {
    if (!IsHeatmapCamera(camera)) return;
    std::scoped_lock lock(m_lock);
    // One unsuitable character discards the whole text, and the camera goes back to its number.
    m_szHeatmapGUID[camera] = std::ranges::all_of(text, IsSafeInName) ? text : "";
}

IniSection HeatmapLocations::Section(int camera) const {
    const std::string guid = Guid(camera);
    return {Folder() + "\\VideoHeatmapSet.ini", guid.empty() ? "Cam" + CameraNumber(camera) : guid};
}

std::string HeatmapLocations::AreaFile(int camera) const {
    // Unlike its section, a camera's file carries the index and not the number.
    const std::string guid = Guid(camera);
    // Camera 0 has section "Cam1" but file "VideoHeatmapSet0.dat"; with GUID "AB" they are "AB"
    // and "VideoHeatmapSet_AB.dat".
    const std::string name = guid.empty() ? std::to_string(camera) : "_" + guid;
    return Folder() + kAreaFolder + "\\VideoHeatmapSet" + name + ".dat";
}

std::string HeatmapLocations::Folder() const {
    std::scoped_lock lock(m_lock);
    return m_strHeatmapPath.value_or(g_szVADataDir);
}

std::string HeatmapLocations::Guid(int camera) const {
    std::scoped_lock lock(m_lock);
    return IsHeatmapCamera(camera) ? m_szHeatmapGUID[camera] : "";
}

}  // namespace lumora
