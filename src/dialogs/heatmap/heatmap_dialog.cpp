/*
 * Edits one camera's heat map settings and areas, and shows their effect on live video through
 * m_trial. LoadCamera fills m_settings and m_region from the files, the controls change them, and
 * ChangeCamera or OnOK writes them back. Mouse clicks build m_polygon, which ClosePolygon adds to
 * m_region or cuts out of it before the whole region goes to the trial engine. Frames take a
 * separate path: OnFrame scales each one, lets the trial draw into it and hands it to the picture.
 */
#include "dialogs/heatmap/heatmap_dialog.h"

#include <cstdio>

#include "dialogs/heatmap_ids.h"
#include "engines/preview_pixels.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "runtime/app.h"

namespace lumora {
namespace {

using Settings = HeatmapDisplaySettings;

constexpr size_t kMaxPolygonPoints = 200;
constexpr int kMaxDigits = 5;
constexpr int kMaxDwellSeconds = 99'999;
constexpr int kMaxSteppedDwellSeconds = 99;
constexpr COLORREF kRegionColour = RGB(0, 0, 255);

constexpr ControlText kTexts[] = {
    {kCaption, "IDD_DIALOG_HeatMap_Title", L"Heat Map Setting"},
    {IDC_HEAT_CAMERA_LABEL, "IDD_Camera", L"Camera"},
    {IDC_HEAT_SETTING_GROUP, "IDD_Setting", L"Heatmap Setting"},
    {IDC_HEAT_BLEND, "IDD_Blend2Screen", L"Blend on Video"},
    {IDC_HEAT_MAXIMUM_LABEL, "IDD_Threshold", L"Max. Accumulated Value:"},
    {IDC_HEAT_AUTO_MAXIMUM_LABEL, "IDD_Autoset", L"Auto set"},
    {IDC_HEAT_FIXED_MAXIMUM_LABEL, "IDD_UserDefinedMode", L"User-defined"},
    {IDC_HEAT_APPLY_MAXIMUM, "IDD_Apply", L"Apply"},
    {IDC_HEAT_SCHEME_LABEL, "IDD_ModeSelect", L"Color Scheme"},
    {IDC_HEAT_FULL_SPECTRAL_LABEL, "IDD_FullSpectral", L"Full-spectral color progression"},
    {IDC_HEAT_SINGLE_HUE_LABEL, "IDD_SingleHue", L"Single hue progression"},
    {IDC_HEAT_DWELL_LABEL, "IDD_DwellSecond", L"Dwell Time (Sec.)"},
    {IDC_HEAT_TEST, "IDD_Test", L"Test"},
    {IDC_HEAT_TEST_GROUP, "IDD_Test", L"Test"},
    {IDC_HEAT_RESET, "IDD_Reset", L"Reset"},
    {IDC_HEAT_DURATION_LABEL, "IDD_TimeElapsed", L"Duration"},
    {IDC_HEAT_OK, "IDD_ApplyBtn", L"OK"},
    {IDC_HEAT_REGION_GROUP, "IDD_DetectRegion", L"Region Setting"},
    {IDC_HEAT_SHOW_REGION, "IDD_ShowRegion", L"Show Selected Region."},
    {IDC_CAMERA_LIST},
    {IDC_HEAT_DWELL},
    {IDC_HEAT_DURATION},
};

// Whole seconds, rounded down: 3,725,999 ms gives 01:02:05. 32 bits of milliseconds reach 1193
// hours at most, so the text fits the buffer.
std::wstring DurationText(uint32_t milliseconds) {
    const unsigned seconds = milliseconds / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return Widen(text);
}

}  // namespace

CQmHeatmapDlg::CQmHeatmapDlg()
    : PreviewDialog(IDD_HEATMAP, {.stretched = true}, {.cameraCount = kHeatmapCameraCount}),
      m_polygon(kMaxPolygonPoints) {}

void CQmHeatmapDlg::OnOpen() {
    ApplyTexts(kTexts);
    Item<Button>(IDC_HEAT_ADD).SetIcon(IDI_REGION_ADD);
    Item<Button>(IDC_HEAT_CUT).SetIcon(IDI_REGION_CUT);
    Item<Button>(IDC_HEAT_CLEAR).SetIcon(IDI_REGION_CLEAR);
    Item<Button>(IDC_HEAT_DWELL_UP).SetIcon(IDI_STEP_UP);
    Item<Button>(IDC_HEAT_DWELL_DOWN).SetIcon(IDI_STEP_DOWN);
    Item<Edit>(IDC_HEAT_DWELL).LimitLength(kMaxDigits);
    Item<Edit>(IDC_HEAT_MAXIMUM).LimitLength(kMaxDigits);
    Item(IDC_HEAT_DURATION).Unmirror();
    FillCameraList();

    const Size growth = GrowForAnnouncedSize({IDC_HEAT_TEST, IDC_HEAT_RESET});
    MoveItems({IDC_HEAT_TEST_GROUP, IDC_HEAT_DURATION_LABEL, IDC_HEAT_DURATION}, 0, growth.height);
    Item(IDC_HEAT_TEST_GROUP).GrowBy({growth.width, 0});
    LoadCamera();
}

void CQmHeatmapDlg::OnOK() {
    // Numbers typed but not yet applied count too, so both are read before saving.
    TakeMaximum();
    TakeDwell();
    SaveCamera();
    Confirm();
}

void CQmHeatmapDlg::OnCommand(int id, int notification) {
    if (id == IDC_CAMERA_LIST && notification == CBN_SELCHANGE) ChangeCamera();
    if (notification != BN_CLICKED) return;

    switch (id) {
        case IDC_HEAT_OK: OnOK(); break;
        case IDC_HEAT_TEST: StartTest(); break;
        case IDC_HEAT_RESET: ResetTest(); break;
        case IDC_HEAT_SHOW_REGION: RepaintPreview(); break;
        case IDC_HEAT_CLEAR:
            m_region = {};
            // With the flag down, SaveCamera writes even an empty region, so areas drawn at
            // another preview size are cleared from the file as well.
            m_hasUnshownAreas = false;
            m_trial.ClearAreas();
            RepaintPreview();
            break;
        default:
            // The Add and Cut buttons end here without effect, as their state is read when it is
            // needed.
            if (ChangeSetting(id)) ShowSettings();
    }
}

void CQmHeatmapDlg::OnTimer() {
    if (!m_testStart) return;
    const Control duration = Item(IDC_HEAT_DURATION);
    // Unsigned subtraction stays right when the tick count wraps during a test.
    const std::wstring text = DurationText(GetTickCount() - *m_testStart);
    if (text != duration.Text()) duration.SetText(text);  // Setting the same text would flicker.
}

void CQmHeatmapDlg::LoadCamera() {
    m_settings = Settings::Read(CurrentCamera());
    // Any stored value but single hue becomes full spectral, so that one of the two radio buttons
    // is checked.
    if (m_settings.progression != Settings::kSingleHue) m_settings.progression = Settings::kFullSpectral;
    const auto areas = HeatmapAreaFile::Read(CurrentCamera());
    // The areas are in preview pixels, so they fit only a preview of the size at which they were
    // drawn.
    m_hasUnshownAreas = areas && areas->drawingSize != PreviewSize();
    m_region = areas && !m_hasUnshownAreas ? AcrossLayout(areas->rects) : Region();

    // Rebuild comes first: it makes the engine that the calls below work on, and before the first
    // camera there is none.
    m_trial.Rebuild(CurrentCamera());
    PassRegion();
    ResetTest();
    DropPolygon();

    Item<Edit>(IDC_HEAT_MAXIMUM).SetNumber(m_settings.denominator);
    Item<Edit>(IDC_HEAT_DWELL).SetNumber(m_settings.dwellSecond);
    Item<Button>(IDC_HEAT_SHOW_REGION).Check(true);
    Item<Button>(IDC_HEAT_ADD).Check(true);
    Item<Button>(IDC_HEAT_CUT).Check(false);
    ShowSettings();
    RepaintPreview();
}

void CQmHeatmapDlg::SaveCamera() const {
    bool saved = m_settings.Write(CurrentCamera());
    // Unshown areas with nothing new drawn leave the file alone, since writing the empty region
    // would erase them. Once a polygon has been added, the new areas replace the old ones.
    if (!m_hasUnshownAreas || !m_region.IsEmpty())
        saved &=
            HeatmapAreaFile{PreviewSize(), AcrossLayout(m_region.Rects()).Rects()}.Write(CurrentCamera());
    WarnUnlessSaved(saved);
}

// Converts both to and from the area file.
Region CQmHeatmapDlg::AcrossLayout(RectList rects) const {
    return Region::FromRects(ConvertAcrossLayout(std::move(rects), PreviewSize().width));
}

void CQmHeatmapDlg::ChangeCamera() {
    // Both calls work on the camera being left, so they must come before SetCurrentCamera.
    TakeDwell();
    SaveCamera();
    SetCurrentCamera(SelectedCamera());
    LoadCamera();
}

// False if the control changes no setting.
bool CQmHeatmapDlg::ChangeSetting(int id) {
    switch (id) {
        case IDC_HEAT_BLEND: m_settings.checkScreen = Item<Button>(id).IsChecked(); break;
        case IDC_HEAT_FULL_SPECTRAL:
        case IDC_HEAT_FULL_SPECTRAL_LABEL: m_settings.progression = Settings::kFullSpectral; break;
        case IDC_HEAT_SINGLE_HUE:
        case IDC_HEAT_SINGLE_HUE_LABEL: m_settings.progression = Settings::kSingleHue; break;
        case IDC_HEAT_AUTO_MAXIMUM: m_settings.autoThreshold = true; break;
        case IDC_HEAT_FIXED_MAXIMUM: m_settings.autoThreshold = false; break;
        case IDC_HEAT_APPLY_MAXIMUM: TakeMaximum(); break;
        case IDC_HEAT_DWELL_UP: StepDwell(+1); break;
        case IDC_HEAT_DWELL_DOWN: StepDwell(-1); break;
        default: return false;
    }
    return true;
}

// In the controls and on the video.
void CQmHeatmapDlg::ShowSettings() {
    Item<Button>(IDC_HEAT_BLEND).Check(m_settings.checkScreen);
    Item<Button>(IDC_HEAT_FULL_SPECTRAL).Check(m_settings.progression == Settings::kFullSpectral);
    Item<Button>(IDC_HEAT_SINGLE_HUE).Check(m_settings.progression == Settings::kSingleHue);
    Item<Button>(IDC_HEAT_AUTO_MAXIMUM).Check(m_settings.autoThreshold);
    Item<Button>(IDC_HEAT_FIXED_MAXIMUM).Check(!m_settings.autoThreshold);
    EnableItems({IDC_HEAT_MAXIMUM, IDC_HEAT_APPLY_MAXIMUM}, !m_settings.autoThreshold);
    m_trial.Apply(m_settings);
}

void CQmHeatmapDlg::TakeMaximum() {
    const auto edit = Item<Edit>(IDC_HEAT_MAXIMUM);
    // Zero or less gives the default, and the box is rewritten to show the value in use.
    m_settings.denominator = edit.Number() > 0 ? edit.Number() : kDefaultHeatThreshold;
    edit.SetNumber(m_settings.denominator);
}

void CQmHeatmapDlg::TakeDwell() {
    const auto edit = Item<Edit>(IDC_HEAT_DWELL);
    // The upper limit is also the most that five digits can hold, so typing reaches values that
    // the step buttons do not.
    m_settings.dwellSecond = std::clamp(edit.Number(), 0, kMaxDwellSeconds);
    edit.SetNumber(m_settings.dwellSecond);
}

void CQmHeatmapDlg::StepDwell(int step) {
    const auto edit = Item<Edit>(IDC_HEAT_DWELL);
    // The sum is taken in 64 bits so that it cannot overflow. The result stops at 99: from 250, a
    // step either way gives 99.
    m_settings.dwellSecond = std::clamp<int64_t>(int64_t{edit.Number()} + step, 0, kMaxSteppedDwellSeconds);
    edit.SetNumber(m_settings.dwellSecond);
}

void CQmHeatmapDlg::StartTest() {
    TakeMaximum();
    TakeDwell();
    // Hands the numbers just taken to the engine before Start lets frames reach it.
    ShowSettings();
    Item(IDC_HEAT_DWELL).Enable(false);
    m_trial.Start();
    // Pressing Test again during a test leaves the clock running from the first press.
    if (!m_testStart) m_testStart = GetTickCount();
}

void CQmHeatmapDlg::ResetTest() {
    m_trial.Stop();
    m_testStart.reset();
    Item(IDC_HEAT_DURATION).SetText(DurationText(0));
    Item(IDC_HEAT_DWELL).Enable(true);
}

void CQmHeatmapDlg::OnMouse(const MouseEvent& event) {
    using enum MouseEvent::Action;
    switch (event.action) {
        case Down:
            if (!event.IsInside()) break;
            // The press adds a point and the release adds another if the mouse has moved, so
            // dragging from A to B draws a whole edge.
            m_polygon.Add(event.point);
            ConfineCursor();
            break;
        case Move: m_polygon.MoveTo(event.nearest); break;
        case Up: EndClick(event.nearest); break;
        case DoubleClick:
            if (m_polygon.Points().size() > 1) ClosePolygon();
            break;
        case RightDown:
        case Lost: DropPolygon(); break;
    }
}

PreviewCursor CQmHeatmapDlg::CursorOverPreview() const {
    return Item<Button>(IDC_HEAT_CUT).IsChecked() ? PreviewCursor::Cut : PreviewCursor::Add;
}

void CQmHeatmapDlg::EndClick(Point point) {
    // The release that ends a double click comes after ClosePolygon has emptied the tool, and must
    // not begin a new polygon.
    if (!m_polygon.IsDrawing()) return;
    m_polygon.AddUnlessLast(point);
    // The first click is near the start because it is the start, so closing takes at least two
    // points.
    if (m_polygon.Points().size() < 2 || !m_polygon.IsNearStart(point)) return;
    // The closing click only gives the signal and is no corner: with A, B and C drawn, a click 3
    // pixels from A leaves just those three.
    m_polygon.RemoveIfLast(point);
    ClosePolygon();
}

void CQmHeatmapDlg::ClosePolygon() {
    // Taken before DropPolygon empties the points.
    const Region polygon = Region::FromPolygon(m_polygon.Points());
    DropPolygon();
    if (Item<Button>(IDC_HEAT_CUT).IsChecked()) {
        m_region.Subtract(polygon);
    } else {
        m_region.Add(polygon);
    }
    // AddAreas can only add, so a cut reaches the engine by clearing its areas and passing the
    // whole region again.
    m_trial.ClearAreas();
    PassRegion();
}

void CQmHeatmapDlg::DropPolygon() {
    FreeCursor();
    m_polygon.Clear();
}

void CQmHeatmapDlg::PassRegion() {
    m_trial.AddAreas(m_region.Rects(), PreviewSize(), MirrorsPicture());
}

bool CQmHeatmapDlg::OnFrame(const VideoFrame& frame) {
    if (frame.camera != CurrentCamera()) return false;
    uint8_t* yuy2 = m_scaler.Scale(frame);
    // Sample is the second choice when Scale gives no picture; if both fail, the frame is refused.
    if (!yuy2) yuy2 = m_scaler.Sample(frame);
    if (!yuy2) return false;

    if (!frame.upright) {
        // The flipped picture goes into m_ownFrame, and the trial and the picture below then use
        // that buffer.
        FlipYuy2(yuy2, m_ownFrame.data(), kStandardSize);
        yuy2 = m_ownFrame.data();
    }
    // Must come before SetYuy2, because the trial blends the heat into these same pixels.
    m_trial.Analyse(frame.camera, yuy2);
    Picture().SetYuy2(yuy2);
    return true;
}

void CQmHeatmapDlg::OnVideoLost() {
    // Even bytes of YUY2 are luma and odd ones chroma, so 0 and 128 make black.
    for (size_t i = 0; i < m_ownFrame.size(); ++i) m_ownFrame[i] = i % 2 ? 128 : 0;
    // Going through OnFrame treats the black picture like any other, so a running test analyses it
    // too.
    OnFrame({CurrentCamera(), m_ownFrame.data(), kStandardSize});
}

void CQmHeatmapDlg::DrawOverlay(Canvas& canvas) {
    m_polygon.Draw(canvas);
    if (Item<Button>(IDC_HEAT_SHOW_REGION).IsChecked()) canvas.FrameAndHatch(m_region, kRegionColour);
}

}  // namespace lumora
