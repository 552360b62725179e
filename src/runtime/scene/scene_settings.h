// "VideoSceneSet.ini". Its readers' defaults differ, and stored files rely on that.
#pragma once

#include <string>

#include "engines/scene_change_engine.h"
#include "formats/region_data.h"
#include "platform/ini_section.h"
#include "runtime/setting_records.h"

namespace lumora {

IniSection SceneSection(int camera);

/// What the host is to do about an alarm.
struct SceneAlarmActions {
    bool sound = false;
    std::string soundFile;
    bool output = false;
    int module = 0;  // from 0
    int pin = 0;     // from 0
    bool keepRecord = false;
};

SceneChangeSettings ReadSceneChangeSettings(int camera);
SceneAlarmActions ReadSceneAlarmActions(int camera);
bool ReadSceneKeepsRecord(int camera);

/// The switches as they are reported from start-up on: unlike the engine's, they default to on.
bool ReadSceneFocusAtStartUp(int camera);
bool ReadSceneViewAtStartUp(int camera);

/// A camera's keys as the data bridge passes them.
SettingRecords SceneRecords();

/// The stored sound file, or `ifUnset`.
std::string ReadSceneWavePath(const std::string& ifUnset);
std::string DefaultSceneWavePath();
bool WriteSceneWavePath(const std::string& path);

/// The frame size of the camera's region file.
Size ReadSceneStoredSize(int camera);
bool WriteSceneStoredSize(int camera);

}  // namespace lumora
