#include "runtime/app.h"
#include "runtime/bridge/branches.h"
#include "runtime/bridge/records.h"

namespace lumora {
namespace {

constexpr const char* RegionKey(MaskSet set) {
    return set == MaskSet::Recoverable ? "RgnIndex" : "RgnIndexBlack";
}

void AddRegion(TokenWriter& list, int camera, MaskSet set, const MaskSettings& settings) {
    auto rects = settings.File(set).Read(RegionFile::IfInvalid::Delete).rects;
    if (!rects) return;

    // Half a pixel more, so that truncation leaves a full-frame mask its last row and column.
    const Size drawn = settings.DrawnSize(set);
    MaskScale scale{(kStandardSize.width + 0.5f) / drawn.width, (kStandardSize.height + 0.5f) / drawn.height};
    const int mirrorFlag = theApp.mask[camera].Layer(set).MirrorFlag();
    if ((mirrorFlag != 0) != theApp.IsRightToLeft()) scale.mirrorWidth = kStandardSize.width;
    for (Rect& rect : *rects) rect = scale(rect);

    list.Add(RegionKey(set), camera, "RgnNo", static_cast<int>(rects->size()), mirrorFlag);
    list.AddRects(*rects);
}

/// Passes on a camera and the text after it. False only if `store` fails.
bool StoreCameraText(TokenReader& operands, bool (*store)(int camera, const std::string& text)) {
    const auto camera = operands.Camera();
    const auto text = camera ? operands.Next() : std::nullopt;
    return !text || store(*camera, std::string(*text));
}

}  // namespace

void ListMaskSettings(TokenWriter& list) {
    AddFrame(list);
    const auto cameras = AddCameras(
        list, [](int camera) { return theApp.mask[camera].IsDeclared(); },
        [&](int camera) { list.Add(theApp.mask[camera].IsOn() ? 1 : 0); });
    for (const int camera : cameras) {
        const MaskSettings settings(camera);
        list.Add("Blur", camera, settings.Blur());
        for (const MaskSet set : kMaskSets) AddRegion(list, camera, set, settings);
    }
}

bool ApplyMaskAnswer(TokenReader& answer) {
    // Done first, so that it holds however the answer ends. The lock keeps the lists from being rebuilt.
    theApp.mask.MarkAllChanged();
    theApp.mask.ForgetRereadLists();

    Patience patience;
    bool saved = true;
    while (const auto key = answer.Next()) {
        if (const auto set = std::ranges::find(kMaskSets, *key, RegionKey); set != kMaskSets.end()) {
            const auto camera = answer.Camera();
            if (!camera) break;
            if (const auto rects = answer.RegionRects())
                saved &= theApp.mask[*camera].Layer(*set).Store(*rects, theApp.IsRightToLeft(), patience);
        } else if (key == "RgnChange") {
            if (const auto camera = answer.Camera()) theApp.mask[*camera].ScaleMaskRegions();
        } else if (key == "ApplyProtection") {
            saved &=
                StoreCameraText(answer, [](int c, auto& text) { return theApp.mask[c].StoreSwitch(text); });
        } else if (key == "Blur") {
            saved &=
                StoreCameraText(answer, [](int c, auto& text) { return MaskSettings(c).WriteBlur(text); });
        }
    }
    return saved;
}

}  // namespace lumora
