/*
 * Compiles a message pattern once into a tree of nodes, then walks that tree for each set of
 * arguments. compile() runs the Parser, whose methods call one another for nested cases, and gives
 * the finished tree and the locale to OwnMessage, where append() writes the nodes out and choose()
 * picks the case of a plural or select. A syntax error travels as a thrown Fault, which compile()
 * turns into null and messagePatternFault() into its wording. Intl is asked only while formatting,
 * so parsing does not depend on the locale.
 */
#include "engine/l10n/MessageFormatter.h"

#include <emscripten.h>

#include <cstdlib>
#include <string_view>

// The message syntax read here: text with apostrophe quoting, numbered arguments ({0}), numbers
// ({0, number} and {0, number, integer}), plurals with an optional offset, exact matches (=2) and
// '#' for the number, and selections. The plural categories and the numbers' digits come from the
// browser's culture data (Intl), like ICU's on the desktop.
namespace engine {

namespace {

// clang-format off
EM_JS(char*, browserNumber, (double value, const char* locale), {
    try {
        // Intl takes language tags with hyphens, so "en_US" is passed as "en-US".
        const tag = UTF8ToString(locale).split("_").join("-");
        return laneRunnerText(new Intl.NumberFormat(tag, {maximumFractionDigits : 0}).format(value));
    } catch (e) {
        // A tag that Intl rejects throws; the null returned here becomes an empty optional in
        // taken().
        return 0;
    }
});

EM_JS(char*, browserPluralCategory, (double value, const char* locale), {
    try {
        const tag = UTF8ToString(locale).split("_").join("-");
        return laneRunnerText(new Intl.PluralRules(tag).select(value));
    } catch (e) {
        // A failed lookup counts as "other", the case the parser demands of each plural, so a
        // message can still be chosen.
        return laneRunnerText("other");
    }
});

// clang-format on

std::optional<std::string> taken(char* text) {
    // Takes ownership of the C string from a browser function: it is copied and freed here, so the
    // caller must not use the pointer again. Null, the sign of a failed call, gives nothing.
    if (!text) return std::nullopt;
    std::string out = text;
    std::free(text);
    return out;
}

struct Node;
using Message = std::vector<Node>;

// One piece of a parsed pattern. The kind decides which fields count: argument is the zero-based
// index into the arguments, and stays 0 and unread for Text and Pound. The cases hold whole
// messages, which makes the tree recursive.
struct Node {
    enum class Kind { Text, Argument, Number, Plural, Select, Pound } kind = Kind::Text;
    std::string text; // Text: the text
    int argument = 0;
    long long offset = 0;                               // Plural
    std::vector<std::pair<std::string, Message>> cases; // Plural, Select: selector and message
};

struct Fault {
    std::string what;
};

// One cursor, at_, moves forward through the text and never back. parse() on a nested message and
// cases() stop on the closing brace, which their caller then eats with expect(). text_ is only a
// view, so the pattern must outlive the parser; the nodes hold copies.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    Message parseAll() {
        Message message = parse(false, 0);
        if (at_ != text_.size()) throw Fault{"unmatched closing brace at offset " + std::to_string(at_)};
        return message;
    }

private:
    // Up to the closing brace of a nested message (not eaten), or the end of the whole text.
    Message parse(bool nested, int pluralDepth) {
        Message message;
        std::string text;
        // Ends the current run of text before another node is added, so the order of the pattern
        // is kept. The clear() puts the moved-from string back into a known empty state.
        auto flush = [&] {
            if (!text.empty()) message.push_back({Node::Kind::Text, std::move(text)});
            text.clear();
        };
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\'') {
                quoted(text, pluralDepth > 0);
            } else if (c == '{') {
                flush();
                message.push_back(argument(pluralDepth));
            } else if (c == '}') {
                if (!nested) throw Fault{"unmatched closing brace at offset " + std::to_string(at_)};
                break;
            } else if (c == '#' && pluralDepth > 0) {
                flush();
                message.push_back({Node::Kind::Pound});
                ++at_;
            } else {
                text += c;
                ++at_;
            }
        }
        // A nested message may end only at its brace, so running out of text here means the
        // pattern was cut short.
        if (nested && at_ >= text_.size()) throw Fault{"unmatched opening brace"};
        flush();
        return message;
    }

    // '' is an apostrophe; an apostrophe before a syntax character quotes up to the next one alone.
    void quoted(std::string& text, bool inPlural) {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
            text += '\'';
            at_ += 2;
            return;
        }
        const char next = at_ + 1 < text_.size() ? text_[at_ + 1] : '\0';
        // Before any other character the apostrophe is plain text, as in "it's", and so is one at
        // the very end, where next is '\0'. '#' needs quoting only inside a plural, since
        // elsewhere it is ordinary text.
        if (next != '{' && next != '}' && !(inPlural && next == '#') && next != '|') {
            text += '\'';
            ++at_;
            return;
        }
        ++at_;
        while (at_ < text_.size()) {
            // Inside quotes a doubled apostrophe is still one apostrophe and does not end the
            // quoting: '{a''b}' gives {a'b}.
            if (text_[at_] == '\'') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
                    text += '\'';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return;
            }
            text += text_[at_++];
        }
    }

    void skipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) ++at_;
    }

    // Reads up to a space, comma or brace and skips the space on both sides, so the cursor ends on
    // the next meaningful character. The result may be empty, which callers check for themselves.
    std::string word() {
        skipSpace();
        const size_t start = at_;
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' && text_[at_] != '{' && text_[at_] != ' ' &&
               text_[at_] != '\t' && text_[at_] != '\n')
            ++at_;
        std::string out(text_.substr(start, at_ - start));
        skipSpace();
        return out;
    }

    void expect(char c) {
        if (at_ >= text_.size() || text_[at_] != c)
            throw Fault{std::string("expected '") + c + "' at offset " + std::to_string(at_)};
        ++at_;
    }

    Node argument(int pluralDepth) {
        const size_t opening = at_;
        ++at_;
        const std::string name = word();
        // At most six digits keeps std::stoi below in range, the largest index being 999999. Named
        // arguments are refused.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 6)
            throw Fault{"not an argument number at offset " + std::to_string(opening)};
        Node node;
        node.argument = std::stoi(name);
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            node.kind = Node::Kind::Argument;
            return node;
        }
        expect(',');
        const std::string type = word();
        if (type == "number") {
            node.kind = Node::Kind::Number;
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                const std::string style = word();
                if (style != "integer" && !style.empty())
                    throw Fault{"unknown number style at offset " + std::to_string(opening)};
            }
            expect('}');
            return node;
        }
        if (type != "plural" && type != "select")
            throw Fault{"unknown argument type " + type + " at offset " + std::to_string(opening)};
        node.kind = type == "plural" ? Node::Kind::Plural : Node::Kind::Select;
        expect(',');
        // A select keeps the depth it is in, so '#' within a select inside a plural still stands
        // for that plural's number.
        cases(node, type == "plural" ? pluralDepth + 1 : pluralDepth);
        expect('}');
        return node;
    }

    void cases(Node& node, int pluralDepth) {
        for (;;) {
            skipSpace();
            if (at_ >= text_.size()) throw Fault{"unmatched opening brace"};
            if (text_[at_] == '}') break;
            std::string selector = word();
            // The offset is accepted only ahead of the first case. Both "offset:1" and "offset: 1"
            // are read: in the second, word() stops at the space and the value is the next word.
            if (node.kind == Node::Kind::Plural && selector.rfind("offset:", 0) == 0 && node.cases.empty()) {
                const std::string value = selector.substr(7).empty() ? word() : selector.substr(7);
                if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos)
                    throw Fault{"bad plural offset at offset " + std::to_string(at_)};
                node.offset = std::stoll(value);
                continue;
            }
            if (selector.empty()) throw Fault{"a case without a selector at offset " + std::to_string(at_)};
            expect('{');
            Message message = parse(true, pluralDepth);
            expect('}');
            node.cases.emplace_back(std::move(selector), std::move(message));
        }
        // Demanding "other" here lets choose() fall back on it whatever the value or the locale's
        // category.
        bool other = false;
        for (const auto& [selector, message] : node.cases) other = other || selector == "other";
        if (!other) throw Fault{"a plural or select without an 'other' case"};
    }

    std::string_view text_;
    size_t at_ = 0;
};

class OwnMessage final : public MessageFormatter {
public:
    OwnMessage(Message message, std::string locale) : message_(std::move(message)), locale_(std::move(locale)) {}

    std::optional<std::string> format(const std::vector<TextArgument>& arguments) const override {
        std::string out;
        // On failure the partly written text is dropped with out, so a caller gets a whole message
        // or nothing. The null is for the top level, where no plural is open.
        if (!append(out, message_, arguments, nullptr)) return std::nullopt;
        return out;
    }

private:
    std::string number(std::int64_t value) const {
        // Falls back on plain ungrouped digits when Intl gives no number, so a message still shows
        // its value.
        return taken(browserNumber(static_cast<double>(value), locale_.c_str())).value_or(std::to_string(value));
    }

    bool append(std::string& out, const Message& message, const std::vector<TextArgument>& arguments,
                const std::int64_t* pound) const {
        for (const Node& node : message) {
            if (node.kind == Node::Kind::Text) {
                out += node.text;
                continue;
            }
            if (node.kind == Node::Kind::Pound) {
                if (pound) out += number(*pound);
                continue;
            }
            if (node.argument < 0 || static_cast<size_t>(node.argument) >= arguments.size()) {
                out += "{" + std::to_string(node.argument) + "}"; // as ICU shows an argument not given
                continue;
            }
            const TextArgument& value = arguments[node.argument];
            const auto* numeric = std::get_if<std::int64_t>(&value);
            if (node.kind == Node::Kind::Argument) {
                out += numeric ? number(*numeric) : std::get<std::string>(value);
            } else if (node.kind == Node::Kind::Number) {
                if (!numeric) return false;
                out += number(*numeric);
            } else {
                const Message* chosen = choose(node, value);
                if (!chosen) return false;
                // '#' shows the value less the offset. Text values reach this line only for a
                // select, which passes on the enclosing plural's number instead, so the 0 is not
                // shown.
                const std::int64_t shown = numeric ? *numeric - node.offset : 0;
                if (!append(out, *chosen, arguments, node.kind == Node::Kind::Plural ? &shown : pound)) return false;
            }
        }
        return true;
    }

    // For {0, plural, offset:1 =1 {you} one {you and # other} other {you and # others}} in
    // English, 1 matches "=1" exactly. 3 matches no exact case, so the category is taken of 3 - 1
    // = 2, "other", giving "you and 2 others". Exact cases compare the value before the offset and
    // come first. Null, for a text given to a plural, makes format() fail.
    const Message* choose(const Node& node, const TextArgument& value) const {
        std::string key;
        if (node.kind == Node::Kind::Select) {
            key = std::holds_alternative<std::string>(value) ? std::get<std::string>(value)
                                                             : std::to_string(std::get<std::int64_t>(value));
        } else {
            const auto* numeric = std::get_if<std::int64_t>(&value);
            if (!numeric) return nullptr;
            const std::string exact = "=" + std::to_string(*numeric);
            for (const auto& [selector, message] : node.cases)
                if (selector == exact) return &message;
            key = taken(browserPluralCategory(static_cast<double>(*numeric - node.offset), locale_.c_str()))
                      .value_or("other");
        }
        for (const auto& [selector, message] : node.cases)
            if (selector == key) return &message;
        // Reached when the pattern has no case for the category or the selected word.
        for (const auto& [selector, message] : node.cases)
            if (selector == "other") return &message;
        return nullptr;
    }

    Message message_;
    std::string locale_;
};

} // namespace

std::unique_ptr<MessageFormatter> MessageFormatter::compile(const std::string& pattern, const std::string& locale) {
    try {
        // The parser's view of the pattern ends with this expression, while the tree owns its text
        // and moves into the message.
        return std::make_unique<OwnMessage>(Parser(pattern).parseAll(), locale);
    } catch (const Fault&) {
        return nullptr;
    }
}

// Unlike OwnMessage::number(), this reports a failed call as nothing and leaves the fallback to
// the caller.
std::optional<std::string> formatNumber(std::int64_t value, const std::string& locale) {
    return taken(browserNumber(static_cast<double>(value), locale.c_str()));
}

// The locale goes unused because the syntax is the same for each one; the parsed tree is
// discarded.
std::optional<std::string> messagePatternFault(const std::string& text, const std::string&) {
    try {
        Parser(text).parseAll();
        return std::nullopt;
    } catch (const Fault& fault) {
        return fault.what;
    }
}

} // namespace engine
