// "VideoHeatmapSet.ini" and the area files, wherever the host has said that they lie.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engines/heatmap/heatmap_options.h"
#include "formats/region_data.h"

namespace lumora {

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

/// One of a camera's settings as the data bridge passes it: the key, the camera, then the values.
struct HeatmapRecord {
    const char* key;
    std::vector<std::string> values;
};

/// In the order in which the bridge hands them out, with the bridge's own defaults.
std::vector<HeatmapRecord> ReadHeatmapRecords(int camera);

/// How many values follow the camera; 0 if there is no such record.
size_t HeatmapRecordValueCount(std::string_view key);

/// Stores a record of an answer. "Apply" also sets the switch that the host can query.
void WriteHeatmapRecord(int camera, std::string_view key, std::span<const std::string> values);

/// A camera's areas as they were displayed, which in a right-to-left layout is mirrored.
struct HeatmapAreaFile {
    Size drawingSize;
    RectList rects;

    /// Nothing if the file is missing, has no drawing size, or has no or too much region data.
    static std::optional<HeatmapAreaFile> Read(int camera, size_t maxRegionBytes = INT32_MAX);

    /// Without rectangles the file is deleted. On failure the old file stays whole.
    bool Write(int camera) const;
};

}  // namespace lumora
