/*
 * Runs the motion dialog from the incoming records to the answer. ReadRecord fills m_records;
 * OnOpen converts their regions to the dialog's layout and loads the stored settings before it
 * creates the editor and opens the engine. Mouse events go to the editor, and Conclude turns each
 * outcome into an engine update or a warning. OnOK saves the event settings, while WriteAnswer
 * delivers the built-in areas and writes the changed detection records. Frames arrive on a feeding
 * thread that shares the scaler, the engine and m_hasPicture.
 */
#include "dialogs_motion/motion/motion_dialog.h"

#include <utility>

#include "dialogs/motion_ids.h"
#include "dialogs_motion/motion/motion_overlay.h"
#include "dialogs_motion/motion/motion_storage.h"
#include "dialogs_motion/motion/motion_tokens.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "runtime/app.h"

namespace lumora {

CVideoMaskDlgMotion::CVideoMaskDlgMotion() : PreviewDialog(IDD_MOTION, {}, {.nameLength = 63}) {}

void CVideoMaskDlgMotion::ReadRecord(std::string_view key, TokenReader& operands) {
    if (key == "IniPath") {
        // The path is not used, but it must be consumed, or it would be read as the next key.
        operands.Next();
    } else {
        ReadMotionRecord(key, operands, AnnouncedSize(), m_records);
    }
}

void CVideoMaskDlgMotion::WriteAnswer(TokenWriter& answer) {
    std::vector<int> reopened;
    for (int index = 0; index < kCameraCount; ++index) {
        const MotionCamera& camera = m_records[index];
        // Does not depend on `changed`, which speaks only for `own`.
        if (Cameras().Contains(index)) DeliverBuiltInAreas(index, m_client, camera);
        if (!camera.changed) continue;
        // A copy, so that converting the regions for the answer leaves the dialog's record in its
        // own layout.
        OwnDetection stored = camera.own;
        stored.regions = AcrossLayout(camera.own.regions);
        WriteMotionRecords(answer, index, stored);
        if (camera.own.apply) reopened.push_back(index);
    }
    answer.Add("NonStopClose");
    answer.AddCameraList(ListedCameras());
    answer.Add("NonStopOpen");
    answer.AddCameraList(reopened);
}

std::vector<int> CVideoMaskDlgMotion::ListedCameras() const {
    std::vector<int> listed;
    for (const auto& entry : Cameras().Entries()) {
        // Several entries can name the same camera; the first one decides its place. Entries for
        // 4, 2, 4 give 4, 2.
        if (std::ranges::count(listed, entry.camera) == 0) listed.push_back(entry.camera);
    }
    return listed;
}

void CVideoMaskDlgMotion::OnOpen() {
    m_outputs = OutputCounts::Read();
    SetUpControls();
    // Exactly once for each record, and before the editor is created. The same conversion also
    // leads back, so a second pass would undo the first.
    for (MotionCamera& camera : m_records) camera.own.regions = AcrossLayout(camera.own.regions);
    LoadCameras();
    m_editor.emplace(Camera(), RegionSpaceFor(AnnouncedSize()), PreviewSize(), MirrorsPicture());
    m_engine.Open(CurrentCamera());
    ShowCamera();
}

// Converts both to and from the answer.
LevelRegions CVideoMaskDlgMotion::AcrossLayout(const LevelRegions& regions) const {
    const int width = RegionSpaceFor(AnnouncedSize()).width;
    LevelRegions converted;
    for (int index = 0; index < LevelRegions::kCount; ++index)
        converted.Set(index, Region::FromRects(ConvertAcrossLayout(regions[index].Rects(), width)));
    return converted;
}

void CVideoMaskDlgMotion::LoadCameras() {
    for (const int index : ListedCameras()) {
        LoadMotionCamera(index, m_records[index]);
        FetchBuiltInAreas(index, PreviewSize(), m_client, m_records[index]);
    }
    // The loop above skips a current camera that is not in the list, yet its events are shown too
    // and have to be read.
    if (!Cameras().Contains(CurrentCamera())) Camera().events = MotionEventSettings::Read(CurrentCamera());

    OwnDetection& own = Camera().own;
    own.level = LevelRegions::kDefaultLevel;
    // Replaces the settings that came with the records, for the current camera only. The stored
    // values may lie outside the dialog's ranges, so LimitValues has to follow.
    own.settings = MotionDetectionSettings::Read(CurrentCamera());
    own.LimitValues();
    // Comes last because it depends on the detection choices loaded above.
    Camera().DropUnusableChoices();
}

void CVideoMaskDlgMotion::OnOK() {
    DebugText("Pellow OnBnClickedOk");
    bool saved = true;
    // With &= every camera is still saved after one has failed. A failure leads to a warning, but
    // the dialog confirms all the same.
    for (const int index : ListedCameras()) saved &= SaveMotionEventSettings(index, m_records[index]);
    WarnUnlessSaved(saved);
    theApp.ipcva.m_bIPCVAChanged = true;
    Confirm();
}

void CVideoMaskDlgMotion::OnCancel() {
    DebugText("Pellow OnBnClickedCancel");
    theApp.ipcva.m_bIPCVAChanged = false;
    End(IDCANCEL);
}

bool CVideoMaskDlgMotion::OnFrame(const VideoFrame& frame) {
    // Frames of any other camera are dropped, so they reach neither the picture nor the engine
    // that was opened for the current one.
    if (frame.camera != CurrentCamera()) {
        DebugText("Pellow_nCam != m_nGrabCam_Motion");
        return false;
    }
    uint8_t* yuy2 = m_scaler.Scale(frame);
    if (!yuy2) {
        DebugText("Pellow_Motion_QueryImage_Fail_206");
        return false;
    }
    Picture().SetYuy2(yuy2);
    // Set only once the picture has been filled, so a thread that sees the flag can count on a
    // first frame.
    m_hasPicture = true;
    m_engine.Analyse(yuy2);
    return true;
}

void CVideoMaskDlgMotion::OnTimer() {
    const bool motion = m_engine.SeesMotion() && Camera().own.apply;
    // The exchange stores the new state and returns the old one. If they are equal, the icon is
    // already right and is not set again.
    if (std::exchange(m_indicatesMotion, motion) == motion) return;
    Item<IconBox>(IDC_MOTION_INDICATOR).SetIcon(motion ? IDI_MOTION : IDI_NO_MOTION);
}

void CVideoMaskDlgMotion::DrawOverlay(Canvas& canvas) {
    DrawMotionOverlay(canvas, *m_editor);
}

void CVideoMaskDlgMotion::OnMouse(const MouseEvent& event) {
    using enum MouseEvent::Action;
    switch (event.action) {
        case Down:
            // The cursor is confined only if the editor accepts the press, and is freed on every
            // release, whether or not a drag had begun.
            if (event.IsInside() && m_editor->Press(event.point)) ConfineCursor();
            break;
        case Move:
            // The nearest point inside the preview is used, so a drag that leaves it continues
            // along the edge.
            m_editor->MoveTo(event.nearest);
            if (m_editor->IsDragging()) RepaintPreview();
            break;
        case Up:
            FreeCursor();
            Conclude(m_editor->Release(event.nearest, event.IsInside()));
            break;
        case DoubleClick:
            if (event.IsInside()) Conclude(m_editor->DoubleClick());
            break;
        case RightDown:
            if (event.IsInside()) m_editor->Pick(event.point);
            ShowCamera();
            break;
        // The drag is dropped without an outcome, so the engine is not updated.
        case Lost: m_editor->AbandonDrag(); break;
    }
}

// The last three outcomes are refusals. LevelRegions and OwnDetection::SetSize change nothing when
// they refuse, so a warning is enough and the engine keeps what it has.
void CVideoMaskDlgMotion::Conclude(MotionEditor::Outcome outcome) {
    using enum MotionEditor::Outcome;
    switch (outcome) {
        case Nothing: break;
        case RegionsChanged: GiveRegionsToEngine(); break;
        case SizeChanged: m_engine.SetOptions(Camera().own.settings); break;
        case TooManyPieces: Warn("IDC_NotPermitMotion"); break;
        case MinimumTooLarge: Warn("IDD_AFX_MinObjSizeLargerThanMaxObjSize"); break;
        case MaximumTooSmall: Warn("IDD_AFX_MaxObjSizeSmallerThanMinObjSize"); break;
    }
}

PreviewCursor CVideoMaskDlgMotion::CursorOverPreview() const {
    // The cursor may be asked for before OnOpen has created the editor; the arrow serves until
    // then.
    const auto mode = m_editor ? m_editor->CurrentMode() : MotionEditor::Mode::None;
    if (mode == MotionEditor::Mode::None) return PreviewCursor::Arrow;
    return mode == MotionEditor::Mode::Add ? PreviewCursor::Add : PreviewCursor::Cut;
}

// Opens the engine for the current camera first, then gives it all that the camera's record holds
// for it: options, background model and regions. Call it only once the editor exists, because the
// regions are passed on in the editor's space.
void CVideoMaskDlgMotion::RebuildEngine() {
    const MotionDetectionSettings& settings = Camera().own.settings;
    m_engine.Open(CurrentCamera());
    m_engine.SetOptions(settings);
    m_engine.SetBackgroundModel(settings.enableGaussian);
    GiveRegionsToEngine();
}

void CVideoMaskDlgMotion::GiveRegionsToEngine() {
    // The regions go out in the dialog's layout, together with their space and the mirroring,
    // which the engine needs to match them to the picture.
    m_engine.SetRegions(Camera().own.regions, m_editor->Space(), MirrorsPicture());
}

}  // namespace lumora
