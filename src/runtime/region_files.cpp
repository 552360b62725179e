/*
 * Reads and replaces the region files of a camera, each operation under g_csRegionFiles from start
 * to end. A replacement can carry a `describe` step for the keys that belong to the file, and is
 * undone if that step fails. Motion regions come in two forms: reading tries the current one first
 * and brings the levels of either to one scale, while writing produces the current form and leaves
 * an older file where it is.
 */
#include "runtime/region_files.h"

#include <windows.h>

#include "runtime/folders.h"
#include "runtime/locks.h"

namespace lumora {
namespace {

constexpr size_t kMaxBlockBytes = sizeof(int32_t) + kMaxStoredRegionBytes;
// Room for a record at each level from 0 to 10, so 10 + 1 of them, each a four-byte field and a
// block of the largest size.
constexpr size_t kMaxMotionFileBytes =
    (MotionRegionFile::kHighestLevel + 1) * (sizeof(int32_t) + kMaxBlockBytes);
constexpr char kMotionStem[] = "VideoMotionMaskExt";
constexpr char kOlderMotionStem[] = "VideoMotionMask";

std::string RegionPath(const char* stem, int camera) {
    return DataPath(stem + CameraNumber(camera) + ".rgn");
}

/// Replaces the file, and then writes what describes it. If that fails, the old file is put back: the two
/// change together or not at all.
bool ReplaceLocked(const std::string& path, ByteView bytes, size_t maxBytes, Patience& patience,
                   const std::function<bool()>& describe) {
    // Held while `describe` runs too, so that no other read or replacement here comes between the
    // new file and its keys, or before the old file is back.
    std::scoped_lock lock(g_csRegionFiles);
    // With no keys to fail there is nothing to undo, so the old contents need not be read.
    if (!describe) return ReplaceFileBytes(path, bytes, patience);
    const auto old = ReadFileBytes(path, maxBytes);
    // A file that cannot be read could not be put back.
    if (!old && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    // If this fails, `describe` is not called and the keys stay as they were.
    if (!ReplaceFileBytes(path, bytes, patience)) return false;
    if (describe()) return true;
    // Without old bytes there was no file, since an unreadable one was turned away above; undoing
    // then means removing the new one.
    if (old)
        ReplaceFileBytes(path, *old, patience);
    else
        RemoveFile(path, patience);
    return false;
}

std::optional<MotionRegionFile> ReadMotionForm(std::string path, int highestLevel,
                                               RegionFile::IfInvalid ifInvalid) {
    std::scoped_lock lock(g_csRegionFiles);
    const auto bytes = ReadFileBytes(path, kMaxMotionFileBytes);
    if (!bytes) return std::nullopt;

    LevelRecords levels = ParseLevelRecords(*bytes, highestLevel);
    // For the older form 10 / 5 = 2, so its excluded level 5 becomes 10; for the current form the
    // scale is 1.
    const int scale = MotionRegionFile::kHighestLevel / highestLevel;
    for (LevelRecord& record : levels.records) record.level *= scale;
    if (levels.damagedLevel) *levels.damagedLevel *= scale;
    MotionRegionFile file{std::move(path), bytes->size(), highestLevel, std::move(levels)};
    // Under the lock, so that no region stored in the meantime goes with it.
    if (ifInvalid == RegionFile::IfInvalid::Delete && file.IsDamaged()) RemoveFile(file.path);
    // Damaged contents are returned even if the file has just been removed, so the caller can
    // still tell what was wrong.
    return file;
}

}  // namespace

RegionFile::RegionFile(const char* stem, int camera) : m_path(RegionPath(stem, camera)) {}

RegionFile::Contents RegionFile::Read(IfInvalid ifInvalid) const {
    std::scoped_lock lock(g_csRegionFiles);
    const auto bytes = ReadFileBytes(m_path, kMaxBlockBytes);
    // `found` is false here, but true for a file whose block is invalid; `rects` is empty in both
    // cases.
    if (!bytes) return {};

    ByteReader reader(*bytes);
    Contents contents{true, ReadRegionBlock(reader)};
    // Under the lock, so that no region stored in the meantime goes with it.
    if (!contents.rects && ifInvalid == IfInvalid::Delete) RemoveFile(m_path);
    return contents;
}

bool RegionFile::Write(std::span<const Rect> rects, Patience& patience,
                       const std::function<bool()>& describe) const {
    Bytes bytes;
    AppendRegionBlock(bytes, rects);
    return ReplaceLocked(m_path, bytes, kMaxBlockBytes, patience, describe);
}

bool RegionFile::Delete(Patience& patience) const {
    return RemoveFile(m_path, patience);
}

std::optional<MotionRegionFile> MotionRegionFile::Read(int camera, RegionFile::IfInvalid ifInvalid) {
    // A damaged file of the current form still counts as read, so the older one is not consulted.
    // If the damaged one was deleted, the next read falls back to the older.
    if (auto file = ReadMotionForm(RegionPath(kMotionStem, camera), kHighestLevel, ifInvalid)) return file;
    return ReadMotionForm(RegionPath(kOlderMotionStem, camera), kOlderHighestLevel, ifInvalid);
}

bool MotionRegionFile::Write(int camera, std::span<const LevelRecord> records, Patience& patience,
                             const std::function<bool()>& describe) {
    Bytes bytes;
    for (const LevelRecord& record : records) AppendLevelRecord(bytes, record.level, record.rects);
    return ReplaceLocked(RegionPath(kMotionStem, camera), bytes, kMaxMotionFileBytes, patience, describe);
}

bool MotionRegionFile::HasValidLength() const {
    return length > kRegionHeaderBytes && length <= kMaxStoredRegionBytes;
}

bool MotionRegionFile::IsDamaged() const {
    // Tests whether a damaged level is set, not its value, so damage at level 0 counts too.
    return !HasValidLength() || levels.damagedLevel;
}

}  // namespace lumora
