#pragma once

#include "platform/controls.h"
#include "platform/handles.h"

namespace lumora {

/// The picture button that copies a setting to all cameras; 24 x 14 dialog units suit it.
class AllButton {
public:
    /// `available` chooses between the normal and the greyed picture; a greyed one does not follow the mouse.
    void Show(Button button, bool available = true);

    /// Call from PreTranslateMessage: shows the pressed picture while the left button is down on it.
    void Track(const MSG& message) const;

private:
    HWND m_button = nullptr;
    bool m_available = true;
    GdiObject<HBITMAP> m_pressed;
    GdiObject<HBITMAP> m_normal;
    GdiObject<HBITMAP> m_greyed;
};

}  // namespace lumora
