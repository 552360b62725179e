#pragma once

#include <windows.h>

#include <string>

namespace lumora {

/// One section of a private-profile file. Nothing is cached: hosts read and write these files too.
class IniSection {
public:
    IniSection(std::string path, std::string name) : m_path(std::move(path)), m_name(std::move(name)) {}

    /// At most `capacity` - 1 characters.
    std::string Text(const char* key, const char* fallback, size_t capacity = MAX_PATH) const;

    /// By the system's rule for profile integers.
    int Int(const char* key, int fallback) const;

    /// How many characters the section's keys and values take.
    size_t Length() const;

    /// A value with a line break would corrupt the file, and is refused.
    bool Write(const char* key, const std::string& value) const;
    bool Write(const char* key, int value) const { return Write(key, std::to_string(value)); }

private:
    std::string m_path;
    std::string m_name;
};

}  // namespace lumora
