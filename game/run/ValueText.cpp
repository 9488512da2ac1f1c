#include "game/run/ValueText.h"

#include <charconv>
#include <cmath>

namespace game::ValueText {

namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes "-" but not "+"; a "+" may lead only when no other sign follows.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T, class... Format>
std::optional<T> parseWhole(std::string_view text, Format... format) {
    text = withoutPlus(trimmed(text));
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, format...);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

} // namespace

std::string formatInt(std::int32_t value) {
    char text[16];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::optional<std::int32_t> parseInt(std::string_view text) { return parseWhole<std::int32_t>(text); }

std::string formatFloat(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, result.ptr);
}

// "nan" and "inf" parse, but no score or balance can be one: a NaN best score is never beaten.
std::optional<float> parseFloat(std::string_view text) {
    auto value = parseWhole<float>(text, std::chars_format::general);
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

} // namespace game::ValueText
