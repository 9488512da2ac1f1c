/*
 * Finds texts by key in the wanted locale's table, then in the first table, and falls back to the
 * key itself. Plain texts are returned as stored; the rest go through formatters that are compiled
 * on first use and kept. A locale change raises an event so that listeners can fetch their texts
 * again. The tr functions use the newest instance, or show the key when there is none.
 */
#include "engine/l10n/Localization.h"

#include "engine/core/Fault.h"
#include "engine/l10n/MessageFormatter.h"

#include <memory>

namespace engine {

namespace {

Localization* installed = nullptr;

} // namespace

Localization::Localization(std::vector<StringTable> tables) : tables_(std::move(tables)) {
    LR_ASSERT(!tables_.empty(), "a Localization needs at least one string table");
    for (const StringTable& table : tables_) languages_.push_back({table.locale, table.name});
    selected_ = tables_.front().locale;
    // Instances stack: the newest must be destroyed first, so that the one it puts back is still
    // alive.
    previous_ = installed;
    installed = this;
}

Localization::~Localization() {
    if (installed == this) installed = previous_;
}

Localization* Localization::current() { return installed; }

const StringTable* Localization::tableOf(std::string_view code) const {
    for (const StringTable& table : tables_)
        if (table.locale == code) return &table;
    return nullptr;
}

bool Localization::setSelectedLocale(std::string_view code) {
    if (!tableOf(code)) return false;
    if (selected_ == code) return true;
    // Set before the event is raised, because listeners call text() and must get the new locale.
    // An unknown code or the one already selected raises nothing.
    selected_ = std::string(code);
    selectedLocaleChanged.raise(selected_);
    return true;
}

// Looks in one table only, so it can be false for a key that text() still finds in the first
// table.
bool Localization::hasKey(std::string_view key, std::string_view locale) const {
    const StringTable* table = tableOf(locale.empty() ? std::string_view(selected_) : locale);
    return table && table->texts.find(key) != table->texts.end();
}

std::string Localization::text(std::string_view key, std::string_view locale) const {
    return text(TextReference{std::string(key), {}, std::string(locale)});
}

std::string Localization::text(const TextReference& string) const {
    const std::string& locale = string.localeOverride.empty() ? selected_ : string.localeOverride;
    for (const StringTable* table : {tableOf(locale), &tables_.front()}) {
        if (!table) continue;
        // Even without arguments, a brace or an apostrophe needs the formatter, as both have
        // meaning in message syntax.
        if (auto it = table->texts.find(string.key); it != table->texts.end())
            return string.arguments.empty() && it->second.find_first_of("{'") == std::string::npos
                       ? it->second
                       : formatCached(*table, it->first, it->second, string.arguments);
    }
    return string.key;
}

std::string Localization::format(std::string_view key, std::initializer_list<TextArgument> arguments) const {
    return text(TextReference{std::string(key), arguments, {}});
}

std::string Localization::number(std::int64_t value, std::string_view locale) const {
    const std::string code(locale.empty() ? std::string_view(selected_) : locale);
    return formatNumber(value, code).value_or(std::to_string(value));
}

std::string Localization::formatCached(const StringTable& table, const std::string& key, const std::string& pattern,
                                       const std::vector<TextArgument>& arguments) const {
    // Keyed by the locale of the table that held the text, so a fallback text is formatted by its
    // own language's rules. A failed compile leaves the entry empty: the raw pattern is shown and
    // the next call tries again.
    auto& format = formats_[{table.locale, key}];
    if (!format) format = MessageFormatter::compile(pattern, table.locale);
    if (!format) return pattern;
    return format->format(arguments).value_or(pattern);
}

// Compiles on each call, since a caller's pattern has no key to be cached under.
std::string Localization::formatPattern(const std::string& pattern, const std::vector<TextArgument>& arguments,
                                        const std::string& locale) {
    const auto format = MessageFormatter::compile(pattern, locale);
    if (!format) return pattern; // tables are checked at load; a caller's own pattern shows as it is
    return format->format(arguments).value_or(pattern);
}

std::string tr(std::string_view key) {
    const Localization* l10n = Localization::current();
    return l10n ? l10n->text(key) : std::string(key);
}

// Without a Localization the arguments are dropped and the bare key is returned.
std::string tr(std::string_view key, std::initializer_list<TextArgument> arguments) {
    const Localization* l10n = Localization::current();
    return l10n ? l10n->format(key, arguments) : std::string(key);
}

std::string tr(const TextReference& string) {
    const Localization* l10n = Localization::current();
    return l10n ? l10n->text(string) : string.key;
}

} // namespace engine
