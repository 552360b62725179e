// "VideoHeatmapSet.ini" and the area files, wherever the host has said that they lie.
#pragma once

#include <optional>

#include "engines/heatmap/heatmap_options.h"
#include "formats/region_data.h"
#include "platform/ini_section.h"
#include "runtime/setting_records.h"

namespace lumora {

IniSection HeatmapSection(int camera);

/// What the camera's detection keys mean to an engine.
HeatmapOptions ReadHeatmapOptions(int camera);

/// The keys that the dialog edits, with their defaults.
struct HeatmapDisplaySettings {
    static constexpr int kFullSpectral = 0;
    static constexpr int kSingleHue = 1;

    bool checkScreen = true;
    int progression = kFullSpectral;
    int denominator = kDefaultHeatThreshold;
    int dwellSecond = 0;
    bool autoThreshold = true;

    static HeatmapDisplaySettings Read(int camera);
    bool Write(int camera) const;
};

/// A camera's keys as the data bridge passes them, with the bridge's own defaults.
SettingRecords HeatmapRecords();

/// A camera's areas as they were displayed, which in a right-to-left layout is mirrored.
struct HeatmapAreaFile {
    Size drawingSize;
    RectList rects;

    /// Nothing if the file is missing, has no drawing size, or has no region data.
    static std::optional<HeatmapAreaFile> Read(int camera);

    /// Without rectangles the file is deleted.
    bool Write(int camera) const;
};

}  // namespace lumora
