// "VideoMotionSet.ini": what the host is to do about motion. Only the motion dialog reads and writes it.
// Whatever selects an entry of a list is read within that list's bounds.
#pragma once

#include <string>

#include "formats/pvd_mask_setting.h"

namespace lumora {

struct AlarmSound {
    /// 0 for none; see the motion dialog's menu.
    int index = 0;
    std::string path;

    bool Write(int camera) const;
};

struct EventRecording {
    bool enabled = true;
    /// 0 as an urgent event, 1 as a general one.
    int type = 0;

    bool Write(int camera) const;
};

struct EventOutput {
    bool enabled = false;
    // Both count from 1.
    int module = 1;
    int pin = 1;
};

struct MotionEventSettings {
    bool playSound = false;
    bool sendEmail = false;
    bool registerEvent = false;
    bool triggerByPvd = false;
    EventOutput output;
    EventRecording recording;
    AlarmSound sound;

    static MotionEventSettings Read(int camera);
};

/// Person/vehicle detection.
struct PvdSettings {
    static constexpr int kMinSensitivity = 1;
    static constexpr int kMaxSensitivity = 5;
    enum Type { kHuman, kVehicle, kEither };
    enum RecordType { kRecordMotion, kRecordPvdMotion };

    bool enabled = false;
    int type = kEither;
    int sensitivity = 3;
    int recordType = kRecordMotion;
    PVDMaskSetting mask;

    static PvdSettings Read(int camera);
};

/// In one call, since the keys of the three alternate in the file. Without `pvdRecording`, the stored switch
/// and record type of person/vehicle detection, which together tell the host whether to record by it, stay
/// as they are.
bool WriteEventKeys(int camera, const MotionEventSettings& events, bool motionMap, const PvdSettings& pvd,
                    bool pvdRecording);

/// How many outputs the host's installation has.
struct OutputCounts {
    int modules = 0;
    int pins = 0;

    static OutputCounts Read();
};

bool ReadIsThermalCamera(int camera);

}  // namespace lumora
