#include "runtime/heatmap/heatmap_settings.h"

#include "formats/decimal.h"
#include "platform/files.h"
#include "runtime/app.h"

namespace lumora {
namespace {

struct Key {
    const char* name;
    int fallback;
};

constexpr Key kApply{"Apply", 1};
constexpr Key kApplyTurbo{"ApplyTurbo", 1};
constexpr Key kDenoisy{"Denoisy", 1};
constexpr Key kDenoisyLevel{"DenoisyLevel", 0};
constexpr Key kApplyMinDur{"ApplyMinDur", 0};
constexpr Key kMinDurSec{"MinDurSec", 3};
constexpr Key kUserDefinedMode{"UserDefinedMode", 0};
constexpr Key kMaxObjH{"MaxObjH", 214};
constexpr Key kMaxObjV{"MaxObjV", 160};
constexpr Key kMinObjH{"MinObjH", 3};
constexpr Key kMinObjV{"MinObjV", 3};

constexpr char kCheckScreen[] = "CheckScreen";
constexpr char kProgression[] = "Progression";
constexpr char kDenominator[] = "Denominator";
constexpr char kDwellSecond[] = "DwellSecond";
constexpr char kAutoThreshold[] = "AutoThreshold";

enum class ListedAs { Text, Number, Fallback };

/// A record of the data bridge, named after its first key.
struct RecordForm {
    Key first;
    ListedAs listedAs;
    std::optional<Key> second = {};
};

constexpr RecordForm kRecordForms[] = {
    {kDenoisy, ListedAs::Text, kDenoisyLevel},
    {kApply, ListedAs::Fallback},
    {kApplyTurbo, ListedAs::Number},
    {kApplyMinDur, ListedAs::Number},
    {kMinDurSec, ListedAs::Number},
    {kMaxObjH, ListedAs::Text},
    {kMaxObjV, ListedAs::Text},
    {kMinObjH, ListedAs::Text},
    {kMinObjV, ListedAs::Text},
};

const RecordForm* FindForm(std::string_view key) {
    const auto form = std::ranges::find(kRecordForms, key, [](auto& f) { return f.first.name; });
    return form == std::end(kRecordForms) ? nullptr : form;
}

IniSection Section(int camera) {
    return theApp.heatmap.locations.Section(camera);
}

std::string ListedValue(const IniSection& section, Key key, ListedAs listedAs) {
    const std::string fallback = std::to_string(key.fallback);
    if (listedAs == ListedAs::Text) return section.Text(key.name, fallback.c_str());
    return listedAs == ListedAs::Number ? std::to_string(section.Int(key.name, key.fallback)) : fallback;
}

}  // namespace

HeatmapOptions ReadHeatmapOptions(int camera) {
    const IniSection section = Section(camera);
    const auto read = [&](Key key) { return section.Int(key.name, key.fallback); };

    HeatmapOptions options;
    // The bridge lists a missing key as on, but an engine blurs only when told to.
    options.blurRadius = section.Int(kDenoisy.name, 0) ? 1 : 0;
    if (read(kApplyMinDur)) options.minDurSec = read(kMinDurSec);
    if (read(kUserDefinedMode))
        options.limits = {read(kMaxObjH), read(kMaxObjV), read(kMinObjH), read(kMinObjV)};
    return options;
}

HeatmapDisplaySettings HeatmapDisplaySettings::Read(int camera) {
    const IniSection section = Section(camera);
    const HeatmapDisplaySettings defaults;
    return {
        .checkScreen = section.Int(kCheckScreen, defaults.checkScreen) != 0,
        .progression = section.Int(kProgression, defaults.progression),
        .denominator = section.Int(kDenominator, defaults.denominator),
        .dwellSecond = section.Int(kDwellSecond, defaults.dwellSecond),
        .autoThreshold = section.Int(kAutoThreshold, defaults.autoThreshold) == 1,
    };
}

bool HeatmapDisplaySettings::Write(int camera) const {
    const IniSection section = Section(camera);
    return section.Write("CamNo", camera + 1) && section.Write(kCheckScreen, checkScreen) &&
           section.Write(kProgression, progression) && section.Write(kDenominator, denominator) &&
           section.Write(kDwellSecond, dwellSecond) && section.Write(kAutoThreshold, autoThreshold);
}

std::vector<HeatmapRecord> ReadHeatmapRecords(int camera) {
    const IniSection section = Section(camera);
    std::vector<HeatmapRecord> records;
    for (const auto& [first, listedAs, second] : kRecordForms) {
        records.push_back({first.name, {ListedValue(section, first, listedAs)}});
        if (second) records.back().values.push_back(ListedValue(section, *second, listedAs));
    }
    return records;
}

size_t HeatmapRecordValueCount(std::string_view key) {
    const RecordForm* form = FindForm(key);
    return form ? 1 + form->second.has_value() : 0;
}

void WriteHeatmapRecord(int camera, std::string_view key, std::span<const std::string> values) {
    const RecordForm* form = FindForm(key);
    if (!form || values.size() < HeatmapRecordValueCount(key)) return;

    const IniSection section = Section(camera);
    section.Write(form->first.name, values[0]);
    if (form->second) section.Write(form->second->name, values[1]);
    if (key == kApply.name) theApp.heatmap.m_bHeatmapApply.Set(camera, ParseDecimal(values[0]) == 1);
}

std::optional<HeatmapAreaFile> HeatmapAreaFile::Read(int camera, size_t maxRegionBytes) {
    constexpr size_t kLeadingBytes = sizeof(Size) + sizeof(int32_t);
    const auto bytes =
        ReadFileBytes(theApp.heatmap.locations.AreaFile(camera), kLeadingBytes + maxRegionBytes);
    if (!bytes) return std::nullopt;

    ByteReader reader(*bytes);
    const Size size = reader.Read<Size>().value_or(Size{});
    auto rects = ReadRegionBlock(reader, maxRegionBytes);
    if (size.IsEmpty() || !rects) return std::nullopt;
    return HeatmapAreaFile{size, std::move(*rects)};
}

bool HeatmapAreaFile::Write(int camera) const {
    const std::string path = theApp.heatmap.locations.AreaFile(camera);
    if (rects.empty()) {
        RemoveFile(path);
        return GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
    }
    Bytes bytes;
    AppendBytes(bytes, drawingSize);
    AppendRegionBlock(bytes, rects);
    return ReplaceFileBytes(path, bytes);
}

}  // namespace lumora
