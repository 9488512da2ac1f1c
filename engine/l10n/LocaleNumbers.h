#pragma once
// Numbers as each locale writes them, by ICU's own rules: the locale's digits, separators and digit
// grouping with its minimum grouping digits (Spanish writes "1000" but "10.000"), for a number on
// its own and for the numbers a message pattern shows.
#include <cstdint>
#include <string>
#include <unicode/unistr.h>

namespace engine {

// A whole number in the locale ("224,400", "224.400", "224 400").
std::string localeNumber(std::int64_t value, const std::string& locale);

// The pattern with its number arguments ("{0, number}", "{0, number, integer}") and the counts of
// its plurals ("#") written by the same rules. ICU's message format would group them by an older
// rule that knows no minimum grouping digits. Anything else in it is kept as it is, and a pattern
// that does not parse comes back unchanged.
icu::UnicodeString withLocaleNumbers(const icu::UnicodeString& pattern);

} // namespace engine
