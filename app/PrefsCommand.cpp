/*
 * Runs the `prefs` support command on the saved entries. runPrefsCommand parses the words into one
 * Request, and run opens the store and hands its database to the chosen sub-command. Keys the
 * table marks as plain are stored under their own name with their own type; other keys are stored
 * under an MD5 name as encrypted text, so a lookup has to pick the right form first. Errors travel
 * up as a thrown Failure, which becomes one line on standard error and the exit status.
 */
#include "app/PrefsCommand.h"

#include "app/ContentSearch.h"
#include "app/SettingsLoader.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStore.h"
#include "game/run/StorageKeys.h"
#include "game/run/ValueText.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lanerunner {

namespace {

using game::StorageType;

constexpr const char* kPrefix = "lanerunner prefs: ";
// Must match the sub-commands registered in runPrefsCommand and the names compared in run.
constexpr std::array<std::string_view, 4> kSubcommands = {"list", "get", "set", "delete"};

// The four sub-commands write into this one object; that works because exactly one of them is
// accepted per call.
struct Request {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> contentDir;
    std::optional<std::string> deviceId;
    std::string key;
    std::string value;
    std::optional<std::string> type;
};

// A failure with the line to print and the exit status.
struct Failure {
    // 2 for a request that makes no sense, such as an unknown type or a value that does not parse;
    // 1 for an entry that is absent or unreadable.
    int status;
    std::string message;
};

std::optional<StorageType> typeNamed(std::string_view name) {
    if (name == "int") return StorageType::Int;
    if (name == "float") return StorageType::Float;
    if (name == "string") return StorageType::Text;
    return std::nullopt;
}

const char* nameOf(StorageType type) {
    switch (type) {
    case StorageType::Int: return "int";
    case StorageType::Float: return "float";
    case StorageType::Text: break;
    }
    return "string";
}

// An explicit --type wins, then the table's type for the key; a key the table does not know is
// read as text.
StorageType requestedType(const Request& r) {
    if (r.type) {
        if (auto type = typeNamed(*r.type)) return *type;
        throw Failure{2, "unknown type \"" + *r.type + "\" (int, float or string)"};
    }
    const game::StorageKey* known = game::findStorageKey(r.key);
    return known ? known->type : StorageType::Text;
}

// A key missing from the table counts as protected, so `set` stores it hashed and encrypted.
bool isPlainKey(std::string_view key) {
    const game::StorageKey* known = game::findStorageKey(key);
    return known && known->plain;
}

std::string plainText(const engine::PreferenceValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return game::ValueText::formatInt(*i);
    if (const auto* f = std::get_if<float>(&value)) return game::ValueText::formatFloat(*f);
    return std::get<std::string>(value);
}

const char* plainTypeOf(const engine::PreferenceValue& value) {
    if (std::holds_alternative<std::int32_t>(value)) return "int";
    if (std::holds_alternative<float>(value)) return "float";
    return "string";
}

// The shape of an MD5 name: 32 lower-case hexadecimal digits. It is a guess from the name alone,
// so a plain entry that happens to look like this is counted as protected.
bool looksProtected(const std::string& name) {
    return name.size() == 32 && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The decrypted text of a protected entry; nothing when it does not decode.
std::optional<std::string> protectedText(const engine::PreferenceValue& stored) {
    // A protected entry should be text; one stored as a number is handed to the decoder as empty
    // text.
    const auto* text = std::get_if<std::string>(&stored);
    return game::ProtectedPrefs::codec()->decrypt(text ? std::string_view(*text) : std::string_view());
}

// The text `text` checked as `type`, so that a read shows what the game would get.
std::optional<std::string> asType(const std::string& text, StorageType type) {
    if (type == StorageType::Int) {
        auto value = game::ValueText::parseInt(text);
        return value ? std::optional(game::ValueText::formatInt(*value)) : std::nullopt;
    }
    if (type == StorageType::Float) {
        auto value = game::ValueText::parseFloat(text);
        return value ? std::optional(game::ValueText::formatFloat(*value)) : std::nullopt;
    }
    // Any text is a valid string, so this type cannot fail.
    return text;
}

void list(engine::Preferences& store) {
    const auto& codec = *game::ProtectedPrefs::codec();
    // A hash cannot be turned back into its key. So the first pass hashes every protected key of
    // the table and looks for that name, and the second pass walks the stored entries and uses
    // this set to skip those already dealt with.
    std::set<std::string> tableNames;
    for (const game::StorageKey& key : game::storageKeyTable()) {
        // Plain keys are left to the second pass, which prints them with their stored type.
        if (key.plain) continue;
        const std::string name = codec.md5(key.name);
        tableNames.insert(name);
        auto stored = store.find(name);
        if (!stored) continue;
        auto text = protectedText(*stored);
        // One damaged entry is shown as such and does not stop the listing.
        std::cout << key.name << " = " << (text ? *text : "<cannot be decoded>") << "\n";
    }
    int others = 0;
    for (const auto& entry : store.entries()) {
        if (tableNames.count(entry.name)) continue;
        if (looksProtected(entry.name)) {
            ++others;
            continue;
        }
        std::cout << "plain " << entry.name << " = " << plainText(entry.value) << " (" << plainTypeOf(entry.value)
                  << ")\n";
    }
    if (others > 0) {
        std::cout << others << " other protected entries (another device identifier, or keys not in the table)\n";
    }
}

void get(engine::Preferences& store, const Request& r) {
    // Worked out before the lookup, so a misspelt --type fails with status 2 whether or not the
    // entry exists.
    const StorageType type = requestedType(r);
    const std::string name = game::ProtectedPrefs::codec()->md5(r.key);
    auto stored = store.find(name);
    // The protected entry comes first. If it exists but does not decode or does not fit the type,
    // the command fails rather than falling back to a plain entry of the same name.
    if (stored && !isPlainKey(r.key)) {
        auto text = protectedText(*stored);
        auto shown = text ? asType(*text, type) : std::nullopt;
        if (!shown) throw Failure{1, "the entry \"" + r.key + "\" does not read as " + nameOf(type)};
        std::cout << *shown << "\n";
        return;
    }
    // The startup flow keeps its answers in plain entries named after the flow's items.
    if (auto plain = store.find(r.key)) {
        std::cout << plainText(*plain) << "\n";
        return;
    }
    throw Failure{1, "no entry \"" + r.key + "\" for device " + game::ProtectedPrefs::codec()->deviceId()};
}

// Why `text`, which is no float the store takes, is refused: a number that is not finite or that a
// float cannot hold is named so.
std::string whyNoFloat(const std::string& text) {
    char* stop = nullptr;
    const double value = std::strtod(text.c_str(), &stop);
    const char* end = stop;
    // strtod must have consumed something, and only white space may follow. "1e50" fits a double
    // but no float and is reported as out of range, "nan" as not finite, and "1e50x" gets no extra
    // reason.
    const bool number = end != text.c_str() && std::all_of(end, text.c_str() + text.size(), [](char c) {
                            return std::isspace(static_cast<unsigned char>(c));
                        });
    if (number && !std::isfinite(value)) return ": not a finite number";
    if (number) return ": out of its range";
    return "";
}

engine::PreferenceValue parsedValue(const Request& r, StorageType type) {
    // A failed int falls through to the general message at the end; a failed float throws here
    // itself to add the reason.
    if (type == StorageType::Int) {
        if (auto value = game::ValueText::parseInt(r.value)) return *value;
    } else if (type == StorageType::Float) {
        if (auto value = game::ValueText::parseFloat(r.value)) return *value;
        throw Failure{2, "cannot read \"" + r.value + "\" as float" + whyNoFloat(r.value)};
    } else {
        return r.value;
    }
    throw Failure{2, "cannot read \"" + r.value + "\" as " + nameOf(type)};
}

// Written straight to the database, not through the game's retrying store: a change the disk
// refuses must fail the command, not wait for a next write that never comes.
void set(engine::Preferences& store, const Request& r) {
    const StorageType type = requestedType(r);
    // Parsed before anything is stored, so a refused value leaves the database as it was.
    const engine::PreferenceValue value = parsedValue(r, type);
    if (isPlainKey(r.key)) {
        store.set(r.key, value);
    } else {
        const auto& codec = *game::ProtectedPrefs::codec();
        // The text is formatted from the parsed value, not taken from the command line, so an int
        // or float is stored in the form ValueText writes.
        store.setString(codec.md5(r.key), codec.encrypt(plainText(value)));
    }
    store.save();
}

void remove(engine::Preferences& store, const Request& r) {
    const std::string name = isPlainKey(r.key) ? r.key : game::ProtectedPrefs::codec()->md5(r.key);
    // Both choices are existing strings, so the reference stays valid for the calls below.
    const std::string& existing = store.hasKey(name) ? name : r.key; // a plain entry of the startup flow
    // Checked first so that a mistyped key is reported instead of passing for a successful
    // deletion.
    if (!store.hasKey(existing)) throw Failure{1, "no entry \"" + r.key + "\" to delete"};
    store.deleteKey(existing);
    store.save();
}

int run(const std::string& command, const Request& r) {
    // Declared before the store, which is given a reference to it, and therefore destroyed after
    // it.
    engine::Log log; // the store's error lines (a damaged database moved aside) go to stderr
    const auto dataFolder = engine::prepareDataFolder(r.dataDir);
    // The store needs the protectedStore part of the settings, so even `list` fails when no
    // content folder is found.
    const auto settings = loadSettings(settingsFileIn(findContentFolder(r.contentDir)));
    game::ProtectedStore store({dataFolder, r.deviceId}, settings.protectedStore, log);
    // The parser has already required one known sub-command, so one of these matches. Each reports
    // trouble by throwing, which is why reaching the end means success.
    if (command == "list") list(store.database());
    if (command == "get") get(store.database(), r);
    if (command == "set") set(store.database(), r);
    if (command == "delete") remove(store.database(), r);
    return 0;
}

// The options belong to the sub-commands, so they go after the name: `prefs list --data-dir DIR`.
void addStoreOptions(CLI::App& app, Request& r) {
    app.add_option("--data-dir", r.dataDir, "Folder of the saved data");
    app.add_option("--content", r.contentDir, "Folder of the game's content (for its settings)");
    app.add_option("--device-id", r.deviceId, "Device identifier that binds the saved data");
}

// The words of `prefs set` with its KEY and VALUE moved behind "--". The parser would take a value
// such as "-inf" or "-.5" for a short flag (it only knows negative numbers that start with a digit);
// `set` has no short flag but -h, so any other word outside an option is the key or the value.
std::vector<std::string> valuesBehindMark(int argc, char** argv) {
    std::vector<std::string> words(argv, argv + argc);
    if (argc < 2 || words[1] != "set") return words;
    // Options of `set` that take the next word. One added to the parser must be added here too, or
    // its value would be taken for the key.
    const std::set<std::string> takingValue = {"--data-dir", "--content", "--device-id", "--type"};
    // For example `prefs set KEY -.5 --type float` becomes `prefs set --type float -- KEY -.5`.
    std::vector<std::string> options(words.begin(), words.begin() + 2), positional;
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The user's own mark is honoured: all that follows is key or value, even if it starts
        // with "--". The mark is not copied, as one is added at the end.
        if (word == "--") {
            positional.insert(positional.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            break;
        }
        if (word == "-h" || word.rfind("--", 0) == 0) {
            options.push_back(word);
            // The following word goes along with its option, whatever it starts with. The form
            // "--type=float" is not in the set and so takes no second word.
            if (takingValue.count(word) && i + 1 < words.size()) options.push_back(words[++i]);
        } else {
            positional.push_back(word);
        }
    }
    options.push_back("--");
    options.insert(options.end(), positional.begin(), positional.end());
    return options;
}

} // namespace

bool isPrefsCommand(int argc, char** argv) { return argc > 1 && std::string_view(argv[1]) == "prefs"; }

// Expects argv[0] to be the word before the sub-command, so that argv[1] names it; isPrefsCommand,
// in contrast, looks for "prefs" at argv[1].
int runPrefsCommand(int argc, char** argv) {
    CLI::App app{"Support tool: list, read, write and delete the saved entries", "lanerunner prefs"};
    Request r;
    app.require_subcommand(1, 1);
    auto* listCommand =
        app.add_subcommand("list", "Every stored key of the table with its value, and the plain entries");
    auto* getCommand = app.add_subcommand("get", "Print the value of one key");
    auto* setCommand = app.add_subcommand("set", "Store a value under a key");
    auto* deleteCommand = app.add_subcommand("delete", "Delete the entry of a key");
    for (CLI::App* sub : {listCommand, getCommand, setCommand, deleteCommand}) addStoreOptions(*sub, r);
    getCommand->add_option("KEY", r.key, "Key, as the game names it")->required();
    getCommand->add_option("--type", r.type, "int, float or string (default: the key's type)");
    setCommand->add_option("KEY", r.key, "Key, as the game names it")->required();
    setCommand->add_option("VALUE", r.value, "Value")->required();
    // Required here, so `set` does not fall back on the table's type as `get` does.
    setCommand->add_option("--type", r.type, "int, float or string")->required();
    deleteCommand->add_option("KEY", r.key, "Key, as the game names it")->required();

    // Catches a wrong name early to give a short message of its own. Words starting with a dash,
    // such as --help, are left to the parser.
    if (argc > 1 && argv[1][0] != '-' &&
        std::find(kSubcommands.begin(), kSubcommands.end(), argv[1]) == kSubcommands.end()) {
        std::cerr << kPrefix << "unknown sub-command \"" << argv[1] << "\" (list, get, set or delete)\n";
        return 2;
    }
    try {
        const std::vector<std::string> words = valuesBehindMark(argc, argv);
        // These pointers lead into the strings of `words`, which must stay alive and unchanged
        // until parse() returns.
        std::vector<const char*> pointers;
        for (const std::string& word : words) pointers.push_back(word.c_str());
        app.parse(static_cast<int>(pointers.size()), pointers.data());
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << kPrefix << e.what() << "\n";
        return 2;
    }
    // The list cannot be empty, since exactly one sub-command was required above.
    const std::string command = app.get_subcommands().front()->get_name();
    // Failure does not derive from std::exception and needs its own handler. Other exceptions,
    // such as an unknown content folder, end with status 1.
    try {
        return run(command, r);
    } catch (const Failure& failure) {
        std::cerr << kPrefix << failure.message << "\n";
        return failure.status;
    } catch (const std::exception& e) {
        std::cerr << kPrefix << e.what() << "\n";
        return 1;
    }
}

} // namespace lanerunner
