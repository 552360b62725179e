// "VideoMotionSet.ini": what the engines and the dialog read of it.
#pragma once

#include "engines/motion/motion_engine.h"
#include "platform/ini_section.h"
#include "runtime/setting_records.h"

namespace lumora {

/// A camera's section of the file.
IniSection MotionSection(int camera);

/// A section that is not a camera's: "Global" or "MotionDetectionExt".
IniSection MotionFileSection(const char* name);

/// A camera's detection keys, with their defaults.
struct MotionDetectionSettings {
    bool applyFilter = false;
    bool enableGaussian = false;
    bool applyTurbo = false;
    bool denoisy = true;
    int denoisyLevel = 0;
    bool applyMinDur = false;
    int minDurSec = 3;
    bool userDefinedMode = false;
    ObjectLimits limits = {214, 160, 3, 3};

    static MotionDetectionSettings Read(int camera);

    /// What these settings mean to an engine.
    MotionOptions Options() const;
};

/// A camera's keys as the data bridge passes them.
SettingRecords MotionRecords();

/// Hands `visit` the key and the member of each setting but the two of de-noising, in the order of an answer.
void VisitSingleSettings(auto& settings, const auto& visit) {
    visit("ApplyFilter", settings.applyFilter);
    visit("EnableGaussian", settings.enableGaussian);
    visit("ApplyTurbo", settings.applyTurbo);
    visit("ApplyMinDur", settings.applyMinDur);
    visit("MinDurSec", settings.minDurSec);
    visit("UserDefinedMode", settings.userDefinedMode);
    visit("MaxObjH", settings.limits.maxWidth);
    visit("MaxObjV", settings.limits.maxHeight);
    visit("MinObjH", settings.limits.minWidth);
    visit("MinObjV", settings.limits.minHeight);
}

MotionConstants ReadMotionConstants();
bool ReadMotionDrawsRects();

bool ReadMotionMapSwitch(int camera);
bool WriteMotionMapSwitch(int camera, bool on);

/// The frame size of the camera's region file.
Size ReadMotionStoredSize(int camera);
bool WriteMotionStoredSize(int camera);

}  // namespace lumora
