/*
 * Keeps a draft of masks for each camera, from the host's records to the answer. ReadRecord and
 * ReadCameraOperands fill the drafts, mouse and buttons edit the current camera's, and WriteAnswer
 * turns them into text. Switching cameras only changes which draft is shown, so earlier edits
 * stay. Frames supply the background alone; the masks are drawn over it from the draft at each
 * paint.
 */
#include "dialogs/mask/mask_dialog.h"

#include "dialogs/mask_ids.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "runtime/app.h"
#include "runtime/locks.h"
#include "runtime/mask/mask_settings.h"

namespace lumora {
namespace {

constexpr COLORREF kRecoverableColour = RGB(100, 0, 0);
constexpr COLORREF kUnrecoverableColour = RGB(0, 0, 0);

constexpr ControlText kTexts[] = {
    {kCaption, "IDD_RegionProtectionDlgTitle"},
    {IDC_MASK_CAMERA_LABEL, "IDD_Camera"},
    {IDC_MASK_LAYOUT, "IDD_RegionLayoutBtn"},
    {IDC_MASK_UNRECOVERABLE, "IDD_Unrecoverable"},
    {IDC_MASK_RECOVERABLE, "IDD_Recoverable"},
    {IDOK, "IDD_ApplyBtn"},
    {IDCANCEL, "IDD_CancelBtn"},
    {IDC_MASK_NOTE, "IDD_Note"},
    {IDC_MASK_ENABLE, "IDD_Enable"},
    {IDC_MASK_SCHEDULE, "IDD_Schedule"},
    {IDC_MASK_BLUR, "IDD_Blur", L"Blur"},
    {IDC_CAMERA_LIST},
};

// The operands are a count, a flag and then the rectangles, so the flag must be read to reach
// them. A missing or empty list leaves the region as it was.
void ReadRegion(TokenReader& operands, Region& region) {
    const auto count = operands.RectCount();
    // The mirror flag is of no use here: the rectangles come as the current layout shows them.
    if (!count || !operands.Int()) return;
    const auto rects = operands.Rects(*count);
    if (rects && !rects->empty()) region = Region::FromRects(*rects);
}

void WriteRegion(TokenWriter& answer, const char* key, int camera, const Region& region) {
    const RectList rects = region.Rects();
    answer.Add(key, camera);
    // The key and camera are written even if the rectangles can't be stored; an empty list then
    // stands in for them.
    answer.AddRegionRects(IsStorable(rects) ? rects : RectList());
}

}  // namespace

CVideoMaskDlg::CVideoMaskDlg()
    : PreviewDialog(TemplateForLayout(IDD_MASK, IDD_MASK_MIRRORED), {.timerMs = 30}) {
    std::scoped_lock lock(g_csApp);
    theApp.mask.ForgetRereadLists();
}

void CVideoMaskDlg::ReadRecord(std::string_view key, TokenReader& operands) {
    if (key != "Blur" && key != "RgnIndex" && key != "RgnIndexBlack") return;
    const auto camera = operands.Camera();
    if (!camera) return;

    MaskDraft& draft = m_drafts[*camera];
    if (key != "Blur") {
        ReadRegion(operands, key == "RgnIndex" ? draft.recoverable : draft.unrecoverable);
    } else if (const auto blur = operands.Int()) {
        draft.blur = *blur > 0;
    }
}

void CVideoMaskDlg::ReadCameraOperands(int camera, bool listed, TokenReader& operands) {
    const auto enabled = operands.Int();
    // The operand is read before listed is tested, so the reader moves past it for an unlisted
    // camera too.
    if (enabled && listed) m_drafts[camera].enabled = *enabled != 0;
}

// Two passes put all region lists ahead of the other records. Clicking a mask type sets modified
// but not regionsChanged, so it yields ApplyProtection without region lists. A camera nobody
// touched still gets its Blur record.
void CVideoMaskDlg::WriteAnswer(TokenWriter& answer) {
    for (int camera = 0; camera < kCameraCount; ++camera) {
        const MaskDraft& draft = m_drafts[camera];
        if (!draft.regionsChanged) continue;
        WriteRegion(answer, "RgnIndex", camera, draft.recoverable);
        WriteRegion(answer, "RgnIndexBlack", camera, draft.unrecoverable);
    }
    for (int camera = 0; camera < kCameraCount; ++camera) {
        const MaskDraft& draft = m_drafts[camera];
        if (draft.modified && (draft.recoverable || draft.unrecoverable)) answer.Add("RgnChange", camera);
        if (draft.modified) answer.Add("ApplyProtection", camera, int{draft.enabled});
        answer.Add("Blur", camera, int{IsBlurred(camera)});
    }
}

// The answer sets every camera's switch, so those that the dialog was not given get their stored one.
bool CVideoMaskDlg::IsBlurred(int camera) const {
    // A value in the draft wins, even false. Without one, a camera in the dialog's list counts as
    // not blurred, and only a camera outside it is looked up in the settings.
    if (const auto blur = m_drafts[camera].blur) return *blur;
    return !Cameras().Contains(camera) && MaskSettings(camera).Blur() > 0;
}

void CVideoMaskDlg::OnOpen() {
    ApplyTexts(kTexts);
    AddHelpIcon(IDC_MASK_UNRECOVERABLE_HELP, "IDD_BadHelp");
    AddHelpIcon(IDC_MASK_RECOVERABLE_HELP, "IDD_GoodHelp");
    FillCameraList();
    GrowForAnnouncedSize({IDOK, IDCANCEL});
    // Enabling the first camera here doesn't set modified, so opening the dialog alone causes no
    // ApplyProtection record.
    Draft().enabled = true;
    // This has to agree with m_drawsRecoverable, which starts false.
    Item<Button>(IDC_MASK_UNRECOVERABLE).Check(true);
    ShowCamera();
}

void CVideoMaskDlg::ShowCamera() {
    EnableItems({IDC_MASK_UNRECOVERABLE, IDC_MASK_RECOVERABLE, IDC_MASK_SCHEDULE}, Draft().enabled);
    Item<Button>(IDC_MASK_ENABLE).Check(Draft().enabled);
    Item<Button>(IDC_MASK_BLUR).Check(IsBlurred(CurrentCamera()));
    RepaintPreview();
}

void CVideoMaskDlg::OnCommand(int id, int notification) {
    if (id == IDC_CAMERA_LIST && notification == CBN_SELCHANGE) {
        SetCurrentCamera(SelectedCamera());
        ShowCamera();
    } else if (id == IDC_MASK_UNRECOVERABLE || id == IDC_MASK_RECOVERABLE) {
        m_drawsRecoverable = id == IDC_MASK_RECOVERABLE;
        Draft().modified = true;
    } else if (id == IDC_MASK_BLUR) {
        Draft().blur = Item<Button>(id).IsChecked();
    }
}

void CVideoMaskDlg::OnMouse(const MouseEvent& event) {
    // A rectangle comes back only when a drag ends. The enabled flag guards the start of a drag,
    // not one already under way.
    const auto rect = TrackBand(m_band, event, Draft().enabled);
    if (!rect) return;
    const auto edit = AskAboutBand(m_band, *rect);
    // Without a choice, neither the edit nor the warning runs. A false result from Edit means too
    // many rectangles, and the masks on screen are still the old ones.
    if (edit && !Draft().Edit(m_drawsRecoverable, *edit, *rect)) Warn("IDC_NotPermit");
}

PreviewCursor CVideoMaskDlg::CursorOverPreview() const {
    return m_drafts[CurrentCamera()].enabled ? PreviewCursor::Add : PreviewCursor::Arrow;
}

bool CVideoMaskDlg::OnFrame(const VideoFrame& frame) {
    // Returning false makes Feed skip the repaint and leave the time of the last frame alone, so
    // frames of another camera don't hide that this one has stopped.
    if (frame.camera != CurrentCamera()) {
        DebugText("Pellow_nCam != m_nGrabCam_Mask");
        return false;
    }
    // The result is ignored on purpose of display only: without a new picture the previous one
    // stays, and the frame still counts as live video.
    Picture().Fetch(frame.camera);
    return true;
}

void CVideoMaskDlg::DrawOverlay(Canvas& canvas) {
    canvas.FrameAndHatch(Draft().recoverable, kRecoverableColour);
    canvas.FrameAndHatch(Draft().unrecoverable, kUnrecoverableColour);
    // The band comes last so that it lies over both masks, in the colour of the set that it will
    // change.
    m_band.Draw(canvas, m_drawsRecoverable ? kRecoverableColour : kUnrecoverableColour);
}

}  // namespace lumora
