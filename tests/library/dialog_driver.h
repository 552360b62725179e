// Works the library's dialogs as a user would, while a host thread feeds them video.
//
//     DialogDriver dialog("VideoProtectionDlg", "CamIndex 0 Gate 1");
//     dialog.Drag({10, 10}, {50, 50});
//     dialog.Click(IDOK);  // in the chooser, which is now in front
//     dialog.Click(IDOK);
//     EXPECT_THAT(dialog.Answer()->Words(), HasSubstr("RgnChange 0"));
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/geometry.h"
#include "library/library_test.h"
#include "portable/tokens.h"
#include "stand_ins.h"

namespace lumora::test {

/// Polls until the condition holds. False if it does not within a generous time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

/// A YUY2 frame of one grey.
Bytes GreyFrame(uint8_t luma, Size size = kStandardSize);

/// The GDI objects, icons, cursors and menus of the process.
int CountHandles();

/// How many each call of `use` leaves behind. The first call does not count: the system keeps some for
/// itself.
int HandlesLeakedBy(const std::function<void()>& use);

/// Runs a dialog on a thread of its own. Every action goes to the window in front, be it the dialog, a
/// chooser or a message box, and returns when it has been handled or has opened a further window. Acting on a
/// control that a user could not reach throws. Points count from the preview's corner, in the window's
/// direction.
class DialogDriver {
public:
    /// Through QmUI_Dialog, with mid-grey video for camera 0. Make import hooks first.
    DialogDriver(std::string name, Tokens tokens, HWND parent = nullptr);

    /// Through any call that runs a dialog; no video.
    explicit DialogDriver(std::function<void()> open);

    /// Cancels whatever is still open.
    ~DialogDriver();

    CVideoProcessUI& Entry() { return m_entry; }

    /// From now on feeds this frame, and gives it to the scaling library unless `scalable` is false.
    /// Returns when it has been fed once.
    void Play(int camera, Bytes yuy2, Size size = kStandardSize, bool scalable = true);
    void StopVideo();

    /// Null once the dialog has closed.
    HWND Front() const;
    HWND Item(int id) const;
    bool IsOpen() const { return !m_finished; }

    /// Whether a chooser or a message box is in front.
    bool HasPopup() const { return Front() != m_dialog; }

    void Click(int id);
    void Type(int id, const std::wstring& text);
    void Select(int id, int position);
    void Slide(int id, int position);
    void PressKey(int virtualKey);
    void Close();

    /// Posts a mouse message, such as WM_RBUTTONDOWN.
    void Mouse(UINT message, Point point);
    void ClickAt(Point point);
    void DoubleClickAt(Point point);
    void Drag(Point from, Point to);
    /// Clicks the corners of a polygon, and then next to the first one, which closes it.
    void DrawBox(const Rect& box);

    /// Posts any message and waits as the other actions do.
    void Post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    std::wstring Caption() const;
    std::wstring Text(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const { return IsWindowEnabled(Item(id)); }
    bool IsShown(int id) const { return IsWindowVisible(Item(id)); }
    int Selection(int id) const;
    std::vector<std::wstring> Entries(int id) const;
    int SliderPosition(int id) const;

    /// Dismisses the message box in front and returns "caption: text"; "" if there is none.
    std::wstring DismissMessage();

    COLORREF Pixel(Point point) const;

    /// Waits for the pixel to take the colour.
    [[nodiscard]] bool Shows(Point point, COLORREF colour) const;

    /// Saves the window in front as NAME.bmp in the folder LUMORA_SCREENSHOTS, if that variable is set.
    void Screenshot(const std::string& name) const;

    /// Waits for the dialog to close. Nothing if the callback was not called.
    std::optional<Tokens> Answer();

private:
    struct Video {
        int camera;
        Bytes yuy2;
        Size size;
    };

    static void LUMORA_CALL OnAnswer(char* name, int count, char** tokens);
    void Start(std::function<void()> open);
    void Settle();
    void FeedFrame();
    HWND Reachable(int id) const;
    void Notify(int id, int notification);
    Point ToClient(Point point) const;

    CVideoProcessUI m_entry;
    std::string m_name;
    std::optional<Tokens> m_answer;
    HWND m_dialog = nullptr;
    std::atomic<DWORD> m_threadId = 0;
    std::atomic<bool> m_finished = false;
    std::mutex m_videoMutex;
    std::optional<Video> m_video;
    std::thread m_thread;
    std::thread m_feeder;
};

}  // namespace lumora::test
