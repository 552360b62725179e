/*
 * Lets the user edit detection polygons, size filters and confidences over a still picture. Mouse,
 * slider and button messages change m_model, and ShowModel or RepaintPicture then has the picture
 * drawn again through WM_DRAWITEM. The confidences are the exception: they stay in their edits
 * until OnOK copies them to the model. SetPreviewImage and SetSetting belong before the dialog
 * opens, because OnInitDialog fills those edits from the model just once.
 */
#include "dialogs/pvd_mask/pvd_mask_dialog.h"

#include <windowsx.h>

#include "dialogs/pvd_mask_ids.h"
#include "resource_ids.h"

namespace lumora {
namespace {

constexpr int kKinds = PVDMaskSetting::kKindCount;

// One detection kind: afterBadInput replaces a number that CheckConfidence rejects, and
// highPrecision is what ApplyPreset enters for the second preset. Both must lie within the
// confidence limits, since writing an edit can bring CheckConfidence back.
struct ConfidenceRow {
    const char* labelKey;
    int afterBadInput;
    int highPrecision;
};

constexpr ConfidenceRow kConfidenceRows[kKinds] = {
    {"IDD_PVD_Dlg_People", 50, 70}, {"IDD_PVD_Dlg_Bicycle", 50, 70}, {"IDD_PVD_Dlg_Motocycle", 40, 70},
    {"IDD_PVD_Dlg_Car", 55, 75},    {"IDD_PVD_Dlg_Bus", 25, 60},     {"IDD_PVD_Dlg_Truck", 50, 70},
};

constexpr int kNormalPreset = 0;

// GET_X_LPARAM keeps the sign, so a captured mouse left of or above the window gives negative
// coordinates instead of huge ones.
Point PointOf(LPARAM position) {
    return {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
}

std::wstring Fraction(const SizeGauge& gauge) {
    return L"1/" + std::to_wstring(gauge.divisor);
}

}  // namespace

CPVDMotionMaskDlg::CPVDMotionMaskDlg() : LanguageDialog(IDD_PVD_MASK), m_model({}, kPictureSize) {}

void CPVDMotionMaskDlg::SetPreviewImage(int width, int height, const uint8_t* picture) {
    if (!picture || Size{width, height}.IsEmpty()) return;
    // The leading size_t makes the whole product size_t. Rows have no padding at a width that is a
    // multiple of 4: 640 x 480 takes 921600 bytes.
    m_still.assign(picture, picture + size_t{3} * width * height);
    m_stillSize = {width, height};
}

void CPVDMotionMaskDlg::SetSetting(const PVDMaskSetting* setting) {
    if (setting) m_model = PvdMaskModel(*setting, kPictureSize);
}

void CPVDMotionMaskDlg::OnInitDialog() {
    FitAroundPicture();
    AddHelpIcon(IDC_PVD_HELP, "IDD_PVD_Motion_Notice");
    ShowTexts();

    // Ranges come before positions, because a trackbar limits a position to its current range. The
    // confidence sliders get theirs from CheckConfidence when the edits report a change.
    Item<Slider>(IDC_PVD_PEOPLE_SIZE).SetRange(0, PVDMaskSetting::kMaxPeopleSizeIndex);
    Item<Slider>(IDC_PVD_VEHICLE_SIZE).SetRange(0, PVDMaskSetting::kMaxVehicleSizeIndex);
    for (int kind = 0; kind < kKinds; ++kind) {
        Item<Slider>(IDC_PVD_CONFIDENCE_SLIDER(kind))
            .SetRange(PVDMaskSetting::kMinConfidence, PVDMaskSetting::kMaxConfidence);
        Item<Edit>(IDC_PVD_CONFIDENCE_EDIT(kind)).SetNumber(m_model.Setting().confidences[kind]);
    }
    ShowModel();
}

// Dialog units vary with the system's font, but the picture is in pixels.
void CPVDMotionMaskDlg::FitAroundPicture() const {
    // Must be read before the resize below. Each direction counts by itself and never shrinks:
    // planned bounds of 600 x 500 give a growth of 40 x 0.
    const Rect planned = Item(IDC_PVD_PICTURE).Bounds();
    const Size growth{std::max(kPictureSize.width - planned.Width(), 0),
                      std::max(kPictureSize.height - planned.Height(), 0)};
    Item(IDC_PVD_PICTURE).Resize(kPictureSize);
    Control(Window()).GrowBy(growth);
    Item(IDC_PVD_MASK_GROUP).GrowBy(growth);
    Item(IDC_PVD_SIZE_GROUP).GrowBy({0, growth.height});
    Item(IDOK).MoveBy(growth.width, growth.height);
}

void CPVDMotionMaskDlg::ShowTexts() {
    static constexpr ControlText kTexts[] = {
        {kCaption, "IDD_PVD_Dlg_Setting"},
        {IDC_PVD_CONFIDENCE_GROUP, "IDD_PVD_Dlg_Confidence"},
        {IDC_PVD_PRESETS},
        {IDC_PVD_DEFAULT, "IDD_PVD_Dlg_Confidence_default"},
        {IDC_PVD_MASK_GROUP, "IDD_PVD_Motion_Mask"},
        {IDC_PVD_SIZE_GROUP, "IDD_PVD_Dlg_Size_Filter"},
        {IDC_PVD_PEOPLE_SIZE_LABEL, "IDD_DIALOG_SIZE_FILTER_PEOPLE"},
        {IDC_PVD_VEHICLE_SIZE_LABEL, "IDD_DIALOG_SIZE_FILTER_VEHICLE"},
        {IDC_PVD_PEOPLE_SIZE_TEXT},
        {IDC_PVD_VEHICLE_SIZE_TEXT},
        {IDOK},
    };
    ApplyTexts(kTexts);
    for (int kind = 0; kind < kKinds && Language().IsLoaded(); ++kind) {
        const int label = IDC_PVD_CONFIDENCE_LABEL(kind);
        const ControlText fontOnly[] = {{label}, {IDC_PVD_CONFIDENCE_EDIT(kind)}};
        ApplyTexts(fontOnly);
        Item(label).SetText(Text(kConfidenceRows[kind].labelKey) + L':');
    }

    const auto presets = Item<ComboBox>(IDC_PVD_PRESETS);
    presets.Add(Text("IDD_PVD_Dlg_Default_Normal_Type", L"Normal"));
    presets.Add(Text("IDD_PVD_Dlg_Default_High_Precision_Type", L"High precision"));
    presets.Select(kNormalPreset);
}

// The confidences are not among what it shows: until OK, their edits hold them.
void CPVDMotionMaskDlg::ShowModel() const {
    Item<Slider>(IDC_PVD_PEOPLE_SIZE).SetPosition(m_model.Setting().peopleSizeIndex);
    Item<Slider>(IDC_PVD_VEHICLE_SIZE).SetPosition(m_model.Setting().vehicleSizeIndex);
    Item(IDC_PVD_PEOPLE_SIZE_TEXT).SetText(Fraction(m_model.PeopleGauge()));
    Item(IDC_PVD_VEHICLE_SIZE_TEXT).SetText(Fraction(m_model.VehicleGauge()));
    RepaintPicture();
}

void CPVDMotionMaskDlg::OnOK() {
    for (int kind = 0; kind < kKinds; ++kind)
        m_model.SetConfidence(kind, Item<Edit>(IDC_PVD_CONFIDENCE_EDIT(kind)).Number());
    End(IDOK);
}

void CPVDMotionMaskDlg::OnCommand(int id, int notification) {
    for (int kind = 0; kind < kKinds; ++kind) {
        if (id == IDC_PVD_CONFIDENCE_EDIT(kind) && notification == EN_CHANGE) CheckConfidence(kind);
    }
    switch (id) {
        case IDC_PVD_ADD: m_model.AddPolygon(); break;
        case IDC_PVD_DELETE: m_model.ArmDeleteMode(); break;
        case IDC_PVD_DEFAULT: ApplyPreset(); break;
        case ID_PVD_DELETE_VERTEX: m_model.DeleteSelectedVertex(); break;
        case ID_PVD_DELETE_POLYGON: m_model.DeleteSelectedPolygon(); break;
        default: return;
    }
    ShowModel();
}

void CPVDMotionMaskDlg::CheckConfidence(int kind) const {
    const auto edit = Item<Edit>(IDC_PVD_CONFIDENCE_EDIT(kind));
    if (edit.Number() < PVDMaskSetting::kMinConfidence || edit.Number() > PVDMaskSetting::kMaxConfidence) {
        const std::wstring text = Text("IDD_DIALOG_NOTE_CONFIDENCE", L"Enter a confidence from 1 to 95.");
        MessageBoxW(Window(), text.c_str(), L"Error", MB_ICONWARNING | MB_TOPMOST);
        edit.SetNumber(kConfidenceRows[kind].afterBadInput);
    }
    // Reads the edit again, so that the slider also follows a replaced number. Moving a trackbar
    // from code sends no scroll message, so OnSlider does not answer.
    Item<Slider>(IDC_PVD_CONFIDENCE_SLIDER(kind)).SetPosition(edit.Number());
}

void CPVDMotionMaskDlg::ApplyPreset() {
    const bool normal = Item<ComboBox>(IDC_PVD_PRESETS).Selection() == kNormalPreset;
    // The confidences go to the edits, where OnOK will look for them; the sizes go to the model,
    // and OnCommand shows them afterwards.
    for (int kind = 0; kind < kKinds; ++kind) {
        Item<Edit>(IDC_PVD_CONFIDENCE_EDIT(kind))
            .SetNumber(normal ? PVDMaskSetting::kDefaultConfidence : kConfidenceRows[kind].highPrecision);
    }
    m_model.SetPeopleSize(0);
    m_model.SetVehicleSize(0);
}

void CPVDMotionMaskDlg::OnSlider(int id) {
    const int position = Item<Slider>(id).Position();
    if (id == IDC_PVD_PEOPLE_SIZE) {
        m_model.SetPeopleSize(position);
    } else if (id == IDC_PVD_VEHICLE_SIZE) {
        m_model.SetVehicleSize(position);
    } else {
        // Relies on the slider ids being consecutive by kind: the third slider's id minus the
        // first gives kind 2. The model is untouched, so ShowModel is not needed.
        return Item<Edit>(IDC_PVD_CONFIDENCE_EDIT(id - IDC_PVD_CONFIDENCE_SLIDER(0))).SetNumber(position);
    }
    ShowModel();
}

std::optional<LRESULT> CPVDMotionMaskDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The control's id is not looked at, so the picture has to be the dialog's only
        // owner-drawn control.
        case WM_DRAWITEM: PaintPicture(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC); return TRUE;
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK: OnMouse(message, InPicture(PointOf(lParam))); return 0;
        case WM_CAPTURECHANGED:
            // lParam is the window that gains the capture. If it is this one, the drag goes on;
            // otherwise the button-up may never come, so the drag ends here.
            if (reinterpret_cast<HWND>(lParam) == Window()) break;
            m_model.EndDrag();
            RepaintPicture();
            break;
        case WM_CONTEXTMENU: OnContextMenu(PointOf(lParam)); break;
    }
    return LanguageDialog::OnMessage(message, wParam, lParam);
}

// The mouse is captured during a drag, which so goes on, and ends, outside the window too.
void CPVDMotionMaskDlg::OnMouse(UINT message, Point point) {
    switch (message) {
        case WM_LBUTTONDOWN:
            m_model.Press(point);
            if (m_model.IsDragging()) SetCapture(Window());
            break;
        case WM_MOUSEMOVE:
            if (!m_model.IsDragging()) return;
            m_model.MoveTo(point);
            break;
        case WM_LBUTTONUP:
            // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED at once: EndDrag
            // would then cancel the band before its rectangle had deleted anything.
            m_model.Release(point);
            ReleaseCapture();
            break;
        // An ordinary press comes first, so a polygon grabbed by it is the one that gets the
        // vertex; if it grabbed none, an earlier selection does.
        case WM_LBUTTONDBLCLK: m_model.AddVertex(point); break;
    }
    RepaintPicture();
}

void CPVDMotionMaskDlg::OnContextMenu(Point onScreen) {
    POINT inDialog{onScreen.x, onScreen.y};
    ScreenToClient(Window(), &inDialog);
    if (!m_model.SelectForMenu(InPicture({inDialog.x, inDialog.y}))) return;
    RepaintPicture();

    const bool onVertex = m_model.SelectedVertex() != PvdMaskModel::kNone;
    const Owned<HMENU, DestroyMenu> menu(CreatePopupMenu());
    AppendMenuW(menu.get(), MF_STRING, onVertex ? ID_PVD_DELETE_VERTEX : ID_PVD_DELETE_POLYGON, L"Delete");
    // The choice returns as a WM_COMMAND with the item's id, and OnCommand applies it to the
    // selection made above, which must therefore stay in place.
    TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON, onScreen.x, onScreen.y, 0, Window(), nullptr);
    m_model.DisarmDeleteMode();
}

Point CPVDMotionMaskDlg::InPicture(Point inDialog) const {
    const Rect picture = Item(IDC_PVD_PICTURE).Bounds();
    return {inDialog.x - picture.left, inDialog.y - picture.top};
}

void CPVDMotionMaskDlg::RepaintPicture() const {
    // InvalidateRect on a null window would repaint every window on the screen. Erasing is left
    // out because PaintPicture covers the whole picture.
    if (const HWND picture = Item(IDC_PVD_PICTURE).Window()) InvalidateRect(picture, nullptr, FALSE);
}

void CPVDMotionMaskDlg::PaintPicture(HDC dc) {
    // Everything is put together on m_canvas and copied in one go, so that no half-drawn state
    // shows. The background overwrites the last overlay.
    if (m_still.empty()) {
        PatBlt(m_canvas.Dc(), 0, 0, kPictureSize.width, kPictureSize.height, BLACKNESS);
    } else {
        m_canvas.Picture(m_still.data(), m_stillSize, RectOf(kPictureSize), false);
    }
    m_overlay.Draw(m_canvas, m_model);
    m_canvas.CopyTo(dc, {});
}

}  // namespace lumora
