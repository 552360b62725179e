// Regions as files hold them, in three layers:
//
//   region data    a Windows RGNDATA: a 32-byte header, then rectangles
//   region block   the size of the region data as an int32, then the data
//   level record   a motion level as an int32, then a region block
//
// Every feature reads through these functions, which trust nothing but the number of bytes they are given.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"

namespace lumora {

using RectList = std::vector<Rect>;

constexpr size_t kRegionHeaderBytes = 32;

/// The most region data that a file may hold.
constexpr size_t kMaxStoredRegionBytes = 307'199;

/// The most region data that goes to codecs, cameras and preview engines.
constexpr size_t kMaxSmallRegionBytes = 10'239;

constexpr size_t RegionDataBytes(size_t rectCount) {
    return kRegionHeaderBytes + rectCount * sizeof(Rect);
}

/// Whether the region data of `rects` is more than a header and at most `maxBytes`.
constexpr bool IsStorable(std::span<const Rect> rects, size_t maxBytes = kMaxStoredRegionBytes) {
    return !rects.empty() && RegionDataBytes(rects.size()) <= maxBytes;
}

/// The rectangles that the header announces, as far as they are there whole.
RectList ParseRegionData(ByteView data);
void AppendRegionData(Bytes& out, std::span<const Rect> rects);

/// Nothing if the size is missing, no more than a header, or above `maxBytes`.
std::optional<RectList> ReadRegionBlock(ByteReader& reader, size_t maxBytes = kMaxStoredRegionBytes);
void AppendRegionBlock(Bytes& out, std::span<const Rect> rects);

struct LevelRecord {
    int level = 0;
    RectList rects;

    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

struct LevelRecords {
    std::vector<LevelRecord> records;
    /// The level of the record at which an invalid size ended the reading.
    std::optional<int> damagedLevel;
};

/// At most one record per level; a level outside 0..highestLevel ends the reading.
LevelRecords ParseLevelRecords(ByteView bytes, int highestLevel);
void AppendLevelRecord(Bytes& out, int level, std::span<const Rect> rects);

}  // namespace lumora
