#include "engine/l10n/MessageFormatter.h"

#include "engine/l10n/LocaleNumbers.h"

#include <unicode/fmtable.h>
#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>
#include <unicode/unistr.h>

#include <initializer_list>

namespace engine {

namespace {

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

class IcuMessage final : public MessageFormatter {
public:
    explicit IcuMessage(std::unique_ptr<icu::MessageFormat> format) : format_(std::move(format)) {}

    std::optional<std::string> format(const std::vector<TextArgument>& arguments) const override {
        std::vector<icu::Formattable> values;
        values.reserve(arguments.size());
        for (const TextArgument& argument : arguments) {
            if (const auto* number = std::get_if<std::int64_t>(&argument))
                values.emplace_back(static_cast<int64_t>(*number));
            else
                values.emplace_back(icu::UnicodeString::fromUTF8(std::get<std::string>(argument)));
        }
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString out;
        icu::FieldPosition ignore;
        format_->format(values.data(), static_cast<int32_t>(values.size()), out, ignore, status);
        if (U_FAILURE(status)) return std::nullopt;
        return utf8(out);
    }

private:
    std::unique_ptr<icu::MessageFormat> format_;
};

bool isOneOf(const icu::UnicodeString& word, std::initializer_list<const char16_t*> words) {
    for (const char16_t* w : words)
        if (word == w) return true;
    return false;
}

// Whether the message's syntax holds and each argument of a type of its own is a plain number or a
// date or time in one of the standard lengths, which every locale can format. Told from the parse
// alone: a full message format would also build each such argument's formatter, and with it the
// number or date data of the table's locale, megabytes across seven locales, for texts that are
// mostly only ever shown in one.
bool plainlyValid(const icu::UnicodeString& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::MessagePattern parsed(pattern, nullptr, status);
    if (U_FAILURE(status)) return false;
    for (int32_t i = 0; i < parsed.countParts(); ++i) {
        const icu::MessagePattern::Part& start = parsed.getPart(i);
        if (start.getType() != UMSGPAT_PART_TYPE_ARG_START || start.getArgType() != UMSGPAT_ARG_TYPE_SIMPLE) continue;
        // ARG_START, the argument's name or number, ARG_TYPE, an optional ARG_STYLE, ARG_LIMIT.
        const icu::UnicodeString type = parsed.getSubstring(parsed.getPart(i + 2));
        icu::UnicodeString style;
        if (parsed.getPartType(i + 3) == UMSGPAT_PART_TYPE_ARG_STYLE)
            style = parsed.getSubstring(parsed.getPart(i + 3)).trim();
        if (type == u"number" && isOneOf(style, {u"", u"integer", u"currency", u"percent"})) continue;
        if ((type == u"date" || type == u"time") && isOneOf(style, {u"", u"short", u"medium", u"long", u"full"}))
            continue;
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<MessageFormatter> MessageFormatter::compile(const std::string& pattern, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::MessageFormat>(withLocaleNumbers(icu::UnicodeString::fromUTF8(pattern)),
                                                       icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status)) return nullptr;
    return std::make_unique<IcuMessage>(std::move(format));
}

std::optional<std::string> formatNumber(std::int64_t value, const std::string& locale) {
    return localeNumber(value, locale);
}

// Anything the parse alone cannot vouch for is built as the message it will be shown as, whose fault
// is the one reported.
std::optional<std::string> messagePatternFault(const std::string& text, const std::string& locale) {
    const icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(text);
    if (plainlyValid(pattern)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    icu::MessageFormat format(pattern, icu::Locale(locale.c_str()), where, status);
    if (U_FAILURE(status)) return std::string(u_errorName(status)) + " at offset " + std::to_string(where.offset);
    return std::nullopt;
}

} // namespace engine
