#pragma once
// One language's texts: a file content/l10n/<code>.json,
//   {"locale": "de", "texts": {"language.name": "Deutsch", "menu.play": "Spielen", ...}}
// where "language.name" is the language's own name, written in that language. A text is an ICU message pattern: "{0}"
// stands for an argument, "{0, plural, one {# life} other {# lives}}" chooses by number.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// What is wrong with a table, without the file: "texts.menu.play: not a text".
class StringTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StringTable {
    std::string locale; // "de", "zh_Hans"
    std::string name;   // "Deutsch", the text of language.name
    std::map<std::string, std::string, std::less<>> texts;

    // Reads a table's text; the locale must be `expectedLocale` (the file's name) when one is
    // given. Throws StringTableError.
    static StringTable parse(std::string_view json, std::string_view expectedLocale = {});
};

} // namespace engine
