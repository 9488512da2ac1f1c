/*
 * Turns the JSON text of one language into a StringTable, or throws StringTableError at the first
 * thing wrong, so no half-filled table is returned. The steps run from the outside in: JSON
 * syntax, the top-level fields, the locale, then each text. The locale must come before the texts,
 * because each pattern is checked against it.
 */
#include "engine/l10n/StringTable.h"

#include "engine/l10n/MessageFormatter.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Letters and inner underscores only, 1 to 16 characters: "de_DE" passes, "de-DE" and "_de" do
// not.
bool validLocaleCode(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
    return code.front() != '_' && code.back() != '_';
}

} // namespace

StringTable StringTable::parse(std::string_view json, std::string_view expectedLocale) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        // The library's messages open with a bracketed id; the text is cut two characters after
        // the bracket's start, past "] ", to leave the readable part.
        std::string what = e.what();
        throw StringTableError("not JSON: " +
                               what.substr(what.find(']') == std::string::npos ? 0 : what.find(']') + 2));
    }
    if (!root.is_object()) throw StringTableError("not a JSON object");
    // Checked before the required fields, so a misspelt "text" is named as unknown instead of
    // "texts" being reported missing.
    for (const auto& [field, value] : root.items())
        if (field != "locale" && field != "texts") throw StringTableError(field + ": unknown field");

    StringTable table;
    const auto locale = root.find("locale");
    if (locale == root.end() || !locale->is_string()) throw StringTableError("locale: missing or not a text");
    table.locale = locale->get<std::string>();
    if (!validLocaleCode(table.locale)) throw StringTableError("locale: not a locale code: " + table.locale);
    // An empty expectedLocale skips this comparison.
    if (!expectedLocale.empty() && table.locale != expectedLocale)
        throw StringTableError("locale: " + table.locale + " in the file of " + std::string(expectedLocale));

    const auto texts = root.find("texts");
    if (texts == root.end() || !texts->is_object()) throw StringTableError("texts: missing or not an object");
    for (const auto& [key, value] : texts->items()) {
        if (key.empty()) throw StringTableError("texts: an empty key");
        if (!value.is_string()) throw StringTableError("texts." + key + ": not a text");
        std::string text = value.get<std::string>();
        // A stray brace or a broken plural is refused here, at start, rather than shown as a broken
        // text later.
        if (auto fault = messagePatternFault(text, table.locale))
            throw StringTableError("texts." + key + ": not a message pattern (" + *fault + ")");
        // The text is moved only now, after the pattern check has read it.
        table.texts.emplace(key, std::move(text));
    }
    // Looked up after the loop, since the key can stand anywhere among the texts. It stays there
    // as an ordinary text too.
    const auto name = table.texts.find("language.name");
    if (name == table.texts.end() || name->second.empty())
        throw StringTableError("texts.language.name: missing (the language's own name)");
    table.name = name->second;
    return table;
}

} // namespace engine
