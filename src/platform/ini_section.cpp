#include "platform/ini_section.h"

namespace lumora {

std::string IniSection::Text(const char* key, const char* fallback, size_t capacity) const {
    std::string text(capacity, '\0');
    text.resize(
        GetPrivateProfileStringA(m_name.c_str(), key, fallback, text.data(), capacity, m_path.c_str()));
    return text;
}

int IniSection::Int(const char* key, int fallback) const {
    return static_cast<int>(GetPrivateProfileIntA(m_name.c_str(), key, fallback, m_path.c_str()));
}

size_t IniSection::Length() const {
    std::string text(32'767, '\0');
    return GetPrivateProfileSectionA(m_name.c_str(), text.data(), text.size(), m_path.c_str());
}

bool IniSection::Write(const char* key, const std::string& value) const {
    return value.find_first_of("\r\n") == std::string::npos &&
           WritePrivateProfileStringA(m_name.c_str(), key, value.c_str(), m_path.c_str());
}

}  // namespace lumora
