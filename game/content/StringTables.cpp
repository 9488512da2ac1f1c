/*
 * Lists the .json files of a folder, moves English to the front and parses them in that order.
 * English has to be parsed first because its keys are the measure for each later table. The first
 * file that cannot be read, cannot be parsed or has an unknown key ends the load with a
 * ContentError.
 */
#include "game/content/StringTables.h"

#include "engine/core/TextFile.h"
#include "game/content/ContentError.h"

#include <algorithm>
#include <system_error>

namespace game {

namespace {

constexpr const char* kFirst = "en";

engine::StringTable loadTable(const std::filesystem::path& file) {
    std::string text;
    try {
        text = engine::readTextFile(file);
    } catch (const std::runtime_error& e) {
        throw ContentError(e.what()); // already names the file
    }
    try {
        return engine::StringTable::parse(text, file.stem().string());
    } catch (const engine::StringTableError& e) {
        // Unlike a reading error, a parsing error is given the file name here.
        throw ContentError(file, e.what());
    }
}

} // namespace

std::vector<engine::StringTable> loadStringTables(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // Stepping with increment(ec) instead of a range-for keeps a failure in the middle of the
    // listing from throwing; it ends the loop and is reported below.
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) throw ContentError(folder, "cannot read the string tables: " + ec.message());
    std::sort(files.begin(), files.end());
    const auto first = std::find_if(files.begin(), files.end(), [](const auto& f) { return f.stem() == kFirst; });
    if (first == files.end()) throw ContentError(folder, std::string("no string table ") + kFirst + ".json");
    // Moves English to the front and keeps the others sorted: de, en, fr becomes en, de, fr.
    std::rotate(files.begin(), first, first + 1);

    std::vector<engine::StringTable> tables;
    for (const auto& file : files) {
        engine::StringTable table = loadTable(file);
        // The check runs one way: a key English lacks is a fault, a key missing from this table is
        // not.
        if (!tables.empty()) {
            for (const auto& [key, text] : table.texts)
                if (!tables.front().texts.contains(key))
                    throw ContentError(file, "texts." + key + ": not a key of en.json");
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

} // namespace game
