#include "dialogs/text_overlay/text_overlay_dialog.h"

#include <algorithm>

#include "dialogs/text_overlay/font_chooser.h"
#include "dialogs/text_overlay_ids.h"
#include "resource_ids.h"

namespace lumora {
namespace {

constexpr ControlText kTexts[] = {
    {kCaption, "IDD_DIALOG_TextOverlay_Title", L"Text Overlay Setting"},
    {IDC_CAMERA_LIST},
    {IDC_OVERLAY_TYPE},
    {IDC_OVERLAY_ENABLE},
    {IDC_OVERLAY_CORNERS, "IDD_TextPOS", L"Alignment"},
    {IDC_OVERLAY_FONT, "IDD_Font_Setting", L"Set Font"},
    {IDOK, "IDD_ApplyBtn", L"OK"},
    {IDCANCEL, "IDD_CancelBtn", L"Cancel"},
};

constexpr std::pair<const char*, const wchar_t*> kTypeNames[kOverlayTypeCount] = {
    {"IDD_Embed2Stream", L"Print on Video File"},
    {"IDD_Embed2Screen", L"Print IO Text on Screen "},
    {"IDD_EmbedCounter", L"Embeded Counting Result on Video"},
    {"IDD_Portiva", L"Print Portiva Text on Screen"},
};

struct CornerControls {
    OverlayCorner corner;
    bool onLeft;
    int radio;
    int picture;
    int bitmap;
};

constexpr CornerControls kCorners[] = {
    {OverlayCorner::TopLeft, true, IDC_OVERLAY_TOP_LEFT, IDC_OVERLAY_TOP_LEFT_PICTURE, IDB_TOP_LEFT},
    {OverlayCorner::BottomLeft, true, IDC_OVERLAY_BOTTOM_LEFT, IDC_OVERLAY_BOTTOM_LEFT_PICTURE,
     IDB_BOTTOM_LEFT},
    {OverlayCorner::TopRight, false, IDC_OVERLAY_TOP_RIGHT, IDC_OVERLAY_TOP_RIGHT_PICTURE, IDB_TOP_RIGHT},
    {OverlayCorner::BottomRight, false, IDC_OVERLAY_BOTTOM_RIGHT, IDC_OVERLAY_BOTTOM_RIGHT_PICTURE,
     IDB_BOTTOM_RIGHT},
};

}  // namespace

CQmTextOverlay::CQmTextOverlay(const PerCamera<std::string>& cameraNames) : LanguageDialog(IDD_TEXT_OVERLAY) {
    for (int camera = 0; camera < kCameraCount; ++camera) {
        if (cameraNames[camera].empty()) continue;
        m_cameras.Add(camera, cameraNames[camera]);
        m_settings[camera] = ReadTextOverlaySettings(camera);
    }
    if (!m_cameras.Entries().empty()) m_camera = m_cameras.Entries().front().camera;
}

void CQmTextOverlay::OnInitDialog() {
    ApplyTexts(kTexts);
    if (Language().IsLoaded()) {
        const auto types = Item<ComboBox>(IDC_OVERLAY_TYPE);
        for (const auto& [key, fallback] : kTypeNames) types.Add(Text(key, fallback));
        types.Select(m_type);
    }
    m_cameras.Fill(Item<ComboBox>(IDC_CAMERA_LIST), m_camera);
    m_allButton.Show(Item<Button>(IDC_OVERLAY_ALL));
    SetUpCorners();
    Show();
}

void CQmTextOverlay::OnOK() {
    bool saved = true;
    for (const auto& entry : m_cameras.Entries())
        saved &= WriteTextOverlaySettings(entry.camera, m_settings[entry.camera]);
    WarnUnlessSaved(saved);
    End(IDOK);
}

void CQmTextOverlay::OnCommand(int id, int notification) {
    if (notification == BN_CLICKED) {
        OnClick(id);
    } else if (notification == CBN_SELCHANGE) {
        m_camera = m_cameras.Selected(Item<ComboBox>(IDC_CAMERA_LIST)).value_or(m_camera);
        m_type = std::max(Item<ComboBox>(IDC_OVERLAY_TYPE).Selection(), 0);
    } else {
        return;
    }
    Show();
}

bool CQmTextOverlay::PreTranslateMessage(const MSG& message) {
    m_allButton.Track(message);
    return false;
}

void CQmTextOverlay::OnClick(int id) {
    auto& texts = Current().texts;
    const bool checked = Item<Button>(id).IsChecked();
    switch (id) {
        case IDC_OVERLAY_ENABLE: texts[m_type].shown = checked; break;
        case IDC_OVERLAY_STREAM: texts[0].shown = checked; break;
        case IDC_OVERLAY_SCREEN: texts[1].shown = checked; break;
        case IDC_OVERLAY_COUNTER: texts[2].shown = checked; break;
        case IDC_OVERLAY_FONT: PickFont(); break;
        case IDC_OVERLAY_ALL: CopyToAllCameras(); break;
    }
    for (const CornerControls& controls : kCorners) {
        if (id == controls.radio) texts[m_type].corner = controls.corner;
    }
}

void CQmTextOverlay::PickFont() {
    if (const auto font = ChooseOverlayFont(Window(), Current().font)) {
        Current().font = *font;
        WarnUnlessSaved(WriteOverlayFont(m_camera, *font));
    }
}

// Each camera keeps its own type face.
void CQmTextOverlay::CopyToAllCameras() {
    for (const auto& entry : m_cameras.Entries()) {
        TextOverlaySettings copy = Current();
        copy.font.face = m_settings[entry.camera].font.face;
        m_settings[entry.camera] = copy;
    }
}

// The video is never mirrored, so in a mirrored window the corners are put back where they belong.
void CQmTextOverlay::SetUpCorners() {
    const int pitch = Item(IDC_OVERLAY_TOP_RIGHT).Bounds().left - Item(IDC_OVERLAY_TOP_LEFT).Bounds().left;
    for (const CornerControls& controls : kCorners) {
        m_cornerPictures.push_back(LibraryBitmap(controls.bitmap));
        Item<BitmapBox>(controls.picture).SetBitmap(m_cornerPictures.back().get());
        if (MirrorsTemplate())
            MoveItems({controls.radio, controls.picture}, controls.onLeft ? pitch : -pitch, 0);
    }
}

void CQmTextOverlay::Show() const {
    const OverlayText& text = m_settings[m_camera].texts[m_type];
    Item<Button>(IDC_OVERLAY_ENABLE).Check(text.shown);

    const bool isCorner = std::ranges::count(kCorners, text.corner, &CornerControls::corner) > 0;
    for (const CornerControls& controls : kCorners) {
        const auto radio = Item<Button>(controls.radio);
        radio.Enable(text.shown);
        if (isCorner) radio.Check(controls.corner == text.corner);
    }
}

}  // namespace lumora
