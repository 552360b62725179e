/*
 * Swaps the picture on one button: Show remembers the window and its state, and Track changes the
 * bitmap from the mouse messages that it is given.
 */
#include "dialogs/all_button.h"

#include "resource_ids.h"

namespace lumora {

void AllButton::Show(Button button, bool available) {
    // m_normal stands for all three pictures, so later calls reuse them.
    if (!m_normal) {
        m_pressed = LibraryBitmap(IDB_ALL_PRESSED);
        m_normal = LibraryBitmap(IDB_ALL);
        m_greyed = LibraryBitmap(IDB_ALL_GREYED);
    }
    m_button = button.Window();
    m_available = available;
    button.SetBitmap((available ? m_normal : m_greyed).get());
}

void AllButton::Track(const MSG& message) const {
    if (!m_button || message.hwnd != m_button || !m_available) return;
    if (message.message == WM_LBUTTONDOWN) Button(m_button).SetBitmap(m_pressed.get());
    if (message.message == WM_LBUTTONUP) Button(m_button).SetBitmap(m_normal.get());
}

}  // namespace lumora
