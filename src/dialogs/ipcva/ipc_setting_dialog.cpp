/*
 * Lets the user pick an analysis function and its mode, set sliders and draw rectangles over the
 * preview. The model holds the current function, the mode and the rectangles, while the slider
 * positions live in the controls. Control events change the model first, and
 * LayoutFunctionControls then works out from it which controls are shown, enabled and checked, so
 * it must follow every change of function or mode. Finished rectangles go from OnMouse to the
 * model, and DrawOverlay reads them back from there.
 */
#include "dialogs/ipcva/ipc_setting_dialog.h"

#include <algorithm>

#include "dialogs/ip_camera_ids.h"

namespace lumora {
namespace {

using Model = IpcSettingModel;
using Mode = Model::Mode;

constexpr COLORREF kBandColour = RGB(255, 0, 0);
constexpr COLORREF kAreaColour = RGB(0, 0, 255);

constexpr ControlText kTexts[] = {
    {kCaption, "IDD_DIALOG_IPCSetting_Title", L"IP Camera Setting"},
    {IDC_IPC_SENSITIVITY_LABEL},
    {IDC_IPC_ALARM_TIME_LABEL},
    {IDC_IPC_TAMPER_SENSITIVITY_LABEL},
    {IDC_IPC_TAMPER_TIME_LABEL},
};

// The order must match Model::Function, because a position in the combo box is cast straight to
// that type.
constexpr std::pair<const char*, const wchar_t*> kFunctionNames[Model::kFunctionCount] = {
    {"IDD_IPC_MOTION", L"Motion Detection"},
    {"IDD_IPC_AVA", L"Advanced Video Analysis"},
    {"IDD_IPC_UMObject", L"Unattender/Missing Object Detection"},
    {"IDD_IPC_Tampering", L"Tampering Alarm"},
};

struct ModeButton {
    int id;
    Model::Function function;
    Mode mode;
};

// Links each button to its mode for OnClickedMode and to its function for LayoutFunctionControls.
// Tampering has no row, so none of these buttons show for it.
constexpr ModeButton kModeButtons[] = {
    {IDC_IPC_DETECT, Model::kMotion, Mode::Detect},
    {IDC_IPC_EXCLUDE, Model::kMotion, Mode::Exclude},
    {IDC_IPC_INTRUDER, Model::kAdvanced, Mode::Intruder},
    {IDC_IPC_PEOPLE_COUNT, Model::kAdvanced, Mode::PeopleCount},
    {IDC_IPC_LOITERING, Model::kAdvanced, Mode::Loitering},
    {IDC_IPC_UNATTENDED, Model::kObjects, Mode::Unattended},
    {IDC_IPC_MISSING, Model::kObjects, Mode::Missing},
    {IDC_IPC_BOTH, Model::kObjects, Mode::Both},
};

struct Quantity {
    const char* key;
    const wchar_t* fallback;
    const wchar_t* unit;
};

constexpr Quantity kSensitivity{"IDD_Sensitivity", L"Sensitivity", L""};
constexpr Quantity kAlarmTime{"IDD_AmarmTime", L"Alarm Time", L" (second)"};

/// Positions count from 0; the label shows them from 1.
struct LabelledSlider {
    int id;
    int label;
    int lastPosition;
    int initialPosition;
    Quantity quantity;
};

// The third number is the last position and the fourth the initial one: the alarm time has
// positions 0 to 179 and starts at 29, so its label runs from 1 to 180 and first reads 30.
constexpr LabelledSlider kSliders[] = {
    {IDC_IPC_SENSITIVITY, IDC_IPC_SENSITIVITY_LABEL, 9, 8, kSensitivity},
    {IDC_IPC_ALARM_TIME, IDC_IPC_ALARM_TIME_LABEL, 179, 29, kAlarmTime},
    {IDC_IPC_TAMPER_SENSITIVITY, IDC_IPC_TAMPER_SENSITIVITY_LABEL, 4, 0, kSensitivity},
    {IDC_IPC_TAMPER_TIME, IDC_IPC_TAMPER_TIME_LABEL, 9, 4, kAlarmTime},
};

}  // namespace

CQmIPCSettingDlg::CQmIPCSettingDlg() : PreviewDialog(IDD_IPC_SETTING) {}

void CQmIPCSettingDlg::OnOpen() {
    ApplyTexts(kTexts);
    const auto functions = Item<ComboBox>(IDC_IPC_FUNCTION);
    for (const auto& [key, fallback] : kFunctionNames) functions.Add(Text(key, fallback));
    functions.Select(m_model.CurrentFunction());
    ResetSliders();
    LayoutFunctionControls();
}

void CQmIPCSettingDlg::OnCommand(int id, int notification) {
    if (id == IDC_IPC_FUNCTION && notification == CBN_SELCHANGE) OnCbnSelchangeFunction();
    if (notification != BN_CLICKED) return;
    if (id == IDC_IPC_CLEAR) OnBnClickedClear();
    // Any clicked id may be passed on, as OnClickedMode ignores those that are not in
    // kModeButtons.
    OnClickedMode(id);
}

void CQmIPCSettingDlg::OnMouse(const MouseEvent& event) {
    if (const auto rect = TrackBand(m_band, event, m_model.HasRoom())) m_model.Add(*rect);
}

bool CQmIPCSettingDlg::OnFrame(const VideoFrame& frame) {
    const uint8_t* scaled = m_scaler.Scale(frame);
    // Without a scaled picture the previous one stays and the result is false.
    if (scaled) Picture().SetYuy2(scaled);
    return scaled;
}

void CQmIPCSettingDlg::DrawOverlay(Canvas& canvas) {
    m_band.Draw(canvas, kBandColour);
    // Rectangles of every function are drawn, not just those of the current one.
    for (const auto& rects : m_model.RectsByFunction()) {
        for (const Rect& rect : rects) canvas.FrameAndHatch(Region(rect), kAreaColour);
    }
}

void CQmIPCSettingDlg::OnCbnSelchangeFunction() {
    const int selection = Item<ComboBox>(IDC_IPC_FUNCTION).Selection();
    // A negative position means no selection and must not be cast to a function.
    if (selection < 0) return;
    // Compared before SelectFunction changes the model, so picking the same function again keeps
    // the slider positions. Another function resets all the sliders, the hidden ones included.
    if (selection != m_model.CurrentFunction()) ResetSliders();
    m_model.SelectFunction(static_cast<Model::Function>(selection));
    LayoutFunctionControls();
}

void CQmIPCSettingDlg::OnBnClickedClear() {
    m_model.Clear();
    RepaintPreview();
}

void CQmIPCSettingDlg::OnClickedMode(int id) {
    const auto* button = std::ranges::find(kModeButtons, id, &ModeButton::id);
    if (button == std::end(kModeButtons)) return;
    m_model.SelectMode(button->mode);
    LayoutFunctionControls();
}

void CQmIPCSettingDlg::ResetSliders() const {
    for (const LabelledSlider& slider : kSliders) {
        // The range comes first, because a slider keeps its position within the range it has at
        // that moment.
        Item<Slider>(slider.id).SetRange(0, slider.lastPosition);
        Item<Slider>(slider.id).SetPosition(slider.initialPosition);
    }
    ShowSliderValues();
}

void CQmIPCSettingDlg::ShowSliderValues() const {
    for (const LabelledSlider& slider : kSliders) {
        const auto& [key, fallback, unit] = slider.quantity;
        // Position 29 of the alarm time gives "Alarm Time: 30 (second)" with the fallback texts.
        const int value = Item<Slider>(slider.id).Position() + 1;
        Item(slider.label).SetText(Text(key, fallback) + L": " + std::to_wstring(value) + unit);
    }
}

void CQmIPCSettingDlg::LayoutFunctionControls() const {
    const Model::Function function = m_model.CurrentFunction();
    const Mode mode = m_model.CurrentMode();
    for (const ModeButton& button : kModeButtons) {
        Item<Button>(button.id).Show(button.function == function);
        // Hidden buttons are updated too, so none keeps a check from an earlier mode.
        Item<Button>(button.id).Check(button.mode == mode);
    }
    ShowItems({IDC_IPC_RELAY}, function == Model::kMotion);
    ShowItems({IDC_IPC_SENSITIVITY_LABEL, IDC_IPC_SENSITIVITY}, function != Model::kTampering);
    EnableItems({IDC_IPC_SENSITIVITY_LABEL, IDC_IPC_SENSITIVITY}, mode != Mode::Exclude);
    ShowItems({IDC_IPC_ALARM_TIME_LABEL, IDC_IPC_ALARM_TIME}, mode == Mode::Intruder);
    ShowItems({IDC_IPC_ZONES, IDC_IPC_OBJECT_SIZE}, mode == Mode::PeopleCount);
    // Each layout returns this pair to zones, even when the two buttons are hidden.
    Item<Button>(IDC_IPC_ZONES).Check(true);
    Item<Button>(IDC_IPC_OBJECT_SIZE).Check(false);
    ShowItems({IDC_IPC_TAMPER_SENSITIVITY_LABEL, IDC_IPC_TAMPER_SENSITIVITY, IDC_IPC_TAMPER_TIME_LABEL,
               IDC_IPC_TAMPER_TIME},
              function == Model::kTampering);
}

}  // namespace lumora
