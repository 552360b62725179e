/*
 * Prepares the motion dialog's window: makes room for the preview, writes the translated texts,
 * fills the lists, adds help icons, sets slider ranges and shows or hides what depends on the
 * host. Texts sit in tables of control id, language key and optional fallback, which short loops
 * walk through, so a further text usually takes just another row. SetUpControls runs the steps and
 * reads the current camera's bindings, the camera entries and the m_outputs counts, so these must
 * be in place before it is called.
 */
#include "dialogs/motion_ids.h"
#include "dialogs_motion/motion/motion_dialog.h"
#include "platform/files.h"
#include "resource_ids.h"
#include "runtime/folders.h"

namespace lumora {
namespace {

/// The host's person/vehicle detector, without which those settings mean nothing.
constexpr char kPvdProgram[] = "Obsidra.exe";

// A row with only an id names no text of its own. ApplyLanguageTexts composes the interval label,
// for example, and FillLists gives the lists their entries.
constexpr ControlText kTexts[] = {
    {kCaption, "IDD_MotionDlgTitle"},
    {IDOK, "IDD_ApplyBtn"},
    {IDCANCEL, "IDD_CancelBtn"},
    {IDC_MOTION_DEFAULT, "IDD_DefaultBtn"},
    {IDC_MOTION_APPLY_ALL, "IDD_APPLY_ALL"},
    {IDC_MOTION_SET_REGION, "IDD_MotionRegionLayout"},
    {IDC_MOTION_MASK_REGION, "IDD_MaskingRegionLayout"},
    {IDC_MOTION_LAYOUT, "IDD_RegionLayoutBtn"},
    {IDC_MOTION_LUMINANCE, "IDD_CheckLuminance"},
    {IDC_MOTION_ENABLE_LABEL, "IDD_Enable"},
    {IDC_MOTION_DENOISE, "IDC_ActivateDenoisy"},
    {IDC_MOTION_USER_DEFINED, "IDD_UserDefinedMode"},
    {IDC_MOTION_SET_SIZE, "IDD_SetObjectSize"},
    // Hosts' language files have one key for both; only the second box is ever seen.
    {IDC_MOTION_FILTER, "IDD_ObjectFiltering"},
    {IDC_MOTION_BACKGROUND_MODEL, "IDD_ObjectFiltering"},
    {IDC_MOTION_TURBO, "IDD_TurboMode"},
    {IDC_MOTION_DURATION, "IDD_MinDur"},
    {IDC_MOTION_DURATION_UNIT, "IDD_Second"},
    {IDC_MOTION_BUILT_IN, "IDD_IPCVA_MOTION"},
    {IDC_MOTION_TRIGGER_HUMAN, "IDD_CheckHuman"},
    {IDC_MOTION_TRIGGER_VEHICLE, "IDD_CheckVehicle"},
    {IDC_MOTION_TRIGGER_RECTANGLE, "IDD_ShowRetangle"},
    {IDC_MOTION_TRIGGER_GROUP, "IDD_PVD_Group"},
    {IDC_MOTION_TRIGGER_INTERVAL_LABEL},
    {IDC_MOTION_TRIGGER_INTERVAL_UNIT, "IDD_sec"},
    {IDC_MOTION_TRIGGER_KEEP, "IDD_NeverRecycle"},
    {IDC_MOTION_TRIGGER_RECORD, "IDD_PVD_Record"},
    {IDC_CAMERA_LIST},
    {IDC_MOTION_SIZE_TARGET},
    {IDC_MOTION_RECORD_TYPE},
    {IDC_MOTION_LEVEL_LABEL},
    {IDC_MOTION_DENOISE_LABEL},
};

/// These replace the template's texts even without a language file.
constexpr ControlText kEventTexts[] = {
    {IDC_MOTION_EVENT_GROUP, "IDD_EVENTTRIGGER", L"Event Trigger"},
    {IDC_MOTION_EMAIL, "IDD_Email", L"Phone/E-mail"},
    {IDC_MOTION_OUTPUT, "IDD_IO", L"Output Module"},
    {IDC_MOTION_SOUND, "IDD_Sound", L"Invoke Alarm"},
    {IDC_MOTION_REGISTER, "IDD_DB", L"Register Motion Event"},
    {IDC_MOTION_TRIGGER, "IDD_Trigger_PVD", L"Trigger"},
    {IDC_MOTION_MAP, "IDD_Motion_Map", L"Save Motion Map"},
    {IDC_MOTION_PVD_MASK, "IDD_PVD_Dlg_Setting", L"Setting"},
    {IDC_MOTION_RECORD_TYPE_LABEL, "IDD_VideoRecText", L"Video Record Type :"},
    {IDC_MOTION_PVD_RECORD_LABEL, "IDD_VideoRecText", L"Video Record Type :"},
    {IDC_MOTION_RECORD, "IDD_Record", L"Record"},
};

// Row order matters here, because a choice is stored by its position within its own list.
// OnSelected takes position 0 of the size list as the minimum and compares the position in the PVD
// record list with kRecordPvdMotion. A row inserted between two others of the same list would
// shift the meaning of those after it.
constexpr ControlText kListEntries[] = {
    {IDC_MOTION_SIZE_TARGET, "IDD_MinObjectSize"},
    {IDC_MOTION_SIZE_TARGET, "IDD_MaxObjectSize"},
    {IDC_MOTION_RECORD_TYPE, "IDD_UrgentEvent", L"Urgent Event"},
    {IDC_MOTION_RECORD_TYPE, "IDD_GeneralEvent", L"General Event"},
    {IDC_MOTION_PVD_TYPE, "IDD_CheckHuman", L"Human Detection"},
    {IDC_MOTION_PVD_TYPE, "IDD_CheckVehicle", L"Vehicle Detection"},
    {IDC_MOTION_PVD_TYPE, "IDD_HumanOrVehicle", L"Human or Vehicle Detection"},
    {IDC_MOTION_PVD_RECORD, "IDD_CheckRecordMotion", L"Motion"},
    {IDC_MOTION_PVD_RECORD, "IDD_CheckRecordPVDMotion", L"PVD Motion"},
};

// These rows carry no fallback, because SetUpControls passes just the id and the key on to
// AddHelpIcon.
constexpr ControlText kHelpIcons[] = {
    {IDC_MOTION_HELP_REGION, "IDD_SetRegionHelp_Motion"},
    {IDC_MOTION_HELP_MASK, "IDD_SetMaskHelp_Motion"},
    {IDC_MOTION_HELP_TURBO, "IDD_TurboModeTip"},
    {IDC_MOTION_HELP_BUILT_IN, "IDD_IPCVATurboTip"},
    {IDC_MOTION_HELP_PVD, "IDD_PVDMotionTurboTip"},
    {IDC_MOTION_HELP_PVD_RECORD, "IDD_PVDRecordTypeTurboTip"},
    {IDC_MOTION_HELP_MAP, "IDD_MotionMapTurboTip"},
    {IDC_MOTION_HELP_PVD_ENABLE, "IDD_PVD_Motion_Enable_Notice"},
};

// Numbers count from 1: the prefix "Pin. " with a count of 3 gives "Pin. 1", "Pin. 2" and "Pin.
// 3". A count of 0 adds nothing.
void AddNumbered(ComboBox box, const std::wstring& prefix, int count) {
    for (int number = 1; number <= count; ++number) box.Add(prefix + std::to_wstring(number));
}

}  // namespace

// This has to run before ShowValues: a list without entries or a slider without its range could
// not show the stored value.
void CVideoMaskDlgMotion::SetUpControls() {
    MakeRoomForPreview();
    ApplyLanguageTexts();
    FillLists();
    for (const ControlText& icon : kHelpIcons) AddHelpIcon(icon.id, icon.key);
    // With 10 positions the range is 0 to 9, which ShowValues labels as 1 to 10.
    for (const SliderBinding& slider : SlidersOf(Camera()))
        Item<Slider>(slider.id).SetRange(0, slider.positions - 1);

    // With a single camera there is no other one to copy to.
    Item(IDC_MOTION_APPLY_ALL).Show(Cameras().Entries().size() != 1);
    // The bytes themselves are ignored; has_value only tells whether the detector's file could be
    // read. If not, the whole PVD group is hidden.
    ShowItems({IDC_MOTION_PVD_GROUP, IDC_MOTION_PVD_ENABLE, IDC_MOTION_PVD_TYPE, IDC_MOTION_PVD_SENSITIVITY,
               IDC_MOTION_PVD_SENSITIVITY_LABEL, IDC_MOTION_PVD_MASK, IDC_MOTION_HELP_PVD,
               IDC_MOTION_HELP_PVD_ENABLE},
              ReadFileBytes(ExePath(kPvdProgram), 0).has_value());
}

// The column beside the preview moves aside, and what lies under the preview moves down.
void CVideoMaskDlgMotion::MakeRoomForPreview() {
    // The frame is measured before the dialog grows, and the column before the loop, which moves
    // the event group itself. Read later, the column's edge would already be shifted and the
    // comparison below would sort controls wrongly.
    const Rect frame = Item(IDC_PREVIEW_FRAME).Bounds();
    const Size growth = GrowForAnnouncedSize({});
    const int column = Item(IDC_MOTION_EVENT_GROUP).Bounds().left;
    for (HWND child = GetWindow(Window(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Control control(child);
        const Rect bounds = control.Bounds();
        // With the column at 500, the frame from 10 to 250 and a growth of 160 by 120, a control
        // at left 520 goes 160 to the right. One at left 20 and top 260 goes down 120. The frame
        // stays, as its top of 10 lies above the middle, 130.
        if (bounds.left >= column) {
            control.MoveBy(growth.width, 0);
        } else if (bounds.top > (frame.top + frame.bottom) / 2) {
            control.MoveBy(0, growth.height);
        }
    }
    // The loop moves a control in one direction at most, so these shifts are added to whatever it
    // did.
    MoveItems({IDOK, IDCANCEL}, 0, growth.height);
    MoveItems({IDC_MOTION_INDICATOR}, growth.width, 0);
    for (const int id : {IDC_CAMERA_LIST, IDC_MOTION_REGION_GROUP}) Item(id).GrowBy({growth.width, 0});
}

void CVideoMaskDlgMotion::ApplyLanguageTexts() {
    ApplyTexts(kTexts);
    ApplyTexts(kEventTexts);
    // Without a language file the fallbacks are written over the template's texts, while the
    // interval label is composed only from a loaded file.
    if (Language().IsLoaded()) {
        Item(IDC_MOTION_TRIGGER_INTERVAL_LABEL).SetText(Text("IDD_Event_Interval") + L" : ");
    } else {
        for (const ControlText& text : kEventTexts) Item(text.id).SetText(text.fallback);
    }
    Item(IDC_MOTION_PVD_GROUP).SetText(Text("IDD_PVD_Title", L"PVD Event"));
    Item(IDC_MOTION_PVD_ENABLE).SetText(Text("IDD_Enable", L"Enable"));
}

void CVideoMaskDlgMotion::FillLists() {
    FillCameraList();
    for (const auto& [id, key, fallback] : kListEntries) Item<ComboBox>(id).Add(Text(key, fallback));
    // Without output modules both lists stay empty, and EnableEventControls keeps them disabled.
    if (m_outputs.modules == 0) return;
    AddNumbered(Item<ComboBox>(IDC_MOTION_MODULE), Text("IDD_Mod", L"Mod. "), m_outputs.modules);
    AddNumbered(Item<ComboBox>(IDC_MOTION_PIN), Text("IDD_Pin", L"Pin. "), m_outputs.pins);
}

}  // namespace lumora
