/*
 * Takes camera 63 from adding and opening its mask, through live and recorded frames and the codec
 * and hardware records, to closing it. OnMaskState keeps the last state in g_opened, and the
 * checks read it straight after opening and closing, so the callback must have run by the time
 * those calls return.
 */
#include "client.h"

namespace {

int g_opened = 0;

void LUMORA_CALL OnMaskState(int, int opened) {
    g_opened = opened;
}

unsigned char g_frame[4 * 4 * 3];
CodecMaskRecord g_codec;
HwMaskRecord g_hardware;

}  // namespace

void RunClient() {
    constexpr int kCamera = 63;
    AddMaskCamera(kCamera);
    CHECK(VideoProtectionAddCallbackFunction(OnMaskState) == 0);
    CHECK(VideoProtectionOpen(kCamera, 4, 4) && g_opened);
    VideoMaskingProcessLive(kCamera, g_frame, 4, 4, 0);
    VideoMaskingProcessAvi_RGB(kCamera, g_frame, 4, 4, 0);
    GetCodecMaskParameter(&g_codec, kCamera, 4, 4, nullptr, "1");
    SetPrivacyMask_HW(kCamera, 4, 4, 0, &g_hardware);
    CHECK(g_hardware.valid == 1);
    CHECK(VideoProtectionClose(kCamera) && !g_opened);
}
