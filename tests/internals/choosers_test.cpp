#include "dialogs/choosers.h"

#include <functional>

#include "dialogs/chooser_ids.h"
#include "internals/app_test.h"
#include "platform/controls.h"

namespace lumora::test {
namespace {

/// Has `user` work the next dialog that this thread runs.
void WhenOpen(std::function<void(HWND)> user) {
    static std::function<void(HWND)> pending;
    pending = std::move(user);
    SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
        if (!GetActiveWindow()) return;
        KillTimer(nullptr, timer);
        pending(GetActiveWindow());
    });
}

void Click(HWND dialog, int id) {
    SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0);
}

using Choosers = AppTest;

TEST_F(Choosers, OutputKeepsWhatIsNotTouched) {
    WhenOpen([](HWND dialog) {
        const ComboBox modules(GetDlgItem(dialog, IDC_OUTPUT_MODULE));
        EXPECT_EQ(modules.Count(), 9);
        EXPECT_EQ(modules.Text(), L"Module 4");
        EXPECT_EQ(Control(GetDlgItem(dialog, IDC_OUTPUT_PIN)).Text(), L"Pin 16");
        SendMessageW(modules.Window(), WM_KEYDOWN, VK_DOWN, 0);
        Click(dialog, IDOK);
    });
    const OutputChoice choice = ChooseOutput(nullptr, {3, 15}).value();
    EXPECT_EQ(choice.module, 4);
    EXPECT_EQ(choice.pin, 15);

    WhenOpen([](HWND dialog) { Click(dialog, IDCANCEL); });
    EXPECT_FALSE(ChooseOutput(nullptr, {}));
}

TEST_F(Choosers, SuspensionTakesFiveDigitsWithoutLeadingZeros) {
    WhenOpen([](HWND dialog) {
        EXPECT_TRUE(Button(GetDlgItem(dialog, IDC_SUSPENSION_MANUAL)).IsChecked());
        const Edit seconds(GetDlgItem(dialog, IDC_SUSPENSION_SECONDS));
        EXPECT_EQ(seconds.Number(), 5);
        seconds.SetText(L"");
        for (const char digit : std::string("00123456")) SendMessageW(seconds.Window(), WM_CHAR, digit, 0);
        Click(dialog, IDC_SUSPENSION_AUTO);
        Click(dialog, IDOK);
    });
    const SuspensionChoice choice = ChooseSuspension(nullptr, {1, 5}).value();
    EXPECT_EQ(choice.mode, 0);
    EXPECT_EQ(choice.seconds, 12345);
}

}  // namespace
}  // namespace lumora::test
