/*
 * Brings the motion dialog's controls in line with the current camera's record and the editor's
 * state. ShowCamera is the full refresh: values first, then the tool buttons, then which controls
 * are enabled, and last the preview. Data flows from the record and the editor to the controls,
 * through the same binding tables that the command handlers use in the other direction.
 */
#include "dialogs/motion_ids.h"
#include "dialogs_motion/motion/motion_dialog.h"
#include "resource_ids.h"

namespace lumora {
namespace {

void ShowAsPressed(Control icon, bool pressed) {
    const LONG style = GetWindowLongW(icon.Window(), GWL_EXSTYLE);
    // Leaving early spares a needless repaint, and the XOR below depends on it: at that point the
    // bit is known to be wrong, so flipping it makes it right.
    if (bool(style & WS_EX_CLIENTEDGE) == pressed) return;
    SetWindowLongW(icon.Window(), GWL_EXSTYLE, style ^ WS_EX_CLIENTEDGE);
    // Windows keeps frame data cached, so a changed edge style shows only after SWP_FRAMECHANGED.
    // The other flags keep the icon's size, place and stacking order and avoid activating it.
    SetWindowPos(icon.Window(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOCOPYBITS);
}

}  // namespace

void CVideoMaskDlgMotion::ShowCamera() {
    ShowValues();
    ShowTools();
    EnableDetectionControls();
    EnableEventControls();
    RepaintPreview();
}

void CVideoMaskDlgMotion::ShowValues() {
    MotionCamera& camera = Camera();
    for (const BoxBinding& box : BoxesOf(camera)) Item<Button>(box.id).Check(box.value);
    // This reverses OnSelected: in a list whose first value is 1, a stored 3 selects position 2.
    for (const PositionBinding& list : ListsOf(camera))
        Item<ComboBox>(list.id).Select(list.value - list.first);
    for (const SliderBinding& slider : SlidersOf(camera)) {
        // Labels count from 1 whatever the slider's first value is: value 5 with first 1 gives
        // position 4 and the label 5, while with first 0 it gives position 5 and the label 6.
        const int position = slider.value - slider.first;
        Item<Slider>(slider.id).SetPosition(position);
        Item(slider.labelId).SetText(Text(slider.labelKey) + L": " + std::to_wstring(position + 1));
    }
    m_recordAll.Show(Item<Button>(IDC_MOTION_RECORD_ALL), camera.events.recording.enabled);
    Item(IDC_MOTION_INDICATOR).Show(!camera.builtIn);

    // The edit control sends EN_CHANGE while its text is being set, so holding the flag around
    // this one call is enough.
    m_showingValues = true;
    Item<Edit>(IDC_MOTION_DURATION_SECONDS).SetNumber(camera.own.settings.minDurSec);
    m_showingValues = false;
}

void CVideoMaskDlgMotion::ShowTools() {
    // Exactly one of the three tool buttons ends up checked. Masking wins over sizing, the same
    // precedence as in CurrentTarget.
    const bool masking = m_editor->EditsMask();
    const bool sizing = Camera().own.settings.userDefinedMode;
    Item<Button>(IDC_MOTION_MASK_REGION).Check(masking);
    Item<Button>(IDC_MOTION_SET_REGION).Check(!masking && !sizing);
    Item<Button>(IDC_MOTION_SET_SIZE).Check(!masking && sizing);
    // The enumerator serves as a list position, so SizeLimit must keep the order of the list's
    // rows.
    Item<ComboBox>(IDC_MOTION_SIZE_TARGET).Select(int(m_editor->CurrentSizeLimit()));
    ShowAsPressed(Item(IDC_MOTION_ADD), m_editor->CurrentMode() == MotionEditor::Mode::Add);
    ShowAsPressed(Item(IDC_MOTION_CUT), m_editor->CurrentMode() == MotionEditor::Mode::Cut);
}

void CVideoMaskDlgMotion::EnableDetectionControls() {
    using enum MotionEditor::Target;
    const MotionCamera& camera = Camera();
    const MotionDetectionSettings& settings = camera.own.settings;
    const auto target = m_editor->CurrentTarget();
    // The three conditions differ for thermal and built-in cameras. With detection applied, a
    // thermal camera that is not built-in is only "applied", so turbo and duration work but the
    // region tools do not. A built-in camera that is not thermal is only "editable".
    const bool applied = camera.own.apply && !camera.builtIn;
    const bool editable = camera.own.apply && !camera.thermal;
    const bool own = editable && !camera.builtIn;
    const bool unlocked = !m_layoutLocked;

    // During layout the user can neither confirm nor change cameras. The layout button itself
    // ignores the lock, as it is the way out.
    EnableItems({IDOK, IDC_CAMERA_LIST, IDC_MOTION_ENABLE, IDC_MOTION_VIEW_CHANGE}, unlocked);
    EnableItems({IDC_MOTION_LAYOUT, IDC_MOTION_DEFAULT}, editable);
    // The level slider serves two targets, because EditBuiltInAreas takes an area's sensitivity
    // from the same level.
    EnableItems({IDC_MOTION_LEVEL, IDC_MOTION_LEVEL_LABEL},
                editable && unlocked && (target == Level || target == BuiltInAreas));
    EnableItems({IDC_MOTION_USER_DEFINED, IDC_MOTION_BACKGROUND_MODEL}, own);
    EnableItems({IDC_MOTION_MASK_REGION, IDC_MOTION_DENOISE}, own && unlocked);
    EnableItems({IDC_MOTION_SET_REGION}, own && unlocked && !settings.userDefinedMode);
    EnableItems({IDC_MOTION_SET_SIZE}, own && settings.userDefinedMode);
    EnableItems({IDC_MOTION_SIZE_TARGET}, own && target == ObjectSize);
    EnableItems({IDC_MOTION_DENOISE_LEVEL, IDC_MOTION_DENOISE_LABEL}, own && unlocked && settings.denoisy);
    EnableItems({IDC_MOTION_FILTER}, camera.own.apply);
    EnableItems({IDC_MOTION_TURBO, IDC_MOTION_DURATION}, applied);
    EnableItems({IDC_MOTION_DURATION_SECONDS, IDC_MOTION_DURATION_UNIT}, applied && settings.applyMinDur);
    EnableItems({IDC_MOTION_BUILT_IN}, camera.offersBuiltIn);
    EnableItems({IDC_MOTION_BUILT_IN_SETUP}, camera.builtIn);
    EnableItems({IDC_MOTION_MAP}, !camera.builtIn);
}

void CVideoMaskDlgMotion::EnableEventControls() {
    const MotionCamera& camera = Camera();
    const MotionEventSettings& events = camera.events;
    const bool hasOutputs = m_outputs.modules > 0;

    EnableItems({IDC_MOTION_SOUND_MENU}, events.playSound);
    EnableItems({IDC_MOTION_OUTPUT}, hasOutputs);
    EnableItems({IDC_MOTION_MODULE, IDC_MOTION_PIN}, hasOutputs && events.output.enabled);
    EnableItems({IDC_MOTION_RECORD_TYPE}, events.recording.enabled);
    EnableItems({IDC_MOTION_PVD_TYPE, IDC_MOTION_PVD_SENSITIVITY, IDC_MOTION_PVD_SENSITIVITY_LABEL},
                camera.offersPvd);
    EnableItems({IDC_MOTION_PVD_RECORD}, camera.offersPvd && events.recording.enabled && !camera.builtIn);
    // Recording by PVD needs the detection on, so its box cannot be unticked while that record
    // type is chosen; OnSelected has ticked it.
    EnableItems({IDC_MOTION_PVD_ENABLE},
                camera.offersPvd && camera.pvd.recordType != PvdSettings::kRecordPvdMotion);
    EnableItems({IDC_MOTION_TRIGGER, IDC_MOTION_TRIGGER_RECTANGLE, IDC_MOTION_TRIGGER_KEEP,
                 IDC_MOTION_TRIGGER_RECORD},
                camera.triggerByHuman || camera.triggerByVehicle);
}

}  // namespace lumora
