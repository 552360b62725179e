#include "runtime/region_files.h"

#include "runtime/folders.h"
#include "runtime/locks.h"

namespace lumora {
namespace {

constexpr size_t kMaxBlockBytes = sizeof(int32_t) + kMaxStoredRegionBytes;
constexpr size_t kMaxMotionFileBytes =
    (MotionRegionFile::kHighestLevel + 1) * (sizeof(int32_t) + kMaxBlockBytes);
constexpr char kMotionStem[] = "VideoMotionMaskExt";
constexpr char kOlderMotionStem[] = "VideoMotionMask";

std::string RegionPath(const char* stem, int camera) {
    return DataPath(stem + CameraNumber(camera) + ".rgn");
}

std::optional<Bytes> ReadLocked(const std::string& path, size_t maxBytes) {
    std::scoped_lock lock(g_csRegionFiles);
    return ReadFileBytes(path, maxBytes);
}

bool ReplaceLocked(const std::string& path, ByteView bytes, Patience& patience) {
    std::scoped_lock lock(g_csRegionFiles);
    return ReplaceFileBytes(path, bytes, patience);
}

std::optional<MotionRegionFile> ReadMotionForm(std::string path, int highestLevel) {
    const auto bytes = ReadLocked(path, kMaxMotionFileBytes);
    if (!bytes) return std::nullopt;

    LevelRecords levels = ParseLevelRecords(*bytes, highestLevel);
    const int scale = MotionRegionFile::kHighestLevel / highestLevel;
    for (LevelRecord& record : levels.records) record.level *= scale;
    if (levels.damagedLevel) *levels.damagedLevel *= scale;
    return MotionRegionFile{std::move(path), bytes->size(), highestLevel, std::move(levels)};
}

}  // namespace

RegionFile::RegionFile(const char* stem, int camera) : m_path(RegionPath(stem, camera)) {}

RegionFile::Contents RegionFile::Read(IfInvalid ifInvalid) const {
    const auto bytes = ReadLocked(m_path, kMaxBlockBytes);
    if (!bytes) return {};

    ByteReader reader(*bytes);
    Contents contents{true, ReadRegionBlock(reader)};
    if (!contents.rects && ifInvalid == IfInvalid::Delete) RemoveFile(m_path);
    return contents;
}

bool RegionFile::Write(std::span<const Rect> rects, Patience& patience) const {
    Bytes bytes;
    AppendRegionBlock(bytes, rects);
    return ReplaceLocked(m_path, bytes, patience);
}

bool RegionFile::Delete(Patience& patience) const {
    return RemoveFile(m_path, patience);
}

std::optional<MotionRegionFile> MotionRegionFile::Read(int camera) {
    if (auto file = ReadMotionForm(RegionPath(kMotionStem, camera), kHighestLevel)) return file;
    return ReadMotionForm(RegionPath(kOlderMotionStem, camera), kOlderHighestLevel);
}

bool MotionRegionFile::Write(int camera, std::span<const LevelRecord> records, Patience& patience) {
    Bytes bytes;
    for (const LevelRecord& record : records) AppendLevelRecord(bytes, record.level, record.rects);
    return ReplaceLocked(RegionPath(kMotionStem, camera), bytes, patience);
}

void MotionRegionFile::Delete() const {
    RemoveFile(path);
}

}  // namespace lumora
