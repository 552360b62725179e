/*
 * Builds the tables that tie the dialog's check boxes, lists and sliders to the fields of one
 * MotionCamera. Entries hold references, so writing through one changes the camera at once, and
 * the camera must outlive the table. A table stays bound to the camera it was built for, so
 * another camera needs a new one.
 */
#include "dialogs_motion/motion/motion_bindings.h"

#include "dialogs/motion_ids.h"

namespace lumora {

// Entries without a Reach stay at Reach::Dialog. The ones that name a Reach all write into `own`,
// the part of the camera that travels in the answer.
std::vector<BoxBinding> BoxesOf(MotionCamera& camera) {
    MotionDetectionSettings& settings = camera.own.settings;
    return {
        {IDC_MOTION_ENABLE, camera.own.apply, Reach::Answer},
        {IDC_MOTION_BACKGROUND_MODEL, settings.enableGaussian, Reach::Answer},
        {IDC_MOTION_TURBO, settings.applyTurbo, Reach::Answer},
        {IDC_MOTION_DENOISE, settings.denoisy, Reach::PreviewEngine},
        {IDC_MOTION_FILTER, settings.applyFilter, Reach::PreviewEngine},
        {IDC_MOTION_DURATION, settings.applyMinDur, Reach::PreviewEngine},
        {IDC_MOTION_USER_DEFINED, settings.userDefinedMode, Reach::PreviewEngine},
        {IDC_MOTION_BUILT_IN, camera.builtIn},
        {IDC_MOTION_MAP, camera.motionMap},
        {IDC_MOTION_SOUND, camera.events.playSound},
        {IDC_MOTION_EMAIL, camera.events.sendEmail},
        {IDC_MOTION_OUTPUT, camera.events.output.enabled},
        {IDC_MOTION_REGISTER, camera.events.registerEvent},
        {IDC_MOTION_RECORD, camera.events.recording.enabled},
        {IDC_MOTION_PVD_ENABLE, camera.pvd.enabled},
        {IDC_MOTION_TRIGGER, camera.events.triggerByPvd},
        {IDC_MOTION_TRIGGER_HUMAN, camera.triggerByHuman},
        {IDC_MOTION_TRIGGER_VEHICLE, camera.triggerByVehicle},
    };
}

// Module and pin count from 1, so position 0 stands for value 1 and position 2 for value 3. The
// other lists store the position itself.
std::vector<PositionBinding> ListsOf(MotionCamera& camera) {
    return {
        {IDC_MOTION_MODULE, camera.events.output.module, 1},    {IDC_MOTION_PIN, camera.events.output.pin, 1},
        {IDC_MOTION_RECORD_TYPE, camera.events.recording.type}, {IDC_MOTION_PVD_TYPE, camera.pvd.type},
        {IDC_MOTION_PVD_RECORD, camera.pvd.recordType},
    };
}

// Levels and denoising start at 0, so their number of positions is the highest value plus 1:
// levels 0 to 9 make 10 positions, and level 3 is labelled 4. The last slider starts at
// kMinSensitivity, and its maximum serves as the count, which fits only while that minimum is 1.
std::vector<SliderBinding> SlidersOf(MotionCamera& camera) {
    return {
        {{IDC_MOTION_LEVEL, camera.own.level},
         LevelRegions::kHighestLevel + 1,
         IDC_MOTION_LEVEL_LABEL,
         "IDD_Sensitivity"},
        {{IDC_MOTION_DENOISE_LEVEL, camera.own.settings.denoisyLevel},
         OwnDetection::kStrongestDenoising + 1,
         IDC_MOTION_DENOISE_LABEL,
         "IDC_Level"},
        {{IDC_MOTION_PVD_SENSITIVITY, camera.pvd.sensitivity, PvdSettings::kMinSensitivity},
         PvdSettings::kMaxSensitivity,
         IDC_MOTION_PVD_SENSITIVITY_LABEL,
         "IDD_Sensitivity"},
    };
}

}  // namespace lumora
