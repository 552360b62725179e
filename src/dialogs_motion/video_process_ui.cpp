#include <cstring>
#include <optional>
#include <vector>

#include "dialogs_motion/dialog_table.h"
#include "lumora/dialogs.h"
#include "platform/guard.h"
#include "runtime/app.h"
#include "runtime/locks.h"
#include "runtime/microsoft_abi.h"

using namespace lumora;

namespace {

constexpr int kDialogResult = 2;

/// Makes a dialog reachable for frames while it lives.
class FeedRoute {
public:
    FeedRoute(const DialogKind& kind, SettingsDialog& dialog) : m_name(kind.name), m_dialog(dialog) {
        std::scoped_lock lock(g_csApp);
        s_routes.push_back(this);
    }
    ~FeedRoute() {
        std::scoped_lock lock(g_csApp);
        std::erase(s_routes, this);
    }
    FeedRoute(const FeedRoute&) = delete;
    FeedRoute& operator=(const FeedRoute&) = delete;

    /// The caller holds g_csApp.
    static void Forward(std::string_view dialogName, const VideoFrame& frame) {
        for (const FeedRoute* route : s_routes) {
            if (route->m_name == dialogName) route->m_dialog.Feed(frame);
        }
    }

private:
    static inline std::vector<const FeedRoute*> s_routes;

    std::string_view m_name;
    SettingsDialog& m_dialog;
};

/// The number of tokens of the answer that the dialog has left in the string buffer, if it has.
std::optional<int> RunDialog(const DialogKind& kind, HWND parent, TokenReader list) {
    const auto dialog = kind.create();
    dialog->Read(list);
    const FeedRoute route(kind, *dialog);
    dialog->RunModal(parent);
    if (!dialog->IsConfirmed() || kind.reply == DialogKind::Silent) return std::nullopt;

    std::scoped_lock lock(g_csDlgStr);
    theApp.m_DlgStr.Clear();
    dialog->WriteAnswer(theApp.m_DlgStr);
    return theApp.m_DlgStr.Count();
}

bool IsAreaRecordName(const char* name) {
    return name && std::strcmp(name, "IPCVA_SETTING") == 0;
}

}  // namespace

LUMORA_MICROSOFT_CONSTRUCTOR(CVideoProcessUI, (CVideoProcessUI * self), (self))
LUMORA_MICROSOFT_COPY_CONSTRUCTOR(CVideoProcessUI)

CVideoProcessUI::CVideoProcessUI() : m_pfnCallback(nullptr), m_szDialogName{"NULL"}, m_InputInfo{1, {}} {}
CVideoProcessUI::CVideoProcessUI(const CVideoProcessUI&) = default;
CVideoProcessUI::~CVideoProcessUI() = default;
CVideoProcessUI& CVideoProcessUI::operator=(const CVideoProcessUI&) = default;

void CVideoProcessUI::QmUI_SetCallBack(DialogAnswerCallback callback) {
    m_pfnCallback = callback;
}

int CVideoProcessUI::QmUI_Dialog(char* dialogName, HWND parent, int count, char** tokens) {
    const DialogKind* kind = dialogName ? FindDialogKind(dialogName) : nullptr;
    if (!kind) return kDialogResult;
    {
        std::scoped_lock lock(g_csApp);
        std::strcpy(m_szDialogName, kind->name);
    }
    Guarded([&] {
        const auto answered = RunDialog(*kind, parent, {count, tokens});
        if (answered && m_pfnCallback)
            m_pfnCallback(const_cast<char*>(kind->name), *answered, theApp.m_DlgStr.Tokens());
    });
    return kDialogResult;
}

void CVideoProcessUI::QmUI_Video(int camera, unsigned char* frame, int, BITMAPINFOHEADER* header) {
    if (!header) return;
    Guarded([&] {
        std::scoped_lock lock(g_csApp);
        FeedRoute::Forward(m_szDialogName,
                           {camera, frame, {header->biWidth, header->biHeight}, m_InputInfo.bUpright != 0});
    });
}

void CVideoProcessUI::QmUI_Video_SetInfo(QMUI_INPUT_INFO info) {
    std::scoped_lock lock(g_csApp);
    m_InputInfo.bUpright = info.bUpright;
}

void CVideoProcessUI::QmUI_IPCVA_Setting(char* name, int camera, IPCVA_Setting setting) {
    if (!IsAreaRecordName(name) || !IsCamera(camera)) return;
    theApp.ipcva.m_IPCVASetting.With(camera, [&](AreaExchange& exchange) { exchange = {setting}; });
}

void CVideoProcessUI::QmUI_IPCVA_ToCamera(char* name, int camera, IPCVA_Setting& setting) {
    if (!IsAreaRecordName(name) || !IsCamera(camera)) return;
    theApp.ipcva.m_IPCVASetting.With(camera,
                                     [&](const AreaExchange& exchange) { setting = exchange.record; });
}

void CVideoProcessUI::QmUI_GetStatusUI(char* name, int& changed) {
    if (IsAreaRecordName(name)) changed = theApp.ipcva.m_bIPCVAChanged.exchange(false);
}

int CVideoProcessUI::QmUI_IsDialog(char*) {
    return 0;
}

void CVideoProcessUI::QmUI_Answer(char*, int, char**) {}
