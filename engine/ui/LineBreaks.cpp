#include "engine/ui/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {

// Where a line may break, by the Unicode line-breaking rules (ICU's): breakBefore[i] says a line
// may start with text[i]. Between the ideographs of Chinese and Japanese, after a space, never
// before closing punctuation (a full-width semicolon, a full stop) or small kana.
std::vector<bool> lineBreaks(const std::u32string& text) {
    std::vector<bool> breakBefore(text.size() + 1, false);
    const icu::UnicodeString utf16 =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> lines(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !lines) return breakBefore;
    lines->setText(utf16);
    // Break positions come in UTF-16 units, in order; count code points alongside.
    int32_t unit = 0;
    size_t point = 0;
    for (int32_t at = lines->next(); at != icu::BreakIterator::DONE; at = lines->next()) {
        while (unit < at && point < text.size()) {
            unit += U16_LENGTH(static_cast<UChar32>(text[point]));
            ++point;
        }
        breakBefore[point] = true;
    }
    return breakBefore;
}

} // namespace engine
