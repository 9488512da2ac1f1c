/*
 * Decides for each character whether a line may start with it: the pair of characters around a
 * position first allows a break, then the punctuation lists and spaces can forbid it.
 */
#include "engine/ui/LineBreaks.h"

namespace engine {

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool isIdeographic(char32_t c) {
    return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef) || (c >= 0x3000 && c <= 0x303f);
}

bool isOneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

// No line starts with these: closing punctuation, the long vowel mark, small kana.
constexpr std::u32string_view kNoStart =
    U"、。，．・：；？！）」』】〕〉》｝］ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?;:)]}%";
// No line ends with these: opening brackets.
constexpr std::u32string_view kNoEnd = U"（「『【〔〈《｛［([{";

} // namespace

std::vector<bool> lineBreaks(const std::u32string& text) {
    std::vector<bool> breakBefore(text.size() + 1, false);
    if (!text.empty()) breakBefore[text.size()] = true;
    for (size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1], here = text[i];
        bool may = (isSpace(before) && !isSpace(here)) || isIdeographic(before) || isIdeographic(here);
        // The bans come last and override the permission: in "東京。" a line may start with 京 but not
        // with 。, and in "a  b" only b may start one.
        if (isOneOf(here, kNoStart) || isOneOf(before, kNoEnd) || isSpace(here)) may = false;
        breakBefore[i] = may;
    }
    return breakBefore;
}

} // namespace engine
