/*
 * Holds the rules for changing one camera's motion settings: size limits, defaults, value ranges
 * and copying from another camera. Object size limits are stored at the scale of kStandardSize,
 * while the boxes drawn for them use the space of the regions, so SizeBox and SetSize convert
 * between the two. ResetDetection and CopyFrom set `changed` whenever they replace `own`, since
 * the answer carries it only then.
 */
#include "dialogs_motion/motion/motion_camera.h"

namespace lumora {
namespace {

Rect LimitBox(const ObjectLimits& limits, SizeLimit limit) {
    return limit == SizeLimit::Minimum ? Rect{0, 0, limits.minWidth, limits.minHeight}
                                       : Rect{0, 0, limits.maxWidth, limits.maxHeight};
}

bool FitsIn(const Rect& inner, const Rect& outer) {
    return inner.Width() <= outer.Width() && inner.Height() <= outer.Height();
}

}  // namespace

Rect OwnDetection::SizeBox(SizeLimit limit, Size space) const {
    // A box the user drew comes back where it was drawn, without rescaling. Otherwise the stored
    // limits give a box that starts at the origin.
    return drawnSizes[int(limit)].value_or(Rescaled(LimitBox(settings.limits, limit), kStandardSize, space));
}

bool OwnDetection::SetSize(SizeLimit limit, const Rect& box, Size space) {
    ObjectLimits& limits = settings.limits;
    const auto inSpace = [&](SizeLimit other) {
        return Rescaled(LimitBox(limits, other), kStandardSize, space);
    };
    // Both edges of a drawn box count as part of it: from x 10 to 29 the width is 19, but 20
    // columns are covered. In a space twice the standard size, those 20 are stored as 10.
    const Rect counted{0, 0, box.Width() + 1, box.Height() + 1};
    const Rect stored = Rescaled(counted, space, kStandardSize);

    if (limit == SizeLimit::Minimum) {
        // Compared before anything is stored, so a refusal changes nothing. Equal sizes pass, but
        // one dimension that is too large is enough to refuse.
        if (!FitsIn(counted, inSpace(SizeLimit::Maximum))) return false;
        limits.minWidth = stored.Width();
        limits.minHeight = stored.Height();
    } else {
        if (!FitsIn(inSpace(SizeLimit::Minimum), counted)) return false;
        limits.maxWidth = stored.Width();
        limits.maxHeight = stored.Height();
    }
    drawnSizes[int(limit)] = box;
    return true;
}

// Only what the current mode shows goes back to its default: the sizes and the mask, or the regions.
void OwnDetection::Reset(Size space) {
    if (settings.userDefinedMode) {
        settings = {.userDefinedMode = true};
        drawnSizes = {LimitBox(settings.limits, SizeLimit::Minimum),
                      LimitBox(settings.limits, SizeLimit::Maximum)};
        // If the default level has a region, the masked part returns to it. If not, the mask is
        // simply dropped by the Set below.
        if (regions[LevelRegions::kDefaultLevel])
            regions.Merge(LevelRegions::kMask, LevelRegions::kDefaultLevel);
        regions.Set(LevelRegions::kMask, {});
    } else {
        // The limits are not shown in this mode and survive; every other setting takes its struct
        // default.
        settings = {.limits = settings.limits};
        regions = LevelRegions::Whole(space);
    }
}

// The level is held to 0 to 9 and the duration to 0 to 255 seconds. Denoising is not clamped to
// the nearer end: -1 becomes 2, just as 7 does.
void OwnDetection::LimitValues() {
    level = std::clamp(level, 0, LevelRegions::kHighestLevel);
    settings.minDurSec = std::clamp(settings.minDurSec, 0, UINT8_MAX);
    // As the engine takes it.
    if (settings.denoisyLevel < 0 || settings.denoisyLevel > kStrongestDenoising)
        settings.denoisyLevel = kStrongestDenoising;
}

BuiltInAreas& MotionCamera::Areas() {
    if (IsRest()) return restAreas;
    return analysisAreas;
}

void MotionCamera::DropUnusableChoices() {
    if (builtIn) motionMap = false;
    // Recording by person/vehicle detection needs that detection switched on and `own` in use, so
    // otherwise the choice falls back to plain motion.
    if (builtIn || !pvd.enabled) pvd.recordType = PvdSettings::kRecordMotion;
}

void MotionCamera::ResetDetection(Size space) {
    own.level = LevelRegions::kDefaultLevel;
    if (builtIn) {
        analysisAreas.Reset();
    } else {
        own.Reset(space);
        changed = true;
    }
}

void MotionCamera::CopyFrom(const MotionCamera& source, bool withOutput) {
    // Events are copied whichever detection the source uses. If it uses built-in detection and
    // this camera has none to offer, they are all that is copied.
    CopyEventsFrom(source, withOutput);
    if (!source.builtIn) {
        builtIn = false;
        own = source.own;
        changed = true;
    } else if (offersBuiltIn) {
        builtIn = true;
        // Areas pass only between cameras of the same kind. Between different kinds, built-in
        // detection is switched on and this camera keeps its own areas.
        if (IsRest() && source.IsRest()) restAreas.CopyFrom(source.restAreas);
        if (!IsRest() && !source.IsRest()) analysisAreas.CopyFrom(source.analysisAreas);
    }
}

void MotionCamera::CopyEventsFrom(const MotionCamera& source, bool withOutput) {
    // Saved first, because the next assignment overwrites the whole of `events`, output included.
    const EventOutput output = withOutput ? source.events.output : events.output;
    events = source.events;
    events.output = output;
    motionMap = source.motionMap;

    if (!offersPvd || !source.offersPvd) return;
    pvd.recordType = source.pvd.recordType;
    pvd.enabled = source.pvd.enabled;
    // With the detection off at the source, this camera keeps its own type and sensitivity.
    if (!pvd.enabled) return;
    pvd.type = source.pvd.type;
    pvd.sensitivity = source.pvd.sensitivity;
}

}  // namespace lumora
