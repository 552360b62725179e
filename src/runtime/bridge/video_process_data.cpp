/*
 * Connects the host's dialogs to the features through one table, keyed by dialog name. InitDlg
 * lets the matching branch fill the application's shared token list and hands the host its tokens;
 * QmData_Answer passes the host's tokens to the same branch to be stored. Listing is guarded by
 * g_csDlgStr and answering by g_csApp.
 */
#include "lumora/data_bridge.h"
#include "runtime/app.h"
#include "runtime/bridge/branches.h"
#include "runtime/locks.h"
#include "runtime/microsoft_abi.h"

using namespace lumora;

namespace {

// A null `apply` marks a dialog that is only listed; QmData_Answer ignores it.
struct Branch {
    std::string_view dialogName;
    void (*list)(TokenWriter&);
    bool (*apply)(TokenReader&);
};

constexpr Branch kBranches[] = {
    {kMaskDialog, ListMaskSettings, ApplyMaskAnswer},
    {kSceneDialog, ListSceneSettings, ApplySceneAnswer},
    {kMotionDialog, ListMotionSettings, ApplyMotionAnswer},
    {kHeatmapDialog, ListHeatmapSettings, ApplyHeatmapAnswer},
    {kIpcvaDialog, ListIpcvaCameras, nullptr},
    {kIpcvaSettingDialog, ListIpcvaSettingCamera, nullptr},
};

const Branch* FindBranch(const char* dialogName) {
    // A string_view cannot be compared with a null pointer, so this test must come first. Names
    // match by content, exactly and with case.
    if (!dialogName) return nullptr;
    const Branch* branch = std::ranges::find(kBranches, dialogName, &Branch::dialogName);
    return branch == std::end(kBranches) ? nullptr : branch;
}

}  // namespace

CVideoProcessData::CVideoProcessData()
    : m_pfnCallback(nullptr),
      m_nFrameWidth(kStandardSize.width),
      m_nFrameHeight(kStandardSize.height),
      m_nSpare(0) {}

CVideoProcessData::CVideoProcessData(const CVideoProcessData&) = default;
CVideoProcessData& CVideoProcessData::operator=(const CVideoProcessData&) = default;
CVideoProcessData::~CVideoProcessData() = default;

LUMORA_MICROSOFT_CONSTRUCTOR(CVideoProcessData, (CVideoProcessData * self), (self))
LUMORA_MICROSOFT_COPY_CONSTRUCTOR(CVideoProcessData)

int CVideoProcessData::QmData_IsDialog(char* dialogName) {
    return FindBranch(dialogName) != nullptr;
}

void CVideoProcessData::InitDlg(char* dialogName, int& count, char**& tokens, int, int, int spare) {
    m_nSpare = spare;
    TokenWriter& list = theApp.m_DlgStr;
    // Set before anything can fail, so the host gets a pointer even with a count of zero. This
    // relies on the pointer staying the same while tokens are added. The next call clears the
    // list, so the tokens hold only until then.
    tokens = list.Tokens();
    // A list that could not be finished counts as empty: the host would take half of it for the whole.
    count = Guarded([&] {
        std::scoped_lock lock(g_csDlgStr);
        list.Clear();
        // An unknown dialog leaves the list empty and gives a count of zero.
        if (const Branch* branch = FindBranch(dialogName)) branch->list(list);
        return list.Count();
    });
}

void CVideoProcessData::QmData_Answer(char* dialogName, int count, char** tokens) {
    const Branch* branch = FindBranch(dialogName);
    if (!branch || !branch->apply) return;
    const bool saved = Guarded([&] {
        std::scoped_lock lock(g_csApp);
        TokenReader answer(count, tokens);
        return branch->apply(answer);
    });
    // The lock is released by now. An exception in the branch also arrives here as false.
    ReportUnlessSaved(saved, "QmData_Answer");
}

void CVideoProcessData::QmData_SetCallBack(DialogAnswerCallback callback) {
    m_pfnCallback = callback;
}

void CVideoProcessData::QmData_GetDialogParam(char*, int&, char**&) {}
