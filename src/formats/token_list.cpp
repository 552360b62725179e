#include "formats/token_list.h"

#include <algorithm>
#include <utility>

#include "base/cameras.h"
#include "formats/decimal.h"

namespace lumora {
namespace {

constexpr char kRectCountKey[] = "RgnNo";

}  // namespace

TokenReader::TokenReader(int count, const char* const* tokens)
    : m_rest(tokens, tokens ? std::max(count, 0) : 0) {
    const auto end = std::ranges::find(m_rest, nullptr);
    m_cut = end != m_rest.end();
    m_rest = {m_rest.begin(), end};
}

bool TokenReader::Has(uint64_t tokens) {
    if (tokens <= m_rest.size()) return true;
    m_rest = {};
    m_cut = true;
    return false;
}

std::optional<std::string_view> TokenReader::Next() {
    if (m_rest.empty()) return std::nullopt;
    const char* token = m_rest.front();
    m_rest = m_rest.subspan(1);
    return token;
}

std::optional<int> TokenReader::Int() {
    if (!Has(1)) return std::nullopt;
    return ParseDecimal(*Next());
}

std::optional<int> TokenReader::Camera() {
    const auto camera = Int();
    return camera && IsCamera(*camera) ? camera : std::nullopt;
}

std::optional<int> TokenReader::RectCount() {
    if (!Has(1)) return std::nullopt;
    return Next() == kRectCountKey ? Int() : std::nullopt;
}

std::optional<RectList> TokenReader::Rects(int count) {
    count = std::max(count, 0);
    if (!Has(uint64_t{4} * count)) return std::nullopt;
    RectList rects(count);
    for (Rect& rect : rects) {
        const auto [top, bottom, left, right] = *Ints<4>();
        rect = {left, top, right, bottom};
    }
    return rects;
}

std::optional<RectList> TokenReader::RegionRects() {
    const auto count = RectCount();
    return count ? Rects(*count) : std::nullopt;
}

std::vector<int> TokenReader::CameraList() {
    const std::string_view list = Next().value_or("");
    std::vector<int> cameras;
    for (size_t at = 0; at < list.size(); at += 2) {
        if (const int camera = ParseDecimal(list.substr(at, 2)); IsCamera(camera)) cameras.push_back(camera);
    }
    return cameras;
}

TokenWriter::TokenWriter() : m_tokens(kCapacity, &m_empty) {}

void TokenWriter::Clear() {
    // The slots beyond this list still point into the one before, which is released now.
    const size_t count = m_texts.size();
    std::fill(m_tokens.begin() + count, m_tokens.begin() + std::max(count, m_previous.size()), &m_empty);
    m_previous = std::exchange(m_texts, {});
}

void TokenWriter::Append(std::string_view text) {
    if (const size_t slot = m_texts.size(); slot < kCapacity)
        m_tokens[slot] = m_texts.emplace_back(text).data();
}

void TokenWriter::AddRects(std::span<const Rect> rects) {
    for (const Rect& rect : rects) Add(rect.top, rect.bottom, rect.left, rect.right);
}

void TokenWriter::AddRegionRects(std::span<const Rect> rects) {
    Add(kRectCountKey, static_cast<int>(rects.size()));
    AddRects(rects);
}

void TokenWriter::AddCameraList(std::span<const int> cameras) {
    std::string list;
    for (const int camera : cameras) list += (camera < 10 ? "0" : "") + std::to_string(camera);
    Append(list);
}

}  // namespace lumora
