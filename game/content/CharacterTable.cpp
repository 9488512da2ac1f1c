/*
 * Turns the characters' JSON file into a table, refusing the whole file at the first fault, so a
 * table that load returns is complete. Load parses the text, checks the list's shape and length,
 * then has a Reader check and convert each entry. Every fault leaves as a ContentError carrying
 * the file and, inside an entry, the character's number. Lookups afterwards do not fail: a bad
 * number or an empty table still gives a character.
 */
#include "game/content/CharacterTable.h"

#include "engine/core/TextFile.h"
#include "game/content/ContentError.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using nlohmann::json;

// Holds the file path by reference, so a Reader must not outlive it; `place` is the prefix that
// names the character in each message.
struct Reader {
    const std::filesystem::path& file;
    std::string place;

    // Never returns, which is why the checks below can use an iterator right after the test that
    // would have failed.
    [[noreturn]] void fail(const std::string& problem) const { throw ContentError(file, place + problem); }

    glm::vec4 color(const json& colors, const char* name) const {
        const auto it = colors.find(name);
        if (it == colors.end()) fail(std::string("colors.") + name + ": missing");
        // A value that is not a string becomes empty text, so the length test below refuses it
        // with the same message as a misspelt colour.
        const std::string text = it->is_string() ? it->get<std::string>() : "";
        if (text.size() != 7 || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            fail(std::string("colors.") + name + ": not a colour #rrggbb");
        const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
        // "#3b8ff0" gives 59, 143 and 240, so about 0.23, 0.56 and 0.94; alpha is always 1.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
    }

    // Leaves skinPicture unset, since it depends on the entry's position; load fills it in.
    Character character(const json& entry) const {
        if (!entry.is_object()) fail("not an object");
        Character c;
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) fail("name: missing");
        c.name = name->get<std::string>();
        const auto price = entry.find("price");
        // Read as long long so that a price beyond the int range is refused here instead of being
        // cut short by the get<int> below. A price written 100.0 is refused too, as it is not an
        // integer in JSON.
        if (price == entry.end() || !price->is_number_integer() || price->get<long long>() < 0 ||
            price->get<long long>() > 2147483647)
            fail("price: not a whole number of gold from 0");
        c.price = price->get<int>();
        const auto colors = entry.find("colors");
        if (colors == entry.end() || !colors->is_object()) fail("colors: missing");
        c.skin = color(*colors, "skin");
        c.hair = color(*colors, "hair");
        c.shirt = color(*colors, "shirt");
        c.trousers = color(*colors, "trousers");
        c.shoes = color(*colors, "shoes");
        c.accent = color(*colors, "accent");
        const auto accessories = entry.find("accessories");
        if (accessories == entry.end() || !accessories->is_array()) fail("accessories: missing");
        // An empty list is fine and a repeated piece only sets its flag again, but an unknown one
        // stops the load.
        for (const json& a : *accessories) {
            const std::string piece = a.is_string() ? a.get<std::string>() : "";
            if (piece == "kruk")
                c.kruk = true;
            else if (piece == "cap")
                c.cap = true;
            else if (piece == "glasses")
                c.glasses = true;
            else if (piece == "hair")
                c.hairPiece = true;
            else
                fail("accessories: '" + piece + "' is none of kruk, cap, glasses, hair");
        }
        return c;
    }
};

} // namespace

CharacterTable CharacterTable::load(const std::filesystem::path& file) {
    json doc;
    try {
        doc = json::parse(engine::readTextFile(file));
    } catch (const json::exception& e) {
        // The JSON library's exceptions do not derive from std::runtime_error, so parse faults and
        // reading faults need a catch each to end up as ContentError.
        throw ContentError(file, e.what());
    } catch (const std::runtime_error& e) {
        throw ContentError(file, e.what());
    }
    const auto list = doc.is_object() ? doc.find("characters") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) throw ContentError(file, "characters: missing");
    // Exactly kCount entries are required, which also guarantees that the price check on the first
    // character below has an entry to look at.
    if (list->size() != kCount)
        throw ContentError(file, "characters: " + std::to_string(list->size()) + " entries, the shop sells " +
                                     std::to_string(kCount));
    CharacterTable table;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Reader reader{file, "character " + std::to_string(i + 1) + ": "};
        table.characters_.push_back(reader.character((*list)[i]));
        // The picture's name comes from the position, not from the file: the entry at index 2 gets
        // "skins/character-3". Moving an entry therefore gives it another skin.
        table.characters_.back().skinPicture = skinName(static_cast<int>(i) + 1);
    }
    // Character 1 is everybody's from the first start.
    if (table.characters_[0].price != 0) throw ContentError(file, "character 1: price: must be 0");
    return table;
}

// Built once on first use and kept until the program ends, so the reference stays valid without
// any table.
const Character& CharacterTable::fallback() {
    static const Character first{"Sam",
                                 0,
                                 {0.95f, 0.76f, 0.61f, 1},
                                 {0.35f, 0.2f, 0.09f, 1},
                                 {0.23f, 0.56f, 0.94f, 1},
                                 {0.18f, 0.2f, 0.35f, 1},
                                 {0.95f, 0.95f, 0.95f, 1},
                                 {0.88f, 0.29f, 0.2f, 1},
                                 false,
                                 false,
                                 false,
                                 false,
                                 "skins/character-1"};
    return first;
}

const Character& CharacterTable::character(int number) const {
    // Has to come before the clamp: with no entries, even number 1 would index past the end.
    if (characters_.empty()) return fallback();
    if (number < 1 || number > size()) number = 1;
    return characters_[static_cast<std::size_t>(number - 1)];
}

std::vector<std::string> CharacterTable::skinPictures() const {
    std::vector<std::string> pictures;
    for (const Character& character : characters_) pictures.push_back(character.skinPicture);
    return pictures;
}

std::string CharacterTable::priceLabel(int price) {
    if (price <= 0) return "";
    std::string digits = std::to_string(price), label;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever the digits left are a multiple of three: for 10000 that is at i
        // = 2, with three left, giving "10 000". The i > 0 test keeps 100 from starting with a
        // space.
        if (i > 0 && (digits.size() - i) % 3 == 0) label += ' ';
        label += digits[i];
    }
    return label;
}

} // namespace game
