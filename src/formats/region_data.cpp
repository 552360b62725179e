#include "formats/region_data.h"

#include <numeric>

namespace lumora {
namespace {

struct RegionHeader {
    uint32_t headerBytes = kRegionHeaderBytes;
    uint32_t type = 1;  // rectangles
    uint32_t rectCount = 0;
    uint32_t rectBytes = 0;
    Rect bounds;
};
static_assert(sizeof(RegionHeader) == kRegionHeaderBytes);

}  // namespace

RectList ParseRegionData(ByteView data) {
    ByteReader reader(data);
    const auto header = reader.Read<RegionHeader>();
    if (!header) return {};

    RectList rects(std::min<size_t>(header->rectCount, (data.size() - kRegionHeaderBytes) / sizeof(Rect)));
    for (Rect& rect : rects) rect = *reader.Read<Rect>();
    return rects;
}

void AppendRegionData(Bytes& out, std::span<const Rect> rects) {
    RegionHeader header;
    header.rectCount = static_cast<uint32_t>(rects.size());
    header.rectBytes = static_cast<uint32_t>(rects.size_bytes());
    if (!rects.empty()) header.bounds = std::accumulate(rects.begin(), rects.end(), rects.front(), Bounds);

    AppendBytes(out, header);
    for (const Rect& rect : rects) AppendBytes(out, rect);
}

std::optional<RectList> ReadRegionBlock(ByteReader& reader, size_t maxBytes) {
    const size_t size = std::max(reader.Read<int32_t>().value_or(0), 0);
    if (size <= kRegionHeaderBytes || size > maxBytes) return std::nullopt;
    return ParseRegionData(reader.Take(size));
}

void AppendRegionBlock(Bytes& out, std::span<const Rect> rects) {
    AppendBytes(out, static_cast<int32_t>(RegionDataBytes(rects.size())));
    AppendRegionData(out, rects);
}

LevelRecords ParseLevelRecords(ByteView bytes, int highestLevel) {
    LevelRecords result;
    ByteReader reader(bytes);
    while (std::ssize(result.records) <= highestLevel) {
        const int level = reader.Read<int32_t>().value_or(-1);
        if (level < 0 || level > highestLevel) break;

        auto rects = ReadRegionBlock(reader);
        if (!rects) {
            result.damagedLevel = level;
            break;
        }
        result.records.push_back({level, std::move(*rects)});
    }
    return result;
}

void AppendLevelRecord(Bytes& out, int level, std::span<const Rect> rects) {
    AppendBytes(out, int32_t{level});
    AppendRegionBlock(out, rects);
}

}  // namespace lumora
