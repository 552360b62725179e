/*
 * Moves one camera's video-change settings between the token lists and the draft, and edits its
 * skip region. A single table pairs each key with its fields and serves for recognising, reading
 * and writing, so the two directions keep the same order of operands. Region edits are tried on a
 * copy and kept only if the result has few enough separate pieces.
 */
#include "dialogs_motion/scene/scene_draft.h"

#include "engines/image/blobs.h"

namespace lumora {
namespace {

struct Record {
    std::string_view key;
    std::array<int SceneDraft::*, 3> values;  // null after the last
};

// In the order of the answer.
constexpr Record kRecords[] = {
    {"ApplyFocus", {&SceneDraft::focus}},
    {"ApplyView", {&SceneDraft::view}},
    {"Sensitivity", {&SceneDraft::sensitivity}},
    {"DelayTime", {&SceneDraft::delay}},
    {"AlarmInterval", {&SceneDraft::interval, &SceneDraft::intervalMinutes}},
    {"WaveAlarm", {&SceneDraft::sound}},
    {"IoAlarm", {&SceneDraft::output, &SceneDraft::outputModule, &SceneDraft::outputPin}},
    {"NeverRecycle", {&SceneDraft::keepRecord}},
    {"LightChange", {&SceneDraft::lightChange}},
    {"DisableAlarm", {&SceneDraft::suspend, &SceneDraft::suspensionMode, &SceneDraft::suspensionSeconds}},
};

// Paints the region into a raster and counts connected blobs, because the number of rectangles
// says little: an L shape takes two but is one piece. Parts outside the raster do not count.
size_t CountPieces(const Region& region, Size raster) {
    // With a clear column on either side, where the blob finder has its quirks.
    Plane cells({raster.width + 2, raster.height});
    for (const Rect& rect : region.Rects()) {
        const Rect inside = Intersection(rect, RectOf(raster));
        // Everything moves one column to the right. With a raster 320 wide, columns 1 to 320 of
        // 322 can be filled, and 0 and 321 stay clear.
        cells.Fill({inside.left + 1, inside.top, inside.right + 1, inside.bottom}, 1);
    }
    return BlobFinder(cells.Dimensions()).Find(cells).size();
}

}  // namespace

bool SceneDraft::IsSettingKey(std::string_view key) {
    return std::ranges::count(kRecords, key, &Record::key) > 0;
}

// The key must have passed IsSettingKey, since the search result is used without a check.
void SceneDraft::ReadSetting(std::string_view key, TokenReader& operands) {
    for (const auto value : std::ranges::find(kRecords, key, &Record::key)->values) {
        // A missing operand keeps the field's present value.
        if (value) this->*value = operands.Int().value_or(this->*value);
    }
}

// Each record is the key, the camera and then its fields: IoAlarm is followed by the camera, the
// switch, the module and the pin.
void SceneDraft::WriteSettings(TokenWriter& answer, int camera) const {
    for (const Record& record : kRecords) {
        answer.Add(record.key, camera);
        for (const auto value : record.values) {
            if (value) answer.Add(this->*value);
        }
    }
}

bool SceneDraft::EditSkipRegion(RegionEdit edit, const Rect& rect, Size raster) {
    constexpr size_t kMaxPieces = 10;
    Region edited = skipRegion;
    if (edit == RegionEdit::Add) {
        edited.Add(Region(rect));
    } else {
        edited.Subtract(Region(rect));
    }
    // Checked after subtracting too, as cutting through a piece can split it. Ten pieces pass and
    // eleven do not.
    if (CountPieces(edited, raster) > kMaxPieces) return false;
    skipRegion = std::move(edited);
    return true;
}

}  // namespace lumora
