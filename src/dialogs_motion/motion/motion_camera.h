#pragma once

#include <optional>

#include "dialogs_motion/motion/built_in_areas.h"
#include "dialogs_motion/motion/level_regions.h"
#include "runtime/ipcva/ipcva_settings.h"
#include "runtime/motion/motion_event_settings.h"
#include "runtime/motion/motion_settings.h"

namespace lumora {

enum class SizeLimit { Minimum, Maximum };

/// The library's own detection for one camera. This is what the dialog answers; the rest it saves itself.
struct OwnDetection {
    static constexpr int kStrongestDenoising = 2;

    bool apply = false;
    MotionDetectionSettings settings{.denoisy = false, .minDurSec = 0};
    /// What a newly drawn region or area gets.
    int level = 3;
    LevelRegions regions;
    /// Where the user drew each SizeLimit.
    std::array<std::optional<Rect>, 2> drawnSizes;

    /// In `space`, the frame in which regions are drawn.
    Rect SizeBox(SizeLimit limit, Size space) const;

    /// Refuses a minimum beyond the maximum, and a maximum short of the minimum.
    [[nodiscard]] bool SetSize(SizeLimit limit, const Rect& box, Size space);

    void Reset(Size space);

    /// Brings values from a list or a file within what the dialog can hold.
    void LimitValues();
};

/// All that the motion dialog knows of one camera.
struct MotionCamera {
    OwnDetection own;
    /// Whether the answer carries `own`.
    bool changed = false;

    bool thermal = false;
    HostCamera host;
    bool offersBuiltIn = false;
    /// The camera detects motion by itself, in place of `own`.
    bool builtIn = false;
    AnalysisAreas analysisAreas;
    RestAreas restAreas;

    MotionEventSettings events;
    /// The host declared the camera for person/vehicle detection. Only then may the dialog switch it and
    /// choose to record by it: for another camera both are off in the dialog, and stay in the file as stored.
    bool offersPvd = false;
    PvdSettings pvd;
    bool motionMap = false;

    // Of the hidden trigger group; never saved.
    bool triggerByHuman = false;
    bool triggerByVehicle = false;

    bool IsRest() const { return host.isUBrandCamera != 0; }

    /// The built-in detection of some cameras can only be switched on and off.
    bool HasFixedAreas() const { return host.isUBrandCamera == 2 || host.IsBrand218(); }

    BuiltInAreas& Areas();
    const BuiltInAreas& Areas() const { return const_cast<MotionCamera*>(this)->Areas(); }

    bool RecordsByPvd() const {
        return events.recording.enabled && pvd.enabled && pvd.recordType == PvdSettings::kRecordPvdMotion;
    }

    /// Switches off whatever depends on a detection that is not in use.
    void DropUnusableChoices();

    /// The "Default" button.
    void ResetDetection(Size space);

    /// What "Apply All" gives this camera. `withOutput` is false if the host has no output modules.
    void CopyFrom(const MotionCamera& source, bool withOutput);

private:
    void CopyEventsFrom(const MotionCamera& source, bool withOutput);
};

}  // namespace lumora
