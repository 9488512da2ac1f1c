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
    // Made once a thread: making one reads ICU's rules anew, a few thousand instructions for every
    // label whose text changes (the run's score, every frame).
    thread_local const std::unique_ptr<icu::BreakIterator> made = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        return U_FAILURE(status) ? nullptr : std::move(iterator);
    }();
    if (!made) return breakBefore;
    icu::BreakIterator* lines = made.get();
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
    // The iterator refers to the text it was given: it goes on with none rather than this one, soon gone.
    static const icu::UnicodeString kNone;
    lines->setText(kNone);
    return breakBefore;
}

} // namespace engine
