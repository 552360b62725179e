/*
 * Reads and writes a camera's heat-map settings in three views: the options for an engine, the
 * display settings, and the records for the data bridge. All three use the section that
 * HeatmapLocations names at that moment, so a new folder or GUID takes effect at the next read.
 * Areas are kept apart in a binary file with its own drawing size.
 */
#include "runtime/heatmap/heatmap_settings.h"

#include "platform/files.h"
#include "runtime/app.h"

namespace lumora {
namespace {

// Being Constant, this is listed as 1 whatever the file holds.
constexpr SettingKey kApply{"Apply", 1, SettingKey::Constant};
constexpr SettingKey kApplyTurbo{"ApplyTurbo", 1, SettingKey::ProfileInt};
constexpr SettingKey kDenoisy{"Denoisy", 1};
constexpr SettingKey kDenoisyLevel{"DenoisyLevel", 0};
constexpr SettingKey kApplyMinDur{"ApplyMinDur", 0, SettingKey::ProfileInt};
constexpr SettingKey kMinDurSec{"MinDurSec", 3, SettingKey::ProfileInt};
constexpr SettingKey kUserDefinedMode{"UserDefinedMode", 0};
constexpr SettingKey kMaxObjH{"MaxObjH", 214};
constexpr SettingKey kMaxObjV{"MaxObjV", 160};
constexpr SettingKey kMinObjH{"MinObjH", 3};
constexpr SettingKey kMinObjV{"MinObjV", 3};

constexpr char kCheckScreen[] = "CheckScreen";
constexpr char kProgression[] = "Progression";
constexpr char kDenominator[] = "Denominator";
constexpr char kDwellSecond[] = "DwellSecond";
constexpr char kAutoThreshold[] = "AutoThreshold";

// The order here is the order in which the bridge lists the settings. The first record carries two
// values under one token. kUserDefinedMode has no record, so the bridge neither lists nor stores
// it, although ReadHeatmapOptions depends on it.
constexpr SettingRecord kRecords[] = {
    {kDenoisy.name, kDenoisy, kDenoisyLevel},
    kApply,
    kApplyTurbo,
    kApplyMinDur,
    kMinDurSec,
    kMaxObjH,
    kMaxObjV,
    kMinObjH,
    kMinObjV,
};

}  // namespace

IniSection HeatmapSection(int camera) {
    return theApp.heatmap.locations.Section(camera);
}

HeatmapOptions ReadHeatmapOptions(int camera) {
    const IniSection section = HeatmapSection(camera);
    // Uses a key's name and fallback but not its `reading`, which matters only to the bridge.
    const auto read = [&](SettingKey key) { return section.Int(key.name, key.fallback); };

    HeatmapOptions options;
    // The bridge lists a missing key as on, but an engine blurs only when told to.
    options.blurRadius = section.Int(kDenoisy.name, 0) ? 1 : 0;
    // While the switch is off, a stored duration is not read and the engine's default stays.
    if (read(kApplyMinDur)) options.minDurSec = read(kMinDurSec);
    if (read(kUserDefinedMode))
        options.limits = {read(kMaxObjH), read(kMaxObjV), read(kMinObjH), read(kMinObjV)};
    return options;
}

HeatmapDisplaySettings HeatmapDisplaySettings::Read(int camera) {
    const IniSection section = HeatmapSection(camera);
    const HeatmapDisplaySettings defaults;
    // A missing key takes the member's initial value, so the defaults are kept in one place. A
    // stored 2 counts as true for checkScreen but as false for autoThreshold.
    return {
        .checkScreen = section.Int(kCheckScreen, defaults.checkScreen) != 0,
        .progression = section.Int(kProgression, defaults.progression),
        .denominator = section.Int(kDenominator, defaults.denominator),
        .dwellSecond = section.Int(kDwellSecond, defaults.dwellSecond),
        .autoThreshold = section.Int(kAutoThreshold, defaults.autoThreshold) == 1,
    };
}

bool HeatmapDisplaySettings::Write(int camera) const {
    const IniSection section = HeatmapSection(camera);
    // Stops at the first key that fails; those before it stay written. "CamNo" counts from 1.
    return section.Write("CamNo", camera + 1) && section.Write(kCheckScreen, checkScreen) &&
           section.Write(kProgression, progression) && section.Write(kDenominator, denominator) &&
           section.Write(kDwellSecond, dwellSecond) && section.Write(kAutoThreshold, autoThreshold);
}

SettingRecords HeatmapRecords() {
    return kRecords;
}

std::optional<HeatmapAreaFile> HeatmapAreaFile::Read(int camera) {
    // The dialog draws on at most 360 x 288 pixels, and a region of those has at most every other one.
    constexpr Size kLargestDrawingArea{360, 288};
    constexpr size_t kMaxRegionBytes =
        RegionDataBytes(size_t{kLargestDrawingArea.width / 2} * kLargestDrawingArea.height);
    // Up to 180 rectangles in each of 288 rows make 51,840. The drawing size and a 32-bit field
    // before the region data are added to their bytes.
    constexpr size_t kMaxFileBytes = sizeof(Size) + sizeof(int32_t) + kMaxRegionBytes;
    const auto bytes = ReadWholeFile(theApp.heatmap.locations.AreaFile(camera), kMaxFileBytes);
    if (!bytes) return std::nullopt;

    ByteReader reader(*bytes);
    // The size must be read before the region block, in the order in which Write appends them.
    const Size size = reader.Read<Size>().value_or(Size{});
    auto rects = ReadRegionBlock(reader, kMaxRegionBytes);
    if (size.IsEmpty() || !rects) return std::nullopt;
    return HeatmapAreaFile{size, std::move(*rects)};
}

bool HeatmapAreaFile::Write(int camera) const {
    const std::string path = theApp.heatmap.locations.AreaFile(camera);
    Patience patience;
    // Read then finds no file and returns nothing, which is how a camera without areas is
    // represented.
    if (rects.empty()) return RemoveFile(path, patience);
    Bytes bytes;
    AppendBytes(bytes, drawingSize);
    AppendRegionBlock(bytes, rects);
    return ReplaceFileBytes(path, bytes, patience);
}

}  // namespace lumora
