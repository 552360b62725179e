/*
 * Plays the user of a dialog from the test's thread while the dialog runs its own message loop on
 * another. Input is posted to the window in front, and Settle then posts a marker and waits until
 * the loop has taken it, so each step is handled before the next begins. A hook on the dialog's
 * thread notes the markers and turns the driver's private messages into mouse input. A third
 * thread feeds video frames, and the callback stores the dialog's answer through a global pointer,
 * so one answering driver can exist at a time.
 */
#include "library/dialog_driver.h"

#include <commctrl.h>
#include <objbase.h>

#include "resource_ids.h"
#include "screenshot.h"

namespace lumora::test {
namespace {

// The limit for a wait that fails. A condition that comes true ends its wait within milliseconds,
// so a generous value costs a passing test nothing.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr DWORD kFrameIntervalMs = 30;
constexpr Point kPreviewInset{5, 11};

// The callback has no parameter that could carry the driver, so the constructor leaves it here.
DialogDriver* g_answering;

// Messages are taken in order, so when a marker is taken, what was posted before it has been handled,
// or its handler is running the message loop of a further window.
constexpr UINT kMarker = WM_APP + 0x3F00;
// Counts on across drivers, so a marker taken by an earlier dialog cannot be mistaken for one of a
// later dialog.
std::atomic<WPARAM> g_markersPosted;
std::atomic<WPARAM> g_lastMarkerTaken;

// A whole drag, from wParam to lParam. Some time after a chooser has closed, Wine may send WM_CANCELMODE,
// which would end a drag made of separately posted messages.
constexpr UINT kDrag = kMarker + 1;

/// Presses and moves at once, and leaves the release in the message's place.
void PerformDrag(MSG& drag) {
    // Here wParam holds a packed point, which the button message expects in lParam. The hook runs
    // on the window's own thread, so both calls go straight to its procedure and nothing can come
    // between them.
    SendMessageW(drag.hwnd, WM_LBUTTONDOWN, 0, drag.wParam);
    SendMessageW(drag.hwnd, WM_MOUSEMOVE, 0, drag.lParam);
    drag.message = WM_LBUTTONUP;
    drag.wParam = 0;
}

// A mouse message of the driver's: wParam is the message, lParam the point.
constexpr UINT kMouse = kMarker + 2;

// The system's pointer stays where it is, but Wine reports it whenever a window appears under it, takes
// the mouse or confines the cursor, and under load that report can come after the driver's own moves.
// Only the driver moves the mouse, so such moves are dropped.
void TakeMouse(MSG& message) {
    // This line must come before the conversion below; after it, the driver's own moves would be
    // dropped too.
    if (message.message == WM_MOUSEMOVE) message.message = WM_NULL;
    if (message.message != kMouse) return;
    message.message = message.wParam;
    message.wParam = 0;
}

// Sees each message as the loop fetches it. Changes are made only when the message is removed from
// the queue, since a peek leaves it there and a drag would be performed twice.
LRESULT CALLBACK WatchMessages(int code, WPARAM removed, LPARAM lParam) {
    MSG& message = *reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && removed) TakeMouse(message);
    if (code == HC_ACTION && removed && message.message == kDrag) PerformDrag(message);
    if (code == HC_ACTION && removed && message.message == kMarker) g_lastMarkerTaken = message.wParam;
    return CallNextHookEx(nullptr, code, removed, lParam);
}

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

void Require(bool condition, const std::string& failure) {
    if (!condition) throw std::runtime_error(failure);
}

}  // namespace

// Tests the condition before the clock, so one that already holds succeeds at once.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Sleep(2);
    }
    return true;
}

// Two bytes for each pixel, luma in the even ones. The odd ones keep 128, the neutral value for
// colour, so 320 by 240 gives 153600 bytes of pure grey.
Bytes GreyFrame(uint8_t luma, Size size) {
    Bytes frame(size.width * size.height * 2, 128);
    for (size_t i = 0; i < frame.size(); i += 2) frame[i] = luma;
    return frame;
}

// Wine's GetGuiResources counts nothing, but it accepts a handle's index in place of the handle.
int CountHandles() {
    int count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS) +
                GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    if (count > 0) return count;
    for (uintptr_t index = 1; index < 0x1000; ++index) {
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
        if (index % 2) continue;
        count += IsMenu(reinterpret_cast<HMENU>(index));
        if (ICONINFO icon; GetIconInfo(reinterpret_cast<HICON>(index), &icon)) {
            ++count;
            // GetIconInfo creates copies of both bitmaps for the caller, and keeping them would
            // make the count itself leak.
            DeleteObject(icon.hbmColor);
            DeleteObject(icon.hbmMask);
        }
    }
    return count;
}

int HandlesLeakedBy(const std::function<void()>& use) {
    constexpr int kCalls = 4;
    // The first use is not counted, as it may create things that are kept for good. The division
    // drops stray handles: 3 more after four calls gives 0, while 8 gives 2 for each call.
    use();
    const int before = CountHandles();
    for (int i = 0; i < kCalls; ++i) use();
    return std::max(CountHandles() - before, 0) / kCalls;
}

DialogDriver::DialogDriver(std::string name, Tokens tokens, HWND parent) : m_name(std::move(name)) {
    // The callback and a first frame must be in place before the dialog opens, since it may ask
    // for either as soon as it runs.
    g_answering = this;
    m_entry.QmUI_SetCallBack(OnAnswer);
    // From before the dialog opens until after it has closed, as a host does.
    m_feeder = std::thread([this] {
        for (; !m_finished; Sleep(kFrameIntervalMs)) FeedFrame();
    });
    Play(0, GreyFrame(128));
    // The tokens are captured by value because the dialog's thread uses them after this
    // constructor has returned.
    Start([this, tokens, parent]() mutable {
        EXPECT_EQ(m_entry.QmUI_Dialog(m_name.data(), parent, tokens.Count(), tokens.Array()), 2);
    });
}

DialogDriver::DialogDriver(std::function<void()> open) {
    Start(std::move(open));
}

// Closes whatever is in front until nothing is, so a chooser goes before the dialog that it
// disables. The dialog's thread is joined first, because it sets m_finished, which ends the
// feeder. A driver made from a plain function has no feeder to join.
DialogDriver::~DialogDriver() {
    while (const HWND window = Front()) Post(window, WM_CLOSE);
    m_thread.join();
    if (m_feeder.joinable()) m_feeder.join();
}

void DialogDriver::Start(std::function<void()> open) {
    m_thread = std::thread([this, open = std::move(open)] {
        CoInitialize(nullptr);
        const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, WatchMessages, nullptr, GetCurrentThreadId());
        // Set after the hook is installed. Front() finds nothing until this is set, so no marker
        // is posted that the hook would miss.
        m_threadId = GetCurrentThreadId();
        open();
        UnhookWindowsHookEx(hook);
        CoUninitialize();
        // Comes last, so whoever sees it knows that the answer, if there was one, has been stored.
        m_finished = true;
    });
    EXPECT_TRUE(Eventually([&] { return m_finished || Front(); })) << "the dialog does not open";
    Settle();
    m_dialog = Front();
}

// Besides the marker, a window must be in front again, for while a chooser opens or closes there
// may be none that takes input. A finished thread takes no more messages, so it ends the wait as
// well.
void DialogDriver::Settle() {
    const WPARAM marker = ++g_markersPosted;
    PostThreadMessageW(m_threadId, kMarker, marker, 0);
    EXPECT_TRUE(Eventually([&] { return m_finished || (g_lastMarkerTaken == marker && Front()); }))
        << "the dialog does not respond";
}

void LUMORA_CALL DialogDriver::OnAnswer(char* name, int count, char** tokens) {
    EXPECT_EQ(name, g_answering->m_name);
    g_answering->m_answer = Tokens(count, tokens);
}

// Waits for the dialog's thread to finish before reading what the callback stored there. The
// result is empty if the dialog closed without answering.
std::optional<Tokens> DialogDriver::Answer() {
    Require(Eventually([&] { return m_finished.load(); }), "the dialog is still open");
    return m_answer;
}

void DialogDriver::Play(int camera, Bytes yuy2, Size size, bool scalable) {
    {
        std::scoped_lock lock(m_videoMutex);
        StandInSetPicture(camera, scalable ? yuy2.data() : nullptr, size.width, size.height);
        m_video = {camera, std::move(yuy2), size};
    }
    // FeedFrame takes the same mutex, so the block above has to release it first. Feeding here
    // makes the new picture arrive without waiting for the feeder.
    FeedFrame();
}

void DialogDriver::StopVideo() {
    std::scoped_lock lock(m_videoMutex);
    m_video.reset();
}

void DialogDriver::FeedFrame() {
    // Held during the call into the library, so once StopVideo returns no frame is still on its
    // way.
    std::scoped_lock lock(m_videoMutex);
    if (!m_video) return;
    Bytes frame = m_video->yuy2;  // A dialog may draw into it.
    BITMAPINFOHEADER header{};
    header.biWidth = m_video->size.width;
    header.biHeight = m_video->size.height;
    m_entry.QmUI_Video(m_video->camera, frame.data(), frame.size(), &header);
}

// Windows are visited from the top down, and the first visible, enabled one of the dialog class is
// taken. A dialog under a modal chooser is disabled and therefore passed over.
HWND DialogDriver::Front() const {
    HWND front = nullptr;
    const WNDENUMPROC visit = [](HWND window, LPARAM found) CALLBACK -> BOOL {
        const bool isDialog = GetClassWord(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
        if (!isDialog || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    };
    if (m_threadId && !m_finished) EnumThreadWindows(m_threadId, visit, reinterpret_cast<LPARAM>(&front));
    return front;
}

HWND DialogDriver::Item(int id) const {
    const HWND item = GetDlgItem(Front(), id);
    Require(item, "there is no control " + std::to_string(id));
    return item;
}

HWND DialogDriver::Reachable(int id) const {
    // A user could not operate such a control, but messages would still reach it, so the test has
    // to refuse.
    Require(IsShown(id) && IsEnabled(id), "control " + std::to_string(id) + " is hidden or disabled");
    return Item(id);
}

void DialogDriver::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Posted, not sent: a handler that opens a modal window does not return until it closes, and a
    // sent message would block the test for as long.
    PostMessageW(window, message, wParam, lParam);
    Settle();
}

void DialogDriver::Notify(int id, int notification) {
    Post(Front(), WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(Item(id)));
}

void DialogDriver::Click(int id) {
    const HWND item = Reachable(id);
    // Static controls do not understand BM_CLICK, so those used as buttons get a press of the
    // mouse instead.
    const bool isStatic = SendMessageW(item, WM_GETDLGCODE, 0, 0) & DLGC_STATIC;
    Post(item, isStatic ? WM_LBUTTONDOWN : BM_CLICK);
}

void DialogDriver::Type(int id, const std::wstring& text) {
    const HWND edit = Reachable(id);
    // With everything selected, the first character typed replaces the old text. An empty text has
    // no such character and clears the selection.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (text.empty()) Post(edit, WM_CLEAR);
    for (const wchar_t character : text) Post(edit, WM_CHAR, character);
}

void DialogDriver::Select(int id, int position) {
    // Setting the selection by message does not notify the parent, so the notification a user
    // would cause is posted separately.
    SendMessageW(Reachable(id), CB_SETCURSEL, position, 0);
    Notify(id, CBN_SELCHANGE);
}

void DialogDriver::Slide(int id, int position) {
    const HWND slider = Reachable(id);
    // Moving the slider this way sends no WM_HSCROLL, which has to follow for the dialog to
    // notice.
    SendMessageW(slider, TBM_SETPOS, TRUE, position);
    Post(Front(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(slider));
}

void DialogDriver::PressKey(int virtualKey) {
    Post(Front(), WM_KEYDOWN, virtualKey);
}

void DialogDriver::Close() {
    Post(Front(), WM_CLOSE);
    Settle();  // A dialog answers by posting itself a Cancel.
}

// Turns a point in the preview into one in the window. A frame whose corner is at 10, 20 puts
// preview point 0, 0 at 15, 31. A window without a preview takes the point as it is.
Point DialogDriver::ToClient(Point point) const {
    const HWND frame = GetDlgItem(Front(), IDC_PREVIEW_FRAME);
    if (!frame) return point;
    RECT bounds;
    GetWindowRect(frame, &bounds);
    // Converting two points at once makes the system treat them as a rectangle and keep left below
    // right in a mirrored window.
    MapWindowPoints(nullptr, Front(), reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left + kPreviewInset.x + point.x, bounds.top + kPreviewInset.y + point.y};
}

void DialogDriver::Mouse(UINT message, Point point) {
    const Point client = ToClient(point);
    // Wrapped in the driver's own message, so that the hook can tell it from moves reported by the
    // system.
    Post(Front(), kMouse, message, MAKELPARAM(client.x, client.y));
}

void DialogDriver::ClickAt(Point point) {
    Mouse(WM_LBUTTONDOWN, point);
    Mouse(WM_LBUTTONUP, point);
}

// Clicks the four corners in turn and then a point 4 pixels inside the first, near enough to the
// start to close the outline.
void DialogDriver::DrawBox(const Rect& box) {
    for (const Point point : {Point{box.left, box.top},
                              {box.right, box.top},
                              {box.right, box.bottom},
                              {box.left, box.bottom},
                              {box.left + 4, box.top + 4}}) {
        ClickAt(point);
    }
}

void DialogDriver::DoubleClickAt(Point point) {
    ClickAt(point);
    Mouse(WM_LBUTTONDBLCLK, point);
    // If the double click has opened a window, the release would go to that window instead, so it
    // is left out.
    if (!HasPopup()) Mouse(WM_LBUTTONUP, point);
}

void DialogDriver::Drag(Point from, Point to) {
    const Point start = ToClient(from), end = ToClient(to);
    Post(Front(), kDrag, MAKEWPARAM(start.x, start.y), MAKELPARAM(end.x, end.y));
}

std::wstring DialogDriver::Caption() const {
    return TextOf(Front());
}

std::wstring DialogDriver::Text(int id) const {
    return TextOf(Item(id));
}

bool DialogDriver::IsChecked(int id) const {
    return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int DialogDriver::Selection(int id) const {
    return SendMessageW(Item(id), CB_GETCURSEL, 0, 0);
}

std::vector<std::wstring> DialogDriver::Entries(int id) const {
    const HWND list = Item(id);
    std::vector<std::wstring> entries;
    for (wchar_t text[1024]; SendMessageW(list, CB_GETLBTEXT, entries.size(), LPARAM(text)) != CB_ERR;) {
        entries.push_back(text);
    }
    return entries;
}

int DialogDriver::SliderPosition(int id) const {
    return SendMessageW(Item(id), TBM_GETPOS, 0, 0);
}

std::wstring DialogDriver::DismissMessage() {
    constexpr int kMessageText = 0xFFFF;
    const HWND text = GetDlgItem(Front(), kMessageText);
    // Gives an empty text when no message box is open. Caption and text are read before OK is
    // posted, since the window is gone afterwards.
    if (!HasPopup() || !text) return L"";
    const std::wstring message = Caption() + L": " + TextOf(text);
    Post(Front(), WM_COMMAND, IDOK);
    return message;
}

COLORREF DialogDriver::Pixel(Point point) const {
    const Point client = ToClient(point);
    const HWND window = Front();
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, client.x, client.y);
    ReleaseDC(window, dc);
    return colour;
}

bool DialogDriver::Shows(Point point, COLORREF colour) const {
    // Polls, because frames and painting arrive on other threads some time after the step that
    // causes them.
    return Eventually([&] { return Pixel(point) == colour; });
}

void DialogDriver::Screenshot(const std::string& name) const {
    const char* folder = std::getenv("LUMORA_SCREENSHOTS");
    if (!folder) return;
    RedrawWindow(Front(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(300);  // Painting reaches the screen in its own time.
    host::SaveScreenshot(Front(), fs::path(folder) / (name + ".bmp"));
}

}  // namespace lumora::test
