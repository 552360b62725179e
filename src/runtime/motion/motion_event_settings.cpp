/*
 * Moves motion-event and PVD settings between structs and a camera's section of the motion
 * settings file. Each Visit function names its keys and values once, and the object passed to it,
 * KeyReader or KeyWriter, decides the direction. Reading starts from a struct's defaults and
 * limits bounded numbers to their range. Writing carries on after a failure and reports at the end
 * whether every key was saved.
 */
#include "runtime/motion/motion_event_settings.h"

#include "runtime/motion/motion_settings.h"

namespace lumora {
namespace {

/// More than any installation has, and few enough that a damaged count cannot stall the dialog.
constexpr int kMaxOutputs = 1024;

constexpr char kPolygonCount[] = "ROI_Count";
// The order must match the kinds that index the mask's confidences. The strings are the file's
// keys, so a changed spelling would lose stored values.
constexpr const char* kConfidenceKeys[PVDMaskSetting::kKindCount] = {
    "People_Confidence", "Bicycle_Confidence", "Motocycle_Confidence",
    "Car_Confidence",    "Bus_Confidence",     "Truck_Confidence"};

// Each key is spelt once, in a Visit function that hands it with its value to one of these two.

/// A missing key leaves its value as it is.
struct KeyReader {
    IniSection section;

    void operator()(const char* key, bool& value) const { value = section.Int(key, value) != 0; }
    void operator()(const char* key, std::string& value) const { value = section.Text(key, value.c_str()); }
    void operator()(const char* key, int& value, int lowest = INT_MIN, int highest = INT_MAX) const {
        // An out-of-range number becomes the nearest bound: a pin of 5000 reads as 1024, and 0
        // reads as 1.
        value = std::clamp(section.Int(key, value), lowest, highest);
    }
};

struct KeyWriter {
    IniSection section;
    // Mutable because the visitors take the writer by const reference.
    mutable bool saved = true;

    // The bounds are accepted so that one Visit function suits both directions, but values are
    // written unclamped.
    void operator()(const char* key, const auto& value, auto... /*bounds*/) const {
        saved &= section.Write(key, value);
    }
};

void VisitSound(const auto& key, auto& sound) {
    key("SoundName", sound.path);
    key("m_SoundIdx", sound.index);
}

void VisitRecording(const auto& key, auto& recording) {
    key("VideoRecType", recording.type, 0, 1);
    key("IsEnableEventsRecord", recording.enabled);
}

void VisitActions(const auto& key, auto& events) {
    key("Event_Sound", events.playSound);
    key("Event_Email", events.sendEmail);
    key("Event_IO", events.output.enabled);
    key("Event_DB", events.registerEvent);
    key("Event_Trigger_PVD", events.triggerByPvd);
}

void VisitOutput(const auto& key, auto& output) {
    key("IO_ModuleID", output.module, 1, kMaxOutputs);
    key("IO_PinID", output.pin, 1, kMaxOutputs);
}

// Kept apart from VisitPvd, as is the switch below, because WriteEventKeys writes these two only
// on request.
void VisitPvdRecordType(const auto& key, auto& pvd) {
    key("PVDRecordType", pvd.recordType, 0, PvdSettings::kRecordPvdMotion);
}

void VisitPvdSwitch(const auto& key, auto& pvd) {
    key("bEnablePVD", pvd.enabled);
}

void VisitPvd(const auto& key, auto& pvd) {
    key("PVDType", pvd.type, 0, PvdSettings::kEither);
    key("PVDSensitivity", pvd.sensitivity, PvdSettings::kMinSensitivity, PvdSettings::kMaxSensitivity);
    key("PVD_Size_Filter_Level", pvd.mask.peopleSizeIndex, 0, PVDMaskSetting::kMaxPeopleSizeIndex);
    key("PVD_Size_Filter_Level_Vehicle", pvd.mask.vehicleSizeIndex, 0, PVDMaskSetting::kMaxVehicleSizeIndex);
    for (int kind = 0; kind < PVDMaskSetting::kKindCount; ++kind)
        key(kConfidenceKeys[kind], pvd.mask.confidences[kind]);
}

/// The polygon at `place` of the record is the file's polygon `number`.
void VisitPolygon(const auto& key, auto& mask, int place, int number) {
    // For number 2 the keys are ROI_POINT_TOTAL_2, then ROI_POINT_X_2_0, ROI_POINT_Y_2_0 and so
    // on.
    const std::string polygon = std::to_string(number);
    key(("ROI_POINT_TOTAL_" + polygon).c_str(), mask.pointCounts[place], 0, PVDMaskSetting::kMaxPoints);
    for (int i = 0; auto& point : mask.Polygon(place)) {
        const std::string suffix = polygon + '_' + std::to_string(i++);
        key(("ROI_POINT_X_" + suffix).c_str(), point.x);
        key(("ROI_POINT_Y_" + suffix).c_str(), point.y);
    }
}

// Closes gaps: polygons at places 0 and 2 are stored as 0 and 1, with a count of 2. Keys of higher
// numbers from an earlier save are not removed, but PvdSettings::Read stops at the count.
void WritePolygons(const KeyWriter& key, const PVDMaskSetting& mask) {
    int count = 0;
    for (int place = 0; place < PVDMaskSetting::kMaxPolygons; ++place) {
        if (mask.PointCount(place) > 0) VisitPolygon(key, mask, place, count++);
    }
    key(kPolygonCount, count);
}

}  // namespace

bool AlarmSound::Write(int camera) const {
    const KeyWriter key{MotionSection(camera)};
    VisitSound(key, *this);
    return key.saved;
}

bool EventRecording::Write(int camera) const {
    const KeyWriter key{MotionSection(camera)};
    VisitRecording(key, *this);
    return key.saved;
}

MotionEventSettings MotionEventSettings::Read(int camera) {
    const KeyReader key{MotionSection(camera)};
    MotionEventSettings events;
    VisitActions(key, events);
    VisitOutput(key, events.output);
    VisitRecording(key, events.recording);
    VisitSound(key, events.sound);
    return events;
}

PvdSettings PvdSettings::Read(int camera) {
    const KeyReader key{MotionSection(camera)};
    PvdSettings pvd;
    VisitPvdRecordType(key, pvd);
    VisitPvdSwitch(key, pvd);
    VisitPvd(key, pvd);
    int count = 0;
    // Clamped to kMaxPolygons, so a damaged count cannot index past the record.
    key(kPolygonCount, count, 0, PVDMaskSetting::kMaxPolygons);
    for (int number = 0; number < count; ++number) VisitPolygon(key, pvd.mask, number, number);
    return pvd;
}

// Without pvdRecording, the file's record type and PVD switch stay as they are. False means that
// at least one key failed; the others may have been written.
bool WriteEventKeys(int camera, const MotionEventSettings& events, bool motionMap, const PvdSettings& pvd,
                    bool pvdRecording) {
    const KeyWriter key{MotionSection(camera)};
    VisitActions(key, events);
    // Derived from the four actions that follow, and so not read back by
    // MotionEventSettings::Read; triggerByPvd does not count.
    key("Event_Trigger",
        events.playSound || events.sendEmail || events.output.enabled || events.registerEvent);
    VisitOutput(key, events.output);
    VisitRecording(key, events.recording);
    if (pvdRecording) VisitPvdRecordType(key, pvd);
    VisitSound(key, events.sound);
    key.saved &= WriteMotionMapSwitch(camera, motionMap);
    if (pvdRecording) VisitPvdSwitch(key, pvd);
    VisitPvd(key, pvd);
    WritePolygons(key, pvd.mask);
    return key.saved;
}

OutputCounts OutputCounts::Read() {
    const KeyReader key{MotionFileSection("Global")};
    OutputCounts counts;
    // Counts may be 0, while the module and pin chosen in VisitOutput start at 1.
    key("IO_Module_No", counts.modules, 0, kMaxOutputs);
    key("IO_Pin_No", counts.pins, 0, kMaxOutputs);
    return counts;
}

bool ReadIsThermalCamera(int camera) {
    // A missing key counts as not thermal.
    return MotionSection(camera).Int("ThermalCam", 0) != 0;
}

}  // namespace lumora
