#include "platform/controls.h"

#include <commctrl.h>

#include <bit>

#include "formats/decimal.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;

/// At its own size. The system owns it.
HANDLE LibraryIcon(int id) {
    return LoadImageW(ThisModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_SHARED);
}

}  // namespace

std::wstring Control::Text() const {
    std::wstring text(GetWindowTextLengthW(m_window), L'\0');
    text.resize(GetWindowTextW(m_window, text.data(), text.size() + 1));
    return text;
}

void Control::Unmirror() const {
    // An edit control trades the layout that it inherits for a reading order.
    constexpr LONG kRightToLeft = WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
    SetWindowLongW(Window(), GWL_EXSTYLE, GetWindowLongW(Window(), GWL_EXSTYLE) & ~kRightToLeft);
}

Rect Control::Bounds() const {
    RECT bounds{};
    GetWindowRect(m_window, &bounds);
    // Mapped as a pair, the corners stay in order in a mirrored parent.
    MapWindowPoints(nullptr, GetAncestor(m_window, GA_PARENT), reinterpret_cast<POINT*>(&bounds), 2);
    return std::bit_cast<Rect>(bounds);
}

void Control::MoveBy(int dx, int dy) const {
    const Rect bounds = Bounds();
    SetWindowPos(m_window, nullptr, bounds.left + dx, bounds.top + dy, 0, 0, SWP_NOSIZE | kKeepOrder);
}

void Control::Resize(Size size) const {
    const Rect bounds = Bounds();
    SetWindowPos(m_window, nullptr, bounds.left, bounds.top, size.width, size.height, kKeepOrder);
}

void Control::GrowBy(Size growth) const {
    const Rect bounds = Bounds();
    Resize({bounds.Width() + growth.width, bounds.Height() + growth.height});
}

void Button::SetIcon(int iconId) const {
    SetImage(BS_ICON, IMAGE_ICON, LibraryIcon(iconId));
}

void Button::SetBitmap(HBITMAP bitmap) const {
    SetImage(BS_BITMAP, IMAGE_BITMAP, bitmap);
}

void Button::SetImage(LONG style, WPARAM type, HANDLE image) const {
    SetWindowLongW(Window(), GWL_STYLE, GetWindowLongW(Window(), GWL_STYLE) | style);
    Unmirror();
    Send(BM_SETIMAGE, type, reinterpret_cast<LPARAM>(image));
}

void IconBox::SetIcon(int iconId) const {
    Send(STM_SETICON, reinterpret_cast<WPARAM>(LibraryIcon(iconId)));
}

void BitmapBox::SetBitmap(HBITMAP bitmap) const {
    Unmirror();
    Send(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
}

int Edit::Number() const {
    return ParseDecimal(Narrow(Text()));
}

void Edit::DropLeadingZeros() const {
    const std::wstring text = Text();
    if (text.size() < 2 || text[0] != L'0') return;
    SetNumber(Number());
    Send(EM_SETSEL, text.size(), text.size());  // So that typing goes on at the end.
}

void Slider::SetRange(int lowest, int highest) const {
    Send(TBM_SETRANGEMIN, FALSE, lowest);
    Send(TBM_SETRANGEMAX, TRUE, highest);
}

int Slider::Position() const {
    return Send(TBM_GETPOS);
}

void Slider::SetPosition(int position) const {
    Send(TBM_SETPOS, TRUE, position);
}

GdiObject<HBITMAP> LibraryBitmap(int id) {
    return GdiObject<HBITMAP>(LoadBitmapW(ThisModule(), MAKEINTRESOURCEW(id)));
}

HCURSOR LibraryCursor(const wchar_t* name) {
    return LoadCursorW(ThisModule(), name);
}

}  // namespace lumora
