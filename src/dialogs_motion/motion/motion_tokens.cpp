/*
 * Translates between the motion dialog's token lists and the detection settings held for each
 * camera. Reading goes record by record: the key is recognised, the camera is taken, then the
 * key's own operands, and at the end the values are limited. Writing puts out the regions and
 * settings of one camera. Both directions share one visitor for the keys with a single operand, so
 * their names and fields stay paired in one place.
 */
#include "dialogs_motion/motion/motion_tokens.h"

#include "dialogs/preview_dialog.h"

namespace lumora {
namespace {

/// Hands `visit` each key that has one operand after the camera, in the order of the answer.
void VisitValues(auto& own, const auto& visit) {
    visit("Apply", own.apply);
    VisitSingleSettings(own.settings, visit);
}

// Decides from the key alone, before any operand is taken, since taking the camera would use up a
// token of a list that is not meant for this reader.
bool IsCameraKey(std::string_view key) {
    bool known = key == "RgnIndex" || key == "NoSetting" || key == "Sensitivity" || key == "LightDetection" ||
                 key == "Denoisy";
    const OwnDetection any;
    // Only the names matter here, so a blank OwnDetection serves to list them.
    VisitValues(any, [&](const char* name, auto) { known |= key == name; });
    return known;
}

// Both operands are read before either is checked, so a record with a bad index still uses up its
// rectangles. A record that fails a check leaves the region as it was.
void ReadRegion(TokenReader& operands, MotionCamera& camera) {
    const auto index = operands.Int();
    const auto rects = operands.RegionRects();
    if (!index || *index < 0 || *index >= LevelRegions::kCount || !rects || rects->empty()) return;
    camera.own.regions.Set(*index, Region::FromRects(*rects));
    camera.changed = true;
}

// Tests 360 before 352 and falls back to 320: a video 720 wide gives 360, 704 gives 352 and 640
// gives 320. A width of 0 divides evenly and gives 360.
Size WholeFrameFor(Size video) {
    const int width = video.width % 360 == 0 ? 360 : video.width % 352 == 0 ? 352 : 320;
    return {width, RegionSpaceFor(video).height};
}

}  // namespace

void ReadMotionRecord(std::string_view key, TokenReader& operands, Size video,
                      PerCamera<MotionCamera>& cameras) {
    const auto camera = IsCameraKey(key) ? operands.Camera() : std::nullopt;
    if (!camera) return;

    OwnDetection& own = cameras[*camera].own;
    if (key == "RgnIndex") {
        ReadRegion(operands, cameras[*camera]);
    } else if (key == "NoSetting") {
        own.level = LevelRegions::kDefaultLevel;
        own.regions = LevelRegions::Whole(WholeFrameFor(video));
    } else if (key == "Denoisy") {
        // The two values are taken together or not at all.
        if (const auto values = operands.Ints<2>())
            std::tie(own.settings.denoisy, own.settings.denoisyLevel) = std::tuple_cat(*values);
    } else if (const auto value = operands.Int()) {
        if (key == "Sensitivity") own.level = *value;
        VisitValues(own, [&](const char* name, auto& field) {
            if (key == name) field = *value;
        });
    }
    // Runs after whichever branch was taken, because the branches store operands just as they
    // came.
    own.LimitValues();
}

void WriteMotionRecords(TokenWriter& answer, int camera, const OwnDetection& own) {
    answer.Add("RgnIndexCam", camera);
    for (int index = 0; index < LevelRegions::kCount; ++index) {
        // A region that is not set gets no record; ReadRegion would turn down an empty list
        // anyway.
        if (!own.regions[index]) continue;
        answer.Add("RgnIndex", index);
        answer.AddRegionRects(own.regions[index].Rects());
    }
    answer.Add("LightDetection", camera, 0);  // The dialog has no way to switch it on.
    answer.Add("Denoisy", camera, int{own.settings.denoisy}, own.settings.denoisyLevel);
    VisitValues(own, [&](const char* name, int value) { answer.Add(name, camera, value); });
}

Size RegionSpaceFor(Size video) {
    // Unlike elsewhere, an unknown height counts as the taller one.
    return {DrawingSpaceFor(video).width, video.height == 240 || video.height == 480 ? 240 : 288};
}

}  // namespace lumora
