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

/// False if the record ends the answer.
bool StoreRegion(TokenReader& operands, MaskSet set) {
    const auto camera = operands.Camera();
    if (!camera) return false;
    if (const auto rects = operands.RegionRects())
        theApp.mask[*camera].Layer(set).Store(*rects, theApp.IsRightToLeft());
    return true;
}

/// Passes on a camera and the text after it.
void WithCameraText(TokenReader& operands, void (*store)(int camera, const std::string& text)) {
    const auto camera = operands.Camera();
    if (const auto text = camera ? operands.Next() : std::nullopt) store(*camera, std::string(*text));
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

void ApplyMaskAnswer(TokenReader& answer) {
    // Done first, so that it holds however the answer ends. The lock keeps the lists from being rebuilt.
    theApp.mask.MarkAllChanged();
    theApp.mask.ForgetRereadLists();

    while (const auto key = answer.Next()) {
        if (const auto set = std::ranges::find(kMaskSets, *key, RegionKey); set != kMaskSets.end()) {
            if (!StoreRegion(answer, *set)) return;
        } else if (key == "RgnChange") {
            if (const auto camera = answer.Camera()) theApp.mask[*camera].ScaleMaskRegions();
        } else if (key == "ApplyProtection") {
            WithCameraText(answer, [](int camera, auto& text) { theApp.mask[camera].StoreSwitch(text); });
        } else if (key == "Blur") {
            WithCameraText(answer, [](int camera, auto& text) { MaskSettings(camera).WriteBlur(text); });
        }
    }
}

}  // namespace lumora
