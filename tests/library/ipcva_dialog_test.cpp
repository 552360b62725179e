/*
 * Drives the dialog that chooses which analyses an IP camera runs, and compares its boxes with the
 * keys in the ini file. A camera is saved when another one is selected or at OK, and Cancel drops
 * only the changes to the one on view. The model stored for a camera decides which boxes are
 * enabled. Boxes and stored keys are both written as seven characters in the same order, so they
 * can be compared by place.
 */
#include "dialogs/ip_camera_ids.h"
#include "library/dialog_driver.h"
#include "resource_ids.h"

namespace lumora::test {
namespace {

constexpr char kFile[] = "VideoIPCVASet.ini";

class IpcvaDialogTest : public LibraryTest {
protected:
    /// Camera 4 is of the model that has every analysis.
    IpcvaDialogTest() { WriteIni(kFile, "Cam5", {{"IsRK7300", "2"}, {"ApplyLoitering", "5"}}); }

    static DialogDriver Open(const char* camera) {
        // Camera 0 has an empty name and is listed as 01. The last argument picks the camera shown
        // first.
        return {"IPCVADlg", {"CamIndex", "0", "", "CamIndex", "4", "Gate", "GrabCam", camera}};
    }

    static std::string Stored(const char* section) {
        std::string values;
        for (const char* key : {"ApplyMotion", "ApplyAlarm", "ApplyPeopleCnt", "ApplyMissing",
                                "ApplyUnattended", "ApplyLoitering", "ApplyTampering"}) {
            values += ReadIni(kFile, section, key);
        }
        return values;
    }

    /// One character for each box: checked, unchecked, or unchecked and disabled.
    static std::string Boxes(const DialogDriver& dialog) {
        std::string boxes;
        // The box ids must be consecutive and in the order of the keys. A checked box gives 1 even
        // when it is disabled.
        for (int id = IDC_IPCVA_MOTION; id <= IDC_IPCVA_TAMPERING; ++id) {
            boxes += dialog.IsChecked(id) ? '1' : dialog.IsEnabled(id) ? '0' : '-';
        }
        return boxes;
    }
};

TEST_F(IpcvaDialogTest, SavesTheCameraThatIsLeftAndTheOneShownAtOk) {
    WriteIni(kFile, "Cam1", {{"ApplyMissing", "1"}});
    auto dialog = Open("4");
    EXPECT_THAT(dialog.Entries(IDC_CAMERA_LIST), testing::ElementsAre(L"01", L"Gate"));
    EXPECT_EQ(dialog.Selection(IDC_CAMERA_LIST), 1);
    EXPECT_EQ(dialog.Text(IDC_IPCVA_GROUP), L"Analyses that the camera runs");
    // The stored 5 counts as checked, and saving turns it into 1.
    EXPECT_EQ(Boxes(dialog), "0000010");
    dialog.Click(IDC_IPCVA_INTRUDER);
    dialog.Click(IDC_IPCVA_TAMPERING);
    dialog.Screenshot("ip-camera-analysis");

    dialog.Select(IDC_CAMERA_LIST, 0);
    EXPECT_EQ(Stored("Cam5"), "0100011");
    // This camera's model offers motion only, so its stored ApplyMissing does not show. Saving
    // must still keep that key, which is the second 1 in 1001000.
    EXPECT_EQ(Boxes(dialog), "0------");
    dialog.Click(IDC_IPCVA_MOTION);
    dialog.Click(IDOK);
    EXPECT_FALSE(dialog.Answer());
    EXPECT_EQ(Stored("Cam1"), "1001000");
    EXPECT_EQ(ReadIni(kFile, "Cam5", "IsRK7300"), "2");
}

TEST_F(IpcvaDialogTest, CancelForgetsOnlyTheCameraShown) {
    auto dialog = Open("0");
    dialog.Click(IDC_IPCVA_MOTION);
    dialog.Select(IDC_CAMERA_LIST, 1);
    dialog.Click(IDC_IPCVA_LOITERING);
    dialog.Click(IDCANCEL);
    EXPECT_FALSE(dialog.Answer());
    EXPECT_EQ(Stored("Cam1"), "1000000");
    // The 5 is still there, so Cancel has not even rewritten the value as 1.
    EXPECT_EQ(ReadIni(kFile, "Cam5", "ApplyLoitering"), "5");
}

TEST_F(IpcvaDialogTest, WorksWithoutALanguageFileOrACameraList) {
    // The language file has to be gone before the dialog opens, which then falls back on its
    // built-in English.
    const FileSetAside language(ExeFolder() / "Lumora.xml");
    DialogDriver dialog("IPCVADlg", {"GrabCam", "64"});
    EXPECT_EQ(dialog.Text(IDC_IPCVA_MOTION), L"IP Cam - Motion Detection");
    dialog.Click(IDOK);
    EXPECT_FALSE(dialog.Answer());
    // Camera 64 was asked for without any list, and the settings go to the first camera.
    EXPECT_EQ(Stored("Cam1"), "0000000");
}

}  // namespace
}  // namespace lumora::test
