/*
 * Runs three small modal dialogs and turns the way each one closes into an optional answer. Each
 * Choose function builds its dialog as a temporary and blocks in RunModal. Where there is a choice
 * to edit, the dialog gets a reference to the function's own by-value parameter and writes into
 * it. The caller therefore sees the edits only when RunModal gives IDOK, and gets nothing
 * otherwise.
 */
#include "dialogs/choosers.h"

#include "dialogs/chooser_ids.h"
#include "dialogs/language_dialog.h"
#include "resource_ids.h"

namespace lumora {
namespace {

class CLayoutDlg final : public LanguageDialog {
public:
    CLayoutDlg() : LanguageDialog(TemplateForLayout(IDD_REGION_EDIT, IDD_REGION_EDIT_MIRRORED)) {}

private:
    void OnInitDialog() override {
        static constexpr ControlText kTexts[] = {
            {IDOK, "IDD_Add"}, {IDC_CHOOSER_DELETE, "IDD_Delete"}, {IDCANCEL, "IDD_CancelBtn"}};
        ApplyTexts(kTexts);
    }

    void OnCommand(int id, int) override {
        // Ending with the button's own id makes RunModal return it, and ChooseRegionEdit maps it
        // to Delete.
        if (id == IDC_CHOOSER_DELETE) End(id);
    }
};

class CIoDlg final : public LanguageDialog {
public:
    explicit CIoDlg(OutputChoice& choice)
        : LanguageDialog(TemplateForLayout(IDD_OUTPUT, IDD_OUTPUT_MIRRORED)), m_choice(choice) {}

private:
    static constexpr int kModuleCount = 9;
    static constexpr int kPinCount = 16;

    void OnInitDialog() override {
        static constexpr ControlText kTexts[] = {
            {IDOK, "IDD_ApplyBtn"},
            {IDC_CHOOSER_DELETE, "IDD_Delete"},
            {IDCANCEL, "IDD_CancelBtn"},
            {IDC_OUTPUT_MODULE},
            {IDC_OUTPUT_PIN},
        };
        ApplyTexts(kTexts);
        FillList(IDC_OUTPUT_MODULE, "IDD_MOD", kModuleCount, m_choice.module);
        FillList(IDC_OUTPUT_PIN, "IDD_PIN", kPinCount, m_choice.pin);
    }

    // Rows are numbered from 1 while `selection` counts from 0, so 2 selects the row that ends in
    // 3.
    void FillList(int id, const char* key, int count, int selection) const {
        const auto list = Item<ComboBox>(id);
        for (int number = 1; number <= count; ++number) list.Add(Text(key) + L' ' + std::to_wstring(number));
        list.Select(selection);
    }

    void OnCommand(int id, int notification) override {
        // The choice follows each selection at once, and ChooseOutput drops it on cancel. An id
        // other than the module list's is taken for the pin list.
        if (notification != CBN_SELCHANGE) return;
        (id == IDC_OUTPUT_MODULE ? m_choice.module : m_choice.pin) = Item<ComboBox>(id).Selection();
    }

    OutputChoice& m_choice;
};

class MonitorDisableDlg final : public LanguageDialog {
public:
    explicit MonitorDisableDlg(SuspensionChoice& choice)
        : LanguageDialog(TemplateForLayout(IDD_SUSPENSION, IDD_SUSPENSION_MIRRORED)), m_choice(choice) {}

private:
    static constexpr int kMaxDigits = 5;

    void OnInitDialog() override {
        static constexpr ControlText kTexts[] = {
            {IDC_SUSPENSION_LABEL, "IDC_STATIC_Delay"},
            {IDC_SUSPENSION_AUTO, "IDC_DisableAuto"},
            {IDC_SUSPENSION_MANUAL, "IDC_DisableManual"},
            {IDOK, "IDD_ApplyBtn"},
            {IDCANCEL, "IDD_CancelBtn"},
        };
        ApplyTexts(kTexts);
        // Any mode but 1 shows as automatic, so a 7 comes back from OK as 0 unless the user picks
        // manual.
        Item<Button>(m_choice.mode == 1 ? IDC_SUSPENSION_MANUAL : IDC_SUSPENSION_AUTO).Check(true);
        // Five digits keep a typed number at 99999 or below, far inside an int.
        Seconds().LimitLength(kMaxDigits);
        Seconds().SetNumber(m_choice.seconds);
    }

    void OnCommand(int id, int notification) override {
        if (id == IDC_SUSPENSION_SECONDS && notification == EN_CHANGE) Seconds().DropLeadingZeros();
    }

    void OnOK() override {
        // The checked state becomes the mode, true giving 1. Both values are read only here, so
        // m_choice is unchanged until OK.
        m_choice = {Item<Button>(IDC_SUSPENSION_MANUAL).IsChecked(), Seconds().Number()};
        End(IDOK);
    }

    Edit Seconds() const { return Item<Edit>(IDC_SUSPENSION_SECONDS); }

    SuspensionChoice& m_choice;
};

}  // namespace

std::optional<RegionEdit> ChooseRegionEdit(HWND owner) {
    switch (CLayoutDlg().RunModal(owner)) {
        case IDOK: return RegionEdit::Add;
        case IDC_CHOOSER_DELETE: return RegionEdit::Delete;
        default: return std::nullopt;
    }
}

std::optional<OutputChoice> ChooseOutput(HWND owner, OutputChoice current) {
    if (CIoDlg(current).RunModal(owner) != IDOK) return std::nullopt;
    return current;
}

std::optional<SuspensionChoice> ChooseSuspension(HWND owner, SuspensionChoice current) {
    if (MonitorDisableDlg(current).RunModal(owner) != IDOK) return std::nullopt;
    return current;
}

}  // namespace lumora
