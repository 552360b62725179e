#include "lumora/privacy_mask.h"
#include "platform/guard.h"
#include "runtime/app.h"
#include "runtime/locks.h"

using namespace lumora;
using enum PixelFormat;

namespace {

/// Runs `action` on the camera's masks, under the lock. False for a camera out of range or an exception.
template <typename Action>
bool WithMask(int camera, Action&& action) noexcept {
    return IsCamera(camera) && Guarded([&] {
               std::scoped_lock lock(g_csApp);
               action(theApp.mask[camera]);
               return true;
           });
}

/// Where the host wants one set's list.
struct ListOutput {
    RECT** rects;
    int* count;

    bool IsUsable() const { return rects && count; }

    void Set(std::span<Rect> list) const {
        if (rects) *rects = reinterpret_cast<RECT*>(list.data());
        if (count) *count = list.size();
    }
};

/// Called outside the lock: a host may wait in a callback for a thread that masks a frame.
void TellCallbacks(const MaskFeature::Callbacks& callbacks, int camera, bool opened) {
    for (const MaskStateCallback callback : callbacks) {
        if (callback) callback(camera, opened);
    }
}

template <typename Query>
void HandOutLists(int camera, ListOutput recoverable, ListOutput unrecoverable, Query&& query) noexcept {
    recoverable.Set({});
    unrecoverable.Set({});
    if (!recoverable.IsUsable() || !unrecoverable.IsUsable()) return;
    WithMask(camera, [&](CameraMask& mask) {
        recoverable.Set(query(mask, MaskSet::Recoverable));
        unrecoverable.Set(query(mask, MaskSet::Unrecoverable));
    });
}

}  // namespace

void LUMORA_CALL AddMaskCamera(int camera) {
    WithMask(camera, [](CameraMask& mask) { mask.SetDeclared(true); });
}

void LUMORA_CALL RemoveMaskCamera(int camera) {
    WithMask(camera, [](CameraMask& mask) { mask.SetDeclared(false); });
}

int LUMORA_CALL VideoProtectionAddCallbackFunction(MaskStateCallback callback) {
    std::scoped_lock lock(g_csApp);
    return theApp.mask.AddCallback(callback);
}

int LUMORA_CALL VideoProtectionOpen(int camera, int /*width*/, int /*height*/) {
    MaskFeature::Callbacks callbacks{};
    const bool opened = WithMask(camera, [&](CameraMask&) {
        theApp.GetLanguageLayout();  // Settled now: the codec may ask from a thread without COM.
        callbacks = theApp.mask.Open(camera);
    });
    TellCallbacks(callbacks, camera, true);
    return opened;
}

int LUMORA_CALL VideoProtectionClose(int camera) {
    MaskFeature::Callbacks callbacks{};
    const bool closed = WithMask(camera, [&](CameraMask&) { callbacks = theApp.mask.Close(camera); });
    TellCallbacks(callbacks, camera, false);
    return closed;
}

void LUMORA_CALL VideoProtectionGetState(int camera, char* unrecoverablePresent, char* recoverablePresent) {
    const auto isPresent = [&](MaskSet set) {
        return IsCamera(camera) && theApp.mask[camera].IsOn() && theApp.mask[camera].Layer(set).IsLoaded();
    };
    if (unrecoverablePresent) *unrecoverablePresent = isPresent(MaskSet::Unrecoverable);
    if (recoverablePresent) *recoverablePresent = isPresent(MaskSet::Recoverable);
}

void LUMORA_CALL VideoProtectionSetEnableFlag(int camera, int on) {
    WithMask(camera, [&](CameraMask& mask) {
        ReportUnlessSaved(mask.StoreSwitch(on == 1 ? "1" : "0"), "VideoProtectionSetEnableFlag");
    });
}

int LUMORA_CALL VideoProcessMaskReLoadFromIni(int) {
    return Guarded([] {
        std::scoped_lock lock(g_csApp);
        theApp.mask.LoadMaskSettings();
        return 1;
    });
}

void LUMORA_CALL VideoMaskingProcessLive(int camera, BYTE* frame, int width, int height, int) {
    WithMask(camera, [&](CameraMask& mask) { mask.PaintLive({frame, {width, height}, Yuy2}); });
}

void LUMORA_CALL VideoMaskingProcessLive_RGB(int camera, BYTE* frame, int width, int height, int) {
    WithMask(camera, [&](CameraMask& mask) { mask.PaintLive({frame, {width, height}, Bgr24}); });
}

void LUMORA_CALL VideoMaskingProcessAvi(int camera, BYTE* frame, int width, int height, int) {
    WithMask(camera, [&](CameraMask& mask) { mask.PaintRecorded({frame, {width, height}, Yuy2}); });
}

void LUMORA_CALL VideoMaskingProcessAvi_RGB(int camera, BYTE* frame, int width, int height, int) {
    WithMask(camera, [&](CameraMask& mask) { mask.PaintRecorded({frame, {width, height}, Bgr24}); });
}

void LUMORA_CALL VideoProtectionGetRectangle(int camera, int width, int height, RECT** rects, int* count,
                                             RECT** rectsBlack, int* countBlack) {
    HandOutLists(camera, {rects, count}, {rectsBlack, countBlack}, [&](CameraMask& mask, MaskSet set) {
        return mask.Layer(set).Rectangles({width, height});
    });
}

void LUMORA_CALL VideoProtectionGetRectangleEx(int camera, int width, int height, RECT** rects, int* count,
                                               RECT** rectsBlack, int* countBlack) {
    HandOutLists(camera, {rects, count}, {rectsBlack, countBlack}, [&](CameraMask& mask, MaskSet set) {
        return mask.RereadRectangles(set, {width, height});
    });
}

void LUMORA_CALL GetCodecMaskParameter(CodecMaskRecord* record, int camera, int width, int height,
                                       const char* text, const char* enable) {
    if (!record || !enable) return;
    WithMask(camera, [&](CameraMask& mask) {
        record->maskKind = 0;
        if (enable[0] != '0' && mask.Layer(MaskSet::Recoverable).HasHostRegion())
            mask.FillCodecRecord(*record, {width, height}, text, theApp.IsRightToLeft());
    });
}

void LUMORA_CALL SetPrivacyMask_HW(int camera, int width, int height, int value, HwMaskRecord* record) {
    if (!record) return;
    WithMask(camera, [&](CameraMask& mask) { mask.FillHardwareRecord(*record, {width, height}, value); });
}
