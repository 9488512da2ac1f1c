// The string tables' reader, the selected locale and its notification, fallbacks, plurals and
// numbers.
#include "engine/l10n/Localization.h"
#include "engine/l10n/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Builds a table straight from a map, past the parser and its checks. The locale code also serves
// as the language's display name. The map is taken by value so that it can be completed here and
// then moved into the table.
StringTable table(const std::string& locale, std::map<std::string, std::string, std::less<>> texts) {
    // emplace leaves an existing key alone, so a caller that puts its own "language.name" in texts
    // keeps it.
    texts.emplace("language.name", locale);
    return {locale, locale, std::move(texts)};
}

TEST(StringTable, ReadsALanguageAndRefusesEveryFaultWithItsPlace) {
    // The second argument is the locale the caller expects of the file. It must equal the "locale"
    // field inside, or the file is refused, as the "fr" entry among the faults shows.
    const StringTable de =
        StringTable::parse(R"({"locale": "de", "texts": {"language.name": "Deutsch", "menu.play": "Spielen"}})", "de");
    EXPECT_EQ(de.locale, "de");
    EXPECT_EQ(de.name, "Deutsch");
    EXPECT_EQ(de.texts.at("menu.play"), "Spielen");
    // Spellings that must stay valid: spaces around the style, a capital in the type, a "::"
    // number skeleton, and a typed argument next to a plural. Tightening the pattern check must
    // not lose these; its counterparts "::bogus" and "colour" are refused below.
    for (const char* typed :
         {"{0, number, integer}", "{0,number, integer }", "{0, date, full}", "{0, number, ::percent}", "{0, Number}",
          "{0, spellout} {1, plural, one {# Leben} other {# Leben}}"}) {
        const std::string json =
            R"({"locale": "de", "texts": {"language.name": "x", "a": ")" + std::string(typed) + R"("}})";
        EXPECT_NO_THROW(StringTable::parse(json, "de")) << typed;
    }

    // Pairs of a faulty file and the text its error must contain. The text starts with the path of
    // the offending field where there is one, so that a translator can find it: "texts.a" for an
    // entry, "locale" for the field itself.
    const std::pair<const char*, const char*> faults[] = {
        {"{", "not JSON"},
        {"[]", "not a JSON object"},
        {R"({"locale": "de", "texts": {}, "extra": 1})", "extra: unknown field"},
        {R"({"texts": {"language.name": "x"}})", "locale: missing"},
        {R"({"locale": "fr", "texts": {"language.name": "x"}})", "locale: fr in the file of de"},
        {R"({"locale": "d e", "texts": {"language.name": "x"}})", "locale: not a locale code"},
        {R"({"locale": "de", "texts": []})", "texts: missing or not an object"},
        {R"({"locale": "de", "texts": {"language.name": "x", "a": 3}})", "texts.a: not a text"},
        {R"({"locale": "de", "texts": {"language.name": "x", "a": "Lädt {0"}})", "texts.a: not a message pattern"},
        {R"({"locale": "de", "texts": {"language.name": "x", "a": "{0, plural, one {x}"}})",
         "texts.a: not a message pattern"},
        // Arguments with a type: an unknown one, and styles the number formatter refuses.
        {R"({"locale": "de", "texts": {"language.name": "x", "a": "{0, colour}"}})",
         "texts.a: not a message pattern (U_ILLEGAL_ARGUMENT_ERROR"},
        {R"({"locale": "de", "texts": {"language.name": "x", "a": "{0, number, #.#.#}"}})",
         "texts.a: not a message pattern"},
        {R"({"locale": "de", "texts": {"language.name": "x", "a": "{0, number, ::bogus}"}})",
         "texts.a: not a message pattern"},
        {R"({"locale": "de", "texts": {"a": "b"}})", "texts.language.name: missing"},
    };
    for (const auto& [json, problem] : faults) {
        try {
            // If parse returns, the next line records a failure without leaving the loop, so the
            // remaining faults are still tried.
            StringTable::parse(json, "de");
            ADD_FAILURE() << "taken: " << json;
        } catch (const StringTableError& e) {
            // A search rather than an equality, because the message may carry more, such as ICU's
            // error name after "not a message pattern".
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << json << " -> " << e.what();
        }
    }
}

TEST(Localization, SelectingRaisesTheChangeOnceAndAnUnshippedLocaleChangesNothing) {
    Localization l10n({table("en", {{"menu.play", "Play"}}), table("de", {{"menu.play", "Spielen"}})});
    EXPECT_EQ(Localization::current(), &l10n);
    EXPECT_EQ(l10n.selectedLocale(), "en");
    std::vector<std::string> raised;
    // Added after construction, so raised collects only what the calls below cause.
    l10n.selectedLocaleChanged.add([&](const std::string& code) { raised.push_back(code); });

    EXPECT_TRUE(l10n.setSelectedLocale("de"));
    // True means that the locale is the selected one afterwards, not that anything changed.
    EXPECT_TRUE(l10n.setSelectedLocale("de")); // already selected: no second notification
    EXPECT_FALSE(l10n.setSelectedLocale("xx"));
    EXPECT_FALSE(l10n.setSelectedLocale("DE")) << "codes are compared exactly";
    EXPECT_EQ(raised, std::vector<std::string>{"de"});
    EXPECT_EQ(l10n.selectedLocale(), "de");
    // tr is handed no Localization: it answers through the current one, so this holds only while
    // l10n is installed and "de" is selected.
    EXPECT_EQ(tr("menu.play"), "Spielen");
}

TEST(Localization, AMissingTextFallsBackToEnglishThenToItsKey) {
    // "b" is left out of the German table on purpose, and "nowhere" is in neither, so each step of
    // the fallback has a key of its own.
    Localization l10n({table("en", {{"a", "A"}, {"b", "B {0}"}}), table("de", {{"a", "Ä"}})});
    l10n.setSelectedLocale("de");
    EXPECT_EQ(l10n.text("a"), "Ä");
    // The pattern comes from the English table although "de" is selected, and its argument is
    // filled in as usual.
    EXPECT_EQ(l10n.format("b", {std::int64_t{7}}), "B 7");
    EXPECT_EQ(l10n.text("nowhere"), "nowhere");
    // The reference names "en", which wins over the selected "de" and its "Ä".
    EXPECT_EQ(l10n.text(TextReference{"a", {}, "en"}), "A") << "a locale override";
    // hasKey looks in one table only and does not fall back, so it denies a key that format has
    // just shown. Use it to ask whether a translation exists, not whether something can be
    // displayed.
    EXPECT_FALSE(l10n.hasKey("b"));
    EXPECT_TRUE(l10n.hasKey("b", "en"));
}

TEST(Localization, PluralsAndGoldFollowTheLocale) {
    const std::string lives = "{0, plural, one {# жизнь} few {# жизни} many {# жизней} other {# жизни}}";
    Localization l10n(
        {table("en", {{"gold", "{0, number, integer}"}, {"lives", "{0, plural, one {# life} other {# lives}}"}}),
         table("de", {{"gold", "{0, number, integer}"}}), table("fr", {{"gold", "{0, number, integer}"}}),
         table("ru", {{"lives", lives}})});
    EXPECT_EQ(l10n.format("lives", {std::int64_t{1}}), "1 life");
    EXPECT_EQ(l10n.format("lives", {std::int64_t{2}}), "2 lives");
    l10n.setSelectedLocale("ru");
    // 21 takes the "one" form again because Russian chooses by the last digits, which a plain test
    // for 1 would miss. 3 falls under "few" and 5 under "many".
    for (const auto& [n, text] : {std::pair{1, "1 жизнь"}, {3, "3 жизни"}, {5, "5 жизней"}, {21, "21 жизнь"}})
        EXPECT_EQ(l10n.format("lives", {std::int64_t{n}}), text);

    // French groups with U+202F, a narrow no-break space, written as an escape because it looks
    // like an ordinary space in an editor.
    const std::pair<const char*, const char*> gold[] = {{"en", "10,000"}, {"de", "10.000"}, {"fr", "10\u202f000"}};
    for (const auto& [code, text] : gold) {
        l10n.setSelectedLocale(code);
        EXPECT_EQ(l10n.format("gold", {std::int64_t{10000}}), text) << code;
        // number must agree with the pattern's {0, number, integer}, so a figure looks the same
        // inside a sentence and alone.
        EXPECT_EQ(l10n.number(10000), text) << code;
    }
    // The loop ended on "fr", hence the French separators. The value is the lowest 32-bit integer,
    // whose magnitude does not fit into 32 bits, so negating it in an int would overflow.
    EXPECT_EQ(l10n.format("gold", {std::int64_t{-2147483648LL}}), "-2\u202f147\u202f483\u202f648");
}

// One rule for every number: ICU's locale data, minimum grouping digits included (Spanish leaves
// four digits ungrouped), on its own, as a number argument and as a plural's count.
TEST(Localization, NumbersFollowTheLocalesOwnGroupingEverywhere) {
    // The offset case subtracts 1 before it chooses the form and fills in #: 1001 becomes 1000,
    // shown as "1,000". In the last case the quoted braces are literal text around the argument,
    // and percent multiplies by 100, so 1 gives "100%".
    struct Case {
        const char* locale;
        const char* pattern;
        std::int64_t value;
        const char* shown;
    } cases[] = {
        {"es", "{0, number, integer}", 1000, "1000"},
        {"es", "{0, number, integer}", 10000, "10.000"},
        {"es", "{0, number} oro", 1234867, "1.234.867 oro"},
        {"es", "{0, plural, one {# vida} other {# vidas}}", 1000, "1000 vidas"},
        {"es", "{0, plural, one {# vida} other {# vidas}}", 12000, "12.000 vidas"},
        {"en", "{0, plural, one {# life} other {{0, number, integer} lives, # in all}}", 1000,
         "1,000 lives, 1,000 in all"},
        {"en", "{0, plural, offset:1 one {you} other {you and # more}}", 1001, "you and 1,000 more"},
        {"en", "'{'{0}'}' {0, number, percent}", 1, "{1} 100%"},
    };
    for (const Case& c : cases) {
        // Each case runs twice: here through the static call with an explicit locale, then through
        // tables and a selected locale. Both ways must give the same text.
        EXPECT_EQ(Localization::formatPattern(c.pattern, {c.value}, c.locale), c.shown) << c.locale << " " << c.pattern;
        // For an "en" case the list holds two tables of that locale; their pattern is the same, so
        // it makes no difference which one is used.
        Localization l10n({table("en", {{"a", c.pattern}}), table(c.locale, {{"a", c.pattern}})});
        l10n.setSelectedLocale(c.locale);
        EXPECT_EQ(l10n.format("a", {c.value}), c.shown) << c.locale << " " << c.pattern;
    }
    Localization l10n({table("en", {}), table("es", {})});
    // The locale is given per call and nothing is selected in between.
    EXPECT_EQ(l10n.number(1000, "es"), "1000");
    EXPECT_EQ(l10n.number(224400, "es"), "224.400");
    EXPECT_EQ(l10n.number(224400, "en"), "224,400");
}

TEST(Localization, TheLastInstalledIsCurrentUntilItGoes) {
    Localization outer({table("en", {})});
    {
        Localization inner({table("de", {})});
        EXPECT_EQ(Localization::current(), &inner);
    }
    // Leaving the block destroys inner, which brings back the one installed before it instead of
    // leaving none.
    EXPECT_EQ(Localization::current(), &outer);
}

} // namespace
} // namespace engine
