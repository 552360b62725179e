// Typed views of a dialog's controls. They own nothing and belong to the dialog's thread.
#pragma once

#include <windows.h>

#include <string>

#include "base/geometry.h"
#include "platform/handles.h"

namespace lumora {

class Control {
public:
    explicit Control(HWND window) : m_window(window) {}

    HWND Window() const { return m_window; }

    std::wstring Text() const;
    void SetText(const std::wstring& text) const { SetWindowTextW(m_window, text.c_str()); }
    void SetFont(HFONT font) const { Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

    bool IsEnabled() const { return IsWindowEnabled(m_window); }
    void Enable(bool enabled) const { EnableWindow(m_window, enabled); }
    void Show(bool shown) const { ShowWindow(m_window, shown ? SW_SHOWNA : SW_HIDE); }

    /// Keeps a picture or a time the right way round in a mirrored dialog.
    void Unmirror() const;

    /// In the coordinates of the parent's client area.
    Rect Bounds() const;
    void MoveBy(int dx, int dy) const;
    void Resize(Size size) const;
    void GrowBy(Size growth) const;

protected:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(m_window, message, wParam, lParam);
    }

private:
    HWND m_window;
};

/// A push button, check box or radio button.
class Button : public Control {
public:
    using Control::Control;

    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void Check(bool checked) const { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

    /// Shows an icon resource in place of the text.
    void SetIcon(int iconId) const;

    /// Shows a bitmap, which the caller keeps alive, in place of the text.
    void SetBitmap(HBITMAP bitmap) const;

private:
    void SetImage(LONG style, WPARAM type, HANDLE image) const;
};

/// A static control of the icon kind.
class IconBox : public Control {
public:
    using Control::Control;

    void SetIcon(int iconId) const;
};

/// A static control of the bitmap kind.
class BitmapBox : public Control {
public:
    using Control::Control;

    /// Shows a bitmap, which the caller keeps alive, the right way round even in a mirrored dialog.
    void SetBitmap(HBITMAP bitmap) const;
};

class Edit : public Control {
public:
    using Control::Control;

    void LimitLength(int characters) const { Send(EM_LIMITTEXT, characters); }

    /// 0 for a text without leading digits.
    int Number() const;

    /// Like every change of the text, this notifies the dialog with EN_CHANGE before it returns.
    void SetNumber(int number) const { SetText(std::to_wstring(number)); }

    /// Turns "007" into "7"; "0" stays.
    void DropLeadingZeros() const;
};

class ComboBox : public Control {
public:
    using Control::Control;

    void Clear() const { Send(CB_RESETCONTENT); }
    void Add(const std::wstring& text) const {
        Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    int Count() const { return Send(CB_GETCOUNT); }

    /// -1 for none.
    int Selection() const { return Send(CB_GETCURSEL); }
    void Select(int position) const { Send(CB_SETCURSEL, position); }
};

/// A trackbar. The user's moves reach the dialog's OnSlider.
class Slider : public Control {
public:
    using Control::Control;

    void SetRange(int lowest, int highest) const;
    int Position() const;
    void SetPosition(int position) const;
};

GdiObject<HBITMAP> LibraryBitmap(int id);

/// A cursor resource, by name or through MAKEINTRESOURCEW. The system owns it.
HCURSOR LibraryCursor(const wchar_t* name);

}  // namespace lumora
