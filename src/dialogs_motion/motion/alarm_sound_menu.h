#pragma once

#include "platform/controls.h"
#include "runtime/language.h"
#include "runtime/motion/motion_event_settings.h"

namespace lumora {

/// Offers the alarm sounds in a menu beside the button. True if `sound` now names a newly chosen file.
bool ChooseAlarmSound(Control button, const CLanguage& language, AlarmSound& sound);

}  // namespace lumora
