/*
 * Translates setting records between ini sections and the token lists that dialogs exchange.
 * Listing writes a record as its token, the camera and then the values of its keys; StoreSetting
 * reads those operands back in the same order. The record tables passed in therefore fix the
 * layout for both directions, and changing a record's key order changes both.
 */
#include "runtime/bridge/records.h"

#include "formats/decimal.h"
#include "runtime/app.h"

namespace lumora {
namespace {

// Constant ignores whatever is stored. The fallback is passed as text so that a missing key goes
// through the same conversion as a stored one. With OnUnlessZero, "0" gives 0, while "2" or an
// empty text gives 1.
int ReadSetting(const IniSection& section, const SettingKey& key) {
    if (key.reading == SettingKey::Constant) return key.fallback;
    if (key.reading == SettingKey::ProfileInt) return section.Int(key.name, key.fallback);
    const std::string text = section.Text(key.name, std::to_string(key.fallback).c_str());
    return key.reading == SettingKey::OnUnlessZero ? text != "0" : ParseDecimal(text);
}

}  // namespace

void AddFrame(TokenWriter& list) {
    list.Add("VideoH", kStandardSize.width, "VideoV", kStandardSize.height);
}

std::vector<int> AddCameras(TokenWriter& list, const std::function<bool(int)>& isDeclared,
                            const std::function<void(int)>& addOperands) {
    std::vector<int> cameras;
    for (int camera = 0; camera < kCameraCount; ++camera) {
        if (!isDeclared(camera)) continue;
        cameras.push_back(camera);
        list.Add("CamIndex", camera, theApp.m_szCameraName[camera]);
        if (addOperands) addOperands(camera);
    }
    // With cameras 2 and 5 declared this is 2; with none it is 0, the same as for camera 0.
    list.Add("GrabCam", cameras.empty() ? 0 : cameras.front());
    return cameras;
}

void AddSettings(TokenWriter& list, SettingRecords records, int camera, const IniSection& section) {
    for (const SettingRecord& record : records) {
        list.Add(record.token, camera);
        for (const SettingKey& key : record.Keys()) list.Add(ReadSetting(section, key));
    }
}

std::optional<StoredSetting> StoreSetting(std::string_view token, TokenReader& operands,
                                          SettingRecords records, IniSection (*sectionOf)(int camera)) {
    const auto record = std::ranges::find(records, token, &SettingRecord::token);
    if (record == records.end()) return std::nullopt;

    const auto camera = operands.Int();
    const auto keys = record->Keys();
    // All values are collected before the first write, so a list that ends early leaves the
    // section as it was.
    std::array<int, SettingRecord::kMaxKeys> values{};
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto value = operands.Int();
        if (!value) return std::nullopt;
        values[i] = *value;
    }

    const IniSection section = sectionOf(*camera);
    bool saved = true;
    // The &= does not short-circuit: after a failed write the remaining keys are still written.
    for (size_t i = 0; i < keys.size(); ++i) saved &= section.Write(keys[i].name, values[i]);
    return StoredSetting{*camera, values[0], saved};
}

}  // namespace lumora
