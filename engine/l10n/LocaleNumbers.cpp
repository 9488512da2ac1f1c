#include "engine/l10n/LocaleNumbers.h"

#include <unicode/messagepattern.h>
#include <unicode/numberformatter.h>

#include <vector>

namespace engine {

namespace {

using Part = icu::MessagePattern::Part;

// The skeletons of ICU's number formatter, whose grouping follows the locale's data.
const icu::UnicodeString kInteger = u", number, ::precision-integer}";
const icu::UnicodeString kNumber = u", number, ::group-auto}";

bool counts(UMessagePatternArgType type) {
    return type == UMSGPAT_ARG_TYPE_PLURAL || type == UMSGPAT_ARG_TYPE_SELECTORDINAL;
}

// The style of a {name, number, ...} argument that starts at part `start`: the skeleton that writes
// it, or none for an argument of another type or style (percent, currency, a pattern of its own).
const icu::UnicodeString* numberSkeleton(const icu::MessagePattern& parsed, int32_t start) {
    if (parsed.getPart(start).getArgType() != UMSGPAT_ARG_TYPE_SIMPLE) return nullptr;
    if (parsed.getSubstring(parsed.getPart(start + 2)) != u"number") return nullptr;
    const int32_t limit = parsed.getLimitPartIndex(start);
    if (start + 3 == limit) return &kNumber;
    icu::UnicodeString style = parsed.getSubstring(parsed.getPart(start + 3));
    return style.trim() == u"integer" ? &kInteger : nullptr;
}

} // namespace

std::string localeNumber(std::int64_t value, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::FormattedNumber formatted =
        icu::number::NumberFormatter::withLocale(icu::Locale(locale.c_str())).formatInt(value, status);
    const icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) return std::to_string(value);
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString withLocaleNumbers(const icu::UnicodeString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::MessagePattern parsed(pattern, nullptr, status);
    if (U_FAILURE(status)) return pattern;
    icu::UnicodeString out;
    int32_t copied = 0; // the pattern is in `out` up to here
    const auto replace = [&](int32_t from, int32_t to, const icu::UnicodeString& name,
                             const icu::UnicodeString& skeleton) {
        out.append(pattern, copied, from - copied).append(u'{').append(name).append(skeleton);
        copied = to;
    };
    // The argument each plural we are inside counts, or none where it has an offset ("#" is then the
    // count less the offset).
    std::vector<icu::UnicodeString> counted;
    for (int32_t i = 0; i < parsed.countParts(); ++i) {
        const Part& part = parsed.getPart(i);
        switch (part.getType()) {
        case UMSGPAT_PART_TYPE_ARG_START: {
            const icu::UnicodeString name = parsed.getSubstring(parsed.getPart(i + 1));
            if (counts(part.getArgType())) {
                counted.push_back(parsed.getPluralOffset(i + 2) == 0 ? name : icu::UnicodeString());
            } else if (const icu::UnicodeString* skeleton = numberSkeleton(parsed, i)) {
                const int32_t limit = parsed.getLimitPartIndex(i);
                replace(part.getIndex(), parsed.getPart(limit).getLimit(), name, *skeleton);
                i = limit;
            }
            break;
        }
        case UMSGPAT_PART_TYPE_ARG_LIMIT:
            if (counts(part.getArgType())) counted.pop_back();
            break;
        case UMSGPAT_PART_TYPE_REPLACE_NUMBER:
            if (!counted.empty() && !counted.back().isEmpty())
                replace(part.getIndex(), part.getLimit(), counted.back(), kNumber);
            break;
        default: break;
        }
    }
    return out.append(pattern, copied, pattern.length() - copied);
}

} // namespace engine
