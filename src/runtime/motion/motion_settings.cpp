/*
 * Reads and writes the motion keys of "VideoMotionSet.ini" and turns a camera's settings into the
 * options an engine takes. The initializers of MotionDetectionSettings are the defaults both for
 * reading and for the table given to the data bridge, so the two agree on a key that is missing.
 * Nothing read is kept here between calls.
 */
#include "runtime/motion/motion_settings.h"

#include "formats/stored_size.h"
#include "runtime/folders.h"

namespace lumora {
namespace {

constexpr char kFileName[] = "VideoMotionSet.ini";
constexpr char kMotionMap[] = "bMotionMap";
constexpr char kVideoSize[] = "VideoSize";

constexpr MotionDetectionSettings kDefaults;
// "LightDetection" and "Apply" have no member in MotionDetectionSettings, so their values stand
// here. A default changed in the struct reaches the other entries by itself.
constexpr SettingRecord kRecords[] = {
    {"LightDetection", 0},
    {"Denoisy", {"Denoisy", kDefaults.denoisy}, {"DenoisyLevel", kDefaults.denoisyLevel}},
    {"Apply", 1, SettingKey::Constant},
    {"ApplyFilter", kDefaults.applyFilter},
    {"EnableGaussian", kDefaults.enableGaussian},
    {"ApplyTurbo", kDefaults.applyTurbo, SettingKey::ProfileInt},
    {"ApplyMinDur", kDefaults.applyMinDur, SettingKey::ProfileInt},
    {"MinDurSec", kDefaults.minDurSec, SettingKey::ProfileInt},
    {"UserDefinedMode", kDefaults.userDefinedMode},
    {"MaxObjH", kDefaults.limits.maxWidth},
    {"MaxObjV", kDefaults.limits.maxHeight},
    {"MinObjH", kDefaults.limits.minWidth},
    {"MinObjV", kDefaults.limits.minHeight},
};

}  // namespace

IniSection MotionSection(int camera) {
    return CameraSection(kFileName, camera);
}

IniSection MotionFileSection(const char* name) {
    return {DataPath(kFileName), name};
}

MotionDetectionSettings MotionDetectionSettings::Read(int camera) {
    const IniSection section = MotionSection(camera);
    // The member's present value is passed as the default, so a missing key leaves the initializer
    // in place.
    const auto read = [&](const char* key, auto& value) { value = section.Int(key, value); };

    MotionDetectionSettings settings;
    VisitSingleSettings(settings, read);
    // VisitSingleSettings leaves out the two keys of de-noising, so they are read separately.
    read("Denoisy", settings.denoisy);
    read("DenoisyLevel", settings.denoisyLevel);
    return settings;
}

MotionOptions MotionDetectionSettings::Options() const {
    constexpr int kStrongestLevel = 2;
    // A level outside 0..2, such as -1 or 7, counts as 2. The engine gets the level plus one,
    // which leaves 0 for no de-noising: stored level 0 becomes 1 and level 2 becomes 3.
    const int level = denoisyLevel < 0 || denoisyLevel > kStrongestLevel ? kStrongestLevel : denoisyLevel;
    // The stored duration and limits count only while their own switch is on; otherwise the engine
    // gets kOff and default-constructed limits.
    return {applyFilter, denoisy ? level + 1 : 0, applyMinDur ? minDurSec : MinimumDuration::kOff,
            userDefinedMode ? limits : ObjectLimits{}};
}

SettingRecords MotionRecords() {
    return kRecords;
}

MotionConstants ReadMotionConstants() {
    const IniSection section = MotionFileSection("MotionDetectionExt");
    const MotionConstants defaults;
    return {section.Int("PixelDiff", defaults.pixelDiff), section.Int("MinPixel", defaults.minPixel)};
}

bool ReadMotionDrawsRects() {
    return MotionFileSection("Global").Int("EnableDrawRect", 0) != 0;
}

bool ReadMotionMapSwitch(int camera) {
    return MotionSection(camera).Int(kMotionMap, 0) != 0;
}

bool WriteMotionMapSwitch(int camera, bool on) {
    return MotionSection(camera).Write(kMotionMap, on);
}

Size ReadMotionStoredSize(int camera) {
    // A missing key is read as the standard size, through the same parser as a stored one.
    return ParseStoredSize(MotionSection(camera).Text(kVideoSize, kStandardSizeText));
}

bool WriteMotionStoredSize(int camera) {
    // Takes no size, so regions stored along with this key must be in the standard frame.
    return MotionSection(camera).Write(kVideoSize, kStandardSizeText);
}

}  // namespace lumora
