/*
 * Runs the video-change dialog on one draft per camera: incoming records fill the drafts, the
 * controls edit the current camera's, and the answer carries the drafts that are marked as
 * changed. Draft() is for looking and Change() for editing, since the latter sets the mark that
 * the answer goes by. EnableControls derives what can be used from the mode flags and the draft,
 * so it follows each change to them. During a demonstration the player's thread delivers pictures
 * in place of live video, and the timer polls how far the player has got.
 */
#include "dialogs_motion/scene/scene_dialog.h"

#include <utility>

#include "dialogs/scene_ids.h"
#include "platform/file_chooser.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "runtime/app.h"

namespace lumora {
namespace {

constexpr COLORREF kSkipColour = RGB(255, 0, 0);

constexpr ControlText kTexts[] = {
    {kCaption, "IDD_VideoChangeDlgTitle"},
    {IDOK, "IDD_ApplyBtn"},
    {IDCANCEL, "IDD_CancelBtn"},
    {IDC_SCENE_LAYOUT, "IDD_SkipRegionLayout"},
    {IDC_SCENE_CAMERA_LABEL, "IDD_Camera"},
    {IDC_SCENE_FOCUS, "IDD_FocusChange"},
    {IDC_SCENE_VIEW, "IDD_ViewChange"},
    {IDC_SCENE_DELAY_LABEL, "IDC_STATIC_Delay"},
    {IDC_SCENE_SOUND, "IDD_InvokeAlarm"},
    {IDC_SCENE_OUTPUT, "IDD_OutputModule"},
    {IDC_SCENE_SUSPEND, "IDD_DisableAlarm"},
    {IDC_SCENE_KEEP_RECORD, "IDD_NeverRecycle"},
    {IDC_SCENE_LIGHT_CHANGE, "IDD_LightChange"},
    {IDC_SCENE_INTERVAL, "IDC_AlarmInterval"},
    {IDC_SCENE_SCHEDULE, "IDD_Schedule"},
    {IDC_SCENE_DEMO_LABEL, "IDD_Demo"},
    {IDC_SCENE_PLAY, "IDD_Play"},
    {IDC_SCENE_SENSITIVITY_LABEL},
    {IDC_SCENE_DEMO_LIST},
    {IDC_CAMERA_LIST},
};

// Ties a box to its field, so one table serves both to show the draft and to store a click.
struct CheckBox {
    int id;
    int SceneDraft::*value;
};

constexpr CheckBox kCheckBoxes[] = {
    {IDC_SCENE_FOCUS, &SceneDraft::focus},
    {IDC_SCENE_VIEW, &SceneDraft::view},
    {IDC_SCENE_SOUND, &SceneDraft::sound},
    {IDC_SCENE_OUTPUT, &SceneDraft::output},
    {IDC_SCENE_SUSPEND, &SceneDraft::suspend},
    {IDC_SCENE_KEEP_RECORD, &SceneDraft::keepRecord},
    {IDC_SCENE_LIGHT_CHANGE, &SceneDraft::lightChange},
    {IDC_SCENE_INTERVAL, &SceneDraft::interval},
};

enum DemoNotice { kDemoStopped = 2200, kDemoStarted = 2201 };

// The host need not have set a callback. The notice travels as the first argument, and the rest
// stay empty.
void NotifyHost(DemoNotice notice) {
    if (const SceneAlarmCallback callback = theApp.scene.m_pfnSceneCallbackExt)
        callback(notice, nullptr, 0, 0, 0, 0, 0, 0, 0, nullptr);
}

}  // namespace

CVideoMaskDlgScene::CVideoMaskDlgScene()
    : PreviewDialog(TemplateForLayout(IDD_SCENE, IDD_SCENE_MIRRORED), {.timerMs = 50}, {.nameLength = 63}) {}

// Reading sets no change mark, so a camera that is neither shown nor edited stays out of the
// answer. A record without a valid camera changes nothing.
void CVideoMaskDlgScene::ReadRecord(std::string_view key, TokenReader& operands) {
    if (key == "WavePath") {
        if (const auto path = operands.Next()) m_soundFile = *path;
    } else if (key == "RgnIndex") {
        const auto camera = operands.Camera();
        const auto rects = camera ? operands.RegionRects() : std::nullopt;
        if (rects && !rects->empty()) m_drafts[*camera].skipRegion = Region::FromRects(*rects);
    } else if (SceneDraft::IsSettingKey(key)) {
        if (const auto camera = operands.Camera()) m_drafts[*camera].ReadSetting(key, operands);
    }
}

// Writes the changed regions first, then the changed settings, then the sound file and the two
// camera lists. Regions and settings have marks of their own, so a camera may appear with its
// settings alone.
void CVideoMaskDlgScene::WriteAnswer(TokenWriter& answer) {
    for (int camera = 0; camera < kCameraCount; ++camera) {
        if (!m_drafts[camera].regionChanged) continue;
        const RectList rects = m_drafts[camera].skipRegion.Rects();
        answer.Add("RgnIndex", camera);
        // If the region cannot be stored, an empty list goes out, so that the key is still
        // followed by its operand.
        answer.AddRegionRects(IsStorable(rects) ? rects : RectList());
    }

    // The closing list names every camera the dialog was given, the opening list only those with
    // changed settings and at least one detection switched on. With cameras 0 to 3 listed and only
    // 1 changed and detecting, the lists are 0, 1, 2, 3 and 1.
    std::vector<int> toClose, toOpen;
    for (const auto& entry : Cameras().Entries()) toClose.push_back(entry.camera);
    for (int camera = 0; camera < kCameraCount; ++camera) {
        const SceneDraft& draft = m_drafts[camera];
        if (!draft.settingsChanged) continue;
        draft.WriteSettings(answer, camera);
        if (draft.Detects()) toOpen.push_back(camera);
    }
    answer.Add("WavePath", m_soundFile, "NonStopClose");
    answer.AddCameraList(toClose);
    answer.Add("NonStopOpen");
    answer.AddCameraList(toOpen);
}

void CVideoMaskDlgScene::OnOpen() {
    ApplyTexts(kTexts);
    AddHelpIcon(IDC_SCENE_FOCUS_HELP, "IDD_FocusChangeHelp");
    AddHelpIcon(IDC_SCENE_VIEW_HELP, "IDD_ViewChangeHelp");
    AddHelpIcon(IDC_SCENE_KEEP_RECORD_HELP, "IDD_NeverRecycleHelp");
    FillCameraList();
    FillDemoList();
    MoveItems({IDC_SCENE_ALARM_ICON, IDC_SCENE_SCHEDULE}, 0, GrowForAnnouncedSize({IDOK, IDCANCEL}).height);

    // The ranges come before ShowCamera, because a slider forces a position into the range it has
    // at that moment.
    Item<Slider>(IDC_SCENE_SENSITIVITY).SetRange(1, 5);
    Item<Slider>(IDC_SCENE_DELAY_SLIDER).SetRange(SceneDraft::kShortestDelay, SceneDraft::kLongestDelay);
    Item<Slider>(IDC_SCENE_INTERVAL_SLIDER).SetRange(1, 60);
    // Four digits are enough for the longest delay, 1800.
    Item<Edit>(IDC_SCENE_DELAY).LimitLength(4);
    // A delay from the list may be out of range. It is replaced for the camera shown first, as
    // MayLeaveCamera would otherwise hold the user there over a value they never typed.
    if (!Draft().HasValidDelay()) m_drafts[CurrentCamera()].delay = SceneDraft::kDefaultDelay;
    ShowCamera();
}

// The entries have to stand in the order of the player's table of demonstrations, because
// ToggleDemo passes on the selected position as the number.
void CVideoMaskDlgScene::FillDemoList() {
    const bool traditionalChinese = Language().GetLangIndex() == LanguageIndex::TraditionalChinese;
    const auto list = Item<ComboBox>(IDC_SCENE_DEMO_LIST);
    list.Add(Text("IDD_FocusChange"));
    list.Add(Text("IDD_ViewChange") + (traditionalChinese ? L"(角度)" : L" (1)"));
    list.Add(Text("IDD_ViewChange") + (traditionalChinese ? L"(遮蔽)" : L" (2)"));
    list.Select(0);
}

void CVideoMaskDlgScene::OnClose() {
    // Waits for the player's thread, so no picture arrives while the dialog is being taken down.
    m_player.reset();
    NotifyHost(kDemoStopped);
}

void CVideoMaskDlgScene::ShowCamera() {
    // OK stores what the user has seen: until then, detections that are shown as on are off to the engine.
    const SceneDraft& draft = Cameras().Contains(CurrentCamera()) ? Change() : Draft();
    // Any value but 0 shows as checked, and showing it does not alter the number in the draft.
    for (const auto& [id, value] : kCheckBoxes) Item<Button>(id).Check(draft.*value != 0);
    Item<Slider>(IDC_SCENE_SENSITIVITY).SetPosition(draft.sensitivity);
    Item<Slider>(IDC_SCENE_DELAY_SLIDER).SetPosition(draft.delay);
    Item<Slider>(IDC_SCENE_INTERVAL_SLIDER).SetPosition(draft.intervalMinutes);
    Item<Edit>(IDC_SCENE_INTERVAL_MINUTES).SetNumber(draft.intervalMinutes);
    ShowSensitivity();
    ShowDelayText();
    EnableControls();
    RepaintPreview();
}

void CVideoMaskDlgScene::ShowSensitivity() {
    Item(IDC_SCENE_SENSITIVITY_LABEL)
        .SetText(Text("IDD_Sensitivity") + L": " + std::to_wstring(Draft().sensitivity));
}

// Setting the text raises the same change notification as typing does. The flag makes OnCommand
// ignore it; otherwise merely showing a delay would count as an edit and move the slider.
void CVideoMaskDlgScene::ShowDelayText() {
    m_showingDelay = true;
    Item<Edit>(IDC_SCENE_DELAY).SetNumber(Draft().delay);
    m_showingDelay = false;
}

void CVideoMaskDlgScene::EnableControls() {
    // A wrong demonstration file gives the main controls back without ending the demonstration.
    const bool free = !m_playing || m_wrongDemoFile;
    const bool settable = free && !m_editsRegion;
    // Region editing does not count here, so the alarm options stay usable during it, provided
    // that a detection is on.
    const bool alarms = !m_playing && Draft().Detects();

    EnableItems({IDOK, IDC_CAMERA_LIST, IDC_SCENE_FOCUS, IDC_SCENE_VIEW, IDC_SCENE_SENSITIVITY_LABEL},
                settable);
    EnableItems({IDC_SCENE_SENSITIVITY, IDC_SCENE_DELAY, IDC_SCENE_DELAY_SLIDER},
                settable && Draft().Detects());
    EnableItems({IDC_SCENE_SOUND, IDC_SCENE_OUTPUT, IDC_SCENE_SUSPEND, IDC_SCENE_KEEP_RECORD,
                 IDC_SCENE_LIGHT_CHANGE, IDC_SCENE_SCHEDULE},
                alarms);
    // The list is locked during a demonstration, since its selection is read only at the start.
    EnableItems({IDC_SCENE_DEMO_LIST, IDC_SCENE_DELAY_LABEL}, !m_playing);
    Item(IDC_SCENE_CHOOSE_SOUND).Enable(alarms && Draft().sound);
    Item(IDC_SCENE_CHOOSE_OUTPUT).Enable(alarms && Draft().output);
    Item(IDC_SCENE_CHOOSE_SUSPENSION).Enable(alarms && Draft().suspend);
    Item(IDC_SCENE_LAYOUT).Enable(free);
    // Stays enabled during a demonstration, because the same button stops it.
    Item(IDC_SCENE_PLAY).Enable(!m_editsRegion);
}

// The call itself sets the mark, whether or not the caller then stores a different value.
// ShowCamera relies on this.
SceneDraft& CVideoMaskDlgScene::Change() {
    SceneDraft& draft = m_drafts[CurrentCamera()];
    draft.settingsChanged = true;
    return draft;
}

// A camera that is not in the list never holds the user back, whatever its delay.
bool CVideoMaskDlgScene::MayLeaveCamera() {
    if (Draft().HasValidDelay() || !Cameras().Contains(CurrentCamera())) return true;
    Warn("IDC_DelayBetween");
    // By now the list already shows the camera the user picked, while the current camera is still
    // the old one.
    SelectCurrentCamera();
    return false;
}

void CVideoMaskDlgScene::OnOK() {
    // Looks at the button's state as well, so nothing is confirmed while EnableControls has it
    // switched off, however this method was reached.
    if (Item(IDOK).IsEnabled() && MayLeaveCamera()) Confirm();
}

void CVideoMaskDlgScene::OnCommand(int id, int notification) {
    if (const auto box = std::ranges::find(kCheckBoxes, id, &CheckBox::id); box != std::end(kCheckBoxes)) {
        Change().*box->value = Item<Button>(id).IsChecked();
        // A box can decide whether other controls apply: the first detection to be switched on,
        // for example, frees the sensitivity, the delay and the alarm options.
        return EnableControls();
    }
    switch (id) {
        case IDC_CAMERA_LIST:
            // The check has to come before SetCurrentCamera, because it judges the delay of the
            // camera being left.
            if (notification != CBN_SELCHANGE || !MayLeaveCamera()) break;
            SetCurrentCamera(SelectedCamera());
            ShowCamera();
            break;
        case IDC_SCENE_DELAY:
            if (notification == EN_CHANGE && !m_showingDelay) OnDelayTyped();
            break;
        case IDC_SCENE_CHOOSE_SOUND:
            // Cancelling keeps the earlier path. The one file serves all cameras and goes out with
            // every answer, so no draft is marked.
            m_soundFile = ChooseFileToOpen(Window(), "Wave Files (*.wav)\0*.wav\0").value_or(m_soundFile);
            break;
        case IDC_SCENE_CHOOSE_OUTPUT: OnChooseOutput(); break;
        case IDC_SCENE_CHOOSE_SUSPENSION: OnChooseSuspension(); break;
        case IDC_SCENE_LAYOUT: ToggleRegionEditing(); break;
        case IDC_SCENE_PLAY: ToggleDemo(); break;
    }
}

void CVideoMaskDlgScene::OnSlider(int id) {
    if (id == IDC_SCENE_SENSITIVITY) {
        Change().sensitivity = Item<Slider>(id).Position();
        ShowSensitivity();
    } else if (id == IDC_SCENE_DELAY_SLIDER) {
        Change().delay = Item<Slider>(id).Position();
        ShowDelayText();
    }
}

// The delay is taken as typed, since a valid one may begin as an invalid one; it is checked on leaving.
void CVideoMaskDlgScene::OnDelayTyped() {
    const auto edit = Item<Edit>(IDC_SCENE_DELAY);
    edit.DropLeadingZeros();
    // On the way to 1800 the draft holds 1, 18 and 180 in turn. At 1, below the shortest delay,
    // the slider rests at the default of 5 while the draft keeps the 1. The text is not written
    // back, which would disturb the typing.
    const int delay = Change().delay = edit.Number();
    Item<Slider>(IDC_SCENE_DELAY_SLIDER)
        .SetPosition(delay < SceneDraft::kShortestDelay ? SceneDraft::kDefaultDelay : delay);
}

void CVideoMaskDlgScene::OnChooseOutput() {
    const auto choice = ChooseOutput(Window(), {Draft().outputModule, Draft().outputPin});
    if (!choice) return;
    // Compares first, so confirming the same output leaves the draft unmarked.
    if (choice->module != Draft().outputModule) Change().outputModule = choice->module;
    if (choice->pin != Draft().outputPin) Change().outputPin = choice->pin;
}

void CVideoMaskDlgScene::OnChooseSuspension() {
    const auto choice = ChooseSuspension(Window(), {Draft().suspensionMode, Draft().suspensionSeconds});
    if (!choice) return;
    Change().suspensionMode = choice->mode;
    Change().suspensionSeconds = choice->seconds;
}

void CVideoMaskDlgScene::ToggleRegionEditing() {
    m_editsRegion = !m_editsRegion;
    // Entering the mode is enough to mark the region, even if nothing is drawn. Change() marks the
    // settings too, so both go into the answer.
    if (m_editsRegion) Change().regionChanged = true;
    Item(IDC_SCENE_LAYOUT).SetText(Text(m_editsRegion ? "IDD_OK" : "IDD_SkipRegionLayout"));
    EnableControls();
}

void CVideoMaskDlgScene::OnMouse(const MouseEvent& event) {
    const auto rect = TrackBand(m_band, event, m_editsRegion);
    if (!rect) return;
    const auto edit = AskAboutBand(m_band, *rect);
    // An edit is tried only if the user chose one for the rectangle. The warning means that the
    // region would have fallen into too many pieces and was left as it was.
    if (edit && !Change().EditSkipRegion(*edit, *rect, DrawingSpaceFor(AnnouncedSize())))
        Warn("IDC_NotPermit");
}

PreviewCursor CVideoMaskDlgScene::CursorOverPreview() const {
    return m_editsRegion ? PreviewCursor::Add : PreviewCursor::Arrow;
}

void CVideoMaskDlgScene::ToggleDemo() {
    if (m_playing) {
        // The player has to go first: its destructor waits for the thread, so no late picture can
        // set m_hasDemoPicture again after it has been cleared.
        m_player.reset();
        m_hasDemoPicture = m_wrongDemoFile = false;
    } else {
        // The callback runs on the player's thread. It stores the picture before setting the flag,
        // so DrawOverlay does not turn to the demonstration before there is something to draw.
        m_player.emplace(Item<ComboBox>(IDC_SCENE_DEMO_LIST).Selection(), [this](const uint8_t* picture) {
            m_demoPicture.SetRgb(picture);
            m_hasDemoPicture = true;
            RepaintPreview();
        });
    }
    // True as soon as a player exists, even if its file turns out not to be playable; the thread
    // finds that out later.
    m_playing = m_player.has_value();
    Item(IDC_SCENE_ALARM_ICON).Show(m_playing);
    Item(IDC_SCENE_PLAY).SetText(Text(m_playing ? "IDD_Stop" : "IDD_Play"));
    EnableControls();
    RepaintPreview();
    NotifyHost(m_playing ? kDemoStarted : kDemoStopped);
}

void CVideoMaskDlgScene::OnTimer() {
    using enum DemoPlayer::State;
    constexpr DWORD kBlinkMs = 300;
    const auto state = m_player ? m_player->CurrentState() : BeforeAlarm;

    // The tick count is cut into spans of 300 ms, and the odd ones are lit: 600 to 899 gives 2,
    // unlit, and 900 to 1199 gives 3, lit.
    const bool lit = state == Alarm && GetTickCount() / kBlinkMs % 2;
    const int icon = lit ? IDI_ALARM_LIT : IDI_ALARM_UNLIT;
    // The timer asks for a tick every 50 ms, so the icon is set only when it differs from the last
    // one. The initial 0 stands for no icon set yet.
    if (std::exchange(m_alarmIcon, icon) != icon) Item<IconBox>(IDC_SCENE_ALARM_ICON).SetIcon(icon);

    // The exchange lets this happen once per demonstration; ToggleDemo clears the flag when it
    // ends.
    if (state == WrongFile && !std::exchange(m_wrongDemoFile, true)) {
        Item(IDC_SCENE_PLAY).SetText(Text("IDD_Play"));
        EnableControls();
    }
}

bool CVideoMaskDlgScene::OnFrame(const VideoFrame& frame) {
    if (frame.camera != CurrentCamera()) {
        DebugText("Pellow_nCam != m_nGrabCam_Scene");
        return false;
    }
    return !m_playing && Picture().Fetch(frame.camera);
}

void CVideoMaskDlgScene::OnVideoLost() {
    if (!m_playing) Picture().Fetch(CurrentCamera());
}

void CVideoMaskDlgScene::DrawOverlay(Canvas& canvas) {
    // The demonstration covers the preview, so the skip region and the rubber band are left out
    // until ToggleDemo clears the flag and repaints.
    if (m_hasDemoPicture) return m_demoPicture.Draw(canvas, RectOf(kStandardSize), MirrorsPicture());
    canvas.FrameAndHatch(Draft().skipRegion, kSkipColour);
    m_band.Draw(canvas, kSkipColour);
}

}  // namespace lumora
