#include "dialogs/text_overlay/text_overlay_dialog.h"
#include "lumora/text_overlay.h"
#include "platform/guard.h"
#include "runtime/app.h"

using namespace lumora;

void VideoProcessTextOverlayInitUI(unsigned long) {
    for (std::string& name : theApp.m_szCameraName) name.clear();
}

void VideoProcessTextOverlayUI(unsigned long, HWND parent, unsigned long) {
    if (parent) Guarded([&] { CQmTextOverlay(theApp.m_szCameraName).RunModal(parent); });
}
