#include <utility>

#include "formats/stored_size.h"
#include "platform/region.h"
#include "runtime/app.h"
#include "runtime/bridge/branches.h"
#include "runtime/bridge/records.h"
#include "runtime/motion/motion_settings.h"
#include "runtime/region_files.h"

namespace lumora {
namespace {

/// Returns the level that a dialog starts with.
int AddRegions(TokenWriter& list, int camera) {
    const auto file = MotionRegionFile::Read(camera, RegionFile::IfInvalid::Delete);
    if (!file) {
        list.Add("NoSetting", camera);
        return kDefaultSensitivity;
    }
    if (!file->HasValidLength()) return 0;

    const Size stored = ReadMotionStoredSize(camera);
    int currentLevel = 0;
    for (const auto& [level, rects] : file->levels.records) {
        list.Add("RgnIndex", camera, level);
        list.AddRegionRects(ToStandardFrame(rects, stored));
        if (level < file->highestLevel) currentLevel = std::max(currentLevel, level);
    }
    if (file->levels.damagedLevel) list.Add("RgnIndex", camera, *file->levels.damagedLevel);
    return currentLevel;
}

/// Collects a camera's level records. Its old region file stays in place until they are complete.
class PendingRegions {
public:
    void Begin(int camera) {
        Commit();
        m_camera = camera;
    }

    void ReadLevel(TokenReader& operands) {
        const auto level = operands.Int();
        if (!level || *level < 0 || *level > MotionRegionFile::kHighestLevel) return;
        const auto rects = operands.RegionRects();
        if (!rects || !m_camera) return;
        RectList region = Region::FromRects(*rects).Rects();
        if (IsStorable(region)) m_records.push_back({*level, std::move(region)});
    }

    void Commit() {
        const auto camera = std::exchange(m_camera, std::nullopt);
        const auto records = std::exchange(m_records, {});
        if (!camera) return;
        m_saved &= MotionRegionFile::Write(*camera, records, m_patience,
                                           [&] { return records.empty() || WriteMotionStoredSize(*camera); });
    }

    bool AllSaved() const { return m_saved; }

private:
    std::optional<int> m_camera;
    std::vector<LevelRecord> m_records;
    Patience m_patience;
    bool m_saved = true;
};

}  // namespace

void ListMotionSettings(TokenWriter& list) {
    AddFrame(list);
    list.Add("IniPath", theApp.m_strMotionDataDir);
    for (const int camera : AddCameras(list, [](int c) { return theApp.motion.m_bMotionCamera[c]; })) {
        const int currentLevel = AddRegions(list, camera);
        list.Add("Sensitivity", camera, currentLevel);
        AddSettings(list, MotionRecords(), camera, MotionSection(camera));
    }
}

bool ApplyMotionAnswer(TokenReader& answer) {
    PendingRegions regions;
    bool saved = true;
    while (const auto key = answer.Next()) {
        if (key == "RgnIndexCam") {
            if (const auto camera = answer.Int()) regions.Begin(*camera);
        } else if (key == "RgnIndex") {
            regions.ReadLevel(answer);
        } else if (key == "NonStopClose") {
            for (const int camera : answer.CameraList()) MotionDetectionClose(camera);
        } else if (key == "NonStopOpen") {
            for (const int camera : answer.CameraList()) {
                regions.Commit();
                MotionDetectionOpen(camera, kStandardSize.width, kStandardSize.height);
            }
        } else if (const auto stored = StoreSetting(*key, answer, MotionRecords(), MotionSection)) {
            saved &= stored->saved;
            if (key == "Apply") theApp.motion.m_bMotionApply.Set(stored->camera, stored->value == 1);
        }
    }
    // A camera whose records were cut keeps its old file.
    if (!answer.IsCut()) regions.Commit();
    return saved && regions.AllSaved();
}

}  // namespace lumora
