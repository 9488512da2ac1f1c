#pragma once
// The game's languages: the string tables it ships, the selected locale and its change
// notification, texts by key in the selected locale, and numbers and plurals formatted by ICU in
// that locale ("10,000" in English, "10.000" in German, "10 000" in French).
//
// One is installed per program (a World system); current() is it, for code that has no world at
// hand. Main thread only; the change notification is raised on the thread that changes the locale.
#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/l10n/MessageFormatter.h"
#include "engine/l10n/StringTable.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A text by its key, with the arguments of its pattern, in the selected locale unless
// `localeOverride` names another.
struct TextReference {
    std::string key;
    std::vector<TextArgument> arguments;
    std::string localeOverride;

    bool empty() const { return key.empty(); }
    bool operator==(const TextReference&) const = default;
};

class Localization : public System {
public:
    // The first table is the fallback for keys another table lacks, and the first selected.
    explicit Localization(std::vector<StringTable> tables);
    ~Localization() override;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The installed one (the last constructed that still lives); null before any.
    static Localization* current();

    // Tables are loaded with the content, so there is nothing to wait for.
    bool initialised() const { return true; }

    struct Language {
        std::string code; // "de"
        std::string name; // "Deutsch"
    };
    // In the order of the tables.
    const std::vector<Language>& availableLocales() const { return languages_; }
    bool has(std::string_view code) const { return tableOf(code) != nullptr; }

    const std::string& selectedLocale() const { return selected_; }
    // Selects a shipped locale and raises selectedLocaleChanged when it is another than before;
    // false (and nothing changes) for a code without a table.
    bool setSelectedLocale(std::string_view code);
    Event<const std::string&> selectedLocaleChanged;

    // The text of the key in the locale (the selected one when empty), else in the first table,
    // else the key itself, so a missing text shows as what is missing, never as nothing.
    std::string text(std::string_view key, std::string_view locale = {}) const;
    std::string text(const TextReference& string) const;
    std::string format(std::string_view key, std::initializer_list<TextArgument> arguments) const;
    // Whether a table has the key: the selected locale's when empty.
    bool hasKey(std::string_view key, std::string_view locale = {}) const;

    // A whole number with the locale's digit grouping.
    std::string number(std::int64_t value, std::string_view locale = {}) const;

    const std::vector<StringTable>& tables() const { return tables_; }

    // A pattern filled in: ICU's message format in the locale.
    static std::string formatPattern(const std::string& pattern, const std::vector<TextArgument>& arguments,
                                     const std::string& locale);

private:
    const StringTable* tableOf(std::string_view code) const;
    std::string formatCached(const StringTable& table, const std::string& key, const std::string& pattern,
                             const std::vector<TextArgument>& arguments) const;

    // The tables' patterns made into ICU formats once each, by locale and key: a label showing a
    // count that changes every frame does not parse its pattern every frame.
    mutable std::map<std::pair<std::string, std::string>, std::unique_ptr<MessageFormatter>> formats_;

    std::vector<StringTable> tables_;
    std::vector<Language> languages_;
    std::string selected_;
    Localization* previous_ = nullptr;
};

// Shorthands on the installed localisation; the key itself without one.
std::string tr(std::string_view key);
std::string tr(std::string_view key, std::initializer_list<TextArgument> arguments);
std::string tr(const TextReference& string);

} // namespace engine
