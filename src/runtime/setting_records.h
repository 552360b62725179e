// How the per-camera records of a token list map onto the keys of a camera's section. Each settings module
// has a table of them, in the order in which the data bridge hands them out.
#pragma once

#include <array>
#include <span>

namespace lumora {

struct SettingKey {
    enum Reading {
        Decimal,
        /// By the system's rule for profile integers.
        ProfileInt,
        /// 0 for the text "0", else 1.
        OnUnlessZero,
        /// The default, whatever is stored.
        Constant,
    };

    const char* name = nullptr;
    int fallback = 0;
    Reading reading = Decimal;
};

/// A token, a camera, and then a number for each of the keys.
struct SettingRecord {
    static constexpr size_t kMaxKeys = 3;

    /// A record that is named after its only key.
    constexpr SettingRecord(SettingKey key) : SettingRecord(key.name, key) {}
    constexpr SettingRecord(const char* name, int fallback, SettingKey::Reading reading = SettingKey::Decimal)
        : SettingRecord(name, {name, fallback, reading}) {}

    constexpr SettingRecord(const char* name, SettingKey first, SettingKey second = {}, SettingKey third = {})
        : token(name), m_keys{first, second, third} {}

    constexpr std::span<const SettingKey> Keys() const {
        return std::span(m_keys).first(m_keys[2].name ? 3 : m_keys[1].name ? 2 : 1);
    }

    const char* token;

private:
    std::array<SettingKey, kMaxKeys> m_keys;
};

using SettingRecords = std::span<const SettingRecord>;

}  // namespace lumora
