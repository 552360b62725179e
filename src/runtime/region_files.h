// The per-camera region files of the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "formats/region_data.h"
#include "platform/files.h"

namespace lumora {

/// A file that holds one region block.
class RegionFile {
public:
    static RegionFile Mask(int camera) { return {"VideoMask", camera}; }
    static RegionFile MaskBlack(int camera) { return {"VideoMaskBlack", camera}; }
    static RegionFile SceneMask(int camera) { return {"VideoSceneMask", camera}; }

    enum class IfInvalid { Keep, Delete };

    struct Contents {
        bool found = false;
        /// Nothing if the file is missing or its size field is invalid.
        std::optional<RectList> rects;
    };

    Contents Read(IfInvalid ifInvalid) const;

    /// `rects` must be storable. `describe` writes the keys that go with the file; if it fails, the old file
    /// is put back.
    bool Write(std::span<const Rect> rects, Patience& patience,
               const std::function<bool()>& describe = {}) const;
    bool Delete(Patience& patience) const;

private:
    RegionFile(const char* stem, int camera);

    std::string m_path;
};

/// A camera's motion regions, from the current form of the file or else from the older one.
struct MotionRegionFile {
    static constexpr int kHighestLevel = 10;
    static constexpr int kOlderHighestLevel = 5;

    /// Nothing if the camera has neither file.
    static std::optional<MotionRegionFile> Read(
        int camera, RegionFile::IfInvalid ifInvalid = RegionFile::IfInvalid::Keep);

    /// Replaces the file of the current form; `describe` as for a RegionFile.
    static bool Write(int camera, std::span<const LevelRecord> records, Patience& patience,
                      const std::function<bool()>& describe = {});

    /// Whether the file as a whole could hold region data.
    bool HasValidLength() const;
    /// That, or a record that ended the reading.
    bool IsDamaged() const;

    std::string path;
    size_t length = 0;
    /// Of the form that was read; this level is the excluded area.
    int highestLevel = kHighestLevel;
    /// On the scale 0..10, whichever the form: the older one's levels are doubled.
    LevelRecords levels;
};

}  // namespace lumora
