#include "dialogs_motion/motion/alarm_sound_menu.h"

#include "platform/file_chooser.h"
#include "runtime/folders.h"

namespace lumora {
namespace {

struct MenuSound {
    const char* key;
    const wchar_t* fallback;
    /// In the host's "wav" folder; null for a file of the user's.
    const char* file;
    /// As hosts have it stored, which is not the order of the menu.
    int index;
};

constexpr UINT kFirstCommand = 32771;
constexpr MenuSound kSounds[] = {
    {"IDD_NOTIFY", L"Notify", "Notify.wav", 1},
    {"IDD_TEDA", L"Teda", "Tada.wav", 2},
    {"IDD_BARK", L"Bark", "bark.wav", 4},
    {"IDD_SIREN", L"Siren", "siren.wav", 3},
    {"IDD_MUSICERROR", L"Musica Error", "Musica_Error.wav", 5},
    {"IDD_RUN", L"Run", "Run.wav", 6},
    {"IDD_UserDefinedMode", L"User Defined", nullptr, 7},
};

/// Null if the menu is dismissed.
const MenuSound* RunMenu(Control button, const CLanguage& language, int checkedIndex) {
    const Owned<HMENU, DestroyMenu> menu(CreatePopupMenu());
    for (UINT command = kFirstCommand; const MenuSound& sound : kSounds) {
        const std::wstring text = language.GetString(sound.key);
        AppendMenuW(menu.get(), sound.index == checkedIndex ? MF_CHECKED : MF_UNCHECKED, command++,
                    text.empty() ? sound.fallback : text.c_str());
    }

    RECT box{};
    GetWindowRect(button.Window(), &box);
    const UINT position = TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY, box.right, box.top, 0,
                                         GetParent(button.Window()), nullptr) -
                          kFirstCommand;
    return position < std::size(kSounds) ? &kSounds[position] : nullptr;
}

std::optional<std::string> ChooseFile(HWND owner) {
    return ChooseFileToOpen(owner, "Sound File(*.wav)\0*.wav\0", "wav", "*.wav");
}

}  // namespace

bool ChooseAlarmSound(Control button, const CLanguage& language, AlarmSound& sound) {
    const MenuSound* chosen = RunMenu(button, language, sound.index);
    if (!chosen) return false;

    sound.index = chosen->index;
    const auto path =
        chosen->file ? ExePath(std::string("wav\\") + chosen->file) : ChooseFile(GetParent(button.Window()));
    if (path) sound.path = *path;
    return path.has_value();
}

}  // namespace lumora
