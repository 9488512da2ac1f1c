#include "engine/l10n/StringTable.h"

#include <nlohmann/json.hpp>
#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>
#include <unicode/unistr.h>

#include <initializer_list>

namespace engine {

namespace {

bool validLocaleCode(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
    return code.front() != '_' && code.back() != '_';
}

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

// A pattern ICU takes as a message; a stray brace or a broken plural is refused here, at start,
// rather than shown as a broken text later. Anything the parse alone cannot vouch for is built as
// the message it will be shown as, whose fault is the one reported.
void checkPattern(const std::string& key, const std::string& text, const std::string& locale) {
    const icu::UnicodeString pattern = icu::UnicodeString::fromUTF8(text);
    if (plainlyValid(pattern)) return;
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    icu::MessageFormat format(pattern, icu::Locale(locale.c_str()), where, status);
    if (U_FAILURE(status))
        throw StringTableError("texts." + key + ": not a message pattern (" + u_errorName(status) + " at offset " +
                               std::to_string(where.offset) + ")");
}

} // namespace

StringTable StringTable::parse(std::string_view json, std::string_view expectedLocale) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        std::string what = e.what();
        throw StringTableError("not JSON: " +
                               what.substr(what.find(']') == std::string::npos ? 0 : what.find(']') + 2));
    }
    if (!root.is_object()) throw StringTableError("not a JSON object");
    for (const auto& [field, value] : root.items())
        if (field != "locale" && field != "texts") throw StringTableError(field + ": unknown field");

    StringTable table;
    const auto locale = root.find("locale");
    if (locale == root.end() || !locale->is_string()) throw StringTableError("locale: missing or not a text");
    table.locale = locale->get<std::string>();
    if (!validLocaleCode(table.locale)) throw StringTableError("locale: not a locale code: " + table.locale);
    if (!expectedLocale.empty() && table.locale != expectedLocale)
        throw StringTableError("locale: " + table.locale + " in the file of " + std::string(expectedLocale));

    const auto texts = root.find("texts");
    if (texts == root.end() || !texts->is_object()) throw StringTableError("texts: missing or not an object");
    for (const auto& [key, value] : texts->items()) {
        if (key.empty()) throw StringTableError("texts: an empty key");
        if (!value.is_string()) throw StringTableError("texts." + key + ": not a text");
        std::string text = value.get<std::string>();
        checkPattern(key, text, table.locale);
        table.texts.emplace(key, std::move(text));
    }
    const auto name = table.texts.find("language.name");
    if (name == table.texts.end() || name->second.empty())
        throw StringTableError("texts.language.name: missing (the language's own name)");
    table.name = name->second;
    return table;
}

} // namespace engine
