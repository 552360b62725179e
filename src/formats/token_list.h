// The lists in which settings travel between host and library: a flat run of texts, each key followed by
// its operands. The data bridge and the dialogs read and write them through these two classes.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "formats/region_data.h"

namespace lumora {

constexpr char kMaskDialog[] = "VideoProtectionDlg";
constexpr char kSceneDialog[] = "SceneChangeDlg";
constexpr char kMotionDialog[] = "MotionDetectionDlg";
constexpr char kHeatmapDialog[] = "HeatmapDlg";
constexpr char kIpcvaDialog[] = "IPCVADlg";
constexpr char kIpcvaSettingDialog[] = "IPCVASettingDlg";

/// Walks somebody else's list. Whatever the end of the list cuts short comes back as nothing.
class TokenReader {
public:
    /// A null array or a negative count is an empty list, and a null token ends the list.
    TokenReader(int count, const char* const* tokens);

    std::optional<std::string_view> Next();
    std::optional<int> Int();

    template <size_t Count>
    std::optional<std::array<int, Count>> Ints() {
        if (!Has(Count)) return std::nullopt;
        std::array<int, Count> values;
        for (int& value : values) value = *Int();
        return values;
    }

    /// Nothing, too, for a camera outside 0..63.
    std::optional<int> Camera();

    /// "RgnNo" and a count. Any other token is passed over and ends the record.
    std::optional<int> RectCount();

    /// `count` times top, bottom, left, right; none for a count of 0 or less.
    std::optional<RectList> Rects(int count);

    /// RectCount, then Rects.
    std::optional<RectList> RegionRects();

    /// One token of two-digit numbers; those that are no camera are left out.
    std::vector<int> CameraList();

    /// Whether the list ended at a null token before its count, or inside a record.
    bool IsCut() const { return m_cut; }

private:
    /// If there are fewer, the list ends here.
    bool Has(uint64_t tokens);

    std::span<const char* const> m_rest;
    bool m_cut = false;
};

/// Builds a list in the same array each time. A list stays valid until the next Clear, and readable until the
/// Clear after that: a host that reads one while the next is built meets only texts of the one or the other.
/// Tokens beyond the capacity are dropped.
class TokenWriter {
public:
    static constexpr size_t kCapacity = 80'000;

    TokenWriter();
    void Clear();

    /// Texts and integers, a token each.
    template <typename... Values>
    void Add(const Values&... values) {
        (Append(values), ...);
    }

    void AddRects(std::span<const Rect> rects);

    /// "RgnNo", the count, and the rectangles.
    void AddRegionRects(std::span<const Rect> rects);

    void AddCameraList(std::span<const int> cameras);

    int Count() const { return static_cast<int>(m_texts.size()); }

    /// Always the same array.
    char** Tokens() { return m_tokens.data(); }

private:
    void Append(std::string_view text);
    void Append(const char* text) { Append(std::string_view(text)); }
    void Append(int value) { Append(std::to_string(value)); }

    std::deque<std::string> m_texts;  // never moves a text
    std::deque<std::string> m_previous;
    std::vector<char*> m_tokens;
    char m_empty = '\0';
};

}  // namespace lumora
