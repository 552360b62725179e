// The records that the lists of several features have in common.
#pragma once

#include <functional>

#include "formats/token_list.h"
#include "platform/ini_section.h"
#include "runtime/setting_records.h"

namespace lumora {

/// "VideoH" and "VideoV".
void AddFrame(TokenWriter& list);

/// "CamIndex" for each declared camera, then "GrabCam". Returns those cameras.
/// `addOperands` appends whatever follows a camera's name.
std::vector<int> AddCameras(TokenWriter& list, const std::function<bool(int)>& isDeclared,
                            const std::function<void(int)>& addOperands = {});

void AddSettings(TokenWriter& list, SettingRecords records, int camera, const IniSection& section);

struct StoredSetting {
    int camera;
    /// The first, if the record has several.
    int value;
    bool saved;
};

/// If `token` begins one of the records, and its operands are all there, writes them to the camera's
/// section. Any integer serves as a camera.
std::optional<StoredSetting> StoreSetting(std::string_view token, TokenReader& operands,
                                          SettingRecords records, IniSection (*sectionOf)(int camera));

}  // namespace lumora
