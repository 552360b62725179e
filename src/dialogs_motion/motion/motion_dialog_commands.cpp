/*
 * Turns clicks, list choices, slider moves and typed numbers in the motion dialog into changes to
 * the current camera's record, the region editor and the preview engine. OnCommand and OnSlider
 * sort the notifications. The binding tables from BoxesOf and ListsOf write values straight into
 * the record, and a switch or comparison on the control id adds the side effects. ShowCamera then
 * refreshes the dialog from that record, so a handler need not update the values on screen itself.
 */
#include <utility>

#include "dialogs/motion_ids.h"
#include "dialogs/pvd_mask/pvd_mask_dialog.h"
#include "dialogs_motion/motion/alarm_sound_menu.h"
#include "dialogs_motion/motion/motion_dialog.h"
#include "resource_ids.h"

namespace lumora {
namespace {

using Mode = MotionEditor::Mode;

constexpr int kShortestDuration = 1;
constexpr int kLongestDuration = 60;

}  // namespace

bool CVideoMaskDlgMotion::PreTranslateMessage(const MSG& message) {
    m_recordAll.Track(message);
    return PreviewDialog::PreTranslateMessage(message);
}

// Until m_editor is set, notifications are dropped, because the handlers below dereference it.
void CVideoMaskDlgMotion::OnCommand(int id, int notification) {
    if (!m_editor) return;
    if (id == IDC_MOTION_DURATION_SECONDS) {
        // EN_CHANGE also arrives when ShowValues fills in the field; without the flag, that would
        // count as typing and mark the camera changed. Accepted typing does not go through
        // ShowCamera, so the field is not rewritten under the user's hands.
        if (notification == EN_CHANGE && !m_showingValues) OnDurationTyped();
    } else if (notification == BN_CLICKED) {
        OnClicked(id);
        ShowCamera();
    } else if (notification == CBN_SELCHANGE) {
        if (const int position = Item<ComboBox>(id).Selection(); position >= 0) OnSelected(id, position);
        ShowCamera();
    }
}

void CVideoMaskDlgMotion::OnSlider(int id) {
    MotionCamera& camera = Camera();
    const int position = Item<Slider>(id).Position();
    if (id == IDC_MOTION_LEVEL) {
        m_editor->SetLevel(position);
    } else if (id == IDC_MOTION_DENOISE_LEVEL) {
        camera.changed = true;
        // The exchange stores the new position and yields the old one, so the engine gets new
        // options only on a real difference: going from 3 to 3 leaves it alone.
        if (std::exchange(camera.own.settings.denoisyLevel, position) != position)
            m_engine.SetOptions(camera.own.settings);
    } else if (id == IDC_MOTION_PVD_SENSITIVITY) {
        // Slider positions start at 0, so position 0 stands for kMinSensitivity itself.
        camera.pvd.sensitivity = PvdSettings::kMinSensitivity + position;
    }
    ShowCamera();
}

void CVideoMaskDlgMotion::OnClicked(int id) {
    // A bound check box ends the search here, so the switch sees only ids that no binding claims.
    for (const BoxBinding& box : BoxesOf(Camera())) {
        if (box.id == id) return OnBox(box);
    }
    switch (id) {
        case IDC_MOTION_ADD:
        case IDC_MOTION_CUT:
            // SetLevel rebuilds the regions from the copy kept in a pick. Dropping the pick makes
            // the level slider choose the level for the next shape instead of moving the picked
            // region.
            m_editor->DropPick();
            m_editor->SetMode(id == IDC_MOTION_ADD ? Mode::Add : Mode::Cut);
            break;
        // Sizing also has to leave mask editing, hence the fall through: CurrentTarget tests the
        // mask flag before user-defined mode.
        case IDC_MOTION_SET_SIZE: m_editor->SetMode(Mode::Add); [[fallthrough]];
        case IDC_MOTION_SET_REGION: m_editor->SetEditsMask(false); break;
        case IDC_MOTION_MASK_REGION: m_editor->SetEditsMask(true); [[fallthrough]];
        case IDC_MOTION_VIEW_CHANGE:
        case IDC_MOTION_LUMINANCE: Camera().changed = true; break;
        case IDC_MOTION_LAYOUT: ToggleLayoutMode(); break;
        case IDC_MOTION_DEFAULT: ResetToDefault(); break;
        case IDC_MOTION_APPLY_ALL: ApplyToAll(); break;
        case IDC_MOTION_RECORD_ALL: RecordAll(); break;
        case IDC_MOTION_PVD_MASK: EditPvdMask(); break;
        case IDC_MOTION_SOUND_MENU:
            if (AlarmSound& sound = Camera().events.sound; ChooseAlarmSound(Item(id), Language(), sound))
                WarnUnlessSaved(sound.Write(CurrentCamera()));
            break;
    }
}

void CVideoMaskDlgMotion::OnBox(const BoxBinding& box) {
    MotionCamera& camera = Camera();
    // The state goes into the record first, because the engine options sent below are read from
    // there.
    box.value = Item<Button>(box.id).IsChecked();
    // Reach is compared by rank, so reordering its enumerators would change which boxes mark the
    // camera changed or reach the engine.
    if (box.reach >= Reach::Answer) camera.changed = true;
    if (box.reach >= Reach::PreviewEngine) m_engine.SetOptions(camera.own.settings);

    switch (box.id) {
        case IDC_MOTION_ENABLE: m_editor->SetLayingOut(box.value); break;
        case IDC_MOTION_BACKGROUND_MODEL: m_engine.SetBackgroundModel(box.value); break;
        case IDC_MOTION_TURBO: RebuildEngine(); break;
        case IDC_MOTION_BUILT_IN:
            // A pick kept across this switch would let the next level change write the old regions
            // back.
            m_editor->DropPick();
            camera.DropUnusableChoices();
            break;
        case IDC_MOTION_USER_DEFINED:
            if (box.value && !m_editor->EditsMask()) m_editor->SetMode(Mode::Add);
            break;
    }
}

void CVideoMaskDlgMotion::OnSelected(int id, int position) {
    for (const PositionBinding& list : ListsOf(Camera())) {
        if (list.id == id) list.value = list.first + position;
    }
    if (id == IDC_CAMERA_LIST) {
        SwitchCamera();
    } else if (id == IDC_MOTION_SIZE_TARGET) {
        // The positions follow the rows of kListEntries, where the minimum comes first.
        m_editor->SetSizeLimit(position == 0 ? SizeLimit::Minimum : SizeLimit::Maximum);
    } else if (id == IDC_MOTION_PVD_RECORD && position == PvdSettings::kRecordPvdMotion) {
        Camera().pvd.enabled = true;
        // The refresh has to come before the message box, which holds up the ShowCamera in
        // OnCommand until the user closes it.
        ShowCamera();
        MessageBoxW(Window(), Text("IDD_PVD_Motion_Notice").c_str(),
                    Text("IDD_PVD_Motion_Notice_Title").c_str(), MB_ICONWARNING);
    }
}

void CVideoMaskDlgMotion::OnDurationTyped() {
    const int seconds = Item<Edit>(IDC_MOTION_DURATION_SECONDS).Number();
    // Both limits are allowed: 60 is stored, while 61 brings a warning and ShowValues puts the
    // last accepted number back.
    if (seconds < kShortestDuration || seconds > kLongestDuration) {
        Warn("IDD_ErrorMinDur");
        return ShowValues();
    }
    MotionCamera& camera = Camera();
    camera.own.settings.minDurSec = seconds;
    camera.changed = true;
    m_engine.SetOptions(camera.own.settings);
}

void CVideoMaskDlgMotion::SwitchCamera() {
    // The index moves first, since Camera() and CurrentCamera() follow it. The record is then
    // tidied before the editor reads its switches.
    SetCurrentCamera(SelectedCamera());
    Camera().DropUnusableChoices();
    m_editor->Edit(Camera());
    m_engine.Open(CurrentCamera());
}

void CVideoMaskDlgMotion::ToggleLayoutMode() {
    // The lock follows the editor's new mode, not its own former value. While it is on,
    // EnableDetectionControls keeps OK and the camera list disabled.
    m_layoutLocked = !m_editor->IsLayingOut();
    m_editor->SetLayingOut(m_layoutLocked);
    Camera().changed |= m_layoutLocked;
    Item(IDC_MOTION_LAYOUT).SetText(Text(m_layoutLocked ? "IDD_OK" : "IDD_RegionLayoutBtn"));
}

void CVideoMaskDlgMotion::ResetToDefault() {
    // Otherwise the next level change would bring back the regions from before the reset.
    m_editor->DropPick();
    Camera().ResetDetection(m_editor->Space());
    if (Camera().builtIn) {
        m_editor->SetMode(Mode::Add);
    } else {
        RebuildEngine();
    }
}

void CVideoMaskDlgMotion::ApplyToAll() {
    for (const int index : ListedCameras()) {
        if (index != CurrentCamera()) m_records[index].CopyFrom(Camera(), m_outputs.modules > 0);
    }
}

void CVideoMaskDlgMotion::RecordAll() {
    const EventRecording recording = Camera().events.recording;
    // With recording off nothing is copied, so this button cannot switch recording off for the
    // other cameras.
    if (!recording.enabled) return;
    bool saved = true;
    for (int index = 0; index < kCameraCount; ++index) {
        // The &= still calls Write after a failure, so one bad camera does not stop the rest, and
        // the user gets a single warning at the end.
        saved &= recording.Write(index);
        m_records[index].events.recording = recording;
    }
    WarnUnlessSaved(saved);
}

void CVideoMaskDlgMotion::EditPvdMask() {
    const auto dialog = std::make_unique<CPVDMotionMaskDlg>();
    if (m_hasPicture)
        dialog->SetPreviewImage(kStandardSize.width, kStandardSize.height, Picture().Copy().data());
    dialog->SetSetting(&Camera().pvd.mask);
    if (dialog->RunModal(Window()) == IDOK) Camera().pvd.mask = dialog->Setting();
}

}  // namespace lumora
