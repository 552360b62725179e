#include "dialogs/text_overlay/text_overlay_dialog.h"
#include "lumora/text_overlay.h"
#include "platform/guard.h"
#include "runtime/app.h"
#include "runtime/locks.h"

using namespace lumora;

void VideoProcessTextOverlayInitUI(unsigned long) {
    std::scoped_lock lock(g_csDlgStr);
    for (std::string& name : theApp.m_szCameraName) name.clear();
}

void VideoProcessTextOverlayUI(unsigned long, HWND parent, unsigned long) {
    const auto names = [] {
        std::scoped_lock lock(g_csDlgStr);
        return theApp.m_szCameraName;
    };
    if (parent) Guarded([&] { CQmTextOverlay(names()).RunModal(parent); });
}
