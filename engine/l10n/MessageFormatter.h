#pragma once
// A text pattern of a locale made ready to format: arguments ({0}), numbers ({0, number, integer}),
// plurals and selections with the locale's plural rules. ICU's message format on the desktop
// (MessageFormatter.cpp); in the browser, the same syntax read here with the browser's own plural rules
// and number formats (MessageFormatter.web.cpp), so no culture data ships with the page.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using TextArgument = std::variant<std::int64_t, std::string>;

class MessageFormatter {
public:
    // Null when the text is not a message pattern.
    static std::unique_ptr<MessageFormatter> compile(const std::string& pattern, const std::string& locale);
    virtual ~MessageFormatter() = default;
    // Nothing when the arguments do not fit the pattern.
    virtual std::optional<std::string> format(const std::vector<TextArgument>& arguments) const = 0;
};

// The number in the locale's digits and grouping; nothing when the locale has no number format.
std::optional<std::string> formatNumber(std::int64_t value, const std::string& locale);

// Why the text is not a message pattern of that locale, checked without building the locale's
// formatters where the syntax alone tells; nothing when it is one.
std::optional<std::string> messagePatternFault(const std::string& text, const std::string& locale);

} // namespace engine
